// The XLSX package object on hostile relationship parts: the input is split
// at the first two zero bytes into the root relationships, the workbook's
// relationships and the first worksheet's relationships of a small unpacked
// package, which is then loaded.
#include "common/Directory.h"
#include "common/File.h"
#include "ooxml/sheet/Xlsx.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The relationship parts the input fills, in order; the parts they may
// point at exist.
const wchar_t* const kRelationshipParts[] = {L"_rels/.rels", L"xl/_rels/workbook.xml.rels",
                                             L"xl/worksheets/_rels/sheet1.xml.rels"};
const wchar_t* const kParts[] = {L"xl/workbook.xml", L"xl/worksheets/sheet1.xml",
                                 L"xl/drawings/drawing1.xml"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring folder = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fuzz-sheet-");
    if (folder.empty())
        return 0;
    for (const wchar_t* part : kParts) {
        NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(folder + L"/" + part));
        NSCommon::WriteAllBytes(folder + L"/" + part, "<x/>", 4);
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (const wchar_t* rels : kRelationshipParts) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        const std::wstring path = folder + L"/" + rels;
        NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path));
        NSCommon::WriteAllBytes(path, input.data() + start, end - start);
        start = std::min(end + 1, input.size());
    }
    {
        OOX::Spreadsheet::CXlsx xlsx;
        xlsx.Read(OOX::CFilePath(folder));
    }
    NSCommon::DeleteDirectory(folder, true);
    return 0;
}
