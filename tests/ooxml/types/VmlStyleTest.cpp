#include "ooxml/types/VmlStyle.h"

#include <gtest/gtest.h>

using namespace SimpleTypes::Vml;

namespace {

TEST(VmlStyle, SplitsPropertiesAndKeepsTheText)
{
    const std::wstring text = L"position:absolute;margin-left:0;margin-top:12pt;width:200pt;height:100pt";
    CCssStyle style(text);
    EXPECT_EQ(style.ToString(), text);
    ASSERT_EQ(style.m_arrProperties.size(), 5u);
    const auto& p = style.m_arrProperties;
    EXPECT_EQ(p[0].GetType(), cssptPosition);
    EXPECT_EQ(p[0].GetEnum(), csspositionAbsolute);
    EXPECT_EQ(p[1].GetType(), cssptMargin_Left);
    EXPECT_EQ(p[1].GetLength().type, cssunitstypeUnits);
    EXPECT_EQ(p[1].GetLength().value, 0.0);
    EXPECT_EQ(p[2].GetType(), cssptMargin_Top);
    EXPECT_EQ(p[2].GetLength().type, cssunitstypeAbsolute);
    EXPECT_EQ(p[2].GetLength().value, 12.0);
    EXPECT_EQ(p[3].GetType(), cssptWidth);
    EXPECT_EQ(p[3].GetLength().value, 200.0);
    EXPECT_EQ(p[4].GetType(), cssptHeight);
    EXPECT_EQ(p[4].GetLength().value, 100.0);
}

TEST(VmlStyle, CountsOnlyRecognisedSegments)
{
    struct Case
    {
        const wchar_t* text;
        std::size_t count;
    };
    const Case cases[] = {
        {L"width:1pt;", 1},
        {L"width:1pt;;height:2pt", 2},
        {L"width;height:2pt", 1},
        {L"", 0},
        {L";;;", 0},
        {L"xx:1;top:1", 1},
        {L"flip:z", 0},
        {L"flip:xy", 1},
        {L"unknown-name:1", 0},
        {L"top:1;top:2", 2},
        {L"Width:1pt", 0},
        {L":", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCssStyle(c.text).m_arrProperties.size(), c.count) << c.text;
}

TEST(VmlStyle, NameIgnoresBlanksAndControlCharacters)
{
    CCssStyle style(L"margin- left:5pt;\n\tz-index:3");
    ASSERT_EQ(style.m_arrProperties.size(), 2u);
    EXPECT_EQ(style.m_arrProperties[0].GetType(), cssptMargin_Left);
    EXPECT_EQ(style.m_arrProperties[1].GetType(), cssptZIndex);
}

TEST(VmlStyle, ReadsLengthsByUnit)
{
    struct Case
    {
        const wchar_t* value;
        ECssUnitsType type;
        double points;
    };
    const Case cases[] = {
        {L"1in", cssunitstypeAbsolute, 72.0},
        {L"2cm", cssunitstypeAbsolute, 2 * 72 / 2.54},
        {L"10mm", cssunitstypeAbsolute, 720 / 25.4},
        {L"12pt", cssunitstypeAbsolute, 12.0},
        {L"2pc", cssunitstypeAbsolute, 24.0},
        {L"96px", cssunitstypeAbsolute, 72.0},
        {L"50%", cssunitstypePerc, 50.0},
        {L"auto", cssunitstypeAuto, 0.0},
        {L"3em", cssunitstypeUnits, 0.0},
        {L"3ex", cssunitstypeUnits, 0.0},
        {L"7", cssunitstypeUnits, 7.0},
        {L"", cssunitstypeUnits, 0.0},
        {L" 1in ", cssunitstypeAbsolute, 72.0},
        {L"-0.5in", cssunitstypeAbsolute, -36.0},
    };
    for (const auto& c : cases) {
        CCssStyle style(std::wstring(L"width:") + c.value);
        ASSERT_EQ(style.m_arrProperties.size(), 1u) << c.value;
        EXPECT_EQ(style.m_arrProperties[0].GetLength().type, c.type) << c.value;
        EXPECT_NEAR(style.m_arrProperties[0].GetLength().value, c.points, 1e-9) << c.value;
    }
}

TEST(VmlStyle, ReadsValuesByKind)
{
    struct Case
    {
        const wchar_t* text;
        ECssPropertyType type;
        int32_t enumValue;
    };
    const Case cases[] = {
        {L"flip:x", cssptFlip, cssflipX},
        {L"flip:yx", cssptFlip, cssflipYX},
        {L"mso-position-horizontal:center", cssptMso_Position_Horizontal, cssmsoposhorCenter},
        {L"mso-position-horizontal:middle", cssptMso_Position_Horizontal, cssmsoposhorAbsolute},
        {L"mso-position-horizontal-relative:char", cssptMso_Position_Horizontal_Relative,
         cssmsoposhorrelChar},
        {L"mso-position-horizontal-relative:x", cssptMso_Position_Horizontal_Relative, cssmsoposhorrelText},
        {L"mso-position-vertical:outside", cssptMso_Position_Vertical, cssmsoposverOutside},
        {L"mso-position-vertical-relative:line", cssptMso_Position_Vertical_Relative, cssmsoposverrelLine},
        {L"mso-position-vertical-relative:top-margin-area", cssptMso_Position_Vertical_Relative,
         cssmsoposverrelMargin},
        {L"mso-position-vertical-relative:x", cssptMso_Position_Vertical_Relative, cssmsoposverrelText},
        {L"mso-wrap-style:none", cssptMso_Wrap_Style, cssmsowrapstyleNone},
        {L"position:static", cssptPosition, csspositionStatic},
        {L"position:fixed", cssptPosition, csspositionAbsolute},
        {L"visibility:hidden", cssptVisibility, cssvisibilityHidden},
        {L"visibility:visible", cssptVisibility, cssvisibilityVisible},
        {L"direction:rtl", cssptDirection, cssdirectionRTL},
        {L"layout-flow:vertical-ideographic", cssptLayoutFlow, csslayoutflowVerticalIdeographic},
        {L"mso-direction-alt:auto", cssptMsoDirectionAlt, 0},
        {L"mso-layout-flow-alt:bottom-to-top", cssptMsoLayoutFlowAlt, 0},
        {L"mso-rotate:-90", cssptMsoRotate, cssmsorotate270},
        {L"mso-rotate:45", cssptMsoRotate, cssmsorotate0},
        {L"v-text-anchor:bottom-center-baseline", cssptVTextAnchor, cssvtextanchorBottomCenterBaseline},
        {L"font-style:oblique", cssptFontStyle, cssfontstyleOblique},
        {L"font-style: italic", cssptFontStyle, cssfontstyleItalic},
        {L"font-style:Italic", cssptFontStyle, cssfontstyleNormal},
        {L"font-variant:small-caps", cssptFontVariant, cssfontvariantSmallCaps},
        {L"font-weight:bold", cssptFontWeight, 550},
        {L"font-weight:bolder", cssptFontWeight, 750},
        {L"font-weight:700", cssptFontWeight, 700},
        {L"font-weight:heavy", cssptFontWeight, 0},
        {L"text-decoration:line-through", cssptTextDecoration, csstextdecorationLineThrough},
        {L"v-text-align:stretch-justify", cssptVTextAlign, cssvtextalignStretchJustify},
        {L"v-text-spacing-mode:tracking", cssptVTextSpacingMode, cssvtextspacingmodeTracking},
    };
    for (const auto& c : cases) {
        CCssStyle style(c.text);
        ASSERT_EQ(style.m_arrProperties.size(), 1u) << c.text;
        EXPECT_EQ(style.m_arrProperties[0].GetType(), c.type) << c.text;
        EXPECT_EQ(style.m_arrProperties[0].GetEnum(), c.enumValue) << c.text;
    }
}

TEST(VmlStyle, ReadsNumbersBooleansAndOrder)
{
    struct Case
    {
        const wchar_t* text;
        double number;
    };
    const Case cases[] = {
        {L"rotation:90", 90.0},
        {L"rotation:5898240fd", 90.0},
        {L"rotation:-2949120fd", -45.0},
        {L"font-size:10.5", 10.5},
        {L"mso-text-scale:", 0.0},
        {L"v-text-spacing:1e999", 1.7976931348623157e308},
        {L"mso-wrap-distance-left:9pt", 9.0},
        {L"mso-wrap-distance-top:0.125in", 9.0},
        {L"font-size:1cm", 72.0 / 2.54},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CCssStyle(c.text).m_arrProperties.at(0).GetDouble(), c.number) << c.text;

    struct BoolCase
    {
        const wchar_t* value;
        bool on;
    };
    const BoolCase bools[] = {{L"true", true},   {L"t", true},    {L"1", true}, {L" t", true},
                              {L"false", false}, {L"yes", false}, {L"", false}};
    for (const auto& c : bools)
        EXPECT_EQ(CCssStyle(std::wstring(L"v-text-kern:") + c.value).m_arrProperties.at(0).GetBool(), c.on)
            << c.value;

    struct ZCase
    {
        const wchar_t* value;
        ECssZIndexType type;
        int32_t order;
    };
    const ZCase zs[] = {{L"auto", csszindextypeAuto, 0},
                        {L"-251658240", csszindextypeOrder, -251658240},
                        {L"99999999999", csszindextypeOrder, 2147483647}};
    for (const auto& c : zs) {
        const TCssZIndex z = CCssStyle(std::wstring(L"z-index:") + c.value).m_arrProperties.at(0).GetZIndex();
        EXPECT_EQ(z.type, c.type) << c.value;
        EXPECT_EQ(z.order, c.order) << c.value;
    }
}

TEST(VmlStyle, TextValuesAreKeptWhole)
{
    CCssStyle quoted(L"font-family:\"Times New Roman\"");
    EXPECT_EQ(quoted.m_arrProperties.at(0).GetText(), L"\"Times New Roman\"");
    const std::wstring longList = L"\"" + std::wstring(200, L'a') + L"\", serif";
    EXPECT_EQ(CCssStyle(L"font-family:" + longList).m_arrProperties.at(0).GetText(), longList);
    EXPECT_EQ(CCssStyle(L"mso-next-textbox:#_x0000_s1026").m_arrProperties.at(0).GetText(), L"#_x0000_s1026");
}

TEST(VmlStyle, AppendCannotInjectProperties)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* appended;
    };
    const Case cases[] = {
        {L"width", L"10pt", L"width:10pt;"},
        {L"width", L"10pt;position:absolute", L"width:10ptpositionabsolute;"},
        {L"wi;dth:", L"1", L"width:1;"},
    };
    for (const auto& c : cases) {
        std::wstring style = L"top:0;";
        AppendCssProperty(style, c.name, c.value);
        EXPECT_EQ(style, std::wstring(L"top:0;") + c.appended) << c.value;
        EXPECT_EQ(CCssStyle(style).m_arrProperties.size(), 2u) << c.value;
    }
    std::optional<std::wstring> none;
    AppendCssProperty(none, L"width", L"1pt");
    EXPECT_FALSE(none.has_value());
    std::optional<std::wstring> some(L"");
    AppendCssProperty(some, L"width", L"1pt");
    EXPECT_EQ(*some, L"width:1pt;");
}

} // namespace
