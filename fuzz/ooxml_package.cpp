// The package loader on hostile relationship and content-types parts: the
// input is split at the first two zero bytes into the root relationships, the
// main document's relationships and [Content_Types].xml of a small unpacked
// package, which is then loaded and written into a new folder.
#include "common/Directory.h"
#include "common/File.h"
#include "ooxml/word/Docx.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Put(const std::wstring& folder, const std::wstring& name, const std::string& bytes)
{
    const std::wstring path = folder + L"/" + name;
    NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path));
    NSCommon::WriteAllBytes(path, bytes.data(), bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string::npos ? std::string::npos : input.find('\0', first + 1);
    const std::string rootRels = input.substr(0, first);
    const std::string documentRels =
        first == std::string::npos ? std::string() : input.substr(first + 1, second - first - 1);
    const std::string types = second == std::string::npos ? std::string() : input.substr(second + 1);

    const std::wstring folder = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fuzz-package-");
    if (folder.empty())
        return 0;
    Put(folder, L"in/_rels/.rels", rootRels);
    Put(folder, L"in/word/_rels/document.xml.rels", documentRels);
    Put(folder, L"in/[Content_Types].xml", types);
    Put(folder, L"in/word/document.xml", "<d/>");
    Put(folder, L"in/word/styles.xml", "<s/>");
    {
        OOX::CDocx docx;
        docx.Read(OOX::CFilePath(folder + L"/in"));
        docx.Write(OOX::CFilePath(folder + L"/out"));
    }
    NSCommon::DeleteDirectory(folder, true);
    return 0;
}
