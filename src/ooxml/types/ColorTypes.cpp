#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/VmlColorRead.h"

#include "ooxml/types/ValueText.h"

static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EHighlightColor>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EHighlightColor>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EShemeColorVal>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EShemeColorVal>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPresetColorVal>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPresetColorVal>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ESystemColorVal>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ESystemColorVal>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EColorType>());

namespace SimpleTypes {
namespace {

// Digits that are not hexadecimal count as 0.
int LenientHexDigit(wchar_t c)
{
    const int d = ValueText::HexDigit(c);
    return d < 0 ? 0 : d;
}

// RRGGBB from the first six characters, or each of three digits doubled.
uint32_t ReadRgbDigits(std::wstring_view digits)
{
    uint32_t rgb = 0;
    if (digits.size() == 3) {
        for (wchar_t c : digits)
            rgb = rgb << 8 | static_cast<uint32_t>(LenientHexDigit(c) * 17);
        return rgb;
    }
    for (std::size_t i = 0; i < 6 && i < digits.size(); ++i)
        rgb = rgb << 4 | static_cast<uint32_t>(LenientHexDigit(digits[i]));
    return rgb;
}

template <class Row, std::size_t N> const Row* FindRow(const Row (&table)[N], std::wstring_view text)
{
    for (const Row& row : table)
        if (row.text == text)
            return &row;
    return nullptr;
}

// Default colours of the standard Windows colour scheme, by system colour
// index (0 scroll bar ... 30 menu bar; 25 is unused).
constexpr uint32_t kDefaultSystemColors[31] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

} // namespace

uint32_t DefaultSystemColor(int platformIndex)
{
    if (platformIndex < 0 || platformIndex >= 31)
        return 0;
    return kDefaultSystemColors[platformIndex];
}

EHexColor CHexColorData::Read(std::wstring_view text)
{
    if (text == L"auto" || text == L"none")
        return hexcolorAuto;
    if (const auto* row = FindRow(kHighlightColors, text)) {
        if (row->value != highlightcolorNone) {
            SetRgb(row->rgb);
            m_hexText = ValueText::Hex(row->rgb, 6);
            return hexcolorRGB;
        }
    }
    if (!text.empty() && text[0] == L'#')
        text.remove_prefix(1);
    if (text.size() == 3) {
        m_hexText = std::wstring(text);
    } else if (text.size() >= 6) {
        m_hexText = std::wstring(text.substr(0, 6));
    } else {
        return hexcolorAuto;
    }
    SetRgb(ReadRgbDigits(m_hexText));
    return hexcolorRGB;
}

std::wstring CHexColorData::Write(EHexColor value, bool withAlphaByte) const
{
    if (value != hexcolorRGB)
        return L"auto";
    std::wstring rgb = ValueText::Hex(GetRgb(), 6);
    return withAlphaByte ? L"00" + rgb : rgb;
}

int32_t CHexColorRGB::FromString(const std::wstring& text)
{
    if (text.size() < 6) {
        m_eValue = 0;
        return m_eValue;
    }
    const uint32_t rgb = ReadRgbDigits(std::wstring_view(text).substr(0, 6));
    SetRgb(rgb);
    m_eValue = static_cast<int32_t>(rgb);
    return m_eValue;
}

std::wstring CHexColorRGB::ToString() const
{
    return ValueText::Hex(static_cast<uint32_t>(m_eValue), 6);
}

CHighlightColor::CHighlightColor()
{
    SetRgb(0, 0);
}

EHighlightColor CHighlightColor::FromString(const std::wstring& text)
{
    const auto* row = FindRow(kHighlightColors, text);
    if (!row)
        row = &kHighlightColors[highlightcolorNone];
    m_eValue = row->value;
    SetRgb(row->rgb, row->value == highlightcolorNone ? 0 : 255);
    return m_eValue;
}

std::wstring CHighlightColor::ToString() const
{
    return NSCommon::PrintEnum<EHighlightColor>(m_eValue, highlightcolorNone);
}

EPresetColorVal CPresetColorVal::FromString(const std::wstring& text)
{
    m_eValue = presetcolorvalBlack;
    SetRgb(0);
    if (const auto* row = FindRow(kPresetColors, text)) {
        m_eValue = row->value;
        SetRgb(row->rgb);
    }
    return m_eValue;
}

std::wstring CPresetColorVal::ToString() const
{
    return NSCommon::PrintEnum<EPresetColorVal>(m_eValue, presetcolorvalBlack);
}

ESystemColorVal CSystemColorVal::FromString(const std::wstring& text)
{
    m_eValue = systemcolorvalWindow;
    SetRgb(0);
    if (const auto* row = FindRow(kSystemColors, text)) {
        m_eValue = row->value;
        SetRgb(DefaultSystemColor(row->platformIndex));
    }
    return m_eValue;
}

std::wstring CSystemColorVal::ToString() const
{
    return NSCommon::PrintEnum<ESystemColorVal>(m_eValue, systemcolorvalWindow);
}

EColorType CColorTypeData::Read(const std::wstring& text)
{
    m_text = text;
    if (!text.empty() && text[0] == L'#') {
        CHexColor<> hex;
        hex.FromString(text.substr(1));
        SetRgb(hex.GetRgb());
        return colortypeRGB;
    }
    // Names are matched whole and without regard to case ("darkBlue" is
    // dark blue, not blue); a text that names no colour keeps its text.
    const Vml::VmlColor color = Vml::ReadVmlColor(text);
    SetRgb(color.known ? color.rgb : 0);
    return color.known ? color.kind : colortypeNone;
}

void CColorTypeData::InitFor(EColorType value)
{
    uint32_t rgb = 0;
    for (const auto& row : kVmlNamedColors)
        if (row.value == value)
            rgb = row.rgb;
    SetRgb(rgb);
    m_text = L"#" + ValueText::Hex(rgb, 6);
}

} // namespace SimpleTypes
