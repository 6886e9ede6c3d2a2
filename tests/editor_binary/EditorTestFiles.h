#pragma once
// Small helpers of the media and font tests: a private work folder removed
// at the end, whole-file reading, a fixture path.
#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"

#include <string>
#include <vector>

namespace EditorTest {

class WorkFolder
{
public:
    WorkFolder() : m_path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"dorvex-editor-")) {}
    ~WorkFolder()
    {
        if (!m_path.empty())
            NSCommon::DeleteDirectory(m_path);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    // A new sub-folder.
    std::wstring Sub(const std::wstring& name) const
    {
        const std::wstring path = m_path + L"/" + name;
        NSCommon::CreateDirectories(path);
        return path;
    }

private:
    std::wstring m_path;
};

inline std::wstring Fixture(const std::string& name)
{
    return NSCommon::FromNativePath(std::string(DORVEX_TEST_DATA "/editor_binary/") + name);
}

inline std::vector<unsigned char> Bytes(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    NSCommon::ReadAllBytes(path, bytes);
    return bytes;
}

// File names in the folder, sorted.
inline std::vector<std::wstring> Names(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    for (const std::wstring& path : NSCommon::GetFilesInFolder(folder, false))
        names.push_back(path.substr(path.find_last_of(L'/') + 1));
    return names;
}

// Runs a shell command line; its standard output, or "" on failure.
std::string RunCommand(const std::string& command, int* status = nullptr);

} // namespace EditorTest
