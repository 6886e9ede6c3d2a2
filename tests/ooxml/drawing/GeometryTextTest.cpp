// Geometry and text elements read and written directly: what the schema
// round trip cannot see (ordered command and content lists, kept unknown
// children, text with spaces and markup characters) and the values absent
// attributes stand for.
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/TextBody.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Drawing;

constexpr wchar_t kA[] = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

template <class T> std::unique_ptr<T> Read(const std::wstring& xml)
{
    std::unique_ptr<T> value;
    OOX::Logic::ReadXmlThroughReader(
        xml, [&value](XmlUtils::CXmlLiteReader& reader) { value = NSCommon::MakeFrom<T>(reader); });
    return value;
}

template <class T> std::wstring Written(const std::wstring& xml)
{
    const auto value = Read<T>(xml);
    return value ? value->toXML() : std::wstring();
}

struct Case
{
    const char* what;
    std::wstring (*write)(const std::wstring& xml);
    std::wstring source;   // without the a: declaration, which is added on the root
    std::wstring expected; // empty: the source itself
};

std::wstring Declared(const std::wstring& xml)
{
    const std::size_t end = xml.find_first_of(L" />", 1);
    return xml.substr(0, end) + kA + xml.substr(end);
}

TEST(GeometryText, WrittenAsRead)
{
    const Case cases[] = {
        {"every path command in order, an unknown one kept in its place", &Written<CCustomGeometry2D>,
         L"<a:custGeom><a:avLst/><a:gdLst><a:gd name=\"g0\" fmla=\"*/ w 1 2\"/></a:gdLst><a:pathLst>"
         L"<a:path w=\"100\" h=\"100\" fill=\"none\" stroke=\"0\"><a:moveTo><a:pt x=\"0\" "
         L"y=\"0\"/></a:moveTo>"
         L"<a:lnTo><a:pt x=\"g0\" y=\"0\"/></a:lnTo><a:spiralTo x=\"1\"/><a:arcTo wR=\"5\" hR=\"6\" "
         L"stAng=\"0\" "
         L"swAng=\"cd4\"/><a:quadBezTo><a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\" "
         L"y=\"4\"/></a:quadBezTo><a:cubicBezTo>"
         L"<a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\" y=\"4\"/><a:pt x=\"5\" "
         L"y=\"6\"/></a:cubicBezTo><a:close/></a:path>"
         L"</a:pathLst></a:custGeom>",
         L""},
        {"a formula with markup characters is kept as text", &Written<CGeomGuide>,
         L"<a:gd name=\"a&amp;b\" fmla=\"?: x &lt; y\"/>", L""},
        {"handles of both kinds keep their order", &Written<CAdjustHandleList>,
         L"<a:ahLst><a:ahPolar gdRefAng=\"adj\" minAng=\"0\" maxAng=\"21599999\"><a:pos x=\"hc\" y=\"vc\"/>"
         L"</a:ahPolar><a:ahXY gdRefX=\"adj1\" minX=\"0\" maxX=\"100000\"><a:pos x=\"x1\" y=\"t\"/></a:ahXY>"
         L"</a:ahLst>",
         L""},
        {"a path without attributes gains none", &Written<CPath2D>, L"<a:path><a:close/></a:path>", L""},
        {"runs, breaks, fields and an unknown child keep their order, the end properties last",
         &Written<CParagraph>,
         L"<a:p><a:pPr algn=\"ctr\"/><a:r><a:t> two  spaces </a:t></a:r><a:br/><a:x14 a=\"1\"/>"
         L"<a:fld id=\"{1}\" type=\"slidenum\"><a:t>&lt;#&gt;</a:t></a:fld><a:r><a:rPr lang=\"en-US\"/>"
         L"<a:t>a &amp; b</a:t></a:r><a:endParaRPr sz=\"1200\"/></a:p>",
         L""},
        {"an empty run text", &Written<CRun>, L"<a:r><a:t></a:t></a:r>", L""},
        {"a normal autofit without attributes stays without them", &Written<CTextNormalAutofit>,
         L"<a:normAutofit/>", L""},
        {"a normal autofit keeps thousandths", &Written<CTextNormalAutofit>,
         L"<a:normAutofit fontScale=\"62500\" lnSpcReduction=\"20000\"/>", L""},
        {"percent forms are written as thousandths", &Written<CTextNormalAutofit>,
         L"<a:normAutofit fontScale=\"62.5%\" lnSpcReduction=\"10%\"/>",
         L"<a:normAutofit fontScale=\"62500\" lnSpcReduction=\"10000\"/>"},
        {"an empty body gains no inset", &Written<CTextBodyProperties>, L"<a:bodyPr/>", L""},
        {"insets of 0 are written", &Written<CTextBodyProperties>,
         L"<a:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" anchor=\"ctr\"><a:spAutoFit/>"
         L"</a:bodyPr>",
         L""},
        {"two autofit children are both kept", &Written<CTextBodyProperties>,
         L"<a:bodyPr><a:noAutofit/><a:spAutoFit/></a:bodyPr>", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring source = Declared(c.source);
        const std::wstring once = c.write(source);
        EXPECT_TRUE(DorvexTest::XmlEquivalent(c.expected.empty() ? c.source : c.expected, once));
        EXPECT_EQ(once, c.write(once));
    }
}

TEST(GeometryText, AbsentAttributesStandForTheirDefaults)
{
    const auto autofit = Read<CTextNormalAutofit>(Declared(L"<a:normAutofit/>"));
    ASSERT_TRUE(autofit);
    EXPECT_EQ(100.0, autofit->FontScale());
    EXPECT_EQ(0.0, autofit->LineSpacingReduction());

    const auto body = Read<CTextBodyProperties>(Declared(L"<a:bodyPr tIns=\"0\"/>"));
    ASSERT_TRUE(body);
    EXPECT_EQ(91440, body->LeftInsetEmu());
    EXPECT_EQ(0, body->TopInsetEmu());
    EXPECT_EQ(91440, body->RightInsetEmu());
    EXPECT_EQ(45720, body->BottomInsetEmu());
}

TEST(GeometryText, ParagraphTextAndCopies)
{
    const auto paragraph = Read<CParagraph>(
        Declared(L"<a:p><a:r><a:t>one</a:t></a:r><a:br/><a:fld id=\"{1}\"><a:t>2</a:t></a:fld></a:p>"));
    ASSERT_TRUE(paragraph);
    EXPECT_EQ(L"one\n2", paragraph->GetText());
    const CParagraph copy = *paragraph;
    EXPECT_EQ(paragraph->toXML(), copy.toXML());

    const auto path =
        Read<CPath2D>(Declared(L"<a:path w=\"1\"><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo></a:path>"));
    ASSERT_TRUE(path);
    const CPath2D pathCopy(*path); // the list's base copies first, the attributes after
    EXPECT_EQ(path->toXML(), pathCopy.toXML());
    CPath2D assigned;
    assigned = pathCopy;
    EXPECT_EQ(path->toXML(), assigned.toXML());
    ASSERT_EQ(1u, pathCopy.m_arrItems.size());
    EXPECT_EQ(OOX::et_Drawing_Path2DMoveTo, pathCopy.m_arrItems[0]->getType());
}

} // namespace
