#include "ooxml/types/SpreadsheetColor.h"

#include <gtest/gtest.h>

using SimpleTypes::Spreadsheet::CHexColor;

namespace {

TEST(SpreadsheetColor, ReadsByLength)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"FF00FF00", L"FF00FF00"}, {L"00ff00", L"FF00FF00"},  {L"F0A", L"FFFF00AA"},
        {L"80123456", L"80123456"}, {L"1234567", L"FF000000"}, {L"", L"FF000000"},
        {L"ZZZZZZZZ", L"00000000"}, {L"#FF0000", L"FF000000"}, {L"\xD800\xD800\xD800", L"FF000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHexColor(c.text).ToString(), c.written) << c.text;

    CHexColor keepsAlpha(L"80000000");
    keepsAlpha.FromString(L"00ff00");
    EXPECT_EQ(keepsAlpha.ToString(), L"8000FF00");
    keepsAlpha.FromString(L"1234567");
    EXPECT_EQ(keepsAlpha.ToString(), L"8000FF00");
}

TEST(SpreadsheetColor, IndexedPalette)
{
    struct Case
    {
        int index;
        bool ok;
        uint32_t rgb;
    };
    const Case cases[] = {
        {0, true, 0x000000},   {1, true, 0xFFFFFF},   {2, true, 0xFF0000},        {8, true, 0x000000},
        {22, true, 0xC0C0C0},  {25, true, 0x993366},  {40, true, 0x00CCFF},       {55, true, 0x969696},
        {61, true, 0x993366},  {63, true, 0x333333},  {64, true, 0x000000},       {65, true, 0xFFFFFF},
        {66, false, 0x010203}, {-1, false, 0x010203}, {1000000, false, 0x010203},
    };
    for (const auto& c : cases) {
        uint8_t r = 1, g = 2, b = 3, a = 0;
        EXPECT_EQ(CHexColor::IndexedColorToRgb(c.index, r, g, b, a), c.ok) << c.index;
        EXPECT_EQ((uint32_t(r) << 16) | (uint32_t(g) << 8) | b, c.rgb) << c.index;
        EXPECT_EQ(a, 255) << c.index;
    }
}

} // namespace
