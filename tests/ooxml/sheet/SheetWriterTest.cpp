// Writing an XLSX package from the spreadsheet model: golden texts of a small
// model built in code, escaping cases read back, parts attached once,
// failures that leave nothing behind, extra content types, and LibreOffice
// and openpyxl reading what a model built in code becomes.
#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/Xlsx.h"

#include "../../common/TestTempFolder.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Sheet = OOX::Spreadsheet;
using SimpleTypes::Spreadsheet::ECellTypeType;

std::string Read(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(path, bytes))
        return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A cell at a 0-based position, with a type when one is given and a value.
Sheet::CCell& AddCell(Sheet::CWorksheet& sheet, Sheet::CRow& row, uint16_t column, const std::wstring& value,
                      std::optional<ECellTypeType> type = std::nullopt)
{
    Sheet::CCell cell;
    cell.row = row.r.value_or(1) - 1;
    cell.column = column;
    cell.flags = Sheet::CCell::HasReference;
    if (type) {
        cell.type = static_cast<uint8_t>(*type);
        cell.flags |= Sheet::CCell::HasType;
    }
    if (!value.empty()) {
        EXPECT_TRUE(sheet.SetValue(cell, value));
    }
    row.cells.push_back(cell);
    return row.cells.back();
}

Sheet::CRow& AddRow(Sheet::CWorksheet& sheet, uint32_t r)
{
    sheet.rows.emplace_back();
    sheet.rows.back().r = r;
    return sheet.rows.back();
}

Sheet::CSi Plain(const std::wstring& text)
{
    Sheet::CSi si;
    Sheet::CTextPiece piece;
    piece.text = text;
    si.pieces.push_back(piece);
    return si;
}

// The small model of the golden texts: one sheet of a shared string, a
// number, a formula with its string result and an inline string; a second
// sheet of numbers.
void BuildSmallModel(Sheet::CXlsx& xlsx)
{
    Sheet::CWorksheet& data = xlsx.AddWorksheet(L"Data");
    Sheet::CRow& first = AddRow(data, 1);
    AddCell(data, first, 0, L"0", SimpleTypes::Spreadsheet::celltypeS);
    AddCell(data, first, 1, L"1.5");
    Sheet::CCell& formula = AddCell(data, first, 2, L"a b<", SimpleTypes::Spreadsheet::celltypeStr);
    data.FormulaOf(formula).text = L"A1&\"<\"";
    Sheet::CRow& second = AddRow(data, 2);
    second.ht = 20;
    second.customHeight = true;
    Sheet::CCell& inlined = AddCell(data, second, 0, L"", SimpleTypes::Spreadsheet::celltypeInlineStr);
    data.ExtraOf(inlined).inlineString = Plain(L"in");

    Sheet::CWorksheet& other = xlsx.AddWorksheet(L"Other");
    Sheet::CRow& row = AddRow(other, 3);
    AddCell(other, row, 1, L"-2");
    AddCell(other, row, 2, L"1", SimpleTypes::Spreadsheet::celltypeB);

    auto strings = std::make_shared<Sheet::CSharedStrings>();
    strings->count = 2;
    strings->uniqueCount = 2;
    strings->items.push_back(Plain(L"a b"));
    Sheet::CSi rich;
    Sheet::CTextPiece run;
    run.kind = Sheet::CTextPiece::Run;
    run.properties = L"<rPr><b/></rPr>";
    run.text = L"x";
    rich.pieces.push_back(run);
    strings->items.push_back(rich);
    xlsx.sharedStrings = NSCommon::smart_ptr<OOX::File>(std::shared_ptr<OOX::File>(strings));
}

const char* const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

TEST(SheetWriter, GoldenTextsOfASmallModel)
{
    TestTempFolder folder;
    Sheet::CXlsx xlsx;
    BuildSmallModel(xlsx);
    ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"out")));

    EXPECT_EQ(
        Read(folder / L"out/xl/workbook.xml"),
        std::string(kHead) +
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<workbookPr/><bookViews><workbookView xWindow=\"360\" yWindow=\"15\" windowWidth=\"20955\" "
            "windowHeight=\"9720\"/></bookViews><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/>"
            "<sheet name=\"Other\" sheetId=\"2\" r:id=\"rId2\"/></sheets><calcPr calcId=\"145621\"/>"
            "</workbook>");
    EXPECT_EQ(
        Read(folder / L"out/xl/worksheets/sheet1.xml"),
        std::string(kHead) +
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
            "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
            "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" "
            "mc:Ignorable=\"x14ac\"><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
            "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
            "<c r=\"B1\"><v>1.5</v></c><c r=\"C1\" t=\"str\"><f>A1&amp;\"&lt;\"</f>"
            "<v xml:space=\"preserve\">a b&lt;</v></c></row><row r=\"2\" ht=\"20\" customHeight=\"1\">"
            "<c r=\"A2\" t=\"inlineStr\"><is><t>in</t></is></c></row></sheetData></worksheet>");
    EXPECT_EQ(
        Read(folder / L"out/xl/sharedStrings.xml"),
        std::string(kHead) +
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" "
            "uniqueCount=\"2\"><si><t xml:space=\"preserve\">a b</t></si><si><r><rPr><b/></rPr><t>x</t></r>"
            "</si></sst>");
    // The root relationships of a fresh model: properties first, then the
    // workbook; the workbook's own: its sheets, then theme and strings.
    const std::string root = Read(folder / L"out/_rels/.rels");
    EXPECT_NE(
        root.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                  "officeDocument\" Target=\"xl/workbook.xml\""),
        std::string::npos)
        << root;
    const std::string book = Read(folder / L"out/xl/_rels/workbook.xml.rels");
    EXPECT_NE(book.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/theme\" Target=\"theme/theme.xml\""),
              std::string::npos)
        << book;
    EXPECT_TRUE(NSCommon::FileExists(folder / L"out/xl/theme/theme.xml"));
    EXPECT_TRUE(NSCommon::FileExists(folder / L"out/docProps/app.xml"));
}

// Texts that need escaping or white-space care come back from the written
// package as they were.
TEST(SheetWriter, EscapedTextsReadBackTheSame)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected; // what reads back
    };
    const Case cases[] = {
        {L"A & \"B\"", L"A & \"B\""}, {L"x<y>z", L"x<y>z"},
        {L" lead", L" lead"},         {L"trail ", L"trail "},
        {L"tab\there", L"tab\there"}, {L"line\nbreak", L"line\nbreak"},
        {L"cr\r\nlf", L"cr\r\nlf"},   {L"\xD83D\xDE00 smile", L"\xD83D\xDE00 smile"},
        {L"bell\x0007!", L"bell !"},  {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NSCommon::WideToUtf8(c.text));
        TestTempFolder folder;
        {
            Sheet::CXlsx xlsx;
            Sheet::CWorksheet& sheet = xlsx.AddWorksheet(c.text[0] != 0 ? c.text : L"Empty");
            Sheet::CRow& row = AddRow(sheet, 1);
            Sheet::CCell& text = AddCell(sheet, row, 0, L"", SimpleTypes::Spreadsheet::celltypeStr);
            ASSERT_TRUE(sheet.SetValue(text, c.text));
            Sheet::CCell& withFormula = AddCell(sheet, row, 1, L"1");
            Sheet::CFormula& f = sheet.FormulaOf(withFormula);
            f.text = c.text;
            f.type = SimpleTypes::Spreadsheet::cellformulatypeArray;
            f.ref = std::wstring(L"B1&") + c.text;
            Sheet::CCell& bad = AddCell(sheet, row, 2, L"2");
            bad.flags = 0;
            sheet.ExtraOf(bad).reference = std::wstring(L"R&") + c.text;
            Sheet::CCell& inlined = AddCell(sheet, row, 3, L"", SimpleTypes::Spreadsheet::celltypeInlineStr);
            sheet.ExtraOf(inlined).inlineString = Plain(c.text);
            auto* book = dynamic_cast<Sheet::CWorkbook*>(xlsx.workbook.GetPointer());
            Sheet::CDefinedName name;
            name.name = L"Named";
            name.reference = std::wstring(L"Data!A1<") + c.text;
            book->definedNames.push_back(name);
            ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"out")));
        }
        Sheet::CXlsx back;
        ASSERT_TRUE(back.Read(OOX::CFilePath(folder / L"out")));
        const auto* book = dynamic_cast<const Sheet::CWorkbook*>(back.workbook.GetPointer());
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->sheets.size(), 1u);
        EXPECT_EQ(book->sheets[0].name.value_or(L"?"), c.text[0] != 0 ? c.expected : L"Empty");
        ASSERT_EQ(book->definedNames.size(), 1u);
        EXPECT_EQ(book->definedNames[0].reference.value_or(L"?"), std::wstring(L"Data!A1<") + c.expected);
        ASSERT_EQ(back.worksheets.size(), 1u);
        const auto* sheet =
            dynamic_cast<const Sheet::CWorksheet*>(back.worksheets.begin()->second.GetPointer());
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->rows.size(), 1u);
        const std::vector<Sheet::CCell>& cells = sheet->rows[0].cells;
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(sheet->Value(cells[0]).value_or(L"?"), c.expected);
        ASSERT_NE(sheet->Formula(cells[1]), nullptr);
        EXPECT_EQ(sheet->Formula(cells[1])->text, c.expected);
        EXPECT_EQ(sheet->Formula(cells[1])->ref.value_or(L"?"), std::wstring(L"B1&") + c.expected);
        EXPECT_EQ(sheet->Reference(cells[2]), std::wstring(L"R&") + c.expected);
        ASSERT_NE(sheet->Extra(cells[3]), nullptr);
        ASSERT_TRUE(sheet->Extra(cells[3])->inlineString);
        EXPECT_EQ(sheet->Extra(cells[3])->inlineString->Text(), c.expected);
    }
}

// A package read from disk and written twice keeps one theme, styles and
// shared-strings relationship, and one of each document property.
TEST(SheetWriter, WritingTwiceAttachesEachPartOnce)
{
    for (const char* fixture : {"openpyxl.xlsx", "libreoffice.xlsx", "xlsxwriter.xlsx"}) {
        SCOPED_TRACE(fixture);
        TestTempFolder folder;
        CArchiveHelper archive;
        ASSERT_TRUE(NSCommon::CreateDirectories(folder / L"in"));
        ASSERT_EQ(
            archive.UnpackToFolder(NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/sheet/" + fixture),
                                   folder / L"in"),
            0);
        Sheet::CXlsx xlsx;
        ASSERT_TRUE(xlsx.Read(OOX::CFilePath(folder / L"in")));
        ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"one")));
        ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"two")));
        // Each as often as in the source (openpyxl writes no shared strings),
        // a theme in any case.
        const std::string source = Read(folder / L"in/xl/_rels/workbook.xml.rels");
        const std::string rels = Read(folder / L"two/xl/_rels/workbook.xml.rels");
        EXPECT_EQ(Count(rels, "/theme\""), 1u) << rels;
        for (const char* tail : {"/styles\"", "/sharedStrings\""})
            EXPECT_EQ(Count(rels, tail), std::min<std::size_t>(Count(source, tail), 1)) << tail << "\n"
                                                                                        << rels;
        const std::string root = Read(folder / L"two/_rels/.rels");
        for (const char* tail : {"/officeDocument\"", "/extended-properties\"", "/core-properties\""})
            EXPECT_EQ(Count(root, tail), 1u) << tail << "\n" << root;
        EXPECT_EQ(Read(folder / L"one/xl/workbook.xml"), Read(folder / L"two/xl/workbook.xml"));
        EXPECT_EQ(Read(folder / L"one/[Content_Types].xml"), Read(folder / L"two/[Content_Types].xml"));
    }
}

TEST(SheetWriter, NoSheetWritesNothing)
{
    TestTempFolder folder;
    Sheet::CXlsx empty;
    EXPECT_FALSE(empty.Write(OOX::CFilePath(folder / L"none")));
    Sheet::CXlsx noSheets;
    noSheets.workbook = NSCommon::smart_ptr<OOX::File>(std::make_shared<Sheet::CWorkbook>());
    EXPECT_FALSE(noSheets.Write(OOX::CFilePath(folder / L"none")));
    EXPECT_FALSE(NSCommon::PathExists(folder / L"none"));
}

// A part that cannot be saved fails the write, and the files made before it
// go again; what was in the folder before stays.
TEST(SheetWriter, FailedWriteLeavesNoOutput)
{
    TestTempFolder folder;
    const std::string kept = "kept";
    ASSERT_TRUE(NSCommon::WriteAllBytes(folder / L"file", kept.data(), kept.size()));
    {
        // A folder whose parent is a file cannot be made.
        Sheet::CXlsx xlsx;
        BuildSmallModel(xlsx);
        EXPECT_FALSE(xlsx.Write(OOX::CFilePath(folder / L"file/out")));
    }
    {
        // A folder where the workbook's file goes: the other parts are
        // written first, then removed.
        const std::wstring out = folder / L"out";
        ASSERT_TRUE(NSCommon::CreateDirectories(out + L"/xl/workbook.xml"));
        ASSERT_TRUE(NSCommon::WriteAllBytes(out + L"/mine.txt", kept.data(), kept.size()));
        Sheet::CXlsx xlsx;
        BuildSmallModel(xlsx);
        EXPECT_FALSE(xlsx.Write(OOX::CFilePath(out)));
        std::vector<std::wstring> left = NSCommon::GetFilesInFolder(out, true);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0], out + L"/mine.txt");
        EXPECT_FALSE(NSCommon::PathExists(out + L"/docProps"));
        EXPECT_FALSE(NSCommon::PathExists(out + L"/_rels"));
        EXPECT_TRUE(NSCommon::PathExists(out + L"/xl/workbook.xml"));
    }
    EXPECT_EQ(Read(folder / L"file"), kept);
}

TEST(SheetWriter, ContentTypes)
{
    TestTempFolder folder;
    Sheet::CXlsx xlsx;
    BuildSmallModel(xlsx);
    auto* strings = dynamic_cast<Sheet::CSharedStrings*>(xlsx.sharedStrings.GetPointer());
    strings->items.clear(); // no item: no part
    const std::wstring extra =
        L"<Override PartName=\"/xl/charts/chart1.xml\" "
        L"ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"
        L"<Override PartName=\"/xl/charts/chart1.xml\" "
        L"ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"
        L"<Default Extension=\"bin\" ContentType=\"application/x-dorvex-test\"/>";
    ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"out"), extra));
    const std::string types = Read(folder / L"out/[Content_Types].xml");
    EXPECT_EQ(Count(types, "PartName=\"/xl/charts/chart1.xml\""), 1u) << types;
    EXPECT_EQ(Count(types, "Extension=\"xml\""), 1u) << types;
    EXPECT_EQ(Count(types, "Extension=\"bin\" ContentType=\"application/x-dorvex-test\""), 1u) << types;
    EXPECT_EQ(Count(types, "sharedStrings"), 0u) << types;
    EXPECT_FALSE(NSCommon::PathExists(folder / L"out/xl/sharedStrings.xml"));
    EXPECT_EQ(Count(Read(folder / L"out/xl/_rels/workbook.xml.rels"), "sharedStrings"), 0u);
    EXPECT_EQ(Count(types, "theme+xml"), 1u) << types;
    // Text that is not XML adds nothing, and the package is still written.
    TestTempFolder second;
    Sheet::CXlsx other;
    BuildSmallModel(other);
    EXPECT_TRUE(other.Write(OOX::CFilePath(second / L"out"), L"<Override"));
}

TEST(SheetWriter, DefaultsFillOnlyWhatIsMissing)
{
    Sheet::CXlsx xlsx;
    Sheet::CWorksheet& sheet = xlsx.AddWorksheet(L"S");
    auto* book = dynamic_cast<Sheet::CWorkbook*>(xlsx.workbook.GetPointer());
    book->bookViews.emplace_back();
    book->bookViews[0].windowWidth = 100;
    xlsx.PrepareToWrite();
    xlsx.PrepareToWrite();
    ASSERT_EQ(book->bookViews.size(), 1u);
    EXPECT_EQ(book->bookViews[0].windowWidth, 100u);
    EXPECT_EQ(book->bookViews[0].windowHeight, 9720u);
    EXPECT_EQ(book->bookViews[0].xWindow, 360);
    EXPECT_EQ(sheet.kept.size(), 2u); // one sheet view list, one format
}

// ---------------------------------------------------------------------------
// Oracles.

std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    pclose(pipe);
    return output;
}

TEST(SheetWriter, LibreOfficeAndOpenpyxlReadAModelBuiltInCode)
{
    TestTempFolder folder;
    Sheet::CXlsx xlsx;
    BuildSmallModel(xlsx);
    ASSERT_TRUE(xlsx.Write(OOX::CFilePath(folder / L"out")));
    CArchiveHelper archive;
    ASSERT_EQ(archive.PackFolderOrFile(folder / L"out", folder / L"built.xlsx"), 0);
    const std::string package = NSCommon::WideToUtf8(folder / L"built.xlsx");

    const std::string dump = RunCommand("/usr/bin/python3 " + std::string(DORVEX_SOURCE_DIR) +
                                        "/tools/fixtures/sheetw_dump.py '" + package + "' 2>&1");
    EXPECT_EQ(dump, "sheet\tData\tvisible\n"
                    "sheet\tOther\tvisible\n"
                    "cell\tData\tA1\tstr\ta b\n"
                    "cell\tData\tB1\tfloat\t1.5\n"
                    "cell\tData\tC1\tstr\t=A1&\"<\"\n"
                    "cell\tData\tA2\tstr\tin\n"
                    "cell\tOther\tB3\tint\t-2\n"
                    "cell\tOther\tC3\tbool\tTrue\n");

    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    const std::string csv =
        RunCommand(std::string(DORVEX_SOURCE_DIR) + "/tests/ooxml/sheet/sheet_csv.sh '" + package + "' 2>&1");
    EXPECT_EQ(csv, "== Data\n"
                   "a b,1.5,a b<\n"
                   "in,,\n"
                   "== Other\n"
                   ",,\n"
                   ",,\n"
                   ",-2,TRUE\n");
}

} // namespace
