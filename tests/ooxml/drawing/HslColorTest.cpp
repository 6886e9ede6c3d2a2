#include "ooxml/drawing/HslColor.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OOX::Drawing::CHslColor;

struct Row
{
    const char* what;
    std::wstring in;
    int red, green, blue, alpha;
    std::wstring out;
};

const Row kRows[] = {
    {"grey", L"<a:hslClr hue=\"0\" sat=\"0%\" lum=\"50%\"/>", 127, 127, 127, 255,
     L"<a:hslClr hue=\"0\" sat=\"0.000000%\" lum=\"50.000000%\"></a:hslClr>"},
    {"no attributes is black", L"<a:hslClr/>", 0, 0, 0, 255,
     L"<a:hslClr hue=\"0\" sat=\"0.000000%\" lum=\"0.000000%\"></a:hslClr>"},
    {"thousandths: pure red", L"<a:hslClr hue=\"0\" sat=\"100000\" lum=\"50000\"/>", 255, 0, 0, 255,
     L"<a:hslClr hue=\"0\" sat=\"100.000000%\" lum=\"50.000000%\"></a:hslClr>"},
    {"green at 120 degrees", L"<a:hslClr hue=\"7200000\" sat=\"100%\" lum=\"50%\"/>", 0, 255, 0, 255,
     L"<a:hslClr hue=\"7200000\" sat=\"100.000000%\" lum=\"50.000000%\"></a:hslClr>"},
    {"luminance modulation after the conversion",
     L"<a:hslClr hue=\"0\" sat=\"0%\" lum=\"100%\"><a:lumMod val=\"50000\"/><a:alpha "
     L"val=\"50%\"/></a:hslClr>",
     127, 127, 127, 127,
     L"<a:hslClr hue=\"0\" sat=\"0.000000%\" lum=\"100.000000%\"><a:lumMod val=\"50000\"/><a:alpha "
     L"val=\"50%\"/>"
     L"</a:hslClr>"},
    {"luminance beyond 100 % stays white", L"<a:hslClr lum=\"250%\"/>", 255, 255, 255, 255,
     L"<a:hslClr hue=\"0\" sat=\"0.000000%\" lum=\"250.000000%\"></a:hslClr>"},
    {"unknown children are left out, other transforms kept",
     L"<a:hslClr lum=\"-5%\"><a:extLst/><a:tint val=\"1&amp;\"/></a:hslClr>", 0, 0, 0, 255,
     L"<a:hslClr hue=\"0\" sat=\"0.000000%\" lum=\"-5.000000%\"><a:tint val=\"1&amp;\"/></a:hslClr>"},
};

class HslColorRows : public ::testing::TestWithParam<Row>
{
};

void Check(const Row& row, const CHslColor& colour, const char* road)
{
    EXPECT_EQ(row.red, colour.m_uchRed) << row.what << road;
    EXPECT_EQ(row.green, colour.m_uchGreen) << row.what << road;
    EXPECT_EQ(row.blue, colour.m_uchBlue) << row.what << road;
    EXPECT_EQ(row.alpha, colour.m_uchAlpha) << row.what << road;
    EXPECT_EQ(row.out, colour.toXML()) << row.what << road;
}

TEST_P(HslColorRows, BothReadersResolveTheSameColour)
{
    const Row& row = GetParam();
    std::unique_ptr<CHslColor> fromReader, fromNode;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(row.in, fromReader));
    Check(row, *fromReader, " (pull reader)");
    ASSERT_TRUE(DorvexTest::ReadFromNode(row.in, fromNode));
    Check(row, *fromNode, " (node)");
}

INSTANTIATE_TEST_SUITE_P(Drawing, HslColorRows, ::testing::ValuesIn(kRows));

TEST(HslColor, DefaultIsOpaqueBlackOfType111)
{
    CHslColor colour;
    EXPECT_EQ(255, colour.m_uchAlpha);
    EXPECT_EQ(0, colour.m_uchRed);
    EXPECT_EQ(111, static_cast<int>(colour.getType()));
    CHslColor copy(colour);
    copy = copy;
    EXPECT_EQ(colour.toXML(), copy.toXML());
}

TEST(HslColor, ConversionTruncatesAndClamps)
{
    uint8_t r = 0, g = 0, b = 0;
    OOX::Drawing::Colors::CColorTransform::HslToRgb(0.0, 0.0, 0.5, r, g, b);
    EXPECT_EQ(127, r);
    OOX::Drawing::Colors::CColorTransform::HslToRgb(2.0, -1.0, 1e308, r, g, b);
    EXPECT_EQ(255, r);
    EXPECT_EQ(255, b);
}

} // namespace
