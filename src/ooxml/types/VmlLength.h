#pragma once
// Lengths in VML attribute and style values, and the number form VML
// values print with.
#include <optional>
#include <string>
#include <string_view>

namespace SimpleTypes {
namespace Vml {

// A VML length in points: a number with one of the units pt, in, cm, mm, pc,
// px or emu; a bare number is taken as points. Empty when the text holds no
// number or an unknown unit. Blanks around the text do not count.
std::optional<double> ParseVmlLengthInPoints(std::wstring_view text);

// A double as text with six decimals ("0.500000"), locale-free.
std::wstring FormatDouble(double value);

} // namespace Vml
} // namespace SimpleTypes
