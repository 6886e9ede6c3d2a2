#include "ooxml/types/ColorTypes.h"

#include "EnumProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SimpleTypes;

namespace {

uint32_t Rgb(const CColorComponents& c)
{
    return c.GetRgb();
}

} // namespace

TEST(HexColor, ReadsAutoHighlightNamesAndDigits)
{
    struct Case
    {
        const wchar_t* text;
        EHexColor value;
        uint32_t rgb; // checked when value is RGB
        const wchar_t* written;
        const wchar_t* rgbWritten;
    };
    const Case cases[] = {
        {L"auto", hexcolorAuto, 0, L"auto", L"auto"},
        {L"none", hexcolorAuto, 0, L"auto", L"auto"},
        {L"red", hexcolorRGB, 0xFF0000, L"00FF0000", L"FF0000"},
        {L"darkBlue", hexcolorRGB, 0x00008B, L"0000008B", L"00008B"},
        {L"F80", hexcolorRGB, 0xFF8800, L"00FF8800", L"FF8800"},
        {L"FF8800", hexcolorRGB, 0xFF8800, L"00FF8800", L"FF8800"},
        {L"ff8800", hexcolorRGB, 0xFF8800, L"00FF8800", L"FF8800"},
        {L"FF8800AA", hexcolorRGB, 0xFF8800, L"00FF8800", L"FF8800"},
        {L"00FF8800", hexcolorRGB, 0x00FF88, L"0000FF88", L"00FF88"},
        {L"FFFF", hexcolorAuto, 0, L"auto", L"auto"},
        {L"", hexcolorAuto, 0, L"auto", L"auto"},
        {L"GG0000", hexcolorRGB, 0x000000, L"00000000", L"000000"},
        // One leading "#" is skipped: "#FF0000" is red, not 0FF000.
        {L"#FF0000", hexcolorRGB, 0xFF0000, L"00FF0000", L"FF0000"},
        {L"#F80", hexcolorRGB, 0xFF8800, L"00FF8800", L"FF8800"},
        {L"#", hexcolorAuto, 0, L"auto", L"auto"},
        // Not a highlight name: three characters, read digit by digit.
        {L"Red", hexcolorRGB, 0x00EEDD, L"0000EEDD", L"00EEDD"},
    };
    for (const auto& c : cases) {
        CHexColor<hexcolorRGB> color;
        EXPECT_EQ(color.FromString(c.text), c.value) << c.text;
        if (c.value == hexcolorRGB) {
            EXPECT_EQ(Rgb(color), c.rgb) << c.text;
        }
        EXPECT_EQ(color.ToString(), c.written) << c.text;
        EXPECT_EQ(color.ToRgbString(), c.rgbWritten) << c.text;
    }
    // "auto" leaves the colour read before.
    CHexColor<> color(L"123456");
    EXPECT_EQ(color.FromString(L"auto"), hexcolorAuto);
    EXPECT_EQ(Rgb(color), 0x123456u);
    EXPECT_EQ(CHexColor<>().GetValue(), hexcolorAuto);
    EXPECT_EQ(CHexColor<hexcolorRGB>().GetValue(), hexcolorRGB);
    CHexColor<> bytes(0x12, 0xAB, 0x00);
    EXPECT_EQ(bytes.GetValue(), hexcolorRGB);
    EXPECT_EQ(bytes.ToRgbString(), L"12AB00");
}

TEST(HexColorRGB, ReadsSixDigits)
{
    CHexColorRGB color(L"1a2b3c");
    EXPECT_EQ(color.GetValue(), 0x1A2B3C);
    EXPECT_EQ(color.ToString(), L"1A2B3C");
    EXPECT_EQ(color.Get_A(), 255);
    // Too short: value 0, components as they were.
    EXPECT_EQ(color.FromString(L"FFF"), 0);
    EXPECT_EQ(Rgb(color), 0x1A2B3Cu);
    color.SetValue(0xFF);
    EXPECT_EQ(color.ToString(), L"0000FF");
    EXPECT_EQ(CHexColorRGB(L"ABCDEF99").GetValue(), 0xABCDEF);
}

TEST(HighlightColor, EveryNameReadsItsColour)
{
    for (const auto& row : kHighlightColors) {
        CHighlightColor color;
        EXPECT_EQ(color.FromString(std::wstring(row.text)), row.value) << std::wstring(row.text);
        EXPECT_EQ(color.ToString(), row.text);
        EXPECT_EQ(Rgb(color), row.rgb) << std::wstring(row.text);
        EXPECT_EQ(color.Get_A(), row.value == highlightcolorNone ? 0 : 255) << std::wstring(row.text);
    }
    EXPECT_EQ(std::size(kHighlightColors), 17u);
    CHighlightColor color(L"red");
    EXPECT_EQ(color.FromString(L"Red"), highlightcolorNone);
    EXPECT_EQ(Rgb(color), 0u);
    EXPECT_EQ(color.Get_A(), 0);
    EXPECT_EQ(CHighlightColor().GetValue(), highlightcolorNone);
    color.SetValue(static_cast<EHighlightColor>(20));
    EXPECT_EQ(color.ToString(), L"none");
}

TEST(SchemeColor, EveryNameReadsAndWritesBack)
{
    EnumProbe::CheckRows({EnumProbe::Row<CShemeColorVal>(shemecolorvalAccent1, L"accent1")});
    EXPECT_EQ(shemecolorvalTx2, 16);
}

TEST(PresetColor, EveryNameReadsItsColour)
{
    EXPECT_EQ(std::size(kPresetColors), 190u);
    for (const auto& row : kPresetColors) {
        CPresetColorVal color;
        EXPECT_EQ(color.FromString(std::wstring(row.text)), row.value) << std::wstring(row.text);
        EXPECT_EQ(color.ToString(), row.text);
        EXPECT_EQ(Rgb(color), row.rgb) << std::wstring(row.text);
        EXPECT_EQ(color.Get_A(), 255);
    }
    struct Case
    {
        const wchar_t* text;
        EPresetColorVal value;
        uint32_t rgb;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"Black", presetcolorvalBlack, 0, L"black"},
        {L"", presetcolorvalBlack, 0, L"black"},
        {L"dkGray", presetcolorvalDkGray, 0xA9A9A9, L"dkGray"},
        {L"darkGray", presetcolorvalDarkGray, 0xA9A9A9, L"darkGray"},
        {L"yellowGreen", presetcolorvalYellowGreen, 0x9ACD32, L"yellowGreen"},
    };
    for (const auto& c : cases) {
        CPresetColorVal color(L"white");
        EXPECT_EQ(color.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(Rgb(color), c.rgb) << c.text;
        EXPECT_EQ(color.ToString(), c.written) << c.text;
    }
    EXPECT_EQ(presetcolorvalDkGray, 47);
    EXPECT_EQ(presetcolorvalDarkGray, 24);
    CPresetColorVal color;
    color.SetValue(static_cast<EPresetColorVal>(190));
    EXPECT_EQ(color.ToString(), L"black");
}

TEST(SystemColor, ColoursComeFromTheFixedDefaultTable)
{
    EXPECT_EQ(std::size(kSystemColors), 30u);
    for (const auto& row : kSystemColors) {
        CSystemColorVal color;
        EXPECT_EQ(color.FromString(std::wstring(row.text)), row.value) << std::wstring(row.text);
        EXPECT_EQ(color.ToString(), row.text);
        EXPECT_EQ(Rgb(color), DefaultSystemColor(row.platformIndex)) << std::wstring(row.text);
    }
    CSystemColorVal color;
    EXPECT_EQ(color.FromString(L"window"), systemcolorvalWindow);
    EXPECT_EQ(Rgb(color), 0xFFFFFFu);
    EXPECT_EQ(color.FromString(L"windowText"), systemcolorvalWindowText);
    EXPECT_EQ(Rgb(color), 0x000000u);
    EXPECT_EQ(color.FromString(L"highlight"), systemcolorvalHighlight);
    EXPECT_EQ(Rgb(color), 0x3399FFu);
    // A name outside the table is "window" with black.
    EXPECT_EQ(color.FromString(L"Window"), systemcolorvalWindow);
    EXPECT_EQ(Rgb(color), 0u);
    color.SetValue(static_cast<ESystemColorVal>(30));
    EXPECT_EQ(color.ToString(), L"window");
    EXPECT_EQ(DefaultSystemColor(-1), 0u);
    EXPECT_EQ(DefaultSystemColor(31), 0u);
}

TEST(VmlColor, HashDigitsOrWholeName)
{
    struct Case
    {
        const wchar_t* text;
        EColorType value;
        uint32_t rgb;
    };
    const Case cases[] = {
        {L"darkred", colortypeRGB, 0x8B0000}, {L"navyblue", colortypeNone, 0},
        {L"grey", colortypeRGB, 0x808080},    {L"", colortypeNone, 0},
        {L"#00ff00", colortypeRGB, 0x00FF00}, {L"#F80", colortypeRGB, 0xFF8800},
        {L"#red", colortypeRGB, 0xFF0000},    {L"#12", colortypeRGB, 0},
        {L"teal", colortypeTeal, 0x008080},
    };
    for (const auto& c : cases) {
        CColorType<> color;
        EXPECT_EQ(color.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(Rgb(color), c.rgb) << c.text;
        EXPECT_EQ(color.ToString(), c.text) << c.text;
    }
    for (const auto& row : kVmlNamedColors) {
        CColorType<> color;
        EXPECT_EQ(color.FromString(std::wstring(row.text)), row.value);
        EXPECT_EQ(Rgb(color), row.rgb);
    }
    EXPECT_EQ(CColorType<>().ToString(), L"#000000");
    EXPECT_EQ(CColorType<colortypeRGB>().ToString(), L"#000000");
    EXPECT_EQ(CColorType<colortypeBlack>().ToString(), L"#000000");
    EXPECT_EQ(CColorType<colortypeWhite>().ToString(), L"#FFFFFF");
}

// Whatever the text, every colour class leaves a value it can write and read
// back; reading never looks past the text.
TEST(HostileInput, ColourValues)
{
    for (const auto& text : EnumProbe::HostileTexts()) {
        CHexColor<> hex;
        hex.FromString(text);
        CHexColor<> hexAgain;
        hexAgain.FromString(hex.ToRgbString());
        EXPECT_EQ(hexAgain.GetValue(), hex.GetValue());
        if (hex.GetValue() == hexcolorRGB) {
            EXPECT_EQ(hexAgain.GetRgb(), hex.GetRgb());
        }

        CHexColorRGB rgb;
        rgb.FromString(text);
        EXPECT_EQ(CHexColorRGB(rgb.ToString()).GetValue(), rgb.GetValue());

        CHighlightColor highlight;
        highlight.FromString(text);
        EXPECT_EQ(CHighlightColor(highlight.ToString()).GetValue(), highlight.GetValue());

        CShemeColorVal scheme;
        scheme.FromString(text);
        EXPECT_EQ(CShemeColorVal(scheme.ToString()).GetValue(), scheme.GetValue());

        CPresetColorVal preset;
        preset.FromString(text);
        EXPECT_EQ(CPresetColorVal(preset.ToString()).GetValue(), preset.GetValue());

        CSystemColorVal system;
        system.FromString(text);
        EXPECT_EQ(CSystemColorVal(system.ToString()).GetValue(), system.GetValue());

        CColorType<> vml;
        vml.FromString(text);
        EXPECT_EQ(vml.ToString(), text);
        EXPECT_EQ(CColorType<>(vml.ToString()).GetValue(), vml.GetValue());
    }
}
