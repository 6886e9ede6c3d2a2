#pragma once
// Locale-free, saturating number reading and printing. Every reader of
// numbers from untrusted text goes through these: no undefined behaviour on
// "99999999999", "1e999", "-" or NaN, whatever LC_ALL says.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NSCommon {

struct NumberScan
{
    bool hasDigits = false;   // at least one digit was read
    bool outOfRange = false;  // the value was saturated
    std::size_t consumed = 0; // characters used, leading blanks included
};

// Like the C runtime's decimal conversion: leading white space, one optional
// sign, digits up to the first other character. No digits gives 0. Values
// outside [minValue, maxValue] saturate.
int64_t ParseInteger(std::wstring_view text, int64_t minValue, int64_t maxValue, NumberScan* scan = nullptr);
int64_t ParseInteger(std::string_view text, int64_t minValue, int64_t maxValue, NumberScan* scan = nullptr);

int32_t ParseInt32(std::wstring_view text, NumberScan* scan = nullptr);
int64_t ParseInt64(std::wstring_view text, NumberScan* scan = nullptr);

// Leading white space, optional sign, digits with an optional "." fraction and
// optional exponent; "inf" and "nan" are not numbers. Overflow saturates to
// +/-DBL_MAX, underflow gives 0. No digits gives 0.
double ParseDouble(std::wstring_view text, NumberScan* scan = nullptr);
double ParseDouble(std::string_view text, NumberScan* scan = nullptr);

// Double to integer with the value clamped first (NaN gives 0), truncating
// toward zero like a C cast.
int32_t ClampToInt32(double value);
int64_t ClampToInt64(double value);
// The same, rounding half away from zero.
int32_t RoundToInt32(double value);
int64_t RoundToInt64(double value);

std::wstring IntToWide(int64_t value);
std::string IntToString(int64_t value);
// printf "%f": six decimals, C locale. NaN and infinities print as "0.000000".
std::wstring DoubleToWideFixed(double value, int decimals = 6);
std::string DoubleToStringFixed(double value, int decimals = 6);
// Shortest text that reads back to the same double ("%g"-like, no exponent
// below 1e21). NaN and infinities print as "0".
std::wstring DoubleToWideShortest(double value);

} // namespace NSCommon
