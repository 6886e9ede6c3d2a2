// The driver's format detection on a file of arbitrary bytes: the bytes are
// written to a file in a private temporary folder, whose name ends in one of
// a few extensions picked by the input's length, and checked as a source
// file would be. Compound files, zip packages and leading bytes all come
// from the same input.
#include "common/Directory.h"
#include "common/File.h"
#include "converter/FormatChecker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The run's own folder, deleted with everything in it when the run ends.
struct WorkFolderHolder
{
    WorkFolderHolder() : path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fuzz-detect-"))
    {
        if (path.empty())
            std::abort();
    }
    ~WorkFolderHolder() { NSCommon::DeleteDirectory(path, true); }
    WorkFolderHolder(const WorkFolderHolder&) = delete;
    WorkFolderHolder& operator=(const WorkFolderHolder&) = delete;
    const std::wstring path;
};

const std::wstring& WorkFolder()
{
    static const WorkFolderHolder folder;
    return folder.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const wchar_t* const kNames[] = {L"/input.docx", L"/input.txt", L"/input.csv", L"/input.bin"};
    const std::wstring path = WorkFolder() + kNames[size % 4];
    if (!NSCommon::WriteAllBytes(path, data, size))
        return 0;
    NSConverter::CFileFormatChecker checker;
    checker.CheckFile(path);
    // A second check of the same file settles the same format.
    NSConverter::CFileFormatChecker again;
    if (again.CheckFile(path) && again.m_nFileType != checker.m_nFileType)
        std::abort();
    return 0;
}
