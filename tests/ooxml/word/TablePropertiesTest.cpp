#include "ooxml/word/TableCellProperties.h"
#include "ooxml/word/TableProperty.h"
#include "ooxml/word/TableRowProperties.h"

#include "../RoundTrip.h"
#include "SchemaOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace OOX::Logic;
using DorvexTest::ElementXml;
using DorvexTest::ReadFromNode;
using DorvexTest::ReadFromPullReader;
using DorvexTest::RoundTrip;
using DorvexTest::XmlEquivalent;

struct Case
{
    const wchar_t* in;
    const wchar_t* out;
};

template <class T> void ExpectRoundTrips(const std::vector<Case>& cases)
{
    for (const auto& c : cases)
        EXPECT_TRUE(RoundTrip<T>(c.in, c.out, ElementXml())) << DorvexTest::Detail::Narrow(c.in);
}

// Both entries read the same: a repeated child leaves the last (a child of
// another spelling included, where no row says otherwise).
template <class T> void ExpectBothRoads(const wchar_t* in, const wchar_t* out)
{
    std::unique_ptr<T> pulled;
    ASSERT_TRUE(ReadFromPullReader(in, pulled));
    EXPECT_TRUE(XmlEquivalent(out, pulled->toXML())) << "pull reader";
    std::unique_ptr<T> fromNode;
    ASSERT_TRUE(ReadFromNode(in, fromNode));
    EXPECT_TRUE(XmlEquivalent(out, fromNode->toXML())) << "node tree";
}

TEST(TableProperty, ChildrenInSchemaOrder)
{
    ExpectRoundTrips<CTableProperty>({
        {L"<w:tblPr/>", L"<w:tblPr></w:tblPr>"},
        {L"<w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblStyle w:val=\"Grid\"/><w:tblLook "
         L"w:val=\"04A0\"/>"
         L"<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/></w:tblBorders><w:shd w:val=\"clear\" "
         L"w:fill=\"FF0000\"/>"
         L"<w:jc w:val=\"center\"/><w:tblpPr w:tblpX=\"10\"/><w:tblDescription w:val=\"d\"/><w:tblCaption "
         L"w:val=\"c\"/>"
         L"<w:tblLayout w:type=\"fixed\"/><w:tblInd w:w=\"10\" w:type=\"dxa\"/><w:tblCellSpacing w:w=\"15\" "
         L"w:type=\"dxa\"/>"
         L"<w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar><w:tblStyleColBandSize "
         L"w:val=\"1\"/>"
         L"<w:tblStyleRowBandSize w:val=\"2\"/><w:bidiVisual/><w:tblOverlap w:val=\"never\"/></w:tblPr>",
         L"<w:tblPr><w:tblStyle w:val=\"Grid\"/><w:tblpPr w:tblpX=\"10\"/><w:tblOverlap w:val=\"never\"/>"
         L"<w:bidiVisual w:val=\"true\"/><w:tblStyleRowBandSize w:val=\"2\"/><w:tblStyleColBandSize "
         L"w:val=\"1\"/>"
         L"<w:tblW w:type=\"pct\" w:w=\"5000\"/><w:jc w:val=\"center\"/><w:tblCellSpacing w:type=\"dxa\" "
         L"w:w=\"15\"/>"
         L"<w:tblInd w:type=\"dxa\" w:w=\"10\"/><w:tblBorders><w:top w:val=\"single\" "
         L"w:sz=\"4\"/></w:tblBorders>"
         L"<w:shd w:val=\"clear\" w:fill=\"FF0000\"/><w:tblLayout w:type=\"fixed\"/>"
         L"<w:tblCellMar><w:start w:type=\"dxa\" w:w=\"108\"/></w:tblCellMar><w:tblLook w:val=\"04A0\"/>"
         L"<w:tblCaption w:val=\"c\"/><w:tblDescription w:val=\"d\"/></w:tblPr>"},
        // A child nested in an unknown one is not the table's.
        {L"<w:tblPr><w:foo><w:tblW w:w=\"1\" w:type=\"dxa\"/></w:foo><w:jc w:val=\"right\"/></w:tblPr>",
         L"<w:tblPr><w:jc w:val=\"right\"/><w:foo><w:tblW w:w=\"1\" w:type=\"dxa\"/></w:foo></w:tblPr>"},
        // Revision records: an empty one, and one holding a nested record,
        // which is dropped.
        {L"<w:tblPr><w:tblPrChange/></w:tblPr>",
         L"<w:tblPr><w:tblPrChange><w:tblPr></w:tblPr></w:tblPrChange></w:tblPr>"},
        {L"<w:tblPr><w:tblPrChange w:id=\"4\" w:author=\"A &amp; B\" w:date=\"2024-05-01T10:00:00Z\" "
         L"qxuserid=\"7\">"
         L"<w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblPrChange "
         L"w:id=\"5\"><w:tblPr/></w:tblPrChange></w:tblPr>"
         L"</w:tblPrChange><w:tblW w:w=\"100\" w:type=\"dxa\"/></w:tblPr>",
         L"<w:tblPr><w:tblW w:type=\"dxa\" w:w=\"100\"/><w:tblPrChange w:author=\"A &amp; B\" "
         L"w:date=\"2024-05-01T10:00:00Z\" w:id=\"4\" qxuserid=\"7\"><w:tblPr><w:tblW w:type=\"auto\" "
         L"w:w=\"0\"/>"
         L"</w:tblPr></w:tblPrChange></w:tblPr>"},
    });
    ExpectBothRoads<CTableProperty>(
        L"<w:tblPr><w:tblW w:w=\"1\" w:type=\"dxa\"/><w:tblW w:w=\"2\" w:type=\"dxa\"/></w:tblPr>",
        L"<w:tblPr><w:tblW w:type=\"dxa\" w:w=\"2\"/></w:tblPr>");
}

TEST(TableProperty, EdgeSets)
{
    ExpectRoundTrips<CTblBorders>({
        {L"<w:tblBorders/>", L"<w:tblBorders></w:tblBorders>"},
        {L"<w:tblBorders><w:left w:val=\"single\" w:sz=\"4\"/></w:tblBorders>",
         L"<w:tblBorders><w:start w:sz=\"4\" w:val=\"single\"/></w:tblBorders>"},
        {L"<w:tblBorders><w:insideV w:val=\"nil\"/><w:insideH w:val=\"dashed\"/><w:right w:val=\"double\"/>"
         L"<w:bottom w:val=\"single\"/><w:left w:val=\"dotted\"/><w:top w:val=\"thick\"/><w:tl2br "
         L"w:val=\"single\"/>"
         L"</w:tblBorders>",
         L"<w:tblBorders><w:top w:val=\"thick\"/><w:start w:val=\"dotted\"/><w:bottom w:val=\"single\"/>"
         L"<w:end w:val=\"double\"/><w:insideH w:val=\"dashed\"/><w:insideV w:val=\"nil\"/>"
         L"<w:tl2br w:val=\"single\"/></w:tblBorders>"}, // a child a table's borders lack is kept as read
    });
    ExpectBothRoads<CTblCellMar>(L"<w:tblCellMar><w:start w:w=\"100\" w:type=\"dxa\"/><w:left w:w=\"200\" "
                                 L"w:type=\"dxa\"/></w:tblCellMar>",
                                 L"<w:tblCellMar><w:start w:type=\"dxa\" w:w=\"200\"/></w:tblCellMar>");
    // Cells: start/end win over left/right on both roads, in any order.
    const wchar_t* cellInputs[] = {
        L"<w:tcBorders><w:left w:val=\"single\"/><w:start w:val=\"double\"/></w:tcBorders>",
        L"<w:tcBorders><w:start w:val=\"double\"/><w:left w:val=\"single\"/></w:tcBorders>",
    };
    for (const wchar_t* in : cellInputs)
        EXPECT_TRUE(RoundTrip<CTcBorders>(in, L"<w:tcBorders><w:start w:val=\"double\"/></w:tcBorders>",
                                          ElementXml()));
    ExpectRoundTrips<CTcBorders>({
        {L"<w:tcBorders><w:tr2bl w:val=\"single\"/><w:right w:val=\"nil\"/><w:tl2br w:val=\"single\"/>"
         L"<w:insideV w:val=\"single\"/></w:tcBorders>",
         L"<w:tcBorders><w:end w:val=\"nil\"/><w:insideV w:val=\"single\"/><w:tl2br w:val=\"single\"/>"
         L"<w:tr2bl w:val=\"single\"/></w:tcBorders>"},
    });
    ExpectRoundTrips<CTcMar>({
        {L"<w:tcMar><w:right w:w=\"5\" w:type=\"dxa\"/><w:top w:w=\"0\" w:type=\"nil\"/></w:tcMar>",
         L"<w:tcMar><w:top w:type=\"nil\" w:w=\"0\"/><w:end w:type=\"dxa\" w:w=\"5\"/></w:tcMar>"},
    });
}

TEST(TableRowProperties, ChildrenInSchemaOrder)
{
    ExpectRoundTrips<CTableRowProperties>({
        {L"<w:trPr/>", L"<w:trPr></w:trPr>"},
        {L"<w:trPr><w:tblHeader/></w:trPr>", L"<w:trPr><w:tblHeader w:val=\"true\"/></w:trPr>"},
        {L"<w:trPr><w:del w:id=\"2\" w:author=\"x\"/><w:ins w:id=\"1\"/><w:wBefore w:w=\"5\" w:type=\"dxa\"/>"
         L"<w:hidden w:val=\"0\"/><w:jc w:val=\"center\"/><w:trHeight w:val=\"300\" w:hRule=\"atLeast\"/>"
         L"<w:cantSplit/><w:gridAfter w:val=\"1\"/><w:cnfStyle w:val=\"100000000000\"/><w:divId w:val=\"9\"/>"
         L"<w:tblCellSpacing w:w=\"0\" w:type=\"nil\"/><w:gridBefore w:val=\"2\"/><w:wAfter w:w=\"6\" "
         L"w:type=\"dxa\"/>"
         L"<w:tblHeader w:val=\"false\"/></w:trPr>",
         L"<w:trPr><w:cnfStyle w:val=\"100000000000\"/><w:divId w:val=\"9\"/><w:gridBefore w:val=\"2\"/>"
         L"<w:gridAfter w:val=\"1\"/><w:wBefore w:type=\"dxa\" w:w=\"5\"/><w:wAfter w:type=\"dxa\" "
         L"w:w=\"6\"/>"
         L"<w:cantSplit w:val=\"true\"/><w:trHeight w:hRule=\"atLeast\" w:val=\"300\"/>"
         L"<w:tblHeader w:val=\"false\"/><w:tblCellSpacing w:type=\"nil\" w:w=\"0\"/><w:jc w:val=\"center\"/>"
         L"<w:hidden w:val=\"false\"/><w:ins w:id=\"1\"/><w:del w:author=\"x\" w:id=\"2\"/></w:trPr>"},
        // An unknown child with nested elements is kept whole, the ones after
        // it are still read; a nested revision record is dropped.
        {L"<w:trPr><w14:ext w14:a=\"1\"><w14:in/></w14:ext><w:cantSplit w:val=\"0\"/>"
         L"<w:trPrChange w:id=\"3\"><w:trPr><w:cantSplit/><w:trPrChange "
         L"w:id=\"4\"/></w:trPr></w:trPrChange></w:trPr>",
         L"<w:trPr><w:cantSplit w:val=\"false\"/><w14:ext w14:a=\"1\"><w14:in></w14:in></w14:ext>"
         L"<w:trPrChange w:id=\"3\"><w:trPr><w:cantSplit w:val=\"true\"/></w:trPr></w:trPrChange></w:trPr>"},
    });
    ExpectBothRoads<CTableRowProperties>(
        L"<w:trPr><w:gridBefore w:val=\"1\"/><w:gridBefore w:val=\"2\"/></w:trPr>",
        L"<w:trPr><w:gridBefore w:val=\"2\"/></w:trPr>");
}

TEST(TableCellProperties, ChildrenInSchemaOrder)
{
    ExpectRoundTrips<CTableCellProperties>({
        {L"<w:tcPr/>", L"<w:tcPr></w:tcPr>"},
        {L"<w:tcPr><w:vmerge w:val=\"restart\"/></w:tcPr>",
         L"<w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr>"},
        {L"<w:tcPr><w:vMerge/><w:hMerge w:val=\"start\"/></w:tcPr>",
         L"<w:tcPr><w:hMerge w:val=\"continue\"/><w:vMerge/></w:tcPr>"},
        {L"<w:tcPr><w:headers/></w:tcPr>", L"<w:tcPr><w:headers></w:headers></w:tcPr>"},
        {L"<w:tcPr><w:cellMerge w:vMerge=\"rest\"/><w:cellDel w:id=\"1\"/><w:cellIns w:id=\"2\"/>"
         L"<w:headers><w:header w:val=\"h1\"/><w:header/><w:header w:val=\"a&amp;b\"/></w:headers>"
         L"<w:hideMark/><w:vAlign w:val=\"bottom\"/><w:tcFitText w:val=\"1\"/><w:textDirection "
         L"w:val=\"btLr\"/>"
         L"<w:tcMar><w:left w:w=\"1\" w:type=\"dxa\"/></w:tcMar><w:noWrap/><w:shd w:val=\"clear\" "
         L"w:fill=\"auto\"/>"
         L"<w:tcBorders><w:right w:val=\"single\"/></w:tcBorders><w:vMerge w:val=\"continue\"/><w:hMerge/>"
         L"<w:gridSpan w:val=\"3\"/><w:tcW w:w=\"2500\" w:type=\"pct\"/><w:cnfStyle "
         L"w:firstRow=\"1\"/></w:tcPr>",
         L"<w:tcPr><w:cnfStyle w:firstRow=\"true\"/><w:tcW w:type=\"pct\" w:w=\"2500\"/><w:gridSpan "
         L"w:val=\"3\"/>"
         L"<w:hMerge/><w:vMerge w:val=\"continue\"/><w:tcBorders><w:end w:val=\"single\"/></w:tcBorders>"
         L"<w:shd w:val=\"clear\" w:fill=\"auto\"/><w:noWrap w:val=\"true\"/>"
         L"<w:tcMar><w:start w:type=\"dxa\" w:w=\"1\"/></w:tcMar><w:textDirection w:val=\"btLr\"/>"
         L"<w:tcFitText w:val=\"true\"/><w:vAlign w:val=\"bottom\"/><w:hideMark w:val=\"true\"/>"
         L"<w:headers><w:header w:val=\"h1\"/><w:header/><w:header w:val=\"a&amp;b\"/></w:headers>"
         L"<w:cellIns w:id=\"2\"/><w:cellDel w:id=\"1\"/><w:cellMerge w:vMerge=\"rest\"/></w:tcPr>"},
        {L"<w:tcPr><w:tcPrChange w:author=\"a\"><w:tcPr><w:tcW w:w=\"1\" w:type=\"dxa\"/>"
         L"<w:tcPrChange/></w:tcPr></w:tcPrChange></w:tcPr>",
         L"<w:tcPr><w:tcPrChange w:author=\"a\"><w:tcPr><w:tcW w:type=\"dxa\" "
         L"w:w=\"1\"/></w:tcPr></w:tcPrChange>"
         L"</w:tcPr>"},
        // Extension children keep the declarations they need.
        {L"<w:tcPr><mc:AlternateContent><mc:Choice Requires=\"w14\"><w14:x w14:v=\"1\"/></mc:Choice>"
         L"</mc:AlternateContent><w:tcW w:w=\"1\" w:type=\"dxa\"/></w:tcPr>",
         L"<w:tcPr><w:tcW w:type=\"dxa\" w:w=\"1\"/><mc:AlternateContent><mc:Choice Requires=\"w14\">"
         L"<w14:x w14:v=\"1\"></w14:x></mc:Choice></mc:AlternateContent></w:tcPr>"},
    });
    // Of w:hmerge and w:hMerge the later child counts.
    ExpectBothRoads<CTableCellProperties>(L"<w:tcPr><w:hmerge w:val=\"restart\"/><w:hMerge/></w:tcPr>",
                                          L"<w:tcPr><w:hMerge/></w:tcPr>");
}

TEST(TableCellProperties, KeptChildStandsOnItsOwn)
{
    // The written extension child parses alone: its prefixes are declared on it.
    const std::wstring in =
        L"<w:tcPr><x:ext xmlns:x=\"urn:example\" x:a=\"&lt;1&gt;\"><w14:y/></x:ext></w:tcPr>";
    std::unique_ptr<CTableCellProperties> cell;
    ASSERT_TRUE(ReadFromPullReader(in, cell));
    ASSERT_EQ(1u, cell->m_arrUnknown.size());
    const std::wstring& kept = cell->m_arrUnknown[0].m_sXml;
    XmlUtils::CXmlNode alone;
    EXPECT_TRUE(alone.FromXmlString(kept)) << DorvexTest::Detail::Narrow(kept);
    EXPECT_NE(std::wstring::npos, kept.find(L"xmlns:w14="));
}

TEST(TableProperties, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    std::unique_ptr<CTableProperty> source;
    ASSERT_TRUE(ReadFromPullReader(L"<w:tblPr><w:tblStyle w:val=\"S\"/><w:tblW w:w=\"1\" w:type=\"dxa\"/>"
                                   L"<w:tblBorders><w:top w:val=\"single\"/></w:tblBorders><w14:k/>"
                                   L"<w:tblPrChange w:id=\"1\"><w:tblPr><w:jc w:val=\"center\"/></w:tblPr>"
                                   L"</w:tblPrChange></w:tblPr>",
                                   source));
    const std::wstring written = source->toXML();

    CTableProperty target;
    target.m_oTblW.Init();
    std::unique_ptr<CTableProperty> onlyWidth;
    ASSERT_TRUE(ReadFromNode(L"<w:tblPr><w:tblW w:w=\"7\" w:type=\"dxa\"/></w:tblPr>", onlyWidth));
    CTableProperty assigned(*source);
    assigned = *onlyWidth; // leaves only the width
    EXPECT_EQ(L"<w:tblPr><w:tblW w:type=\"dxa\" w:w=\"7\" /></w:tblPr>", assigned.toXML());

    target = *source;
    CTableProperty copy(*source);
    source.reset(); // the copies own everything they hold
    EXPECT_EQ(written, target.toXML());
    EXPECT_EQ(written, copy.toXML());
    ASSERT_TRUE(copy.m_oTblPrChange.IsInit());
    EXPECT_TRUE(copy.m_oTblPrChange->m_pProperties->inRevision);

    CTableProperty& alias = copy;
    copy = alias;
    EXPECT_EQ(written, copy.toXML());
    // A set assigned from the inner set of its own revision record: the
    // record is freed by the assignment, so the copy must be made first.
    copy = *copy.m_oTblPrChange->m_pProperties;
    EXPECT_EQ(L"<w:tblPr><w:jc w:val=\"center\" /></w:tblPr>", copy.toXML());

    std::unique_ptr<CTableRowProperties> row;
    ASSERT_TRUE(ReadFromPullReader(
        L"<w:trPr><w:trPrChange w:id=\"1\"><w:trPr><w:cantSplit/></w:trPr></w:trPrChange></w:trPr>", row));
    const std::wstring rowXml = row->toXML();
    CTableRowProperties rowCopy(*row);
    row.reset();
    CTableRowProperties& rowAlias = rowCopy;
    rowCopy = rowAlias;
    EXPECT_EQ(rowXml, rowCopy.toXML());
    rowCopy = *rowCopy.m_oTrPrChange->m_pProperties;
    EXPECT_EQ(L"<w:trPr><w:cantSplit w:val=\"true\" /></w:trPr>", rowCopy.toXML());

    std::unique_ptr<CTableCellProperties> cell;
    ASSERT_TRUE(ReadFromPullReader(
        L"<w:tcPr><w:headers><w:header w:val=\"a\"/><w:header w:val=\"b\"/></w:headers>"
        L"<w:tcPrChange><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr></w:tcPrChange></w:tcPr>",
        cell));
    const std::wstring cellXml = cell->toXML();
    CTableCellProperties cellCopy;
    cellCopy = *cell;
    cell.reset();
    CTableCellProperties& cellAlias = cellCopy;
    cellCopy = cellAlias;
    EXPECT_EQ(cellXml, cellCopy.toXML());
    ASSERT_TRUE(cellCopy.m_oHeaders.IsInit());
    EXPECT_EQ(2u, cellCopy.m_oHeaders->m_arrHeaders.size());
    cellCopy = *cellCopy.m_oTcPrChange->m_pProperties;
    EXPECT_EQ(L"<w:tcPr><w:gridSpan w:val=\"2\" /></w:tcPr>", cellCopy.toXML());
}

TEST(TableProperties, HugeNumbersStayDefined)
{
    ExpectRoundTrips<CTableCellProperties>({
        {L"<w:tcPr><w:tcW w:w=\"1e20\" w:type=\"dxa\"/><w:gridSpan w:val=\"99999999999\"/></w:tcPr>",
         L"<w:tcPr><w:tcW w:type=\"dxa\" w:w=\"2147483647\"/><w:gridSpan w:val=\"2147483647\"/></w:tcPr>"},
    });
    // A percentage keeps its magnitude in the fixed form.
    std::unique_ptr<CTableCellProperties> cell;
    ASSERT_TRUE(ReadFromPullReader(L"<w:tcPr><w:tcW w:w=\"-1e300%\" w:type=\"pct\"/></w:tcPr>", cell));
    const std::wstring written = cell->toXML();
    EXPECT_EQ(0u, written.find(L"<w:tcPr><w:tcW w:type=\"pct\" w:w=\"-1000000"));
    EXPECT_NE(std::wstring::npos, written.find(L".000000%\" />"));
}

// ------------------------------------------------------------------ fixtures

std::vector<std::wstring> FixtureLines(const std::string& name)
{
    std::ifstream in(std::string(DORVEX_TEST_DATA) + "/word/tables/" + name, std::ios::binary);
    std::vector<std::wstring> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(std::wstring(line.begin(), line.end())); // the fragments are ASCII
    return lines;
}

// Child names as the schema means them: left and right are start and end.
std::wstring SchemaName(const std::wstring& name)
{
    if (name == L"w:left")
        return L"w:start";
    if (name == L"w:right")
        return L"w:end";
    return name;
}

// Every child of the input is in the output with the same attribute names,
// recursively; the output has nothing more.
::testing::AssertionResult SameContent(const XmlUtils::CXmlNodeBase& in, const XmlUtils::CXmlNodeBase& out)
{
    if (in.m_children.size() != out.m_children.size())
        return ::testing::AssertionFailure()
               << DorvexTest::Detail::Narrow(in.m_name) << ": " << out.m_children.size()
               << " children written, " << in.m_children.size() << " read";
    for (const auto& child : in.m_children) {
        const auto match =
            std::find_if(out.m_children.begin(), out.m_children.end(),
                         [&](const auto& written) { return written->m_name == SchemaName(child->m_name); });
        if (match == out.m_children.end())
            return ::testing::AssertionFailure() << DorvexTest::Detail::Narrow(child->m_name) << " lost";
        const auto attributesIn = DorvexTest::Detail::AttributesOf(*child);
        const auto attributesOut = DorvexTest::Detail::AttributesOf(**match);
        if (attributesIn.size() != attributesOut.size())
            return ::testing::AssertionFailure()
                   << DorvexTest::Detail::Narrow(child->m_name) << " lost attributes";
        for (const auto& [name, value] : attributesIn)
            if (attributesOut.count(name) == 0)
                return ::testing::AssertionFailure()
                       << DorvexTest::Detail::Narrow(child->m_name) << " lost " << name;
        auto inner = SameContent(*child, **match);
        if (!inner)
            return inner;
    }
    return ::testing::AssertionSuccess();
}

// The written children follow the schema's sequence.
::testing::AssertionResult InSchemaOrder(const XmlUtils::CXmlNodeBase& out,
                                         const std::vector<std::wstring>& order)
{
    std::size_t last = 0;
    for (const auto& child : out.m_children) {
        const auto at = std::find(order.begin(), order.end(), child->m_name);
        if (at == order.end())
            return ::testing::AssertionFailure()
                   << "unexpected " << DorvexTest::Detail::Narrow(child->m_name);
        const std::size_t index = static_cast<std::size_t>(at - order.begin());
        if (index < last)
            return ::testing::AssertionFailure()
                   << DorvexTest::Detail::Narrow(child->m_name) << " out of order";
        last = index;
    }
    return ::testing::AssertionSuccess();
}

template <class T> void CheckFixture(const std::string& name, const std::vector<std::wstring>& order)
{
    const auto lines = FixtureLines(name);
    ASSERT_FALSE(lines.empty()) << name;
    for (const std::wstring& fragment : lines) {
        std::unique_ptr<T> pulled;
        ASSERT_TRUE(ReadFromPullReader(fragment, pulled)) << name;
        std::unique_ptr<T> fromNode;
        ASSERT_TRUE(ReadFromNode(fragment, fromNode)) << name;
        const std::wstring written = pulled->toXML();
        EXPECT_EQ(written, fromNode->toXML()) << name << ": the two roads differ";
        const auto in = DorvexTest::Detail::Parse(fragment);
        const auto out = DorvexTest::Detail::Parse(written);
        ASSERT_TRUE(in && out) << name;
        EXPECT_TRUE(SameContent(*in->m_children[0], *out->m_children[0]))
            << name << "\n"
            << DorvexTest::Detail::Narrow(written);
        EXPECT_TRUE(InSchemaOrder(*out->m_children[0], order)) << name;
        // What was written reads back to the same text.
        EXPECT_TRUE(RoundTrip<T>(written, written, ElementXml())) << name;
    }
}

// The schema's orders, from python3-docx's element classes.
std::vector<std::wstring> SchemaSequence(const char* className)
{
    const auto found = DorvexTest::DocxTagSequences().find(className);
    return found == DorvexTest::DocxTagSequences().end() ? std::vector<std::wstring>() : found->second;
}

TEST(TablePropertyFixtures, LibreOfficeAndPandocFragmentsComeBackComplete)
{
    for (const char* source : {"libreoffice", "pandoc"}) {
        CheckFixture<CTableProperty>(std::string(source) + "-tblPr.xml", SchemaSequence("CT_TblPr"));
        CheckFixture<CTableRowProperties>(std::string(source) + "-trPr.xml", SchemaSequence("CT_TrPr"));
        CheckFixture<CTableCellProperties>(std::string(source) + "-tcPr.xml", SchemaSequence("CT_TcPr"));
    }
}

} // namespace
