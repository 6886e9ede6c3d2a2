#pragma once
// Code page 437, the code page of zip entry names that do not carry the UTF-8
// flag (general-purpose bit 11). Every byte maps to one BMP character, so the
// decoded text is one UTF-16 unit per byte.
#include <string>
#include <string_view>

namespace NSCommon {

std::wstring DecodeCp437(std::string_view bytes);

// Characters that code page 437 cannot hold become `replacement`.
std::string EncodeCp437(std::wstring_view text, char replacement = '?');

// True when every unit is 7-bit ASCII, which reads the same in code page 437
// and UTF-8.
bool IsAsciiText(std::wstring_view text);

} // namespace NSCommon
