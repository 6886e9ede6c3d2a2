#pragma once
// Keyword and number attributes of DrawingML text: run underline, strike and
// capitals, bullet numbering schemes, tab alignment, font sizes in
// hundredths of a point, and the percentages of text spacing and autofit as
// whole thousandths of a percent.
// Enumerated values are numbered from 0 in the order of their literal tables;
// new literals are only ever appended.
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>

namespace SimpleTypes {

enum ETextUnderlineType : int32_t {
    textunderlinetypeDash = 0,
    textunderlinetypeDashHeavy,
    textunderlinetypeDashLong,
    textunderlinetypeDashLongHeavy,
    textunderlinetypeDbl,
    textunderlinetypeDotDash,
    textunderlinetypeDotDashHeavy,
    textunderlinetypeDotDotDash,
    textunderlinetypeDotDotDashHeavy,
    textunderlinetypeDotted,
    textunderlinetypeDottedHeavy,
    textunderlinetypeHeavy,
    textunderlinetypeNone,
    textunderlinetypeSng,
    textunderlinetypeWavy,
    textunderlinetypeWavyDbl,
    textunderlinetypeWavyHeavy,
    textunderlinetypeWords
};

enum ETextStrikeType : int32_t {
    textstriketypeDblStrike = 0,
    textstriketypeNoStrike,
    textstriketypeSngStrike
};

enum ETextCapsType : int32_t { textcapstypeAll = 0, textcapstypeNone, textcapstypeSmall };

enum ETextTabAlignType : int32_t {
    texttabaligntypeCtr = 0,
    texttabaligntypeDec,
    texttabaligntypeL,
    texttabaligntypeR
};

enum ETextAutonumberScheme : int32_t {
    textautonumberschemeAlphaLcParenBoth = 0,
    textautonumberschemeAlphaLcParenR,
    textautonumberschemeAlphaLcPeriod,
    textautonumberschemeAlphaUcParenBoth,
    textautonumberschemeAlphaUcParenR,
    textautonumberschemeAlphaUcPeriod,
    textautonumberschemeArabic1Minus,
    textautonumberschemeArabic2Minus,
    textautonumberschemeArabicDbPeriod,
    textautonumberschemeArabicDbPlain,
    textautonumberschemeArabicParenBoth,
    textautonumberschemeArabicParenR,
    textautonumberschemeArabicPeriod,
    textautonumberschemeArabicPlain,
    textautonumberschemeCircleNumDbPlain,
    textautonumberschemeCircleNumWdBlackPlain,
    textautonumberschemeCircleNumWdWhitePlain,
    textautonumberschemeEa1ChsPeriod,
    textautonumberschemeEa1ChsPlain,
    textautonumberschemeEa1ChtPeriod,
    textautonumberschemeEa1ChtPlain,
    textautonumberschemeEa1JpnChsDbPeriod,
    textautonumberschemeEa1JpnKorPeriod,
    textautonumberschemeEa1JpnKorPlain,
    textautonumberschemeHebrew2Minus,
    textautonumberschemeHindiAlpha1Period,
    textautonumberschemeHindiAlphaPeriod,
    textautonumberschemeHindiNumParenR,
    textautonumberschemeHindiNumPeriod,
    textautonumberschemeRomanLcParenBoth,
    textautonumberschemeRomanLcParenR,
    textautonumberschemeRomanLcPeriod,
    textautonumberschemeRomanUcParenBoth,
    textautonumberschemeRomanUcParenR,
    textautonumberschemeRomanUcPeriod,
    textautonumberschemeThaiAlphaParenBoth,
    textautonumberschemeThaiAlphaParenR,
    textautonumberschemeThaiAlphaPeriod,
    textautonumberschemeThaiNumParenBoth,
    textautonumberschemeThaiNumParenR,
    textautonumberschemeThaiNumPeriod
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::ETextUnderlineType>
{
    static constexpr EnumRow<SimpleTypes::ETextUnderlineType> rows[] = {
        {SimpleTypes::textunderlinetypeDash, L"dash"},
        {SimpleTypes::textunderlinetypeDashHeavy, L"dashHeavy"},
        {SimpleTypes::textunderlinetypeDashLong, L"dashLong"},
        {SimpleTypes::textunderlinetypeDashLongHeavy, L"dashLongHeavy"},
        {SimpleTypes::textunderlinetypeDbl, L"dbl"},
        {SimpleTypes::textunderlinetypeDotDash, L"dotDash"},
        {SimpleTypes::textunderlinetypeDotDashHeavy, L"dotDashHeavy"},
        {SimpleTypes::textunderlinetypeDotDotDash, L"dotDotDash"},
        {SimpleTypes::textunderlinetypeDotDotDashHeavy, L"dotDotDashHeavy"},
        {SimpleTypes::textunderlinetypeDotted, L"dotted"},
        {SimpleTypes::textunderlinetypeDottedHeavy, L"dottedHeavy"},
        {SimpleTypes::textunderlinetypeHeavy, L"heavy"},
        {SimpleTypes::textunderlinetypeNone, L"none"},
        {SimpleTypes::textunderlinetypeSng, L"sng"},
        {SimpleTypes::textunderlinetypeWavy, L"wavy"},
        {SimpleTypes::textunderlinetypeWavyDbl, L"wavyDbl"},
        {SimpleTypes::textunderlinetypeWavyHeavy, L"wavyHeavy"},
        {SimpleTypes::textunderlinetypeWords, L"words"}};
};

template <> struct EnumTable<SimpleTypes::ETextStrikeType>
{
    static constexpr EnumRow<SimpleTypes::ETextStrikeType> rows[] = {
        {SimpleTypes::textstriketypeDblStrike, L"dblStrike"},
        {SimpleTypes::textstriketypeNoStrike, L"noStrike"},
        {SimpleTypes::textstriketypeSngStrike, L"sngStrike"}};
};

template <> struct EnumTable<SimpleTypes::ETextCapsType>
{
    static constexpr EnumRow<SimpleTypes::ETextCapsType> rows[] = {
        {SimpleTypes::textcapstypeAll, L"all"},
        {SimpleTypes::textcapstypeNone, L"none"},
        {SimpleTypes::textcapstypeSmall, L"small"}};
};

template <> struct EnumTable<SimpleTypes::ETextTabAlignType>
{
    static constexpr EnumRow<SimpleTypes::ETextTabAlignType> rows[] = {
        {SimpleTypes::texttabaligntypeCtr, L"ctr"},
        {SimpleTypes::texttabaligntypeDec, L"dec"},
        {SimpleTypes::texttabaligntypeL, L"l"},
        {SimpleTypes::texttabaligntypeR, L"r"}};
};

template <> struct EnumTable<SimpleTypes::ETextAutonumberScheme>
{
    static constexpr EnumRow<SimpleTypes::ETextAutonumberScheme> rows[] = {
        {SimpleTypes::textautonumberschemeAlphaLcParenBoth, L"alphaLcParenBoth"},
        {SimpleTypes::textautonumberschemeAlphaLcParenR, L"alphaLcParenR"},
        {SimpleTypes::textautonumberschemeAlphaLcPeriod, L"alphaLcPeriod"},
        {SimpleTypes::textautonumberschemeAlphaUcParenBoth, L"alphaUcParenBoth"},
        {SimpleTypes::textautonumberschemeAlphaUcParenR, L"alphaUcParenR"},
        {SimpleTypes::textautonumberschemeAlphaUcPeriod, L"alphaUcPeriod"},
        {SimpleTypes::textautonumberschemeArabic1Minus, L"arabic1Minus"},
        {SimpleTypes::textautonumberschemeArabic2Minus, L"arabic2Minus"},
        {SimpleTypes::textautonumberschemeArabicDbPeriod, L"arabicDbPeriod"},
        {SimpleTypes::textautonumberschemeArabicDbPlain, L"arabicDbPlain"},
        {SimpleTypes::textautonumberschemeArabicParenBoth, L"arabicParenBoth"},
        {SimpleTypes::textautonumberschemeArabicParenR, L"arabicParenR"},
        {SimpleTypes::textautonumberschemeArabicPeriod, L"arabicPeriod"},
        {SimpleTypes::textautonumberschemeArabicPlain, L"arabicPlain"},
        {SimpleTypes::textautonumberschemeCircleNumDbPlain, L"circleNumDbPlain"},
        {SimpleTypes::textautonumberschemeCircleNumWdBlackPlain, L"circleNumWdBlackPlain"},
        {SimpleTypes::textautonumberschemeCircleNumWdWhitePlain, L"circleNumWdWhitePlain"},
        {SimpleTypes::textautonumberschemeEa1ChsPeriod, L"ea1ChsPeriod"},
        {SimpleTypes::textautonumberschemeEa1ChsPlain, L"ea1ChsPlain"},
        {SimpleTypes::textautonumberschemeEa1ChtPeriod, L"ea1ChtPeriod"},
        {SimpleTypes::textautonumberschemeEa1ChtPlain, L"ea1ChtPlain"},
        {SimpleTypes::textautonumberschemeEa1JpnChsDbPeriod, L"ea1JpnChsDbPeriod"},
        {SimpleTypes::textautonumberschemeEa1JpnKorPeriod, L"ea1JpnKorPeriod"},
        {SimpleTypes::textautonumberschemeEa1JpnKorPlain, L"ea1JpnKorPlain"},
        {SimpleTypes::textautonumberschemeHebrew2Minus, L"hebrew2Minus"},
        {SimpleTypes::textautonumberschemeHindiAlpha1Period, L"hindiAlpha1Period"},
        {SimpleTypes::textautonumberschemeHindiAlphaPeriod, L"hindiAlphaPeriod"},
        {SimpleTypes::textautonumberschemeHindiNumParenR, L"hindiNumParenR"},
        {SimpleTypes::textautonumberschemeHindiNumPeriod, L"hindiNumPeriod"},
        {SimpleTypes::textautonumberschemeRomanLcParenBoth, L"romanLcParenBoth"},
        {SimpleTypes::textautonumberschemeRomanLcParenR, L"romanLcParenR"},
        {SimpleTypes::textautonumberschemeRomanLcPeriod, L"romanLcPeriod"},
        {SimpleTypes::textautonumberschemeRomanUcParenBoth, L"romanUcParenBoth"},
        {SimpleTypes::textautonumberschemeRomanUcParenR, L"romanUcParenR"},
        {SimpleTypes::textautonumberschemeRomanUcPeriod, L"romanUcPeriod"},
        {SimpleTypes::textautonumberschemeThaiAlphaParenBoth, L"thaiAlphaParenBoth"},
        {SimpleTypes::textautonumberschemeThaiAlphaParenR, L"thaiAlphaParenR"},
        {SimpleTypes::textautonumberschemeThaiAlphaPeriod, L"thaiAlphaPeriod"},
        {SimpleTypes::textautonumberschemeThaiNumParenBoth, L"thaiNumParenBoth"},
        {SimpleTypes::textautonumberschemeThaiNumParenR, L"thaiNumParenR"},
        {SimpleTypes::textautonumberschemeThaiNumPeriod, L"thaiNumPeriod"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CTextUnderlineType = CEnumType<ETextUnderlineType, textunderlinetypeNone, textunderlinetypeNone>;
using CTextStrikeType = CEnumType<ETextStrikeType, textstriketypeNoStrike, textstriketypeNoStrike>;
using CTextCapsType = CEnumType<ETextCapsType, textcapstypeNone, textcapstypeNone>;
using CTextTabAlignType = CEnumType<ETextTabAlignType, texttabaligntypeL, texttabaligntypeL>;
using CTextAutonumberScheme =
    CEnumType<ETextAutonumberScheme, textautonumberschemeArabicPeriod, textautonumberschemeArabicPeriod>;

// Font sizes in hundredths of a point (1 to 4,000 points).
using CTextFontSize = CBoundedInt64<1800, 100, 400000>;
// Character spacing in hundredths of a point, and its kerning threshold.
using CTextPoint = CBoundedInt64<0, -400000, 400000>;
using CTextNonNegativePoint = CBoundedInt64<0, 0, 400000>;
// The outline level of a paragraph (0 to 8).
using CTextIndentLevel = CBoundedInt64<0, 0, 8>;
// The first number of an automatic bullet numbering.
using CTextBulletStartAt = CBoundedInt64<1, 1, 32767>;
// A font's character set and pitch and family: signed bytes in decimal.
using CTextFontByte = CBoundedInt64<0, -128, 127>;

// Written as whole thousandths of a percent, as office suites write them.
using CTextSpacingPercentDecimal = CThousandths<CTextSpacingPercentOrPercentString>;
using CTextFontScalePercentDecimal = CThousandths<CTextFontScalePercentOrPercentString>;

} // namespace SimpleTypes
