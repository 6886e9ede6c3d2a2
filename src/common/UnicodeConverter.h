#pragma once
// Code-page conversion between 8-bit text and wide (UTF-16) text, over ICU.
//
// Code pages are named as the Windows converter names them ("windows-1251",
// "Shift_JIS", "KS_C_5601-1987", "UTF-16", ...) or by Windows number. A name
// that is also a Windows code page resolves to that page's Windows variant,
// so "Shift_JIS" decodes 0x8740 (NEC extension) and "GB2312" the euro sign,
// as files written on Windows expect. "UTF-16" and "UTF-32" are
// little-endian without a byte-order mark, as on Windows. Names that are no
// Windows code page are handed to ICU's alias table as they are.
//
// Decoding never fails on data: each byte sequence the page does not define
// becomes U+FFFD. Encoding never fails on data either: a character the page
// cannot hold becomes "?", a surrogate without its partner counts as U+FFFD.
// Only an unknown name (or a fault inside ICU) fails, with empty output.
#include <cstddef>
#include <string>
#include <string_view>

namespace NSUnicodeConverter {

enum class ConverterStatus {
    Ok,
    UnknownCodePage, // neither a known Windows page nor a name ICU knows
    Failed,          // ICU could not open or run the converter
};

constexpr int kCodePageUtf8 = 65001;
constexpr int kCodePageUtf7 = 65000;
constexpr int kCodePageUtf16Le = 1200;
constexpr int kCodePageUtf16Be = 1201;
constexpr int kCodePageUtf32Le = 12000;
constexpr int kCodePageUtf32Be = 12001;

// Windows code page of a name: the usual names of the pages this layer knows
// (case, "-", "_" and blanks do not matter), "windows-N", "cpN" and "msN" for a
// known page N, "ibmN" and "dosN" for a known OEM page N. 0 for anything else.
int CodePageOfName(std::string_view name);

// The ICU converter used for a Windows code page; empty for a page this layer
// does not know (the Unicode pages are converted without ICU, except UTF-7).
std::string_view IcuNameOfCodePage(int codePage);

// Windows code page of a character-set name as the C library reports it
// (nl_langinfo(CODESET): "UTF-8", "ISO-8859-1", "CP1251", "KOI8-R", ...),
// through the names above and then ICU's aliases. 0 when none fits.
int CodePageOfCharsetName(std::string_view charset);

// Windows code page of the character set of the user's locale (LC_ALL,
// LC_CTYPE or LANG from the environment); UTF-8 (65001) when the locale is not
// installed or its character set has no Windows page. Worked out once per
// process; the process's own locale is not changed.
int GetLocaleCodePage();

class CUnicodeConverter
{
public:
    CUnicodeConverter() = default;

    // Bytes of the named code page to UTF-16 units.
    std::wstring toUnicode(const char* bytes, std::size_t count, const char* codePageName);
    std::wstring toUnicode(std::string_view bytes, std::string_view codePageName);
    std::wstring toUnicode(std::string_view bytes, int codePage);

    // UTF-16 units to bytes of the named code page (no byte-order mark).
    std::string fromUnicode(const wchar_t* text, std::size_t count, const char* codePageName);
    std::string fromUnicode(std::wstring_view text, std::string_view codePageName);
    std::string fromUnicode(std::wstring_view text, int codePage);

    // Outcome of the last conversion.
    ConverterStatus GetStatus() const { return m_status; }
    bool IsOk() const { return m_status == ConverterStatus::Ok; }

private:
    ConverterStatus m_status = ConverterStatus::Ok;
};

} // namespace NSUnicodeConverter
