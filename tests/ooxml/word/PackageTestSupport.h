#pragma once
// Helpers of the package-level tests of the text flow: UTF-8 paths, the main
// document of a package, a package read into the model and written back, and
// the shell for the tools that judge the result.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/word/Document.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace DorvexTest {

inline std::wstring Wide(const std::string& text)
{
    return NSCommon::Utf8ToWide(text);
}

inline std::string Narrow(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

// The bytes of a file as a string; empty when it cannot be read.
inline std::string ReadText(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(path, bytes))
        return std::string();
    return std::string(bytes.begin(), bytes.end());
}

// word/document.xml of a package; empty when the package has none.
inline std::string DocumentXmlOf(const std::wstring& package)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(package, L"word/document.xml", buffer, length) != 0)
        return std::string();
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

// Reads word/document.xml of the package into the model and writes it back
// into a copy, as the developer tool does.
inline bool RoundTripPackage(const std::wstring& source, const std::wstring& destination,
                             const std::wstring& work)
{
    const std::wstring folder = NSCommon::CreateUniqueFolder(work, L"pkg-");
    if (folder.empty())
        return false;
    CArchiveHelper archive;
    OOX::Logic::CDocumentContent document;
    const std::wstring part = folder + L"/word/document.xml";
    return archive.UnpackToFolder(source, folder) == 0 && document.ReadFile(part) &&
           document.WriteFile(part) && archive.PackFolderOrFile(folder, destination) == 0;
}

inline int Shell(const std::string& command)
{
    return std::system(command.c_str());
}

// Every file under the folder, as paths relative to it with "/".
inline std::vector<std::wstring> FilesUnder(const std::wstring& folder)
{
    std::vector<std::wstring> files;
    for (const std::wstring& path : NSCommon::GetFilesInFolder(folder, true))
        files.push_back(path.substr(folder.size() + 1));
    return files;
}

// Every .xml and .rels file under the folder passes xmllint; xmllint exits 0
// on some namespace errors (an undeclared prefix), so its standard error must
// stay empty as well.
inline void ExpectWellFormed(const std::wstring& folder)
{
    for (const std::wstring& file : FilesUnder(folder)) {
        const bool xml =
            file.size() > 4 && (file.compare(file.size() - 4, 4, L".xml") == 0 ||
                                (file.size() > 5 && file.compare(file.size() - 5, 5, L".rels") == 0));
        if (!xml)
            continue;
        const std::string path = Narrow(folder + L"/" + file);
        const std::string errors = path + ".lint";
        const std::string command = "xmllint --noout '" + path + "' 2> '" + errors + "'";
        EXPECT_EQ(Shell(command), 0) << Narrow(file);
        const std::string text = ReadText(Wide(errors));
        EXPECT_TRUE(text.empty()) << Narrow(file) << ": " << text;
        std::remove(errors.c_str());
    }
}

} // namespace DorvexTest
