#include "ooxml/drawing/ShapeStyle.h"
#include "ooxml/drawing/ShapeProperties.h"

#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Drawing;

TEST(SchemaClasses, DrawingShapeStyleAndGroupProperties)
{
    DorvexTest::ExpectSchemaRoundTrips<CLineStyleReference, CFillStyleReference, CEffectStyleReference,
                                       CFontReference, CShapeStyle, CWpsShapeStyle, CDiagramShapeStyle,
                                       CGroupShapeProperties, CWpgGroupShapeProperties,
                                       CDiagramGroupShapeProperties, CDiagramShapeProperties,
                                       CDiagramTextTransform, CBackgroundFormatting, CWholeE2oFormatting>();
}

template <class T> std::unique_ptr<T> Read(const std::wstring& xml)
{
    std::unique_ptr<T> out;
    EXPECT_TRUE(DorvexTest::ReadFromPullReader(xml, out)) << DorvexTest::Detail::Narrow(xml);
    return out;
}

const wchar_t kA[] = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
const wchar_t kWps[] = L" xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"";

TEST(ShapeStyle, ReferencesKeepTheirOrderIndexAndColour)
{
    // Written in schema order (line, fill, effect, font), whatever the order read.
    const std::wstring source =
        std::wstring(L"<wps:style") + kWps + kA +
        L"><a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef>"
        L"<a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/>"
        L"</a:schemeClr></a:lnRef><a:fillRef idx=\"1\"><a:schemeClr val=\"accent1\"/>"
        L"</a:fillRef><a:effectRef idx=\"0\"><a:srgbClr val=\"FF0000\"/></a:effectRef>"
        L"</wps:style>";
    const auto style = Read<CWpsShapeStyle>(source);
    ASSERT_TRUE(style && style->m_oLnRef.IsInit() && style->m_oFontRef.IsInit());
    EXPECT_EQ(2, style->m_oLnRef->Index());
    EXPECT_EQ(SimpleTypes::fontcollectionindexMinor, style->FontIndex());
    const std::wstring written = style->toXML();
    const auto ln = written.find(L"<a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/>");
    const auto fill = written.find(L"<a:fillRef idx=\"1\">");
    const auto effect = written.find(L"<a:effectRef idx=\"0\"><a:srgbClr val=\"FF0000\"/>");
    const auto font = written.find(L"<a:fontRef idx=\"minor\">");
    ASSERT_NE(std::wstring::npos, ln);
    EXPECT_LT(ln, fill);
    EXPECT_LT(fill, effect);
    EXPECT_LT(effect, font);
    EXPECT_NE(std::wstring::npos, font);
    EXPECT_EQ(0u, written.find(L"<wps:style"));
}

TEST(ShapeStyle, AbsentReferencesStayAbsent)
{
    const auto style = Read<CShapeStyle>(std::wstring(L"<a:style") + kA + L"><a:lnRef idx=\"1\"/></a:style>");
    ASSERT_TRUE(style);
    EXPECT_EQ(SimpleTypes::fontcollectionindexNone, style->FontIndex());
    EXPECT_FALSE(style->m_oFillRef.IsInit());
    EXPECT_EQ(L"<a:style><a:lnRef idx=\"1\"/></a:style>", style->toXML());
}

TEST(GroupShapeProperties, KeepWhatAGroupHasAndNoMore)
{
    // A group has no outline or geometry of its own: such a child is kept
    // as read, after the known ones.
    const std::wstring source =
        std::wstring(L"<a:grpSpPr") + kA +
        L"><a:ln w=\"1\"/><a:xfrm rot=\"60000\"><a:off x=\"1\" y=\"2\"/><a:ext cx=\"3\" cy=\"4\"/>"
        L"<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"3\" cy=\"4\"/></a:xfrm><a:noFill/></a:grpSpPr>";
    const auto group = Read<CGroupShapeProperties>(source);
    ASSERT_TRUE(group && group->m_oXfrm.IsInit() && group->m_oXfrm->m_oChExt.IsInit());
    EXPECT_EQ(
        L"<a:grpSpPr><a:xfrm rot=\"60000\"><a:off x=\"1\" y=\"2\"/><a:ext cx=\"3\" cy=\"4\"/>"
        L"<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"3\" cy=\"4\"/></a:xfrm><a:noFill/>"
        L"<a:ln xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" w=\"1\"/></a:grpSpPr>",
        group->toXML());
}

} // namespace
