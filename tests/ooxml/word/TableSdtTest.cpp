// Tables and content controls: the writer's order, the grid arithmetic, the
// kinds of control, controls at block, run, row and cell level, copies, deep
// nesting, and DOCX fixtures from pandoc and LibreOffice read and written
// back.
#include "../RoundTrip.h"
#include "PackageTestSupport.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OOX::Logic;
using DorvexTest::ElementXml;

struct Row
{
    const char* what;
    const wchar_t* in;
    const wchar_t* out; // null: written back as read
};

template <class T> void CheckRows(const Row* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_TRUE(
            DorvexTest::RoundTrip<T>(rows[i].in, rows[i].out ? rows[i].out : rows[i].in, ElementXml()));
    }
}

const Row kTables[] = {
    {"empty table", L"<w:tbl/>", L"<w:tbl></w:tbl>"},
    {"properties, grid, then rows, whatever the order read",
     L"<w:tbl><w:tblGrid><w:gridCol w:w=\"100\"/></w:tblGrid><w:tr><w:tc><w:p/></w:tc></w:tr>"
     L"<w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr></w:tbl>",
     L"<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"100\"/>"
     L"</w:tblGrid><w:tr><w:tc><w:p></w:p></w:tc></w:tr></w:tbl>"},
    {"two property sets: the last one stays",
     L"<w:tbl><w:tblPr><w:jc w:val=\"left\"/></w:tblPr><w:tblPr><w:jc w:val=\"center\"/></w:tblPr></w:tbl>",
     L"<w:tbl><w:tblPr><w:jc w:val=\"center\"/></w:tblPr></w:tbl>"},
    {"two grids: the last one stays",
     L"<w:tbl><w:tblGrid><w:gridCol w:w=\"1\"/></w:tblGrid><w:tblGrid><w:gridCol "
     L"w:w=\"2\"/></w:tblGrid></w:tbl>",
     L"<w:tbl><w:tblGrid><w:gridCol w:w=\"2\"/></w:tblGrid></w:tbl>"},
    {"grid change after the columns, none nested in it",
     L"<w:tbl><w:tblGrid><w:tblGridChange w:id=\"7\"><w:tblGrid><w:gridCol w:w=\"5\"/><w:tblGridChange "
     L"w:id=\"8\"/></w:tblGrid></w:tblGridChange><w:gridCol/></w:tblGrid></w:tbl>",
     L"<w:tbl><w:tblGrid><w:gridCol/><w:tblGridChange w:id=\"7\"><w:tblGrid><w:gridCol "
     L"w:w=\"5\"/></w:tblGrid>"
     L"</w:tblGridChange></w:tblGrid></w:tbl>"},
    {"markers, controls and unknown children between rows stay in place",
     L"<w:tbl><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:tr/><w:sdt><w:sdtContent><w:tr/></w:sdtContent>"
     L"</w:sdt><w15:foo/><w:bookmarkEnd w:id=\"1\"/></w:tbl>",
     L"<w:tbl><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:tr></w:tr><w:sdt><w:sdtContent><w:tr></w:tr>"
     L"</w:sdtContent></w:sdt><w15:foo/><w:bookmarkEnd w:id=\"1\"/></w:tbl>"},
};

const Row kRows[] = {
    {"bare row", L"<w:tr/>", L"<w:tr></w:tr>"},
    {"row: exceptions, properties, then cells; attributes kept",
     L"<w:tr w:rsidR=\"00AB12CD\" w14:paraId=\"0F0F0F0F\"><w:tc><w:p/></w:tc><w:trPr><w:cantSplit/></w:trPr>"
     L"<w:tblPrEx><w:tblLook w:val=\"04A0\"/><w:tblBorders><w:top w:val=\"single\"/></w:tblBorders>"
     L"<w:jc w:val=\"center\"/><w:tblW w:w=\"5000\" w:type=\"pct\"/></w:tblPrEx></w:tr>",
     L"<w:tr w:rsidR=\"00AB12CD\" w14:paraId=\"0F0F0F0F\"><w:tblPrEx><w:tblW w:w=\"5000\" w:type=\"pct\"/>"
     L"<w:jc w:val=\"center\"/><w:tblBorders><w:top w:val=\"single\"/></w:tblBorders><w:tblLook "
     L"w:val=\"04A0\"/>"
     L"</w:tblPrEx><w:trPr><w:cantSplit w:val=\"true\"/></w:trPr><w:tc><w:p></w:p></w:tc></w:tr>"},
    {"exceptions with their revision, none nested in it",
     L"<w:tr><w:tblPrEx><w:tblPrExChange w:id=\"3\" w:author=\"A &amp; B\"><w:tblPrEx><w:jc w:val=\"left\"/>"
     L"<w:tblPrExChange w:id=\"4\"/></w:tblPrEx></w:tblPrExChange><w:shd w:val=\"clear\" w:fill=\"FF0000\"/>"
     L"</w:tblPrEx></w:tr>",
     L"<w:tr><w:tblPrEx><w:shd w:val=\"clear\" w:fill=\"FF0000\"/><w:tblPrExChange w:author=\"A &amp; B\" "
     L"w:id=\"3\"><w:tblPrEx><w:jc w:val=\"left\"/></w:tblPrEx></w:tblPrExChange></w:tblPrEx></w:tr>"},
};

const Row kCells[] = {
    {"cell: properties first, id, nested table",
     L"<w:tc w:id=\"c&amp;1\"><w:p/><w:tcPr><w:gridSpan "
     L"w:val=\"2\"/></w:tcPr><w:tbl><w:tr><w:tc><w:p/></w:tc>"
     L"</w:tr></w:tbl><w:p/></w:tc>",
     L"<w:tc w:id=\"c&amp;1\"><w:tcPr><w:gridSpan "
     L"w:val=\"2\"/></w:tcPr><w:p></w:p><w:tbl><w:tr><w:tc><w:p></w:p>"
     L"</w:tc></w:tr></w:tbl><w:p></w:p></w:tc>"},
};

const Row kMergedRows[] = {
    {"merged cells keep their marks",
     L"<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p/></w:tc><w:tc><w:tcPr><w:vMerge/>"
     L"<w:hMerge w:val=\"continue\"/></w:tcPr><w:p/></w:tc></w:tr>",
     L"<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p></w:p></w:tc><w:tc><w:tcPr>"
     L"<w:hMerge w:val=\"continue\"/><w:vMerge/></w:tcPr><w:p></w:p></w:tc></w:tr>"},
};

TEST(Table, WriterOrder)
{
    CheckRows<CTbl>(kTables, std::size(kTables));
    CheckRows<CTr>(kRows, std::size(kRows));
    CheckRows<CTc>(kCells, std::size(kCells));
    CheckRows<CTr>(kMergedRows, std::size(kMergedRows));
}

TEST(Table, PropertyLinksAndCounts)
{
    std::unique_ptr<CTbl> table;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:tbl><w:tblPr><w:jc w:val=\"left\"/></w:tblPr><w:tblPr><w:jc w:val=\"right\"/></w:tblPr><w:tr>"
        L"<w:trPr/><w:tc><w:tcPr/><w:p/></w:tc></w:tr><w:sdt><w:sdtContent><w:tr/></w:sdtContent></"
        L"w:sdt><w:tr/>"
        L"</w:tbl>",
        table));
    EXPECT_EQ(table->m_nCountRow, 2); // a row inside a control is not the table's own
    ASSERT_NE(table->m_pTableProperties, nullptr);
    EXPECT_EQ(table->m_pTableProperties->toXML(), L"<w:tblPr><w:jc w:val=\"right\" /></w:tblPr>");
    EXPECT_EQ(table->items.size(), 4u); // one property set, two rows, one control
    const auto* row = dynamic_cast<const CTr*>(table->items[1].get());
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->m_pTableRowProperties, nullptr);
    const auto* cell = dynamic_cast<const CTc*>(row->items[1].get());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->m_pTableCellProperties, nullptr);
    EXPECT_EQ(cell->getType(), OOX::et_Logic_Tc);

    table->ClearItems();
    EXPECT_EQ(table->m_nCountRow, 0);
    EXPECT_EQ(table->m_pTableProperties, nullptr);
    EXPECT_EQ(table->toXML(), L"<w:tbl></w:tbl>");
}

struct GridCase
{
    const char* what;
    const wchar_t* cells;
    std::vector<int> starts; // of the row's own cells
    int width;
};

std::wstring Cell(const wchar_t* span)
{
    return std::wstring(L"<w:tc><w:tcPr><w:gridSpan") + span + L"/></w:tcPr><w:p/></w:tc>";
}

// The start columns of the row's cells in document order, wrappers entered.
template <class Items> void CollectStarts(const Items& items, std::vector<int>& starts)
{
    for (const auto& item : items) {
        if (const auto* cell = dynamic_cast<const CTc*>(item.get()))
            starts.push_back(cell->m_nStartColumn);
        else if (const auto* control = dynamic_cast<const OOX::Logic::CSdt*>(item.get()))
            CollectStarts(control->m_oSdtContent->items, starts);
        else if (const auto* custom = dynamic_cast<const OOX::Logic::CCustomXml*>(item.get()))
            CollectStarts(custom->items, starts);
    }
}

TEST(Table, GridColumnsAreCountedWithinBounds)
{
    std::wstring huge;
    for (int i = 0; i < 70; ++i)
        huge += Cell(L" w:val=\"2147483647\"");
    const GridCase cases[] = {
        {"spans 2, none, 3",
         L"<w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr></w:tc><w:tc/>"
         L"<w:tc><w:tcPr><w:gridSpan w:val=\"3\"/></w:tcPr></w:tc>",
         {0, 2, 3},
         6},
        {"span without value counts 1", L"<w:tc><w:tcPr><w:gridSpan/></w:tcPr></w:tc><w:tc/>", {0, 1}, 2},
        {"span 0 counts 1", L"<w:tc><w:tcPr><w:gridSpan w:val=\"0\"/></w:tcPr></w:tc><w:tc/>", {0, 1}, 2},
        {"negative span counts 1",
         L"<w:tc><w:tcPr><w:gridSpan w:val=\"-5\"/></w:tcPr></w:tc><w:tc/>",
         {0, 1},
         2},
        {"huge span is clamped",
         L"<w:tc><w:tcPr><w:gridSpan w:val=\"99999999999\"/></w:tcPr></w:tc><w:tc/>",
         {0, kMaxGridSpan},
         kMaxGridSpan + 1},
        {"cells inside a control are counted",
         L"<w:tc/><w:sdt><w:sdtContent><w:tc/><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr></w:tc>"
         L"</w:sdtContent></w:sdt><w:tc/>",
         {0, 1, 2, 4},
         5},
        {"cells inside nested controls and custom XML are counted",
         L"<w:customXml "
         L"w:element=\"r\"><w:sdt><w:sdtContent><w:tc/></w:sdtContent></w:sdt><w:tc/></w:customXml>"
         L"<w:tc/>",
         {0, 1, 2},
         3},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CTr> row;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(std::wstring(L"<w:tr>") + c.cells + L"</w:tr>", row));
        std::vector<int> starts;
        CollectStarts(row->items, starts);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(row->m_nCountCell, c.width);
    }
    std::unique_ptr<CTr> row;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:tr>" + huge + L"</w:tr>", row));
    EXPECT_EQ(row->m_nCountCell, kMaxGridColumns); // saturates, never wraps
    for (const auto& item : row->items) {
        const auto* cell = dynamic_cast<const CTc*>(item.get());
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(cell->m_nStartColumn, 0);
        EXPECT_LE(cell->m_nStartColumn, kMaxGridColumns);
    }
    // The value read is written back as it was; only the arithmetic is bounded.
    EXPECT_NE(row->toXML().find(L"w:val=\"2147483647\""), std::wstring::npos);
}

struct KindCase
{
    const char* what;
    const wchar_t* in;
    ESdtType type;
    const wchar_t* out; // null: written back as read
};

const KindCase kKinds[] = {
    {"no kind", L"<w:sdtPr><w:alias w:val=\"a\"/></w:sdtPr>", sdttypeUnknown, nullptr},
    {"empty properties", L"<w:sdtPr/>", sdttypeUnknown, L"<w:sdtPr></w:sdtPr>"},
    {"bibliography", L"<w:sdtPr><w:bibliography/></w:sdtPr>", sdttypeBibliography, nullptr},
    {"citation", L"<w:sdtPr><w:citation/></w:sdtPr>", sdttypeCitation, nullptr},
    {"equation", L"<w:sdtPr><w:equation/></w:sdtPr>", sdttypeEquation, nullptr},
    {"group", L"<w:sdtPr><w:group/></w:sdtPr>", sdttypeGroup, nullptr},
    {"picture", L"<w:sdtPr><w:picture/></w:sdtPr>", sdttypePicture, nullptr},
    {"rich text", L"<w:sdtPr><w:richText/></w:sdtPr>", sdttypeRichText, nullptr},
    {"plain text without attributes", L"<w:sdtPr><w:text/></w:sdtPr>", sdttypeText,
     L"<w:sdtPr><w:text w:multiLine=\"false\"/></w:sdtPr>"},
    {"plain text, several lines", L"<w:sdtPr><w:text w:multiLine=\"1\"/></w:sdtPr>", sdttypeText,
     L"<w:sdtPr><w:text w:multiLine=\"true\"/></w:sdtPr>"},
    {"combo box without last value",
     L"<w:sdtPr><w:comboBox><w:listItem/><w:listItem w:displayText=\"A &amp; B\" w:value=\"ab\"/>"
     L"<w:listItem w:value=\"c\"/></w:comboBox></w:sdtPr>",
     sdttypeComboBox, nullptr},
    {"drop-down list",
     L"<w:sdtPr><w:dropDownList w:lastValue=\"x\"><w:listItem w:value=\"x\"/></w:dropDownList>"
     L"</w:sdtPr>",
     sdttypeDropDownList, nullptr},
    {"date in schema order",
     L"<w:sdtPr><w:date w:fullDate=\"2024-01-02T00:00:00Z\"><w:calendar w:val=\"gregorian\"/><w:lid "
     L"w:val=\"de-DE\"/><w:dateFormat w:val=\"d.M.yyyy\"/><w:storeMappedDataAs w:val=\"dateTime\"/></w:date>"
     L"</w:sdtPr>",
     sdttypeDate,
     L"<w:sdtPr><w:date w:fullDate=\"2024-01-02T00:00:00Z\"><w:dateFormat w:val=\"d.M.yyyy\"/><w:lid "
     L"w:val=\"de-DE\"/><w:storeMappedDataAs w:val=\"dateTime\"/><w:calendar w:val=\"gregorian\"/></w:date>"
     L"</w:sdtPr>"},
    {"gallery object",
     L"<w:sdtPr><w:docPartObj><w:docPartGallery w:val=\"Table of Contents\"/>"
     L"<w:docPartUnique/></w:docPartObj></w:sdtPr>",
     sdttypeDocPartObj,
     L"<w:sdtPr><w:docPartObj><w:docPartGallery w:val=\"Table of Contents\"/><w:docPartUnique "
     L"w:val=\"true\"/>"
     L"</w:docPartObj></w:sdtPr>"},
    {"gallery list", L"<w:sdtPr><w:docPartList><w:docPartCategory w:val=\"c\"/></w:docPartList></w:sdtPr>",
     sdttypeDocPartList, nullptr},
    {"date then text: the first kind counts", L"<w:sdtPr><w:date/><w:text/></w:sdtPr>", sdttypeDate,
     L"<w:sdtPr><w:date></w:date></w:sdtPr>"},
    {"text then date", L"<w:sdtPr><w:text/><w:date/></w:sdtPr>", sdttypeText,
     L"<w:sdtPr><w:text w:multiLine=\"false\"/></w:sdtPr>"},
    {"bibliography takes over", L"<w:sdtPr><w:richText/><w:bibliography/></w:sdtPr>", sdttypeBibliography,
     L"<w:sdtPr><w:bibliography/></w:sdtPr>"},
    {"check box kept as it was",
     L"<w:sdtPr><w:id w:val=\"5\"/><w14:checkbox><w14:checked w14:val=\"1\"/><w14:checkedState "
     L"w14:val=\"2612\" "
     L"w14:font=\"MS Gothic\"/></w14:checkbox></w:sdtPr>",
     sdttypeUnknown, nullptr},
    {"extensions keep their side of the kind",
     L"<w:sdtPr><w15:color w:val=\"FF0000\"/><w:richText/><w15:appearance w15:val=\"hidden\"/></w:sdtPr>",
     sdttypeRichText, nullptr},
    {"common properties in schema order",
     L"<w:sdtPr><w:tabIndex w:val=\"2\"/><w:label w:val=\"1\"/><w:dataBinding w:xpath=\"/a[1]\" "
     L"w:storeItemID=\"{X}\"/><w:showingPlcHdr/><w:temporary/><w:placeholder><w:docPart w:val=\"P\"/>"
     L"</w:placeholder><w:lock w:val=\"sdtLocked\"/><w:id w:val=\"-3\"/><w:tag w:val=\"t\"/><w:alias "
     L"w:val=\"first\"/><w:alias w:val=\"second\"/><w:rPr><w:b/></w:rPr><w:picture/></w:sdtPr>",
     sdttypePicture,
     L"<w:sdtPr><w:rPr><w:b w:val=\"true\"/></w:rPr><w:alias w:val=\"second\"/><w:tag w:val=\"t\"/><w:id "
     L"w:val=\"-3\"/>"
     L"<w:lock w:val=\"sdtLocked\"/><w:placeholder><w:docPart w:val=\"P\"/></w:placeholder><w:temporary "
     L"w:val=\"true\"/><w:showingPlcHdr w:val=\"true\"/><w:dataBinding w:xpath=\"/a[1]\" "
     L"w:storeItemID=\"{X}\"/>"
     L"<w:label w:val=\"1\"/><w:tabIndex w:val=\"2\"/><w:picture/></w:sdtPr>"},
};

TEST(ContentControl, Kinds)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(DorvexTest::RoundTrip<CSdtPr>(c.in, c.out ? c.out : c.in, ElementXml()));
        std::unique_ptr<CSdtPr> properties;
        ASSERT_TRUE(DorvexTest::ReadFromNode(c.in, properties));
        EXPECT_EQ(properties->m_eType, c.type);
    }
}

TEST(ContentControl, CheckBoxStaysACheckBox)
{
    std::unique_ptr<CSdt> control;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:sdt><w:sdtPr><w14:checkbox><w14:checked w14:val=\"0\"/></w14:checkbox></w:sdtPr><w:sdtContent>"
        L"<w:r><w:t>&#x2610;</w:t></w:r></w:sdtContent></w:sdt>",
        control));
    ASSERT_TRUE(control->m_oSdtPr.IsInit());
    EXPECT_TRUE(control->m_oSdtPr->HasUnknownChild(OOX::ENamespace::W14, L"checkbox"));
    EXPECT_EQ(control->GetType(), sdttypeUnknown);
    // Written on its own, the kept element declares the prefix it uses.
    const std::wstring xml = control->toXML();
    EXPECT_NE(xml.find(L"<w14:checkbox xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\">"),
              std::wstring::npos)
        << DorvexTest::Detail::Narrow(xml);
}

const Row kControls[] = {
    {"bare control", L"<w:sdt/>", L"<w:sdt></w:sdt>"},
    {"properties, end properties, content",
     L"<w:sdt><w:sdtContent><w:p/></w:sdtContent><w:sdtEndPr><w:rPr><w:i/></w:rPr></w:sdtEndPr><w:sdtPr>"
     L"<w:id w:val=\"1\"/></w:sdtPr></w:sdt>",
     L"<w:sdt><w:sdtPr><w:id w:val=\"1\"/></w:sdtPr><w:sdtEndPr><w:rPr><w:i "
     L"w:val=\"true\"/></w:rPr></w:sdtEndPr>"
     L"<w:sdtContent>"
     L"<w:p></w:p></w:sdtContent></w:sdt>"},
    {"around a table and paragraphs",
     L"<w:sdt><w:sdtContent><w:p><w:r><w:t>a</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>"
     L"<w:sdt><w:sdtContent><w:p/></w:sdtContent></w:sdt></w:sdtContent></w:sdt>",
     L"<w:sdt><w:sdtContent><w:p><w:r><w:t>a</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p></w:p></w:tc></w:tr>"
     L"</w:tbl><w:sdt><w:sdtContent><w:p></w:p></w:sdtContent></w:sdt></w:sdtContent></w:sdt>"},
    {"tracked changes and math inside",
     L"<w:sdt><w:sdtContent><w:ins w:id=\"1\" "
     L"w:author=\"A\"><w:r><w:t>x</w:t></w:r></w:ins><m:oMath><m:r><m:t>y"
     L"</m:t></m:r></m:oMath></w:sdtContent></w:sdt>",
     nullptr},
};

TEST(ContentControl, Content)
{
    CheckRows<CSdt>(kControls, std::size(kControls));
}

// A control at each level keeps what it wraps: runs in a paragraph, cells in
// a row, rows in a table, blocks in a cell.
TEST(ContentControl, AtEveryLevel)
{
    std::unique_ptr<CParagraph> paragraph;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:p><w:sdt><w:sdtContent><w:r><w:t>a</w:t></"
                                               L"w:r><w:r><w:t>b</w:t></w:r></w:sdtContent></w:sdt></w:p>",
                                               paragraph));
    const auto* inRun = dynamic_cast<const CSdt*>(paragraph->items.at(0).get());
    ASSERT_NE(inRun, nullptr);
    EXPECT_EQ(inRun->m_oSdtContent->items.size(), 2u);

    const wchar_t* table =
        L"<w:tbl><w:sdt><w:sdtContent><w:tr><w:sdt><w:sdtContent><w:tc><w:sdt><w:sdtContent><w:p><w:r><w:t>x"
        L"</w:t></w:r></w:p></w:sdtContent></w:sdt></w:tc></w:sdtContent></w:sdt></w:tr></w:sdtContent></"
        L"w:sdt>"
        L"</w:tbl>";
    EXPECT_TRUE(DorvexTest::RoundTrip<CTbl>(table, ElementXml()));
    std::unique_ptr<CTbl> read;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(table, read));
    const auto* rows = dynamic_cast<const CSdt*>(read->items.at(0).get());
    ASSERT_NE(rows, nullptr);
    const auto* row = dynamic_cast<const CTr*>(rows->m_oSdtContent->items.at(0).get());
    ASSERT_NE(row, nullptr);
    const auto* cells = dynamic_cast<const CSdt*>(row->items.at(0).get());
    ASSERT_NE(cells, nullptr);
    const auto* cell = dynamic_cast<const CTc*>(cells->m_oSdtContent->items.at(0).get());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(dynamic_cast<const CSdt*>(cell->items.at(0).get()), nullptr);
}

TEST(TableAndControl, CopiesAreDeepAndSelfAssignmentIsHarmless)
{
    std::unique_ptr<CTbl> table;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:tbl><w:tblPr><w:jc w:val=\"center\"/></w:tblPr><w:tblGrid><w:gridCol "
        L"w:w=\"10\"/></w:tblGrid><w:tr>"
        L"<w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr><w:p/></w:tc><w:tc/></w:tr></w:tbl>",
        table));
    const std::wstring before = table->toXML();
    CTbl copy(*table);
    EXPECT_EQ(copy.toXML(), before);
    EXPECT_EQ(copy.m_nCountRow, 1);
    ASSERT_NE(copy.m_pTableProperties, nullptr);
    EXPECT_NE(copy.m_pTableProperties, table->m_pTableProperties);
    const auto* row = dynamic_cast<const CTr*>(copy.items.at(1).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_nCountCell, 3);
    CTbl& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.toXML(), before);
    table->ClearItems();
    EXPECT_EQ(copy.toXML(), before);

    std::unique_ptr<CSdt> control;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:sdt><w:sdtPr><w:dropDownList><w:listItem "
                                               L"w:value=\"a\"/></w:dropDownList></w:sdtPr><w:sdtContent>"
                                               L"<w:r><w:t>a</w:t></w:r></w:sdtContent></w:sdt>",
                                               control));
    CSdt controlCopy(*control);
    const CSdt& controlAlias = controlCopy;
    controlCopy = controlAlias;
    control.reset();
    EXPECT_EQ(controlCopy.GetType(), sdttypeDropDownList);
    EXPECT_EQ(controlCopy.toXML(),
              L"<w:sdt><w:sdtPr><w:dropDownList><w:listItem w:value=\"a\" /></w:dropDownList>"
              L"</w:sdtPr><w:sdtContent><w:r><w:t>a</w:t></w:r></w:sdtContent></w:sdt>");
}

std::wstring NestedTables(int depth, const wchar_t* paragraph = L"<w:p/>")
{
    std::wstring xml;
    for (int i = 0; i < depth; ++i)
        xml += L"<w:tbl><w:tr><w:tc>";
    xml += paragraph;
    for (int i = 0; i < depth; ++i)
        xml += L"</w:tc></w:tr></w:tbl>";
    return xml;
}

TEST(Table, DeepNestingIsBounded)
{
    // 60 levels of tables are 180 levels of elements: read and written.
    std::unique_ptr<CTbl> table;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(NestedTables(60), table));
    EXPECT_EQ(table->toXML(), NestedTables(60, L"<w:p></w:p>"));
    // Far deeper than the parser allows: reading stops, nothing breaks.
    CDocumentContent document;
    const std::wstring deep =
        L"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        L"<w:body>" +
        NestedTables(400) + L"</w:body></w:document>";
    EXPECT_FALSE(document.ReadXml(deep));
}

// ------------------------------------------------------------------ fixtures

using DorvexTest::DocumentXmlOf;
using DorvexTest::Narrow;
using DorvexTest::ReadText;
using DorvexTest::RoundTripPackage;
using DorvexTest::Shell;

const char* const kFixtures[] = {"pandoc-tables-sdt", "libreoffice-tables", "libreoffice-sdt"};

// The model sees every table, row and control of the fixtures.
TEST(TableFixtures, ModelHoldsTablesAndControls)
{
    struct Expect
    {
        const char* name;
        std::size_t tables; // anywhere in the body
        std::size_t controls;
    };
    const Expect expects[] = {{"pandoc-tables-sdt", 5, 6}, {"libreoffice-tables", 3, 0}};
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        const std::string xml = DocumentXmlOf(
            NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/word/tables/" + e.name + ".docx"));
        ASSERT_FALSE(xml.empty());
        CDocumentContent document;
        ASSERT_TRUE(document.ReadBytes(xml.data(), xml.size()));
        const std::wstring written = document.toXML();
        std::size_t tables = 0;
        std::size_t controls = 0;
        for (std::size_t at = written.find(L"<w:tbl>"); at != std::wstring::npos;
             at = written.find(L"<w:tbl>", at + 1))
            ++tables;
        for (std::size_t at = written.find(L"<w:sdt>"); at != std::wstring::npos;
             at = written.find(L"<w:sdt>", at + 1))
            ++controls;
        EXPECT_EQ(tables, e.tables);
        EXPECT_EQ(controls, e.controls);
        for (const auto& item : document.m_arrItems)
            EXPECT_NE(item->getType(), OOX::et_Logic_RawElement);
    }
}

// Written back twice: the same XML, well-formed; python3-docx finds the same
// text and tables, LibreOffice the same text.
TEST(TableFixtures, SurviveARoundTrip)
{
    if (Shell("command -v xmllint >/dev/null 2>&1 && /usr/bin/python3 -c 'import docx' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint or python3-docx is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"tables-e2e-");
    ASSERT_FALSE(work.empty());
    const std::string w = Narrow(work);
    const std::string data = std::string(DORVEX_TEST_DATA) + "/word/tables/";
    const std::string structure =
        "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) + "/tools/fixtures/docx_structure.py' ";
    std::string sources;
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string source = data + name + ".docx";
        const std::string once = w + "/" + name + "-rt.docx";
        ASSERT_TRUE(RoundTripPackage(NSCommon::Utf8ToWide(source), NSCommon::Utf8ToWide(once), work));
        ASSERT_TRUE(RoundTripPackage(NSCommon::Utf8ToWide(once),
                                     NSCommon::Utf8ToWide(w + "/" + name + "-rt2.docx"), work));
        const std::string xml = DocumentXmlOf(NSCommon::Utf8ToWide(once));
        EXPECT_EQ(xml, DocumentXmlOf(NSCommon::Utf8ToWide(w + "/" + name + "-rt2.docx")));
        ASSERT_TRUE(
            NSCommon::WriteAllBytes(NSCommon::Utf8ToWide(w + "/" + name + ".xml"), xml.data(), xml.size()));
        EXPECT_EQ(Shell("xmllint --noout '" + w + "/" + name + ".xml' 2>/dev/null"), 0);
        ASSERT_EQ(Shell(structure + "'" + source + "' > '" + w + "/" + name + ".want'"), 0);
        ASSERT_EQ(Shell(structure + "'" + once + "' > '" + w + "/" + name + ".got'"), 0);
        const std::string want = ReadText(NSCommon::Utf8ToWide(w + "/" + name + ".want"));
        EXPECT_NE(want.find("table"), std::string::npos);
        EXPECT_EQ(ReadText(NSCommon::Utf8ToWide(w + "/" + name + ".got")), want);
        sources += " '" + source + "' '" + once + "'";
    }
    if (Shell("command -v soffice >/dev/null 2>&1") == 0) {
        Shell("cd '" + w + "' && timeout 240 soffice -env:UserInstallation=file://" + w +
              "/profile --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" + w + "/txt'" +
              sources + " >/dev/null 2>&1");
        for (const char* name : kFixtures) {
            SCOPED_TRACE(name);
            const std::string expected = ReadText(NSCommon::Utf8ToWide(w + "/txt/" + name + ".txt"));
            ASSERT_FALSE(expected.empty()) << "LibreOffice made no text of the source";
            EXPECT_EQ(ReadText(NSCommon::Utf8ToWide(w + "/txt/" + name + "-rt.txt")), expected);
        }
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
