#pragma once
// VML colours given by name or by digits, and lists of colours.
#include "ooxml/types/ColorTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SimpleTypes {
namespace Vml {

// What a VML colour text stands for. kind is one of the sixteen named kinds
// for those names, colortypeRGB for any other colour that could be resolved,
// colortypeNone (and known false) for a text that names no colour: the
// owner keeps the text as it was.
struct VmlColor
{
    EColorType kind = colortypeNone;
    uint32_t rgb = 0; // 0xRRGGBB
    bool known = false;
};

// A colour name, matched as a whole name without regard to case: the sixteen
// VML names, every other named colour ("darkBlue" is dark blue, not blue),
// and the system colours ("buttonFace"). A trailing palette index ("red [10]")
// and surrounding blanks are ignored.
VmlColor VmlColorName(std::wstring_view text);
// Hexadecimal digits after the "#": RRGGBB, or RGB with each digit doubled.
VmlColor VmlColorHex(std::wstring_view digits);
// Either form: "#" and digits, or a name.
VmlColor ReadVmlColor(std::wstring_view text);

// The pieces of a comma-separated colour list ("#FF0000, #00FF00,red"), each
// without the blanks around it; empty pieces are dropped.
std::vector<std::wstring> SplitVmlColorList(std::wstring_view text);

} // namespace Vml
} // namespace SimpleTypes
