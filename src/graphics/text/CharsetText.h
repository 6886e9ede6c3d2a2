#pragma once
// Text of metafiles and legacy fonts: 8-bit text in the Windows character set
// of the selected font, turned into UTF-16, and UTF-16 to and from arrays of
// code points for callers that want one value per character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSGraphics {

// Windows charset numbers of a font's character set.
enum WindowsCharset : int {
    kCharsetAnsi = 0,
    kCharsetDefault = 1,
    kCharsetSymbol = 2,
    kCharsetShiftJis = 128,
    kCharsetHangul = 129,
    kCharsetJohab = 130,
    kCharsetGb2312 = 134,
    kCharsetBig5 = 136,
    kCharsetGreek = 161,
    kCharsetTurkish = 162,
    kCharsetVietnamese = 163,
    kCharsetHebrew = 177,
    kCharsetArabic = 178,
    kCharsetBaltic = 186,
    kCharsetRussian = 204,
    kCharsetThai = 222,
    kCharsetEastEurope = 238,
    kCharsetOem = 255,
};

// Windows code page that decodes a charset; 0 for the symbol charset and for
// charsets read byte for byte (Latin-1).
int CodePageOfCharset(int charset);

// Decodes the bytes in the font's charset: the symbol charset puts each byte
// at U+F000 + byte, unknown charsets (1 among them) read each byte as
// Latin-1, the others go through the Windows code page. The text ends at the
// first 0 byte; a byte or byte pair the code page leaves undefined becomes
// U+FFFD, so one bad byte loses nothing after it.
std::wstring CharsetTextToWide(const unsigned char* bytes, std::size_t length, int charset);

// Code points of UTF-16 text: a surrogate pair gives one code point, an
// unpaired surrogate is dropped.
std::vector<uint32_t> Utf16ToCodePoints(std::wstring_view text);

// UTF-16 of code points: values above U+FFFF become surrogate pairs, values
// beyond U+10FFFF become U+FFFD.
std::wstring CodePointsToUtf16(const uint32_t* codePoints, std::size_t count);

// One code unit per byte, of the same value.
std::wstring NarrowToWide(std::string_view bytes);

} // namespace NSGraphics
