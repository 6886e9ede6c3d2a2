#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Drawing;

struct Row
{
    const char* what;
    std::wstring in;
    std::wstring out;
    ::testing::AssertionResult (*check)(std::wstring_view in, std::wstring_view out);
};

template <class T>::testing::AssertionResult Check(std::wstring_view in, std::wstring_view out)
{
    return DorvexTest::RoundTrip<T>(in, out, DorvexTest::ElementXml());
}

const std::wstring kOtherNs = L" xmlns:x=\"urn:dorvex:other\"";

const Row kRows[] = {
    {"attributes the source left out are not invented",
     L"<a:outerShdw><a:prstClr val=\"black\"/></a:outerShdw>",
     L"<a:outerShdw><a:prstClr val=\"black\"/></a:outerShdw>", &Check<COuterShadowEffect>},
    {"percentages are written in thousandths",
     L"<a:gs pos=\"50%\"><a:srgbClr val=\"FF0000\"><a:alpha val=\"12.5%\"/></a:srgbClr></a:gs>",
     L"<a:gs pos=\"50000\"><a:srgbClr val=\"FF0000\"><a:alpha val=\"12500\"/></a:srgbClr></a:gs>",
     &Check<CGradientStop>},
    {"a plain percentage stays as read, small or not", L"<a:tileRect l=\"1\" t=\"-1\" r=\"74212\" b=\"0\"/>",
     L"<a:tileRect l=\"1\" t=\"-1\" r=\"74212\" b=\"0\"/>", &Check<CTileRect>},
    {"booleans keep their form",
     L"<a:gradFill rotWithShape=\"1\"><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>",
     L"<a:gradFill rotWithShape=\"1\"><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>",
     &Check<CGradientFillProperties>},
    {"a direction stays below a full turn", L"<a:lin ang=\"21600000\"/>", L"<a:lin ang=\"0\"/>",
     &Check<CLinearShadeProperties>},
    {"a negative direction is the same direction", L"<a:rot lat=\"-5400000\"/>", L"<a:rot lat=\"16200000\"/>",
     &Check<CSphereCoords>},
    {"a skew stays within a quarter turn", L"<a:outerShdw kx=\"-6000000\" ky=\"12\"/>",
     L"<a:outerShdw kx=\"-5400000\" ky=\"12\"/>", &Check<COuterShadowEffect>},
    {"colour digits keep their case", L"<a:srgbClr val=\"c00000\"/>", L"<a:srgbClr val=\"c00000\"/>",
     &Check<CSRgbColor>},
    {"a system colour keeps lastClr", L"<a:sysClr val=\"windowText\" lastClr=\"000000\"/>",
     L"<a:sysClr val=\"windowText\" lastClr=\"000000\"/>", &Check<CSystemColor>},
    {"an effect list is written in schema order",
     L"<a:effectLst><a:outerShdw blurRad=\"1\"/><a:glow rad=\"2\"/></a:effectLst>",
     L"<a:effectLst><a:glow rad=\"2\"/><a:outerShdw blurRad=\"1\"/></a:effectLst>", &Check<CEffectList>},
    {"a container keeps document order, nesting and references",
     L"<a:effectDag name=\"\" type=\"tree\"><a:xfrm tx=\"12700\"/><a:cont type=\"sib\"><a:effect ref=\"x\"/>"
     L"</a:cont><a:fill><a:noFill/></a:fill><x:z" +
         kOtherNs + L"/><a:glow/></a:effectDag>",
     L"<a:effectDag type=\"tree\" name=\"\"><a:xfrm tx=\"12700\"/><a:cont type=\"sib\"><a:effect ref=\"x\"/>"
     L"</a:cont><a:fill><a:noFill/></a:fill><x:z" +
         kOtherNs + L"/><a:glow/></a:effectDag>",
     &Check<CEffectDag>},
    {"a picture keeps its effects in order, unknown children and its extensions",
     L"<a:blip r:embed=\"rId5\" cstate=\"print\"><a:lum bright=\"10000\" "
     L"contrast=\"20000\"/><a:grayscl/><x:y" +
         kOtherNs +
         L"/><a:extLst><a:ext uri=\"{28A0092B-C50C-407E-A947-70E740481C1C}\"><a14:useLocalDpi val=\"0\"/>"
         L"</a:ext></a:extLst></a:blip>",
     L"<a:blip r:embed=\"rId5\" cstate=\"print\"><a:lum bright=\"10000\" "
     L"contrast=\"20000\"/><a:grayscl/><x:y" +
         kOtherNs +
         L"/><a:extLst><a:ext uri=\"{28A0092B-C50C-407E-A947-70E740481C1C}\"><a14:useLocalDpi val=\"0\"/>"
         L"</a:ext></a:extLst></a:blip>",
     &Check<CBlip>},
    {"a picture fill in a picture",
     L"<pic:blipFill><a:blip r:embed=\"rId5\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>",
     L"<pic:blipFill><a:blip r:embed=\"rId5\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>",
     &Check<CPictureBlipFill>},
    {"a line is written in schema order",
     L"<a:ln w=\"12700\" cap=\"rnd\"><a:tailEnd type=\"arrow\"/><a:prstDash "
     L"val=\"dash\"/><a:solidFill><a:srgbClr "
     L"val=\"3465A4\"/></a:solidFill><a:headEnd type=\"triangle\" w=\"med\" len=\"med\"/><a:round/></a:ln>",
     L"<a:ln w=\"12700\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"3465A4\"/></a:solidFill><a:prstDash "
     L"val=\"dash\"/><a:round/><a:headEnd type=\"triangle\" w=\"med\" len=\"med\"/><a:tailEnd "
     L"type=\"arrow\"/></a:ln>",
     &Check<CLineProperties>},
    {"a custom dash keeps its stops",
     L"<a:ln><a:custDash><a:ds d=\"74212\" sp=\"74212\"/><a:ds d=\"300000\" "
     L"sp=\"100000\"/></a:custDash></a:ln>",
     L"<a:ln><a:custDash><a:ds d=\"74212\" sp=\"74212\"/><a:ds d=\"300000\" "
     L"sp=\"100000\"/></a:custDash></a:ln>",
     &Check<CLineProperties>},
    {"a duotone keeps both colours in order",
     L"<a:duotone><a:srgbClr val=\"FF0000\"/><a:srgbClr val=\"00FF00\"/></a:duotone>",
     L"<a:duotone><a:srgbClr val=\"FF0000\"/><a:srgbClr val=\"00FF00\"/></a:duotone>",
     &Check<CDuotoneEffect>},
    {"the compatibility extension keeps its shape id",
     L"<a:extLst><a:ext uri=\"{63B3BB69-23CF-44E3-9099-C40C66FF867C}\"><a14:compatExt spid=\"_x0000_s1025\"/>"
     L"</a:ext><a:ext uri=\"{05C60535-1F16-4fd2-B633-F4F36F0B64E0}\"><x:sparklineGroups" +
         kOtherNs + L"><x:g/></x:sparklineGroups></a:ext></a:extLst>",
     L"<a:extLst><a:ext uri=\"{63B3BB69-23CF-44E3-9099-C40C66FF867C}\"><a14:compatExt spid=\"_x0000_s1025\"/>"
     L"</a:ext><a:ext uri=\"{05C60535-1F16-4fd2-B633-F4F36F0B64E0}\"><x:sparklineGroups" +
         kOtherNs + L"><x:g/></x:sparklineGroups></a:ext></a:extLst>",
     &Check<COfficeArtExtensionList>},
    {"a scene and a shape in 3-D",
     L"<a:scene3d><a:lightRig rig=\"threePt\" dir=\"t\"><a:rot lat=\"0\" lon=\"0\" "
     L"rev=\"1200000\"/></a:lightRig>"
     L"<a:camera prst=\"orthographicFront\" zoom=\"100000\"/></a:scene3d>",
     L"<a:scene3d><a:camera prst=\"orthographicFront\" zoom=\"100000\"/><a:lightRig rig=\"threePt\" "
     L"dir=\"t\"><a:rot "
     L"lat=\"0\" lon=\"0\" rev=\"1200000\"/></a:lightRig></a:scene3d>",
     &Check<CScene3D>},
    {"a bevel keeps only what it was given",
     L"<a:sp3d extrusionH=\"76200\" prstMaterial=\"plastic\"><a:extrusionClr><a:srgbClr val=\"FF0000\"/>"
     L"</a:extrusionClr><a:bevelT w=\"38100\" h=\"38100\"/></a:sp3d>",
     L"<a:sp3d extrusionH=\"76200\" prstMaterial=\"plastic\"><a:bevelT w=\"38100\" "
     L"h=\"38100\"/><a:extrusionClr>"
     L"<a:srgbClr val=\"FF0000\"/></a:extrusionClr></a:sp3d>",
     &Check<CShape3D>},
    {"DrawingML under another prefix is DrawingML",
     L"<d:pattFill xmlns:d=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
     L"prst=\"dkDnDiag\"><d:bgClr>"
     L"<d:srgbClr val=\"FFFFFF\"/></d:bgClr><d:fgClr><d:srgbClr val=\"000000\"/></d:fgClr></d:pattFill>",
     L"<a:pattFill prst=\"dkDnDiag\"><a:fgClr><a:srgbClr val=\"000000\"/></a:fgClr><a:bgClr><a:srgbClr "
     L"val=\"FFFFFF\"/></a:bgClr></a:pattFill>",
     &Check<CPatternFillProperties>},
};

class DrawingRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(DrawingRows, ReadAndWriteBack)
{
    const Row& row = GetParam();
    EXPECT_TRUE(row.check(row.in, row.out)) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawingRows, ::testing::ValuesIn(kRows));

TEST(DrawingCopies, ListsAreDeepCopies)
{
    const std::wstring xml =
        L"<a:effectDag><a:alphaMod><a:cont><a:glow rad=\"5\"><a:schemeClr val=\"accent1\"/>"
        L"</a:glow></a:cont></a:alphaMod><a:duotone><a:prstClr val=\"red\"/></a:duotone>"
        L"</a:effectDag>";
    std::unique_ptr<CEffectDag> source;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(xml, source));
    CEffectDag copy(*source);
    const std::wstring written = source->toXML();
    source.reset();
    EXPECT_EQ(written, copy.toXML());
    copy = copy;
    EXPECT_EQ(written, copy.toXML());
    ASSERT_EQ(2u, copy.m_arrEffects.size());
    EXPECT_EQ(OOX::et_Drawing_AlphaModulateEffect, copy.m_arrEffects[0]->getType());
    EXPECT_EQ(OOX::et_Drawing_DuotoneEffect, copy.m_arrEffects[1]->getType());
}

TEST(DrawingExtensions, CompatibilityExtensionDeclaresItsPrefix)
{
    std::unique_ptr<COfficeArtExtension> ext;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<a:ext uri=\"{63B3BB69-23CF-44E3-9099-C40C66FF867C}\"><a14:compatExt "
        L"spid=\"_x0000_s1025\"/></a:ext>",
        ext));
    ASSERT_TRUE(ext->m_oCompatExt.IsInit());
    EXPECT_EQ(L"_x0000_s1025", *ext->m_oCompatExt->m_sSpid);
    EXPECT_NE(std::wstring::npos,
              ext->toXML().find(
                  L"<a14:compatExt xmlns:a14=\"http://schemas.microsoft.com/office/drawing/2010/main\""))
        << DorvexTest::Detail::Narrow(ext->toXML());
}

} // namespace
