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
    DorvexTest::ExpectSchemaRoundTrips<OOX::Drawing::CGroupShapeNonVisual, OOX::Drawing::CTxSp,
                                       OOX::Drawing::CShape, OOX::Drawing::CLockedCanvas>();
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
    EXPECT_EQ(OOX::et_Drawing_Picture, group->items[1]->getType());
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
        L"<pic:pic><pic:nvPicPr><pic:cNvPr id=\"4\" name=\"p\"/><pic:cNvPicPr/></pic:nvPicPr></pic:pic>"
        L"<wpc:extLst><a:ext uri=\"{0}\"/></wpc:extLst></wpc:wpc>";
    const auto canvas = Read<CLockedCanvas>(source);
    ASSERT_TRUE(canvas && canvas->m_oBg.IsInit() && canvas->m_oWhole.IsInit());
    ASSERT_EQ(3u, canvas->items.size());
    EXPECT_EQ(OOX::et_Logic_GroupShape, canvas->items[1]->getType());
    EXPECT_EQ(OOX::et_Drawing_Picture, canvas->items[2]->getType());
    EXPECT_TRUE(DorvexTest::XmlEquivalent(source, canvas->toXML()));
}

// A locked canvas: plain DrawingML shapes with their text and pictures in
// document order; a nested group and the extension list stay XML in their
// place; the canvas declares its own prefix, which part roots do not.
TEST(WordShapes, LockedCanvasKeepsShapesPicturesAndTheRest)
{
    const std::wstring source =
        L"<lc:lockedCanvas><a:nvGrpSpPr><a:cNvPr id=\"0\" name=\"\"/><a:cNvGrpSpPr/></a:nvGrpSpPr>"
        L"<a:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"200\" cy=\"100\"/><a:chOff x=\"0\" "
        L"y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></a:grpSpPr>"
        L"<a:sp><a:nvSpPr><a:cNvPr id=\"2\" name=\"Rectangle 2\"/><a:cNvSpPr/></a:nvSpPr><a:spPr><a:xfrm>"
        L"<a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm><a:prstGeom prst=\"rect\">"
        L"<a:avLst/></a:prstGeom></a:spPr><a:txSp><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>A &amp; "
        L"B</a:t></a:r></a:p></a:txBody><a:useSpRect/></a:txSp><a:style><a:lnRef idx=\"1\"><a:schemeClr "
        L"val=\"accent1\"/></a:lnRef><a:fillRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:fillRef>"
        L"<a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef><a:fontRef idx=\"minor\">"
        L"<a:schemeClr val=\"tx1\"/></a:fontRef></a:style></a:sp>"
        L"<a:grpSp><a:nvGrpSpPr><a:cNvPr id=\"3\" name=\"g\"/><a:cNvGrpSpPr/></a:nvGrpSpPr><a:grpSpPr/>"
        L"</a:grpSp>"
        L"<pic:pic><pic:nvPicPr><pic:cNvPr id=\"4\" name=\"p\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
        L"<a:blip r:embed=\"rId9\"/></pic:blipFill><pic:spPr/></pic:pic>"
        L"<a:extLst><a:ext uri=\"{0}\"/></a:extLst></lc:lockedCanvas>";
    const auto canvas = Read<OOX::Drawing::CLockedCanvas>(source);
    ASSERT_TRUE(canvas && canvas->m_oNvGrpSpPr.IsInit() && canvas->m_oGrpSpPr.IsInit());
    ASSERT_EQ(4u, canvas->items.size());
    EXPECT_EQ(OOX::et_Drawing_Shape, canvas->items[0]->getType());
    EXPECT_EQ(OOX::et_Logic_RawElement, canvas->items[1]->getType());
    EXPECT_EQ(OOX::et_Drawing_Picture, canvas->items[2]->getType());
    const auto& shape = static_cast<const OOX::Drawing::CShape&>(*canvas->items[0]);
    ASSERT_TRUE(shape.m_oTxSp.IsInit() && shape.m_oTxSp->m_oTxBody.IsInit());
    EXPECT_EQ(1u, shape.m_oTxSp->m_oTxBody->m_arrP.size());
    const std::wstring written = canvas->toXML();
    EXPECT_TRUE(DorvexTest::XmlEquivalent(source, written));
    EXPECT_EQ(0u,
              written.find(L"<lc:lockedCanvas xmlns:lc=\"http://schemas.openxmlformats.org/drawingml/2006/"
                           L"lockedCanvas\">"));
    const OOX::Drawing::CLockedCanvas copy(*canvas);
    EXPECT_EQ(written, copy.toXML());
}

} // namespace
