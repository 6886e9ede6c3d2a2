#include "ooxml/types/SpreadsheetColor.h"

#include "ooxml/types/ValueText.h"

namespace SimpleTypes {
namespace Spreadsheet {
namespace {

// The default indexed palette of SpreadsheetML, as published with the
// indexedColors element in ECMA-376: 0xRRGGBB for indices 0..63.
// Index 64 (system foreground) is black and 65 (system background) white.
constexpr uint32_t kIndexedPalette[66] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 0-7
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 8-15
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, // 16-23
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, // 24-31
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, // 32-39
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, // 40-47
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, // 48-55
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333, // 56-63
    0x000000, 0xFFFFFF,                                                             // 64-65
};

uint8_t Digit(wchar_t c)
{
    const int d = ValueText::HexDigit(c);
    return static_cast<uint8_t>(d < 0 ? 0 : d);
}

uint8_t Pair(const std::wstring& t, std::size_t i)
{
    return static_cast<uint8_t>(Digit(t[i]) * 16 + Digit(t[i + 1]));
}

} // namespace

void CHexColor::FromString(const std::wstring& text)
{
    switch (text.size()) {
    case 3:
        m_unR = static_cast<uint8_t>(Digit(text[0]) * 17);
        m_unG = static_cast<uint8_t>(Digit(text[1]) * 17);
        m_unB = static_cast<uint8_t>(Digit(text[2]) * 17);
        break;
    case 6:
        m_unR = Pair(text, 0);
        m_unG = Pair(text, 2);
        m_unB = Pair(text, 4);
        break;
    case 8:
        m_unA = Pair(text, 0);
        m_unR = Pair(text, 2);
        m_unG = Pair(text, 4);
        m_unB = Pair(text, 6);
        break;
    default:
        break;
    }
}

std::wstring CHexColor::ToString() const
{
    return ValueText::Hex(m_unA, 2) + ValueText::Hex(m_unR, 2) + ValueText::Hex(m_unG, 2) +
           ValueText::Hex(m_unB, 2);
}

bool CHexColor::IndexedColorToRgb(int index, uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha)
{
    alpha = 255;
    if (index < 0 || index >= static_cast<int>(sizeof(kIndexedPalette) / sizeof(kIndexedPalette[0])))
        return false;
    const uint32_t rgb = kIndexedPalette[index];
    red = static_cast<uint8_t>(rgb >> 16);
    green = static_cast<uint8_t>(rgb >> 8);
    blue = static_cast<uint8_t>(rgb);
    return true;
}

} // namespace Spreadsheet
} // namespace SimpleTypes
