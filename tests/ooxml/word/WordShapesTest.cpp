#include "ooxml/word/WordShapes.h"
#include "ooxml/word/Table.h"

#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Logic;

TEST(SchemaClasses, WordShapes)
{
    DorvexTest::ExpectSchemaRoundTrips<CConnectionNonVisualShapeProps, CConnectionNonVisualConnShapeProps,
                                       CTextBody, CLinkedTextBox, CShape, CNonVisualGroupShapeDrawingProps,
                                       CGroupShape, CNestedGroupShape, CLockedCanvas>();
}

template <class T> std::unique_ptr<T> Read(const std::wstring& xml)
{
    std::unique_ptr<T> out;
    EXPECT_TRUE(DorvexTest::ReadFromPullReader(xml, out)) << DorvexTest::Detail::Narrow(xml);
    return out;
}

// Fragments (under a root that declares the usual prefixes) that are written
// back as read.
const wchar_t* const kShapes[] = {
    // A text box holding a paragraph and a table, with its body properties.
    L"<wps:wsp><wps:cNvPr id=\"3\" name=\"Text Box 3\"/><wps:cNvSpPr txBox=\"1\"><a:spLocks "
    L"noChangeArrowheads=\"1\"/>"
    L"</wps:cNvSpPr><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"914400\" cy=\"457200\"/></a:xfrm>"
    L"<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
    L"</wps:spPr><wps:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"/></a:lnRef><a:fillRef idx=\"1\">"
    L"<a:schemeClr val=\"accent1\"/></a:fillRef><a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/>"
    L"</a:effectRef><a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef></wps:style>"
    L"<wps:txbx id=\"1\"><w:txbxContent><w:p><w:r><w:t xml:space=\"preserve\">A &amp; B </w:t></w:r></w:p>"
    L"<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1000\"/>"
    L"</w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"1000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>cell</w:t>"
    L"</w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:txbxContent></wps:txbx>"
    L"<wps:bodyPr rot=\"0\" vert=\"horz\" wrap=\"square\" lIns=\"91440\" anchor=\"t\"><a:noAutofit/>"
    L"</wps:bodyPr></wps:wsp>",
    // A connector, and a shape continuing a linked text box.
    L"<wps:wsp><wps:cNvCnPr><a:cxnSpLocks/><a:stCxn id=\"2\" idx=\"1\"/></wps:cNvCnPr><wps:spPr>"
    L"<a:prstGeom prst=\"straightConnector1\"><a:avLst/></a:prstGeom></wps:spPr><wps:bodyPr/></wps:wsp>",
    L"<wps:wsp normalEastAsianFlow=\"1\"><wps:cNvSpPr/><wps:spPr/><wps:linkedTxbx id=\"1\" seq=\"1\"/>"
    L"<wps:bodyPr/></wps:wsp>",
};

TEST(WordShapes, ShapesWriteBackAsRead)
{
    for (const wchar_t* source : kShapes) {
        SCOPED_TRACE(DorvexTest::Detail::Narrow(source));
        const auto shape = Read<CShape>(source);
        ASSERT_TRUE(shape);
        EXPECT_TRUE(DorvexTest::XmlEquivalent(source, shape->toXML()));
    }
}

TEST(WordShapes, TextBoxHoldsBlockContent)
{
    const auto shape = Read<CShape>(kShapes[0]);
    ASSERT_TRUE(shape && shape->m_oTxbx.IsInit() && shape->m_oTxbx->m_oTxbxContent.IsInit());
    const auto& content = shape->m_oTxbx->m_oTxbxContent->items;
    ASSERT_EQ(3u, content.size());
    EXPECT_EQ(OOX::et_Logic_Tbl, content[1]->getType());
    ASSERT_TRUE(shape->m_oCNvSpPr.IsInit());
    EXPECT_TRUE(shape->m_oCNvSpPr->IsTextBox());
}

const wchar_t kGroup[] =
    L"<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"200\" cy=\"100\"/>"
    L"<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></wpg:grpSpPr>"
    L"<wps:wsp><wps:cNvPr id=\"1\" name=\"a\"/><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp>"
    L"<pic:pic><pic:nvPicPr><pic:cNvPr id=\"2\" name=\"p\"/><pic:cNvPicPr/></pic:nvPicPr></pic:pic>"
    L"<wpg:grpSp><wpg:cNvGrpSpPr/><wpg:grpSpPr/><wpg:grpSp><wpg:cNvGrpSpPr/><wpg:grpSpPr/>"
    L"<wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp></wpg:grpSp>"
    L"<wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp></wpg:grpSp>"
    L"<wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp></wpg:wgp>";

TEST(WordShapes, GroupKeepsItsMembersInOrder)
{
    const auto group = Read<CGroupShape>(kGroup);
    ASSERT_TRUE(group);
    EXPECT_TRUE(DorvexTest::XmlEquivalent(kGroup, group->toXML()));
    ASSERT_EQ(4u, group->items.size());
    EXPECT_EQ(OOX::et_Logic_Shape, group->items[0]->getType());
    EXPECT_EQ(OOX::et_Logic_RawElement, group->items[1]->getType()); // a picture, kept as XML
    ASSERT_EQ(OOX::et_wpg_grpSp, group->items[2]->getType());
    const auto& nested = static_cast<const CNestedGroupShape&>(*group->items[2]);
    ASSERT_EQ(2u, nested.items.size());
    EXPECT_EQ(OOX::et_wpg_grpSp, nested.items[0]->getType());

    // A copy is deep and writes the same.
    const CGroupShape copy(*group);
    EXPECT_EQ(group->toXML(), copy.toXML());
}

TEST(WordShapes, CanvasKeepsBackgroundWholeAndMembers)
{
    const std::wstring source =
        L"<wpc:wpc><wpc:bg><a:solidFill><a:srgbClr val=\"EEEEEE\"/></a:solidFill></wpc:bg><wpc:whole><a:ln>"
        L"<a:noFill/></a:ln></wpc:whole><wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp>"
        L"<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr/></wpg:wgp>"
        L"<wpc:extLst><a:ext uri=\"{0}\"/></wpc:extLst></wpc:wpc>";
    const auto canvas = Read<CLockedCanvas>(source);
    ASSERT_TRUE(canvas && canvas->m_oBg.IsInit() && canvas->m_oWhole.IsInit());
    ASSERT_EQ(2u, canvas->items.size());
    EXPECT_EQ(OOX::et_Logic_GroupShape, canvas->items[1]->getType());
    EXPECT_TRUE(DorvexTest::XmlEquivalent(source, canvas->toXML()));
}

} // namespace
