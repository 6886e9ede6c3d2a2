#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace NSCommon {
namespace {

bool isBlank(uint32_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(uint32_t c)
{
    return c >= '0' && c <= '9';
}

template <class Char>
int64_t parseIntegerImpl(std::basic_string_view<Char> text, int64_t lo, int64_t hi, NumberScan* scan)
{
    NumberScan local;
    std::size_t i = 0;
    while (i < text.size() && isBlank(static_cast<uint32_t>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative magnitude so INT64_MIN fits.
    int64_t acc = 0;
    bool overflow = false;
    const int64_t minAll = std::numeric_limits<int64_t>::min();
    while (i < text.size() && isDigit(static_cast<uint32_t>(text[i]))) {
        local.hasDigits = true;
        int digit = static_cast<int>(text[i] - '0');
        if (!overflow) {
            if (acc < (minAll + digit) / 10)
                overflow = true;
            else
                acc = acc * 10 - digit;
        }
        ++i;
    }
    local.consumed = local.hasDigits ? i : 0;
    int64_t value;
    if (!local.hasDigits)
        value = 0;
    else if (overflow)
        value = negative ? minAll : std::numeric_limits<int64_t>::max();
    else if (negative)
        value = acc;
    else
        value = acc == minAll ? std::numeric_limits<int64_t>::max() : -acc;
    if (overflow || (!negative && acc == minAll))
        local.outOfRange = true;
    if (value < lo) {
        value = lo;
        local.outOfRange = true;
    }
    if (value > hi) {
        value = hi;
        local.outOfRange = true;
    }
    if (scan)
        *scan = local;
    return value;
}

template <class Char> double parseDoubleImpl(std::basic_string_view<Char> text, NumberScan* scan)
{
    NumberScan local;
    std::size_t i = 0;
    while (i < text.size() && isBlank(static_cast<uint32_t>(text[i])))
        ++i;
    std::string ascii;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            ascii.push_back('-');
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(static_cast<uint32_t>(text[i]))) {
        ascii.push_back(static_cast<char>(text[i]));
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::string frac;
        while (j < text.size() && isDigit(static_cast<uint32_t>(text[j]))) {
            frac.push_back(static_cast<char>(text[j]));
            ++j;
        }
        if (digits > 0 || !frac.empty()) {
            ascii.push_back('.');
            ascii += frac;
            digits += frac.size();
            i = j;
        }
    }
    if (digits == 0) {
        if (scan)
            *scan = local;
        return 0.0;
    }
    local.hasDigits = true;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exp.push_back(static_cast<char>(text[j]));
            ++j;
        }
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(static_cast<uint32_t>(text[j]))) {
            // Keep the exponent short; anything this long saturates anyway.
            if (expDigits < 6)
                exp.push_back(static_cast<char>(text[j]));
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            ascii += exp;
            i = j;
        }
    }
    local.consumed = i;
    double value = 0.0;
    auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        local.outOfRange = true;
        // Tell overflow from underflow by the exponent's sign.
        auto e = ascii.find('e');
        bool tiny = e != std::string::npos && e + 1 < ascii.size() && ascii[e + 1] == '-';
        bool neg = !ascii.empty() && ascii[0] == '-';
        value = tiny ? 0.0 : (neg ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max());
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    if (!std::isfinite(value))
        value = 0.0;
    if (scan)
        *scan = local;
    return value;
}

} // namespace

int64_t ParseInteger(std::wstring_view text, int64_t lo, int64_t hi, NumberScan* scan)
{
    return parseIntegerImpl(text, lo, hi, scan);
}
int64_t ParseInteger(std::string_view text, int64_t lo, int64_t hi, NumberScan* scan)
{
    return parseIntegerImpl(text, lo, hi, scan);
}

int32_t ParseInt32(std::wstring_view text, NumberScan* scan)
{
    return static_cast<int32_t>(
        ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), scan));
}

int64_t ParseInt64(std::wstring_view text, NumberScan* scan)
{
    return ParseInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), scan);
}

double ParseDouble(std::wstring_view text, NumberScan* scan)
{
    return parseDoubleImpl(text, scan);
}
double ParseDouble(std::string_view text, NumberScan* scan)
{
    return parseDoubleImpl(text, scan);
}

int32_t ClampToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t ClampToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    if (v >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int32_t RoundToInt32(double v)
{
    return ClampToInt32(std::isnan(v) ? 0.0 : std::round(v));
}
int64_t RoundToInt64(double v)
{
    return ClampToInt64(std::isnan(v) ? 0.0 : std::round(v));
}

std::string IntToString(int64_t value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, res.ptr);
}

std::wstring IntToWide(int64_t value)
{
    std::string s = IntToString(value);
    return std::wstring(s.begin(), s.end());
}

std::string DoubleToStringFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 17)
        decimals = 17;
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, decimals);
    std::string s(buf, res.ptr);
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        // Like printf's "%f", a tiny negative value keeps its sign ("-0.000000");
        // only a true (negative) zero drops it, so no attribute reads "-0".
        if (value == 0.0)
            s.erase(0, 1);
    }
    return s;
}

std::wstring DoubleToWideFixed(double value, int decimals)
{
    std::string s = DoubleToStringFixed(value, decimals);
    return std::wstring(s.begin(), s.end());
}

std::wstring DoubleToWideShortest(double value)
{
    if (!std::isfinite(value))
        return L"0";
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof(buf), value);
    std::string s(buf, res.ptr);
    return std::wstring(s.begin(), s.end());
}

} // namespace NSCommon
