#include "ooxml/word/NumberFileText.h"

#include "common/Directory.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace XmlUtils {

std::wstring DoubleToString(double value)
{
    if (!std::isfinite(value))
        return L"0";
    // Shortest exact form of 17 significant digits: d.dddddddddddddddde±XX.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
    if (result.ec != std::errc())
        return L"0";
    const std::string text(buffer, result.ptr);
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t exponentAt = text.find('e');
    if (exponentAt == std::string::npos)
        return L"0";
    std::string digits = text.substr(start, 1) + text.substr(start + 2, exponentAt - start - 2);
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);

    std::string out = negative ? "-" : "";
    auto fraction = [](std::string part) {
        while (!part.empty() && part.back() == '0')
            part.pop_back();
        return part;
    };
    if (exponent >= -1 && exponent <= 16) {
        if (exponent >= 0) {
            out += digits.substr(0, exponent + 1);
            out += "." + fraction(digits.substr(exponent + 1));
        } else {
            out += "0." + fraction(digits);
        }
        if (out.back() == '.')
            out.pop_back();
    } else {
        out += digits.substr(0, 1) + "." + fraction(digits.substr(1));
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "e-" : "e+";
        out += static_cast<char>('0' + magnitude / 100 % 10);
        out += static_cast<char>('0' + magnitude / 10 % 10);
        out += static_cast<char>('0' + magnitude % 10);
    }
    return std::wstring(out.begin(), out.end());
}

} // namespace XmlUtils

namespace OOX {

bool FileExists(const wchar_t* path)
{
    if (path == nullptr || *path == L'\0')
        return false;
    const std::wstring text(path);
    if (text.back() == L'/' || text.back() == L'\\')
        return false;
    return NSCommon::PathExists(text);
}

} // namespace OOX
