#pragma once
// SpreadsheetML attributes that hold a number from a short list: the
// character set and family of a font, the theme colour slot of a colour, and
// the paper size. They read a decimal number the way the C runtime does
// (leading blanks and a sign allowed, reading stops at the first other
// character, no digits give 0) and write it back in decimal.
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SimpleType.h"
#include "ooxml/types/WordEnums.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {
namespace Spreadsheet {

// The values are the font family numbers of the font tables.
enum EFontFamily : int32_t {
    fontfamilyNotApplicable = 0,
    fontfamilyRoman = 1,
    fontfamilySwiss = 2,
    fontfamilyModern = 3,
    fontfamilyScript = 4,
    fontfamilyDecorative = 5
};

// Positions in the theme's colour scheme, in the scheme's element order
// (dk1, lt1, dk2, lt2, the six accents, hlink, folHlink).
enum EThemeColor : int32_t {
    themeindexDark1 = 0,
    themeindexLight1 = 1,
    themeindexDark2 = 2,
    themeindexLight2 = 3,
    themeindexAccent1 = 4,
    themeindexAccent2 = 5,
    themeindexAccent3 = 6,
    themeindexAccent4 = 7,
    themeindexAccent5 = 8,
    themeindexAccent6 = 9,
    themeindexHyperlink = 10,
    themeindexFollowedHyperlink = 11
};

// Readers of a listed number; any other number gives `otherwise`.
// Character sets: the numbers of SimpleTypes::EFontCharset.
EFontCharset ReadFontCharsetNumber(const std::wstring& text, EFontCharset otherwise);
// Font families 0 to 5.
EFontFamily ReadFontFamilyNumber(const std::wstring& text, EFontFamily otherwise);
// Theme slots 0 to 11; text without digits is no slot either.
EThemeColor ReadThemeColorNumber(const std::wstring& text, EThemeColor otherwise);

// A number from a list, written in decimal; any other number reads as
// DefValue.
template <class E, E DefValue, E (*Read)(const std::wstring&, E)>
class CListedNumber : public CSimpleType<E, DefValue>
{
public:
    CListedNumber() = default;
    explicit CListedNumber(E value) { this->m_eValue = value; }
    explicit CListedNumber(const std::wstring& text) { FromString(text); }

    E FromString(const std::wstring& text) override
    {
        this->m_eValue = Read(text, DefValue);
        return this->m_eValue;
    }
    std::wstring ToString() const override { return NSCommon::IntToWide(this->m_eValue); }
};

// The character set in decimal ("204"); "3" reads as 0.
template <EFontCharset DefValue = fontcharsetANSI>
class CFontCharset : public CListedNumber<EFontCharset, DefValue, ReadFontCharsetNumber>
{
public:
    using CListedNumber<EFontCharset, DefValue, ReadFontCharsetNumber>::CListedNumber;

    // Two upper-case hexadecimal digits ("CC" for 204) as the font tables of
    // other formats write them; empty text for an unlisted code.
    std::wstring ToHexString() const
    {
        return std::wstring(NSCommon::PrintEnum<EFontCharset>(this->m_eValue));
    }
};

template <EFontFamily DefValue = fontfamilyNotApplicable>
using CFontFamily = CListedNumber<EFontFamily, DefValue, ReadFontFamilyNumber>;

// "12" and "x" read as DefValue.
template <EThemeColor DefValue = themeindexLight1>
using CThemeColor = CListedNumber<EThemeColor, DefValue, ReadThemeColorNumber>;

// Paper-size codes are open-ended: every number is kept as read.
template <int32_t DefValue = 9> using CPageSize = CDecimalNumber<DefValue>;

} // namespace Spreadsheet
} // namespace SimpleTypes
