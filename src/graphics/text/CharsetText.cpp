#include "graphics/text/CharsetText.h"

#include "common/UnicodeConverter.h"

#include <cstring>

namespace NSGraphics {
namespace {

struct CharsetCodePage
{
    int charset;
    int codePage;
    bool singleByte;
};

constexpr CharsetCodePage kCharsetCodePages[] = {
    {kCharsetAnsi, 1252, true},    {kCharsetShiftJis, 932, false}, {kCharsetHangul, 949, false},
    {kCharsetJohab, 949, false},   {kCharsetGb2312, 936, false},   {kCharsetBig5, 950, false},
    {kCharsetGreek, 1253, true},   {kCharsetTurkish, 1254, true},  {kCharsetVietnamese, 1258, true},
    {kCharsetHebrew, 1255, true},  {kCharsetArabic, 1256, true},   {kCharsetBaltic, 1257, true},
    {kCharsetRussian, 1251, true}, {kCharsetThai, 874, true},      {kCharsetEastEurope, 1250, true},
    {kCharsetOem, 866, true},
};

const CharsetCodePage* FindCharset(int charset)
{
    for (const auto& row : kCharsetCodePages)
        if (row.charset == charset)
            return &row;
    return nullptr;
}

constexpr wchar_t kReplacement = 0xFFFD;

} // namespace

int CodePageOfCharset(int charset)
{
    const CharsetCodePage* row = FindCharset(charset);
    return row ? row->codePage : 0;
}

std::wstring CharsetTextToWide(const unsigned char* bytes, std::size_t length, int charset)
{
    std::wstring text;
    if (!bytes || length == 0)
        return text;
    // Only a real NUL ends the text; an undefined byte does not.
    if (const void* nul = std::memchr(bytes, 0, length))
        length = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - bytes);

    const CharsetCodePage* row = FindCharset(charset);
    if (!row) {
        text.reserve(length);
        const wchar_t base = charset == kCharsetSymbol ? 0xF000 : 0;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(static_cast<wchar_t>(base + bytes[i]));
        return text;
    }

    NSUnicodeConverter::CUnicodeConverter converter;
    text = converter.toUnicode(std::string_view(reinterpret_cast<const char*>(bytes), length), row->codePage);
    if (!converter.IsOk())
        return std::wstring(length, kReplacement);

    if (row->singleByte && text.size() == length) {
        // The Windows tables keep the controls and DEL in place; ICU's OEM
        // tables rotate 0x1A, 0x1C and 0x7F.
        for (std::size_t i = 0; i < length; ++i)
            if (bytes[i] < 0x20 || bytes[i] == 0x7F)
                text[i] = static_cast<wchar_t>(bytes[i]);
    }
    if (charset == kCharsetJohab) {
        // The Johab table is the Hangul one without the later euro (A2E6) and
        // registered sign (A2E7), the only places those two come from.
        for (wchar_t& unit : text)
            if (unit == 0x20AC || unit == 0x00AE)
                unit = kReplacement;
    }
    return text;
}

std::vector<uint32_t> Utf16ToCodePoints(std::wstring_view text)
{
    std::vector<uint32_t> codePoints;
    codePoints.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = static_cast<uint32_t>(text[i]) & 0xFFFF;
        if (unit < 0xD800 || unit > 0xDFFF) {
            codePoints.push_back(unit);
        } else if (unit <= 0xDBFF && i + 1 < text.size()) {
            const uint32_t low = static_cast<uint32_t>(text[i + 1]) & 0xFFFF;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoints.push_back((((unit & 0x3FF) << 10) | (low & 0x3FF)) + 0x10000);
                ++i;
            }
        }
    }
    return codePoints;
}

std::wstring CodePointsToUtf16(const uint32_t* codePoints, std::size_t count)
{
    std::wstring text;
    if (!codePoints)
        return text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t value = codePoints[i];
        if (value > 0x10FFFF) {
            text.push_back(kReplacement);
        } else if (value > 0xFFFF) {
            text.push_back(static_cast<wchar_t>(0xD800 | ((value - 0x10000) >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 | (value & 0x3FF)));
        } else {
            text.push_back(static_cast<wchar_t>(value));
        }
    }
    return text;
}

std::wstring NarrowToWide(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
}

} // namespace NSGraphics
