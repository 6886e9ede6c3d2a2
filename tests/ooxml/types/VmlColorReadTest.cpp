#include "ooxml/types/VmlColorRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SimpleTypes::Vml;

TEST(VmlColorRead, NamesMatchWholeWithoutRegardToCase)
{
    struct Case
    {
        const wchar_t* text;
        SimpleTypes::EColorType kind;
        uint32_t rgb;
        bool known;
    };
    const Case cases[] = {
        {L"red", SimpleTypes::colortypeRed, 0xFF0000, true},
        {L"Red", SimpleTypes::colortypeRed, 0xFF0000, true},
        {L" blue ", SimpleTypes::colortypeBlue, 0x0000FF, true},
        // Not a substring search: these are colours of their own.
        {L"darkblue", SimpleTypes::colortypeRGB, 0x00008B, true},
        {L"greenyellow", SimpleTypes::colortypeRGB, 0xADFF2F, true},
        {L"lightgray", SimpleTypes::colortypeRGB, 0xD3D3D3, true},
        {L"darkred", SimpleTypes::colortypeRGB, 0x8B0000, true},
        {L"buttonFace", SimpleTypes::colortypeRGB, 0xF0F0F0, true},
        {L"windowText", SimpleTypes::colortypeRGB, 0x000000, true},
        {L"red [10]", SimpleTypes::colortypeRed, 0xFF0000, true},
        {L"infoBackground [80]", SimpleTypes::colortypeRGB, 0xFFFFE1, true},
        {L"#FF8000", SimpleTypes::colortypeRGB, 0xFF8000, true},
        {L"#f80", SimpleTypes::colortypeRGB, 0xFF8800, true},
        {L"fill darken(118)", SimpleTypes::colortypeNone, 0, false},
        {L"redish", SimpleTypes::colortypeNone, 0, false},
        {L"#12345", SimpleTypes::colortypeNone, 0, false},
        {L"#GG0000", SimpleTypes::colortypeNone, 0, false},
        {L"", SimpleTypes::colortypeNone, 0, false},
    };
    for (const auto& c : cases) {
        const VmlColor colour = ReadVmlColor(c.text);
        EXPECT_EQ(colour.kind, c.kind) << c.text;
        EXPECT_EQ(colour.rgb, c.rgb) << c.text;
        EXPECT_EQ(colour.known, c.known) << c.text;
    }
}

TEST(VmlColorRead, ColourListsTrimTheirPieces)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    const Case cases[] = {
        {L"#FF0000, #00FF00,  red", {L"#FF0000", L"#00FF00", L"red"}},
        {L"#FF0000,,#0000FF,", {L"#FF0000", L"#0000FF"}},
        {L" ", {}},
        {L"", {}},
    };
    for (const auto& c : cases) {
        const auto pieces = SplitVmlColorList(c.text);
        EXPECT_EQ(pieces, c.pieces) << c.text;
        for (const auto& piece : pieces)
            EXPECT_TRUE(ReadVmlColor(piece).known) << piece;
    }
}

} // namespace
