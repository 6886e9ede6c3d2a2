#pragma once
// The encodings of the plain-text converter: one table of 52 rows serves
// reading and writing alike, and the encoding codes that select a row.
#include <optional>
#include <string>
#include <string_view>

namespace TxtXml {

struct CodePageRow
{
    int index;                     // equal to the row's position
    int codePage;                  // Windows code-page number
    std::string_view name;         // handed to the code-page converter
    std::wstring_view displayName; // for people
};

inline constexpr CodePageRow CodePageTable[] = {
    {0, 28596, "ISO-8859-6", L"Arabic (ISO 8859-6)"},
    {1, 720, "DOS-720", L"Arabic (OEM 720)"},
    {2, 1256, "windows-1256", L"Arabic (Windows)"},
    {3, 28594, "ISO-8859-4", L"Baltic (ISO 8859-4)"},
    {4, 28603, "ISO-8859-13", L"Baltic (ISO 8859-13)"},
    {5, 775, "IBM775", L"Baltic (OEM 775)"},
    {6, 1257, "windows-1257", L"Baltic (Windows)"},
    {7, 28604, "ISO-8859-14", L"Celtic (ISO 8859-14)"},
    {8, 28595, "ISO-8859-5", L"Cyrillic (ISO 8859-5)"},
    {9, 20866, "KOI8-R", L"Cyrillic (KOI8-R)"},
    {10, 21866, "KOI8-U", L"Cyrillic (KOI8-U)"},
    {11, 10007, "x-mac-cyrillic", L"Cyrillic (Mac)"},
    {12, 855, "IBM855", L"Cyrillic (OEM 855)"},
    {13, 866, "cp866", L"Cyrillic (OEM 866)"},
    {14, 1251, "windows-1251", L"Cyrillic (Windows)"},
    {15, 852, "IBM852", L"Central European (OEM 852)"},
    {16, 1250, "windows-1250", L"Central European (Windows)"},
    {17, 950, "Big5", L"Chinese (Big5 Traditional)"},
    {18, 936, "GB2312", L"Central (GB2312 Simplified)"},
    {19, 28592, "ISO-8859-2", L"Eastern European (ISO 8859-2)"},
    {20, 28597, "ISO-8859-7", L"Greek (ISO 8859-7)"},
    {21, 737, "IBM737", L"Greek (OEM 737)"},
    {22, 869, "IBM869", L"Greek (OEM 869)"},
    {23, 1253, "windows-1253", L"Greek (Windows)"},
    {24, 28598, "ISO-8859-8", L"Hebrew (ISO 8859-8)"},
    {25, 862, "DOS-862", L"Hebrew (OEM 862)"},
    {26, 1255, "windows-1255", L"Hebrew (Windows)"},
    {27, 932, "Shift_JIS", L"Japanese (Shift-JIS)"},
    {28, 949, "KS_C_5601-1987", L"Korean (Windows)"},
    {29, 51949, "EUC-KR", L"Korean (EUC)"},
    {30, 861, "IBM861", L"North European (Icelandic OEM 861)"},
    {31, 865, "IBM865", L"North European (Nordic OEM 865)"},
    {32, 874, "windows-874", L"Thai (TIS-620)"},
    {33, 28593, "ISO-8859-3", L"Turkish (ISO 8859-3)"},
    {34, 28599, "ISO-8859-9", L"Turkish (ISO 8859-9)"},
    {35, 857, "IBM857", L"Turkish (OEM 857)"},
    {36, 1254, "windows-1254", L"Turkish (Windows)"},
    {37, 28591, "ISO-8859-1", L"Western European (ISO-8859-1)"},
    {38, 28605, "ISO-8859-15", L"Western European (ISO-8859-15)"},
    {39, 850, "IBM850", L"Western European (OEM 850)"},
    {40, 858, "IBM858", L"Western European (OEM 858)"},
    {41, 860, "IBM860", L"Western European (OEM 860 : Portuguese)"},
    {42, 863, "IBM863", L"Western European (OEM 863 : French)"},
    {43, 437, "IBM437", L"Western European (OEM-US)"},
    {44, 1252, "windows-1252", L"Western European (Windows)"},
    {45, 1258, "windows-1258", L"Vietnamese (Windows)"},
    {46, 65001, "UTF-8", L"Unicode (UTF-8)"},
    {47, 65000, "UTF-7", L"Unicode (UTF-7)"},
    {48, 1200, "UTF-16", L"Unicode (UTF-16)"},
    {49, 1201, "UTF-16BE", L"Unicode (UTF-16 Big Endian)"},
    {50, 12000, "UTF-32", L"Unicode (UTF-32)"},
    {51, 12001, "UTF-32BE", L"Unicode (UTF-32 Big Endian)"},
};

inline constexpr int kCodePageTableSize = static_cast<int>(sizeof(CodePageTable) / sizeof(CodePageTable[0]));
static_assert(kCodePageTableSize == 52);

// Rows that other code names.
inline constexpr int kRowUtf8 = 46;
inline constexpr int kRowUtf7 = 47;
inline constexpr int kRowUtf16Le = 48;
inline constexpr int kRowUtf16Be = 49;
inline constexpr int kRowUtf32Le = 50;
inline constexpr int kRowUtf32Be = 51;

// Encoding codes besides the rows: UTF-8, which also stands for "no encoding
// given", and the character set of the user's locale.
inline constexpr int kEncodingDefault = -1;
inline constexpr int kEncodingLocale = 1000;

constexpr bool CodePageRowsWellFormed()
{
    for (int i = 0; i < kCodePageTableSize; ++i) {
        if (CodePageTable[i].index != i)
            return false;
        // A Windows number selects its row, so no number may stand twice or
        // collide with a row index or the codes -1 and 1000.
        const int codePage = CodePageTable[i].codePage;
        if (codePage < kCodePageTableSize || codePage == kEncodingLocale)
            return false;
        for (int j = i + 1; j < kCodePageTableSize; ++j)
            if (CodePageTable[j].codePage == codePage || CodePageTable[j].name == CodePageTable[i].name)
                return false;
    }
    return true;
}
static_assert(CodePageRowsWellFormed());

// What an encoding code asks for.
struct TxtEncoding
{
    int row = kRowUtf8;
    // Write the byte-order mark of the Unicode rows (46, 48 to 51). Off for
    // the locale's character set, which is written as plain bytes.
    bool byteOrderMark = true;
};

// The row of an encoding code: -1 is UTF-8; 0 to 51 the row itself; 1000 the
// row of the locale's character set (UTF-8 when the table has none); the
// Windows number of a row that row (65001 is row 46). Any other code has no
// row: the caller fails rather than guessing.
std::optional<TxtEncoding> ResolveEncodingCode(int code);

// Row of a Windows code-page number; nullopt when no row has it.
std::optional<int> RowOfCodePage(int codePage);

// Row of the character set of the user's locale, worked out once.
int LocaleEncodingRow();

// The encoding code of an options text: the value of the last
// root/TXTOptions/Encoding element (names compared exactly), read like the C
// runtime's atoi (saturating); -1 when the text does not parse or has none.
int ReadTxtOptionsEncoding(const std::wstring& optionsXml);

} // namespace TxtXml
