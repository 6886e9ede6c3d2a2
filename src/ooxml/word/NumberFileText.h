#pragma once
// Two small services of the word-processing model shared across the system:
// the decimal text of a floating-point value as the element writers print it
// (17 significant digits, trailing zeros dropped, exponent in three digits),
// and the existence test of a file or folder.
#include <string>

namespace XmlUtils {

// 1 -> "1", 0.1 -> "0.10000000000000001", 1E17 -> "1.e+017",
// 0.05 -> "5.0000000000000003e-002". The decimal point is always ".", whatever
// the locale. Infinities and NaN, which no XML attribute of the model can
// hold, give "0".
std::wstring DoubleToString(double value);

} // namespace XmlUtils

namespace OOX {

// True when a file or a folder is at exactly this path. The path is taken
// literally: "*" and "?" are characters of a name, not patterns. An empty
// path and a path ending in a separator give false.
bool FileExists(const wchar_t* path);

} // namespace OOX
