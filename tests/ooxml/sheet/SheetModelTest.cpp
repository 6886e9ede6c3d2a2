// The spreadsheet model (workbook, worksheets and their cells, shared
// strings, calculation chain, external links, comments) over packages made
// by openpyxl, python3-xlsxwriter and LibreOffice, compared with a dump made
// independently from the same packages (tools/fixtures/sheet2_dump.py), and
// over hand-written parts for what those producers never write.
#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/CellReference.h"
#include "ooxml/sheet/Xlsx.h"

#include "../../common/TestTempFolder.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/EnumTable.h"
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
using NSCommon::WideToUtf8;

std::string Esc(const std::wstring& text)
{
    std::string out;
    for (char c : WideToUtf8(text)) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string Flag(const std::optional<bool>& value)
{
    return !value ? "-" : *value ? "1" : "0";
}

std::string Number(const std::optional<uint32_t>& value)
{
    return value ? std::to_string(*value) : "-";
}

std::string FormulaAttributes(const Sheet::CFormula& f)
{
    std::vector<std::string> attrs;
    if (f.type)
        attrs.push_back("t=" + WideToUtf8(std::wstring(NSCommon::PrintEnum(*f.type))));
    const std::pair<const char*, const std::optional<std::wstring>*> texts[] = {
        {"ref", &f.ref}, {"r1", &f.r1}, {"r2", &f.r2}};
    for (const auto& text : texts)
        if (*text.second)
            attrs.push_back(std::string(text.first) + "=" + WideToUtf8(**text.second));
    if (f.si)
        attrs.push_back("si=" + std::to_string(*f.si));
    const std::pair<const char*, const std::optional<bool>*> flags[] = {
        {"aca", &f.aca},   {"bx", &f.bx},     {"ca", &f.ca},  {"del1", &f.del1},
        {"del2", &f.del2}, {"dt2D", &f.dt2D}, {"dtr", &f.dtr}};
    for (const auto& flag : flags)
        if (*flag.second)
            attrs.push_back(std::string(flag.first) + "=" + Flag(*flag.second));
    std::string joined;
    for (const std::string& attr : attrs)
        joined += (joined.empty() ? "" : ",") + attr;
    return joined;
}

// The cells of one sheet in the dump's form.
std::string DumpCells(const std::string& name, const Sheet::CWorksheet& sheet)
{
    std::string out;
    for (const Sheet::CRow& row : sheet.rows)
        for (const Sheet::CCell& cell : row.cells) {
            const std::string ref = WideToUtf8(sheet.Reference(cell));
            const std::optional<std::wstring> value = sheet.Value(cell);
            const Sheet::CCellExtra* extra = sheet.Extra(cell);
            out += "cell\t" + name + "\t" + ref + "\t" +
                   ((cell.flags & Sheet::CCell::HasType)
                        ? WideToUtf8(std::wstring(NSCommon::PrintEnum(cell.Type())))
                        : std::string()) +
                   "\t" + ((cell.flags & Sheet::CCell::HasStyle) ? std::to_string(cell.style) : "-") + "\t" +
                   (value ? Esc(*value) : "-") + "\t" +
                   (extra != nullptr && extra->inlineString ? Esc(extra->inlineString->Text()) : "-") + "\n";
            if (const Sheet::CFormula* f = sheet.Formula(cell))
                out += "formula\t" + name + "\t" + ref + "\t" + FormulaAttributes(*f) + "\t" + Esc(f->text) +
                       "\n";
        }
    return out;
}

template <class T> T* As(const NSCommon::smart_ptr<OOX::File>& part)
{
    return dynamic_cast<T*>(part.GetPointer());
}

std::string Dump(const Sheet::CXlsx& xlsx)
{
    std::string out;
    const auto* book = As<Sheet::CWorkbook>(xlsx.workbook);
    if (book == nullptr)
        return "no workbook\n";
    for (const Sheet::CSheet& sheet : book->sheets)
        out += "sheet\t" + Esc(sheet.name.value_or(L"")) + "\t" +
               WideToUtf8(std::wstring(
                   NSCommon::PrintEnum(sheet.state.value_or(SimpleTypes::Spreadsheet::visibletypeVisible)))) +
               "\n";
    for (const Sheet::CDefinedName& dn : book->definedNames)
        out += "name\t" + Esc(dn.name.value_or(L"")) + "\t" + Number(dn.localSheetId) + "\t" +
               Flag(dn.hidden) + "\t" + Esc(dn.reference.value_or(L"")) + "\n";
    for (const std::optional<std::wstring>& rid : book->externalReferences) {
        const auto found = book->GetContainer().find(rid.value_or(L""));
        const auto* link =
            found == book->GetContainer().end() ? nullptr : As<Sheet::CExternalLink>(found->second);
        out += "extlink\t" + WideToUtf8(rid.value_or(L"")) + "\t" +
               (link != nullptr ? Esc(link->TargetPath()) : std::string("?")) + "\n";
    }
    for (const Sheet::CSheet& sheet : book->sheets) {
        const auto found = xlsx.worksheets.find(sheet.rid.value_or(L""));
        if (found == xlsx.worksheets.end())
            continue;
        if (const auto* ws = As<Sheet::CWorksheet>(found->second))
            out += DumpCells(Esc(sheet.name.value_or(L"")), *ws);
    }
    for (const Sheet::CSheet& sheet : book->sheets) {
        const auto found = xlsx.worksheets.find(sheet.rid.value_or(L""));
        const auto* ws = found == xlsx.worksheets.end() ? nullptr : As<Sheet::CWorksheet>(found->second);
        if (ws == nullptr)
            continue;
        for (const auto& entry : ws->comments)
            out += "comment\t" + Esc(sheet.name.value_or(L"")) + "\t" + WideToUtf8(entry.first) + "\t" +
                   Esc(entry.second.author.value_or(L"")) + "\t" + Esc(entry.second.text.Text()) + "\n";
    }
    if (const auto* strings = As<Sheet::CSharedStrings>(xlsx.sharedStrings))
        for (std::size_t i = 0; i < strings->items.size(); ++i)
            out += "string\t" + std::to_string(i) + "\t" + (strings->items[i].IsRich() ? "rich" : "plain") +
                   "\t" + Esc(strings->items[i].Text()) + "\n";
    if (const auto* chain = As<Sheet::CCalcChain>(xlsx.calcChain))
        for (const Sheet::CCalcCell& c : chain->cells) {
            std::string flags;
            const std::pair<char, const std::optional<bool>*> named[] = {
                {'a', &c.array}, {'l', &c.newLevel}, {'s', &c.childChain}, {'t', &c.newThread}};
            for (const auto& flag : named)
                if (flag.second->value_or(false))
                    flags += flag.first;
            out += "calc\t" + Number(c.sheetId) + "\t" + WideToUtf8(c.reference.value_or(L"-")) + "\t" +
                   (flags.empty() ? "-" : flags) + "\n";
        }
    return out;
}

struct PipeCloser
{
    void operator()(FILE*) const {}
};

std::string FixturePath(const std::string& name)
{
    return std::string(DORVEX_TEST_DATA) + "/sheet/" + name;
}

std::string PythonDump(const std::string& package)
{
    const std::string command = "/usr/bin/python3 " + std::string(DORVEX_SOURCE_DIR) +
                                "/tools/fixtures/sheet2_dump.py '" + package + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

void Unpack(const TestTempFolder& folder, const std::string& name, std::wstring& unpacked)
{
    unpacked = folder / NSCommon::Utf8ToWide(name);
    ASSERT_TRUE(NSCommon::CreateDirectories(unpacked));
    CArchiveHelper archive;
    ASSERT_EQ(archive.UnpackToFolder(NSCommon::Utf8ToWide(FixturePath(name)), unpacked), 0);
}

class SheetModelFixture : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SheetModelFixture, ModelEqualsIndependentDump)
{
    TestTempFolder folder;
    std::wstring unpacked;
    Unpack(folder, GetParam(), unpacked);
    Sheet::CXlsx xlsx;
    ASSERT_TRUE(xlsx.Read(OOX::CFilePath(unpacked))) << xlsx.ReadStatus().Message();
    const std::string expected = PythonDump(FixturePath(GetParam()));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Dump(xlsx), expected);
}

INSTANTIATE_TEST_SUITE_P(Producers, SheetModelFixture,
                         ::testing::Values("sheet2_openpyxl.xlsx", "sheet2_xlsxwriter.xlsx",
                                           "sheet2_libreoffice.xlsx"));

TEST(SheetModel, CalculationChainKeepsThousandCellsInOrder)
{
    TestTempFolder folder;
    std::wstring unpacked;
    Unpack(folder, "sheet2_xlsxwriter.xlsx", unpacked);
    Sheet::CXlsx xlsx;
    ASSERT_TRUE(xlsx.Read(OOX::CFilePath(unpacked)));
    const auto* chain = As<Sheet::CCalcChain>(xlsx.calcChain);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->cells.size(), 1000u);
    // The fixture writes entry n at row (n * 7919) % 1000 + 1.
    for (std::size_t n = 0; n < chain->cells.size(); ++n)
        EXPECT_EQ(chain->cells[n].reference.value_or(L""), L"B" + std::to_wstring((n * 7919) % 1000 + 1));
    EXPECT_EQ(chain->cells[0].sheetId, 2u);
    EXPECT_FALSE(chain->cells[1].sheetId); // not filled from the entry before
}

TEST(SheetModel, CellReferences)
{
    struct Case
    {
        const char* text;
        bool valid;
        uint32_t row, column;
    };
    const Case cases[] = {
        {"A1", true, 0, 0},           {"b3", true, 2, 1},
        {"AA10", true, 9, 26},        {"XFD1048576", true, 1048575, 16383},
        {"XFE1", false, 0, 0},        {"A1048577", false, 0, 0},
        {"A0", false, 0, 0},          {"A", false, 0, 0},
        {"1", false, 0, 0},           {"", false, 0, 0},
        {"AAAAAAAAAA1", false, 0, 0}, {"A99999999999", false, 0, 0},
        {"A1B", false, 0, 0},         {"$A$1", false, 0, 0},
        {"A-1", false, 0, 0},
    };
    for (const Case& c : cases) {
        Sheet::CCellPosition position;
        EXPECT_EQ(Sheet::ParseCellReference(std::string(c.text), position), c.valid) << c.text;
        if (!c.valid)
            continue;
        EXPECT_EQ(position.row, c.row) << c.text;
        EXPECT_EQ(position.column, c.column) << c.text;
        std::string upper = c.text;
        for (char& ch : upper)
            ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
        EXPECT_EQ(Sheet::CellReferenceText(position), upper);
    }
    EXPECT_EQ(Sheet::CellReferenceText(Sheet::CCellPosition{0, 16384}), "");
}

template <class Part> void ReadPart(Part& part, const std::string& xml, uint64_t limit = 1000)
{
    part.SetBytes(std::vector<unsigned char>(xml.begin(), xml.end()));
    Sheet::CCellBudget budget(limit);
    NSCommon::Status problem;
    EXPECT_TRUE(part.ReadModel(budget, problem));
}

const std::string kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Cells the producers above never write, each read alone.
TEST(SheetModel, HandWrittenCells)
{
    struct Case
    {
        const char* data; // the content of sheetData
        const char* dump;
    };
    const Case cases[] = {
        {"<row r=\"1\"><c r=\"A1\"><f>A2+1</f></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f>"
         "<v>4</v></c></row><row r=\"2\"><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row>",
         "cell\tS\tA1\t\t-\t-\t-\nformula\tS\tA1\t\tA2+1\ncell\tS\tB1\t\t-\t4\t-\n"
         "formula\tS\tB1\tt=shared,ref=B1:B3,si=0\tA1*2\ncell\tS\tB2\t\t-\t6\t-\n"
         "formula\tS\tB2\tt=shared,si=0\t\n"},
        // Texts are kept as read: tabs, blanks and line breaks stay.
        {"<row><c r=\"A1\" t=\"str\"><v>\ta b </v></c><c r=\"A2\" t=\"str\"><f> 1 + 2 </f><v>3</v></c></row>",
         "cell\tS\tA1\tstr\t-\t\\ta b \t-\ncell\tS\tA2\tstr\t-\t3\t-\nformula\tS\tA2\t\t 1 + 2 \n"},
        // References kept as written even when they are no valid reference.
        {"<row><c r=\"a1\"/><c r=\"A0\"/><c r=\"AAAAAAAAAA1\"/><c/><c r=\"A01\"/></row>",
         "cell\tS\ta1\t\t-\t-\t-\ncell\tS\tA0\t\t-\t-\t-\ncell\tS\tAAAAAAAAAA1\t\t-\t-\t-\n"
         "cell\tS\t\t\t-\t-\t-\ncell\tS\tA01\t\t-\t-\t-\n"},
        // An unknown type reads as "n"; a later "v" replaces an earlier one;
        // "v" and "is" are both kept.
        {"<row><c r=\"A1\" t=\"xyz\" s=\"7\"><v>1</v><v>2</v></c>"
         "<c r=\"B1\" t=\"inlineStr\"><v>x</v><is><r><t>a</t></r><rPh sb=\"0\" "
         "eb=\"1\"><t>p</t></rPh><t>b</t></is></c>"
         "</row>",
         "cell\tS\tA1\tn\t7\t2\t-\ncell\tS\tB1\tinlineStr\t-\tx\tab\n"},
        {"<row><c r=\"C1\"><f t=\"array\" ref=\"C1:C2\" aca=\"true\" ca=\"0\">SUM(A1:A2*B1:B2)</f></c>"
         "<c r=\"D1\"><f t=\"dataTable\" ref=\"D1:D2\" dt2D=\"1\" dtr=\"0\" r1=\"A1\" r2=\"B1\" "
         "del1=\"on\"/></c></row>",
         "cell\tS\tC1\t\t-\t-\t-\nformula\tS\tC1\tt=array,ref=C1:C2,aca=1,ca=0\tSUM(A1:A2*B1:B2)\n"
         "cell\tS\tD1\t\t-\t-\t-\nformula\tS\tD1\tt=dataTable,ref=D1:D2,r1=A1,r2=B1,del1=1,dt2D=1,dtr=0\t\n"},
    };
    for (const Case& c : cases) {
        Sheet::CWorksheet sheet;
        ReadPart(sheet, "<worksheet " + kMain + "><sheetData>" + c.data + "</sheetData></worksheet>");
        EXPECT_EQ(DumpCells("S", sheet), c.dump) << c.data;
    }
}

TEST(SheetModel, RowsAndSheetLevelChildren)
{
    Sheet::CWorksheet sheet;
    ReadPart(sheet, "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                    "xmlns:x14ac=\"urn:x14ac\" xmlns:r2=\"http://schemas.openxmlformats.org/officeDocument/"
                    "2006/relationships\">"
                    "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\"/></x:row></x:sheetData>"
                    "<x:sheetData><x:row r=\"3\" ht=\"20.5\" customHeight=\"1\" hidden=\"on\" s=\"4\" "
                    "x14ac:dyDescent=\"0.25\" outlineLevel=\"2\"/><x:row/></x:sheetData>"
                    "<x:legacyDrawing r2:id=\"rId5\"/></x:worksheet>");
    ASSERT_EQ(sheet.rows.size(), 2u); // the second sheetData replaces the first
    EXPECT_EQ(sheet.rows[0].r, 3u);
    EXPECT_EQ(sheet.rows[0].ht, 20.5);
    EXPECT_EQ(sheet.rows[0].customHeight, true);
    EXPECT_EQ(sheet.rows[0].hidden, true);
    EXPECT_EQ(sheet.rows[0].s, 4u);
    EXPECT_EQ(sheet.rows[0].dyDescent, 0.25);
    EXPECT_EQ(sheet.rows[0].outlineLevel, 2u);
    EXPECT_FALSE(sheet.rows[1].r);
    EXPECT_EQ(sheet.legacyDrawingRid, std::wstring(L"rId5"));
    EXPECT_EQ(sheet.CellCount(), 0u);

    Sheet::CWorksheet other;
    ReadPart(other, "<sheet " + kMain + "><sheetData><row><c r=\"A1\"/></row></sheetData></sheet>");
    EXPECT_TRUE(other.rows.empty()); // a root of another name is no sheet
}

TEST(SheetModel, SharedStringsKeepTextAsRead)
{
    Sheet::CSharedStrings strings;
    ReadPart(strings,
             "<sst " + kMain +
                 " count=\"9\" uniqueCount=\"2\"><si><t>  two  </t></si><si><t>a\tb</t><r><rPr><b/>"
                 "<sz val=\"11\"/></rPr><t xml:space=\"preserve\"> run</t></r><rPh sb=\"0\" eb=\"1\">"
                 "<t>ph</t></rPh><phoneticPr fontId=\"1\"/></si><si/><si><t>x_x0009_y</t></si><bogus/>"
                 "</sst>");
    EXPECT_EQ(strings.count, 9u);
    EXPECT_EQ(strings.uniqueCount, 2u);
    ASSERT_EQ(strings.items.size(), 4u);
    EXPECT_EQ(strings.items[0].Text(), L"  two  ");
    EXPECT_FALSE(strings.items[0].IsRich());
    EXPECT_EQ(strings.items[1].Text(), L"a\tb run");
    EXPECT_TRUE(strings.items[1].IsRich());
    ASSERT_EQ(strings.items[1].pieces.size(), 4u);
    EXPECT_NE(strings.items[1].pieces[1].properties.find(L"sz"), std::wstring::npos);
    EXPECT_EQ(strings.items[1].pieces[2].kind, Sheet::CTextPiece::Phonetic);
    EXPECT_EQ(strings.items[1].pieces[2].text, L"ph");
    EXPECT_EQ(strings.items[1].pieces[3].kind, Sheet::CTextPiece::PhoneticProperties);
    EXPECT_TRUE(strings.items[2].pieces.empty());
    EXPECT_EQ(strings.items[3].Text(), L"x_x0009_y"); // the escape form is not decoded
}

TEST(SheetModel, WorkbookEdgeCases)
{
    Sheet::CWorkbook book;
    ReadPart(book, "<workbook " + kMain +
                       "><sheets><sheet name=\"Lost\" sheetId=\"9\" r:id=\"rId9\"/></sheets>"
                       "<bookViews><workbookView xWindow=\"-120\" windowWidth=\"w1\" visibility=\"odd\"/>"
                       "</bookViews><sheets><sheet name=\"One\" sheetId=\"1\" state=\"bogus\" id=\"rId1\"/>"
                       "<sheet name=\"Two\" sheetId=\"2\" state=\"veryHidden\" r:id=\"rId2\"/></sheets>"
                       "<workbookPr date1904=\"on\"/><definedNames><definedName name=\"A\"/>"
                       "<definedName name=\"Print_Area\" localSheetId=\"0\">One!$A$1:$B$2</definedName>"
                       "<definedName name=\"E\"></definedName></definedNames></workbook>");
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, std::wstring(L"One"));
    EXPECT_EQ(book.sheets[0].state, SimpleTypes::Spreadsheet::visibletypeVisible);
    EXPECT_FALSE(book.sheets[0].rid); // "id" without the relationships namespace
    EXPECT_EQ(book.sheets[1].state, SimpleTypes::Spreadsheet::visibletypeVeryHidden);
    EXPECT_EQ(book.sheets[1].rid, std::wstring(L"rId2"));
    ASSERT_EQ(book.bookViews.size(), 1u);
    EXPECT_EQ(book.bookViews[0].xWindow, -120);
    EXPECT_EQ(book.bookViews[0].windowWidth, 0u);
    ASSERT_TRUE(book.workbookPr);
    EXPECT_EQ(book.workbookPr->date1904, true);
    ASSERT_EQ(book.definedNames.size(), 3u);
    EXPECT_FALSE(book.definedNames[0].reference);
    EXPECT_EQ(book.definedNames[1].reference, std::wstring(L"One!$A$1:$B$2"));
    EXPECT_EQ(book.definedNames[1].localSheetId, 0u);
    EXPECT_EQ(book.definedNames[2].reference, std::wstring());
}

// The comment map: keyed by 0-based row and column, only for a sheet whose
// legacy drawing names its VML part; preparing twice gives the same map.
TEST(SheetModel, CommentMap)
{
    auto comments = std::make_shared<Sheet::CComments>();
    ReadPart(*comments,
             "<comments " + kMain +
                 "><authors><author>Ann</author></authors><commentList>"
                 "<comment ref=\"aa10\" authorId=\"0\"><text><t>low</t></text></comment>"
                 "<comment ref=\"B2\" authorId=\"5\"><text><r><t>no </t></r><r><t>author</t></r></text>"
                 "</comment><comment ref=\"C3\"><text><t>no id</t></text></comment>"
                 "<comment ref=\"3C\" authorId=\"0\"><text><t>bad ref</t></text></comment>"
                 "</commentList></comments>");
    for (bool withDrawing : {true, false}) {
        Sheet::CWorksheet sheet;
        ReadPart(sheet, "<worksheet " + kMain + "><legacyDrawing r:id=\"rId2\"/></worksheet>");
        sheet.Add(OOX::RId(1), NSCommon::smart_ptr<OOX::File>(std::shared_ptr<OOX::File>(comments)));
        if (withDrawing)
            sheet.Add(OOX::RId(2), NSCommon::smart_ptr<OOX::File>(std::shared_ptr<OOX::File>(
                                       std::make_shared<Sheet::CSheetPart>(Sheet::FileTypes::VmlDrawing))));
        for (int pass = 0; pass < 2; ++pass) {
            sheet.PrepareComments();
            if (!withDrawing) {
                EXPECT_TRUE(sheet.comments.empty());
                continue;
            }
            ASSERT_EQ(sheet.comments.size(), 2u) << pass;
            const Sheet::CCommentItem& low = sheet.comments.at(L"9-26");
            EXPECT_EQ(low.author, std::wstring(L"Ann"));
            EXPECT_EQ(low.text.Text(), L"low");
            EXPECT_TRUE(low.IsValid());
            const Sheet::CCommentItem& orphan = sheet.comments.at(L"1-1");
            EXPECT_FALSE(orphan.author);
            EXPECT_EQ(orphan.text.Text(), L"no author");
            EXPECT_FALSE(orphan.IsValid());
        }
    }
}

// Beyond the cell limit a package fails to load, saying what and where.
TEST(SheetModel, CellLimitFailsClearly)
{
    std::string data = "<worksheet " + kMain + "><sheetData><row r=\"1\">";
    for (int i = 0; i < 6; ++i)
        data +=
            "<c r=\"" + Sheet::CellReferenceText(Sheet::CCellPosition{0, static_cast<uint32_t>(i)}) + "\"/>";
    data += "</row></sheetData></worksheet>";
    for (uint64_t limit : {6u, 5u}) {
        Sheet::CWorksheet sheet;
        sheet.SetBytes(std::vector<unsigned char>(data.begin(), data.end()));
        Sheet::CCellBudget budget(limit);
        NSCommon::Status problem;
        EXPECT_EQ(sheet.ReadModel(budget, problem), limit == 6) << limit;
        EXPECT_EQ(problem.code(), limit == 6 ? NSCommon::StatusCode::Ok : NSCommon::StatusCode::TooLarge);
    }

    TestTempFolder folder;
    std::wstring unpacked;
    Unpack(folder, "sheet2_xlsxwriter.xlsx", unpacked);
    ASSERT_EQ(setenv("DORVEX_MAX_SHEET_CELLS", "1500", 1), 0);
    Sheet::CXlsx xlsx;
    const bool loaded = xlsx.Read(OOX::CFilePath(unpacked));
    unsetenv("DORVEX_MAX_SHEET_CELLS");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(xlsx.ReadStatus().code(), NSCommon::StatusCode::TooLarge);
    const std::string message = xlsx.ReadStatus().Message();
    EXPECT_NE(message.find("1500"), std::string::npos) << message;
    EXPECT_NE(message.find("DORVEX_MAX_SHEET_CELLS"), std::string::npos) << message;
    EXPECT_NE(message.find(".xml"), std::string::npos) << message; // the part that went over
}

// Not a check: bench/sheet_cells.sh runs it on large packages it makes and
// names in DORVEX_SHEET_BENCH (folders separated by ':'), and it prints
// what the cell tables hold per cell.
TEST(SheetModel, MemoryPerCell)
{
    const char* folders = std::getenv("DORVEX_SHEET_BENCH");
    if (folders == nullptr)
        GTEST_SKIP() << "set by bench/sheet_cells.sh";
    std::string list = folders;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        start = end + 1;
        Sheet::CXlsx xlsx;
        ASSERT_TRUE(xlsx.Read(OOX::CFilePath(NSCommon::Utf8ToWide(folder)))) << xlsx.ReadStatus().Message();
        std::size_t cells = 0, bytes = 0, kept = 0;
        for (const auto& entry : xlsx.worksheets)
            if (const auto* ws = As<Sheet::CWorksheet>(entry.second)) {
                cells += ws->CellCount();
                bytes += ws->CellMemory();
                kept += ws->Bytes().size();
            }
        ASSERT_GT(cells, 0u);
        std::printf("struct sizes: cell %zu, row %zu, formula %zu, cell extra %zu\n", sizeof(Sheet::CCell),
                    sizeof(Sheet::CRow), sizeof(Sheet::CFormula), sizeof(Sheet::CCellExtra));
        std::printf("%s: %zu cells, cell tables %zu bytes (%.1f per cell, %zu per cell struct), "
                    "sheet XML kept for writing %zu bytes (%.1f per cell)\n",
                    folder.substr(folder.rfind('/') + 1).c_str(), cells, bytes, double(bytes) / double(cells),
                    sizeof(Sheet::CCell), kept, double(kept) / double(cells));
    }
}

} // namespace
