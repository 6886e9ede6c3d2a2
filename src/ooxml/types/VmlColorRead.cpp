#include "ooxml/types/VmlColorRead.h"

#include "ooxml/types/ValueText.h"

namespace SimpleTypes {
namespace Vml {
namespace {

struct NamedRgb
{
    std::wstring_view name;
    uint32_t rgb;
};

// The CSS system colours VML accepts, with the colours of the usual desktop
// defaults: there is no desktop to ask.
constexpr NamedRgb kSystemColors[] = {
    {L"activeBorder", 0xB4B4B4},   {L"activeCaption", 0x99B4D1},   {L"appWorkspace", 0xABABAB},
    {L"background", 0x000000},     {L"buttonFace", 0xF0F0F0},      {L"buttonHighlight", 0xFFFFFF},
    {L"buttonShadow", 0xA0A0A0},   {L"buttonText", 0x000000},      {L"captionText", 0x000000},
    {L"grayText", 0x6D6D6D},       {L"highlight", 0x3399FF},       {L"highlightText", 0xFFFFFF},
    {L"inactiveBorder", 0xF4F7FC}, {L"inactiveCaption", 0xBFCDDB}, {L"inactiveCaptionText", 0x434E54},
    {L"infoBackground", 0xFFFFE1}, {L"infoText", 0x000000},        {L"menu", 0xF0F0F0},
    {L"menuText", 0x000000},       {L"scrollbar", 0xC8C8C8},       {L"threeDDarkShadow", 0x696969},
    {L"threeDFace", 0xF0F0F0},     {L"threeDHighlight", 0xFFFFFF}, {L"threeDLightShadow", 0xE3E3E3},
    {L"threeDShadow", 0xA0A0A0},   {L"window", 0xFFFFFF},          {L"windowFrame", 0x646464},
    {L"windowText", 0x000000},
};

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i], y = b[i];
        if (x >= L'A' && x <= L'Z')
            x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z')
            y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y)
            return false;
    }
    return true;
}

// "red [10]": the bracket holds a palette index for old readers.
std::wstring_view WithoutPaletteIndex(std::wstring_view text)
{
    const std::size_t open = text.find(L'[');
    if (open != std::wstring_view::npos && !text.empty() && text.back() == L']')
        return ValueText::Trim(text.substr(0, open));
    return text;
}

} // namespace

VmlColor VmlColorName(std::wstring_view text)
{
    const std::wstring_view name = WithoutPaletteIndex(ValueText::Trim(text));
    for (const auto& row : kVmlNamedColors)
        if (EqualNoCase(name, row.text))
            return {row.value, row.rgb, true};
    for (const auto& row : kPresetColors)
        if (EqualNoCase(name, row.text))
            return {colortypeRGB, row.rgb, true};
    for (const auto& row : kSystemColors)
        if (EqualNoCase(name, row.name))
            return {colortypeRGB, row.rgb, true};
    return {};
}

VmlColor VmlColorHex(std::wstring_view digits)
{
    digits = ValueText::Trim(digits);
    if (digits.size() != 3 && digits.size() != 6)
        return {};
    uint32_t rgb = 0;
    for (wchar_t c : digits) {
        const int digit = ValueText::HexDigit(c);
        if (digit < 0)
            return {};
        rgb = rgb << 4 | static_cast<uint32_t>(digit);
        if (digits.size() == 3)
            rgb = rgb << 4 | static_cast<uint32_t>(digit);
    }
    return {colortypeRGB, rgb, true};
}

VmlColor ReadVmlColor(std::wstring_view text)
{
    const std::wstring_view trimmed = ValueText::Trim(text);
    if (!trimmed.empty() && trimmed.front() == L'#')
        return VmlColorHex(trimmed.substr(1));
    return VmlColorName(trimmed);
}

std::vector<std::wstring> SplitVmlColorList(std::wstring_view text)
{
    std::vector<std::wstring> pieces;
    while (true) {
        const std::size_t comma = text.find(L',');
        const std::wstring_view piece = ValueText::Trim(text.substr(0, comma));
        if (!piece.empty())
            pieces.emplace_back(piece);
        if (comma == std::wstring_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return pieces;
}

} // namespace Vml
} // namespace SimpleTypes
