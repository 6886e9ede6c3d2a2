#pragma once
// Small text helpers shared by the value classes: hexadecimal digits, blank
// trimming and character removal. All of them work on UTF-16 code units and
// never look past the end of their argument.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace SimpleTypes {
namespace ValueText {

inline bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// -1 for a character that is not a hexadecimal digit.
inline int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Reads exactly text.size() hexadecimal digits, most significant first.
// False (and 0) when a character is not a digit or the text is longer than
// the 16 digits a uint64_t holds.
inline bool ReadHex(std::wstring_view text, uint64_t& value)
{
    value = 0;
    if (text.size() > 16)
        return false;
    for (wchar_t c : text) {
        int d = HexDigit(c);
        if (d < 0) {
            value = 0;
            return false;
        }
        value = (value << 4) | static_cast<uint64_t>(d);
    }
    return true;
}

// Upper-case hexadecimal with leading zeros, at least `digits` digits.
inline std::wstring Hex(uint64_t value, int digits)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring out;
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(out.size()) < digits)
        out.insert(out.begin(), L'0');
    return out;
}

inline bool IsBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

inline std::wstring_view Trim(std::wstring_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

inline std::wstring Without(std::wstring_view text, wchar_t unwanted)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text)
        if (c != unwanted)
            out.push_back(c);
    return out;
}

// The first `count` code units, moved back by one when the cut would leave
// the high half of a surrogate pair alone at the end.
inline std::wstring Prefix(std::wstring_view text, std::size_t count)
{
    if (text.size() <= count)
        return std::wstring(text);
    std::size_t n = count;
    if (n > 0) {
        wchar_t last = text[n - 1];
        wchar_t next = text[n];
        if (last >= 0xD800 && last <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
            --n;
    }
    return std::wstring(text.substr(0, n));
}

} // namespace ValueText
} // namespace SimpleTypes
