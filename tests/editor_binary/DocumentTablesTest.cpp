// Tables through the document binary: the values the writer stores, what the
// reader makes of hand-made table records, bodies both ways, and python3-docx
// and LibreOffice fixtures through dorvex.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "DocumentTestPackage.h"

#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
using EditorTest::Cat;
using EditorTest::Item;
using EditorTest::Long;
using EditorTest::Variable;

std::vector<uint8_t> Double(double mm)
{
    return Long(static_cast<int32_t>(mm * 100000));
}

// The document section the writer makes of this body.
std::vector<uint8_t> Written(const std::string& body)
{
    EditorTest::WorkFolder work;
    const std::wstring folder = EditorTest::WritePackage(work, body);
    CBinaryStreamWriter stream;
    CBinaryDocumentWriter writer(stream);
    EXPECT_TRUE(writer.WriteDocument(folder).ok()) << body;
    return std::vector<uint8_t>(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition());
}

bool Contains(const std::vector<uint8_t>& data, const std::vector<uint8_t>& part)
{
    return std::search(data.begin(), data.end(), part.begin(), part.end()) != data.end();
}

std::string Table(const std::string& tblPr, const std::string& rows)
{
    return "<w:tbl><w:tblPr>" + tblPr + "</w:tblPr>" + rows + "</w:tbl>";
}

const char kRow[] = "<w:tr><w:tc><w:p/></w:tc></w:tr>";

TEST(DocumentTables, WriterStoresTheValuesOfTheFormat)
{
    const struct
    {
        const char* name;
        std::string body;
        std::vector<uint8_t> present;
    } cases[] = {
        {"cell spacing of 57 twips is the whole gap in millimetres",
         Table("<w:tblCellSpacing w:w=\"57\" w:type=\"dxa\"/>", kRow), Cat({{14}, Long(4), Long(201083)})},
        {"a percentage with its sign in fiftieths", Table("<w:tblW w:w=\"50%\" w:type=\"pct\"/>", kRow),
         Cat({{4}, Long(9), {0, 1, 3, 2, 4}, Long(2500)})},
        {"a style is its identifier alone", Table("<w:tblStyle w:val=\"T\"/>", kRow),
         Cat({{10}, Long(2), {'T', 0}, {3}})},
        {"look from its flags", Table("<w:tblLook w:firstRow=\"1\" w:noVBand=\"1\"/>", kRow),
         Cat({{9}, Long(4), Long(0x420)})},
        {"a grid column without width is kept as 0",
         "<w:tbl><w:tblGrid><w:gridCol/><w:gridCol w:w=\"1440\"/></w:tblGrid>" + std::string(kRow) +
             "</w:tbl>",
         Cat({{1}, Long(12), {2, 5}, Long(0), {2, 5}, Long(2540000)})},
        {"former row properties in their own item",
         "<w:tbl><w:tr><w:trPr><w:trPrChange w:id=\"7\"><w:trPr><w:cantSplit/></w:trPr></w:trPrChange>"
         "</w:trPr><w:tc><w:p/></w:tc></w:tr></w:tbl>",
         Cat({{17, 6}, Long(17), {2}, Long(4), Long(7), {13}, Long(3), {0, 1, 1}})},
        {"a table without properties and grid is its rows", "<w:tbl>" + std::string(kRow) + "</w:tbl>",
         Cat({{3}, Long(35), {3}, Long(30), {4}, Long(25), {5}, Long(20), {6}, Long(15), {8}, Long(10)})},
        {"rows of merge continuations only leave an empty table",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"continue\"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>",
         Cat({{3}, Long(0)})},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Contains(Written(c.body), c.present)) << c.name;
}

// DOCX body to binary and back.
TEST(DocumentTables, BodiesComeBackThroughTheBinary)
{
    const std::string p = "<w:p><w:r><w:t xml:space=\"preserve\">";
    const struct
    {
        const char* name;
        std::string body;
        std::string back;
    } cases[] = {
        {"a row continuing a merge is left out, the rest stays",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:t>a</w:t></w:r></w:p>"
         "</w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr>"
         "<w:vMerge w:val=\"continue\"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\" /></w:tcPr>" + p +
             "a</w:t></w:r></w:p></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"continue\" /></w:tcPr>"
             "<w:p></w:p></w:tc></w:tr></w:tbl>"},
        {"a table whose rows all continue merges is no table",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge "
         "w:val=\"continue\"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl><w:p/>",
         "<w:p></w:p>"},
        {"a nested table, the cell ending with it gets a paragraph",
         "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>in</w:t></w:r></w:p></w:tc></w:tr></w:tbl></"
         "w:tc>"
         "</w:tr></w:tbl>",
         "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc>" + p +
             "in</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p />"
             "</w:tc></w:tr></w:tbl>"},
        {"cell properties in schema order",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:tcW w:w=\"1440\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/>"
         "<w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:color=\"FF0000\"/><w:left w:val=\"nil\"/>"
         "</w:tcBorders><w:shd w:val=\"clear\" w:fill=\"00FF00\"/><w:noWrap/><w:tcMar><w:left w:w=\"100\" "
         "w:type=\"dxa\"/><w:top w:w=\"50\" w:type=\"dxa\"/></w:tcMar><w:textDirection w:val=\"btLr\"/>"
         "<w:vAlign w:val=\"center\"/><w:hideMark/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>",
         "<w:tbl><w:tr><w:tc><w:tcPr><w:tcW w:w=\"1440\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\" />"
         "<w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:color=\"FF0000\"/><w:left w:val=\"none\"/>"
         "</w:tcBorders><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/><w:noWrap />"
         "<w:tcMar><w:top w:w=\"50\" w:type=\"dxa\"/><w:left w:w=\"100\" w:type=\"dxa\"/></w:tcMar>"
         "<w:textDirection w:val=\"btLr\" /><w:vAlign w:val=\"center\" /><w:hideMark /></w:tcPr><w:p></w:p>"
         "</w:tc></w:tr></w:tbl>"},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> data = Written(c.body);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        package.m_editorVersion = kFormatVersion;
        ASSERT_TRUE(ReadDocumentBinary(data.data(), static_cast<int32_t>(data.size()), package).ok())
            << c.name;
        EXPECT_EQ(NSCommon::WideToUtf8(package.m_document.m_body), c.back) << c.name;
    }
}

// A table block holding these items.
std::vector<uint8_t> TableBlock(const std::vector<uint8_t>& items)
{
    return Item(3, items);
}

// Table content of one row holding these cells.
std::vector<uint8_t> OneRow(const std::vector<uint8_t>& cells, const std::vector<uint8_t>& rowProperties = {})
{
    std::vector<uint8_t> row = Item(5, cells);
    if (!rowProperties.empty())
        row = Cat({Item(4, rowProperties), row});
    return Item(3, Item(4, row));
}

std::vector<uint8_t> Cell(const std::vector<uint8_t>& properties, bool hasProperties,
                          const std::vector<uint8_t>& content = {})
{
    return Item(6, Cat({hasProperties ? Item(7, properties) : std::vector<uint8_t>(), Item(8, content)}));
}

TEST(DocumentTables, ReaderWritesTheSchemaFromRecords)
{
    const std::vector<uint8_t> grid4 =
        Item(1, Cat({{2, 5}, Double(20), {2, 5}, Double(30), {2, 5}, Double(40), {2, 5}, Double(50)}));
    const std::string cols4 = "<w:tblGrid><w:gridCol w:w=\"1134\"/><w:gridCol w:w=\"1701\"/>"
                              "<w:gridCol w:w=\"2268\"/><w:gridCol w:w=\"2835\"/></w:tblGrid>";
    std::vector<uint8_t> deep = TableBlock({});
    for (int i = 0; i < 20; ++i)
        deep = TableBlock(OneRow(Cell({}, false, deep)));
    const struct
    {
        const char* name;
        int32_t version;
        std::vector<uint8_t> section;
        std::string body; // empty: the binary is refused
    } cases[] = {
        {"a grid alone", 5, TableBlock(Item(1, Cat({{2, 5}, Double(25.4)}))),
         "<w:tbl><w:tblGrid><w:gridCol w:w=\"1440\"/></w:tblGrid></w:tbl>"},
        {"an old file's table without layout is fixed", 0, TableBlock(Item(0, {})),
         "<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr></w:tbl>"},
        {"look, width, alignment and style come in schema order", 5,
         TableBlock(Item(0, Cat({Item(9, Long(0x4A0)), Item(4, Cat({{0, 1, 3, 2, 4}, Long(5000)})),
                                 Item(10, EditorTest::Utf16(u"T&1")), Item(2, {1}), Item(14, Double(1))}))),
         "<w:tbl><w:tblPr><w:tblStyle w:val=\"T&amp;1\"/><w:tblW w:w=\"5000\" w:type=\"pct\"/>"
         "<w:jc w:val=\"left\" /><w:tblCellSpacing w:w=\"28\" w:type=\"dxa\"/><w:tblLook w:val=\"04A0\" "
         "w:firstRow=\"1\" "
         "w:lastRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr>"
         "</w:tbl>"},
        {"a floating position after a page position", 5,
         TableBlock(
             Item(0, Cat({Item(8, Cat({{1, 5}, Double(10)})),
                          Item(11, Cat({{0, 1, 7, 5, 1, 1}, Variable(6, Cat({{2, 5}, Double(10)}))}))}))),
         "<w:tbl><w:tblPr><w:tblpPr w:horzAnchor=\"text\" w:tblpYSpec=\"center\" w:rightFromText=\"567\"/>"
         "</w:tblPr></w:tbl>"},
        {"the table's shading reaches cells with properties and none of their own", 5,
         TableBlock(
             Cat({Item(0, Item(7, {0, 1, 0, 1, 3, 0, 0xFF, 0})),
                  OneRow(Cat({Cell({}, true), Cell({}, false), Cell(Variable(1, {0, 1, 1}), true)}))})),
         "<w:tbl><w:tblPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/></w:tblPr><w:tr><w:tc>"
         "<w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/></w:tcPr><w:p /></w:tc><w:tc>"
         "<w:p /></w:tc><w:tc><w:tcPr></w:tcPr><w:p /></w:tc></w:tr></w:tbl>"},
        {"grid after without width sums the last columns", 5,
         TableBlock(Cat({grid4, OneRow(Cell({}, false), Variable(12, Cat({{1, 4}, Long(2)})))})),
         ("<w:tbl>" + cols4 +
          "<w:tr><w:trPr><w:gridAfter w:val=\"2\" /><w:wAfter w:w=\"5102\" w:type=\"dxa\"/></w:trPr><w:tc>"
          "<w:p /></w:tc></w:tr></w:tbl>")},
        {"grid before without width sums the first columns", 5,
         TableBlock(Cat({grid4, OneRow(Cell({}, false), Variable(13, Cat({{2, 4}, Long(2)})))})),
         "<w:tbl>" + cols4 +
             "<w:tr><w:trPr><w:gridBefore w:val=\"2\" /><w:wBefore w:w=\"2835\" w:type=\"dxa\"/></w:trPr>"
             "<w:tc><w:p /></w:tc></w:tr></w:tbl>"},
        {"grid before of every column has no width; row properties in schema order", 5,
         TableBlock(Cat({grid4, OneRow(Cell({}, false),
                                       Cat({{14, 1, 2, 0, 1, 0}, Variable(13, Cat({{2, 4}, Long(4)}))}))})),
         ("<w:tbl>" + cols4 +
          "<w:tr><w:trPr><w:gridBefore w:val=\"4\" /><w:cantSplit w:val=\"false\"/><w:tblHeader />"
          "</w:trPr><w:tc><w:p /></w:tc></w:tr></w:tbl>")},
        {"a cell merge names its states", 5,
         TableBlock(
             OneRow(Cell(Variable(9, Cat({Item(2, Long(1)), Item(5, Long(1)), Item(6, Long(0))})), true))),
         "<w:tbl><w:tr><w:tc><w:tcPr><w:cellMerge w:id=\"1\" w:vMerge=\"rest\" w:vMergeOrig=\"cont\" />"
         "</w:tcPr><w:p /></w:tc></w:tr></w:tbl>"},
        {"row change with its former properties", 5,
         TableBlock(OneRow(Cell({}, false), Variable(17, Cat({Item(2, Long(7)), Item(13, {0, 1, 1})})))),
         "<w:tbl><w:tr><w:trPr><w:trPrChange w:id=\"7\"><w:trPr><w:cantSplit /></w:trPr></w:trPrChange >"
         "</w:trPr><w:tc><w:p /></w:tc></w:tr></w:tbl>"},
        {"a grid change without identifier keeps only the grid", 5,
         TableBlock(Item(1, Cat({{2, 5}, Double(10), Variable(9, Item(10, Cat({{2, 5}, Double(20)})))}))),
         "<w:tbl><w:tblGrid><w:gridCol w:w=\"567\"/></w:tblGrid></w:tbl>"},
        {"tables nested beyond the limit", 5, deep, ""},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> raw = EditorTest::DocumentSection(c.section);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        package.m_editorVersion = c.version;
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        ASSERT_EQ(status.ok(), !c.body.empty()) << c.name << ": " << status.Message();
        if (!c.body.empty()) {
            EXPECT_EQ(NSCommon::WideToUtf8(package.m_document.m_body), c.body) << c.name;
        }
    }
}

using DocumentTablesRun = EditorTest::BinaryConversionTest;

// DOCX to binary to DOCX, three times: the binary is a fixed point from the
// first package on, w:tblPr, w:trPr and w:tcPr follow the schema order,
// python3-docx reads the same cells and LibreOffice the same table
// structure (spans, covered cells, header rows).
TEST_F(DocumentTablesRun, FixturesKeepTheirTables)
{
    ExpectFixturesComeBack("editor_binary/tables", {"tables-docx", "tables-lo"}, "props_oracle.py",
                           {"cells", "('block', 2, 'restart')"}, {"tables", "'covered'"});
}

} // namespace
