#include "ooxml/drawing/Colors.h"
#include "ooxml/drawing/Fills.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Drawing;

struct ColorRow
{
    const char* what;
    std::wstring in;
    int red, green, blue, alpha;
};

// Colours read (through both entries) from a solid fill, resolved with
// their transforms.
const ColorRow kColors[] = {
    {"lumMod halves red", L"<a:srgbClr val=\"FF0000\"><a:lumMod val=\"50000\"/></a:srgbClr>", 127, 0, 0, 255},
    {"lumMod then lumOff",
     L"<a:srgbClr val=\"4F81BD\"><a:lumMod val=\"75000\"/><a:lumOff val=\"25000\"/></a:srgbClr>", 121, 160,
     205, 255},
    {"no transform keeps the value", L"<a:srgbClr val=\"4F81BD\"/>", 79, 129, 189, 255},
    {"a transform goes through HSL and truncates",
     L"<a:srgbClr val=\"4F81BD\"><a:lumOff val=\"0\"/></a:srgbClr>", 79, 128, 189, 255},
    {"comp of red", L"<a:srgbClr val=\"FF0000\"><a:comp/></a:srgbClr>", 0, 254, 255, 255},
    {"tint of black", L"<a:srgbClr val=\"000000\"><a:tint val=\"50000\"/></a:srgbClr>", 127, 127, 127, 255},
    {"shade of white", L"<a:srgbClr val=\"FFFFFF\"><a:shade val=\"50000\"/></a:srgbClr>", 127, 127, 127, 255},
    {"satMod 0 greys red", L"<a:srgbClr val=\"FF0000\"><a:satMod val=\"0\"/></a:srgbClr>", 127, 127, 127,
     255},
    {"inv", L"<a:srgbClr val=\"0A141E\"><a:inv/></a:srgbClr>", 245, 235, 225, 255},
    {"hueOff beyond a turn stops at 1 (red again)",
     L"<a:srgbClr val=\"FF0000\"><a:hueOff val=\"30000000\"/></a:srgbClr>", 255, 0, 0, 255},
    {"hueOff by a third turn", L"<a:srgbClr val=\"FF0000\"><a:hueOff val=\"7200000\"/></a:srgbClr>", 0, 255,
     0, 255},
    {"alpha", L"<a:srgbClr val=\"FF0000\"><a:alpha val=\"50000\"/></a:srgbClr>", 255, 0, 0, 127},
    {"alpha in percent form", L"<a:srgbClr val=\"FF0000\"><a:alpha val=\"50%\"/></a:srgbClr>", 255, 0, 0,
     127},
    {"alpha without a value is transparent", L"<a:srgbClr val=\"FF0000\"><a:alpha/></a:srgbClr>", 255, 0, 0,
     0},
    {"red, greenMod, blueOff",
     L"<a:srgbClr val=\"204060\"><a:red val=\"100000\"/><a:greenMod val=\"50000\"/><a:blueOff "
     L"val=\"-10000\"/></a:srgbClr>",
     255, 32, 70, 255},
    {"scRGB channels clamp", L"<a:scrgbClr r=\"100000\" g=\"50000\" b=\"-3000\"/>", 255, 127, 0, 255},
    {"scRGB above 100 %", L"<a:scrgbClr r=\"250000\" g=\"0\" b=\"0\"/>", 255, 0, 0, 255},
    {"HSL green", L"<a:hslClr hue=\"7200000\" sat=\"100000\" lum=\"50000\"/>", 0, 255, 0, 255},
    {"HSL luminance beyond 100 % stays white", L"<a:hslClr hue=\"0\" sat=\"0\" lum=\"250000\"/>", 255, 255,
     255, 255},
    {"preset colour", L"<a:prstClr val=\"red\"/>", 255, 0, 0, 255},
    {"preset colour without val is black", L"<a:prstClr/>", 0, 0, 0, 255},
    {"scheme colour is black until resolved",
     L"<a:schemeClr val=\"accent2\"><a:alpha val=\"10000\"/></a:schemeClr>", 0, 0, 0, 25},
    {"a transform under another prefix of the same namespace",
     L"<a:srgbClr val=\"FF0000\"><x:lumMod xmlns:x=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
     L"val=\"50000\"/></a:srgbClr>",
     127, 0, 0, 255},
    {"a child of another namespace is no transform",
     L"<a:srgbClr val=\"FF0000\"><x:lumMod xmlns:x=\"urn:other\" val=\"50000\"/></a:srgbClr>", 255, 0, 0,
     255},
};

class ColorRows : public ::testing::TestWithParam<ColorRow>
{
};

void CheckColor(const ColorRow& row, const CSolidColorFillProperties& fill, const char* road)
{
    const OOX::Drawing::Colors::CColorTransform* colour = fill.GetColor();
    ASSERT_NE(nullptr, colour) << row.what << road;
    EXPECT_EQ(row.red, colour->m_uchRed) << row.what << road;
    EXPECT_EQ(row.green, colour->m_uchGreen) << row.what << road;
    EXPECT_EQ(row.blue, colour->m_uchBlue) << row.what << road;
    EXPECT_EQ(row.alpha, colour->m_uchAlpha) << row.what << road;
}

TEST_P(ColorRows, ResolveWithTheirTransforms)
{
    const ColorRow& row = GetParam();
    const std::wstring fill = L"<a:solidFill>" + row.in + L"</a:solidFill>";
    std::unique_ptr<CSolidColorFillProperties> fromReader, fromNode;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(fill, fromReader));
    CheckColor(row, *fromReader, " (pull reader)");
    ASSERT_TRUE(DorvexTest::ReadFromNode(fill, fromNode));
    CheckColor(row, *fromNode, " (node)");
}

INSTANTIATE_TEST_SUITE_P(Drawing, ColorRows, ::testing::ValuesIn(kColors));

TEST(Color, ApplyingAgainStartsFromTheCurrentColour)
{
    std::unique_ptr<CSRgbColor> colour;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<a:srgbClr val=\"FFFFFF\"><a:shade val=\"50000\"/></a:srgbClr>", colour));
    colour->ApplyTransforms();
    EXPECT_EQ(63, colour->m_uchRed);
    EXPECT_EQ(127, colour->m_uchSavedRed);
}

TEST(Color, ConversionsClampAndTruncate)
{
    uint8_t r = 0, g = 0, b = 0;
    OOX::Drawing::Colors::CColorTransform::HslToRgb(0.0, 0.0, 0.5, r, g, b);
    EXPECT_EQ(127, r);
    OOX::Drawing::Colors::CColorTransform::HslToRgb(2.0, -1.0, 1e308, r, g, b);
    EXPECT_EQ(255, r);
    EXPECT_EQ(255, b);
    double h = 0, s = 0, l = 0;
    OOX::Drawing::Colors::CColorTransform::RgbToHsl(0, 0, 255, h, s, l);
    EXPECT_DOUBLE_EQ(2.0 / 3.0, h);
    EXPECT_DOUBLE_EQ(1.0, s);
    EXPECT_DOUBLE_EQ(0.5, l);
}

TEST(Color, TransformsReportTheirCodes)
{
    std::unique_ptr<CSRgbColor> colour;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<a:srgbClr val=\"000000\"><a:alphaMod val=\"1\"/><a:lum val=\"1\"/><a:tint val=\"1\"/></a:srgbClr>",
        colour));
    ASSERT_EQ(3u, colour->m_arrTransforms.size());
    EXPECT_EQ(OOX::et_Drawing_Colors_AlphaModTransform, colour->m_arrTransforms[0].Type());
    EXPECT_EQ(OOX::et_Drawing_Colors_LumTransform, colour->m_arrTransforms[1].Type());
    EXPECT_EQ(OOX::et_Drawing_Colors_TintTransform, colour->m_arrTransforms[2].Type());
    EXPECT_EQ(OOX::et_Drawing_SRgbColor, colour->getType());
}

} // namespace
