#pragma once
// Keyword attributes of WordprocessingML and Office math: breaks, fields, content
// controls, tabs, underlines, shading, theme fonts, math justification.
// Enumerated values are numbered from 0 in the order of their literal tables;
// other subsystems store these numbers, so new literals are only ever appended.
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace SimpleTypes {

enum EBrClear : int32_t { brclearAll = 0, brclearLeft, brclearNone, brclearRight };

enum EBrType : int32_t { brtypeColumn = 0, brtypePage, brtypeTextWrapping };

enum ECalendarType : int32_t {
    calendartypeGregorian = 0,
    calendartypeGregorianArabic,
    calendartypeGregorianMeFrench,
    calendartypeGregorianUs,
    calendartypeGregorianXlitEnglish,
    calendartypeGregorianXlitFrench,
    calendartypeHebrew,
    calendartypeHijri,
    calendartypeJapan,
    calendartypeKorea,
    calendartypeNone,
    calendartypeSaka,
    calendartypeTaiwan,
    calendartypeThai
};

enum ECombineBrackets : int32_t {
    combinebracketsAngle = 0,
    combinebracketsCurly,
    combinebracketsNone,
    combinebracketsRound,
    combinebracketsSquare
};

enum EDisplacedByCustomXml : int32_t { displacedbycustomxmlNext = 0, displacedbycustomxmlPrev };

enum EEdGrp : int32_t {
    edgrpAdministrators = 0,
    edgrpContributors,
    edgrpCurrent,
    edgrpEditors,
    edgrpEveryone,
    edgrpNone,
    edgrpOwners
};

enum EEm : int32_t { emCircle = 0, emComma, emDot, emNone, emUnderDot };

enum EFFTextType : int32_t {
    fftexttypeCalculated = 0,
    fftexttypeCurrentDate,
    fftexttypeCurrentTime,
    fftexttypeDate,
    fftexttypeNumber,
    fftexttypeRegular
};

enum EFldCharType : int32_t { fldchartypeBegin = 0, fldchartypeSeparate, fldchartypeEnd };

enum EHint : int32_t { hintCs = 0, hintDefault, hintEastAsia };

enum EInfoTextType : int32_t { infotexttypeAutoText = 0, infotexttypeText };

enum ELock : int32_t { lockContentLocked = 0, lockSdtContentLocked, lockSdtLocked, lockUnlocked };

enum EPTabAlignment : int32_t { ptabalignmentCenter = 0, ptabalignmentLeft, ptabalignmentRight };

enum EPTabLeader : int32_t {
    ptableaderDot = 0,
    ptableaderHyphen,
    ptableaderMiddleDot,
    ptableaderNone,
    ptableaderUnderscore
};

enum EPTabRelativeTo : int32_t { ptabrelativetoIndent = 0, ptabrelativetoMargin };

enum EProofErr : int32_t { prooferrGramEnd = 0, prooferrGramStart, prooferrSpellEnd, prooferrSpellStart };

enum ESdtDateMappingType : int32_t {
    sdtdatemappingtypeDate = 0,
    sdtdatemappingtypeDateTime,
    sdtdatemappingtypeText
};

enum EShd : int32_t {
    shdClear = 0,
    shdDiagCross,
    shdDiagStripe,
    shdHorzCross,
    shdHorzStripe,
    shdNil,
    shdPct10,
    shdPct12,
    shdPct15,
    shdPct20,
    shdPct25,
    shdPct30,
    shdPct35,
    shdPct37,
    shdPct40,
    shdPct45,
    shdPct5,
    shdPct50,
    shdPct55,
    shdPct60,
    shdPct62,
    shdPct65,
    shdPct70,
    shdPct75,
    shdPct80,
    shdPct85,
    shdPct87,
    shdPct90,
    shdPct95,
    shdReverseDiagStripe,
    shdSolid,
    shdThinDiagCross,
    shdThinDiagStripe,
    shdThinHorzCross,
    shdThinHorzStripe,
    shdThinReverseDiagStripe,
    shdThinVertStripe,
    shdVertStripe
};

enum ETextEffect : int32_t {
    texteffectAntsBlack = 0,
    texteffectAntsRed,
    texteffectBlinkBackground,
    texteffectLights,
    texteffectNone,
    texteffectShimmer,
    texteffectSparkle
};

enum ETheme : int32_t {
    themeMajorAscii = 0,
    themeMajorBidi,
    themeMajorEastAsia,
    themeMajorHAnsi,
    themeMinorAscii,
    themeMinorBidi,
    themeMinorEastAsia,
    themeMinorHAnsi
};

enum EUnderline : int32_t {
    underlineDash = 0,
    underlineDashDotDotHeavy,
    underlineDashDotHeavy,
    underlineDashedHeavy,
    underlineDashLong,
    underlineDashLongHeavy,
    underlineDotDash,
    underlineDotDotDash,
    underlineDotted,
    underlineDottedHeavy,
    underlineDouble,
    underlineNone,
    underlineSingle,
    underlineThick,
    underlineWave,
    underlineWavyDouble,
    underlineWavyHeavy,
    underlineWords
};

enum EVerticalAlignRun : int32_t {
    verticalalignrunBaseline = 0,
    verticalalignrunSubscript,
    verticalalignrunSuperscript
};

enum EXmlSpace : int32_t { xmlspaceDefault = 0, xmlspacePreserve };

enum EConformanceClass : int32_t { conformanceclassStrict = 0, conformanceclassTransitional };

enum EAlternateMathContentType : int32_t {
    alternatemathcontenttypeOfficeopenxmlmath = 0,
    alternatemathcontenttypeMathml
};

enum EMJc : int32_t { mjcCenter = 0, mjcCenterGroup, mjcLeft, mjcRight };

// The values are the character-set numbers themselves (written as two
// hexadecimal digits), not positions in a table.
enum EFontCharset : int32_t {
    fontcharsetANSI = 0x00,
    fontcharsetDefault = 0x01,
    fontcharsetSymbol = 0x02,
    fontcharsetMacintosh = 0x4D,
    fontcharsetShiftJIS = 0x80,
    fontcharsetHangeul = 0x81,
    fontcharsetJohab = 0x82,
    fontcharsetGB2312 = 0x86,
    fontcharsetChineseBig5 = 0x88,
    fontcharsetGreek = 0xA1,
    fontcharsetTurkish = 0xA2,
    fontcharsetVietnamese = 0xA3,
    fontcharsetHebrew = 0xB1,
    fontcharsetArabic = 0xB2,
    fontcharsetBaltic = 0xBA,
    fontcharsetRussian = 0xCC,
    fontcharsetThai = 0xDE,
    fontcharsetEastEurope = 0xEE,
    fontcharsetOEM = 0xFF
};

// Font family in the high digit, pitch in the low one.
enum EPitchFamily : int32_t {
    pitchfamilyDontCareDefault = 0x00,
    pitchfamilyDontCareFixed,
    pitchfamilyDontCareVariable,
    pitchfamilyRomanDefault = 0x10,
    pitchfamilyRomanFixed,
    pitchfamilyRomanVariable,
    pitchfamilySwissDefault = 0x20,
    pitchfamilySwissFixed,
    pitchfamilySwissVariable,
    pitchfamilyModernDefault = 0x30,
    pitchfamilyModernFixed,
    pitchfamilyModernVariable,
    pitchfamilyScriptDefault = 0x40,
    pitchfamilyScriptFixed,
    pitchfamilyScriptVariable,
    pitchfamilyDecorativeDefault = 0x50,
    pitchfamilyDecorativeFixed,
    pitchfamilyDecorativeVariable
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EBrClear>
{
    static constexpr EnumRow<SimpleTypes::EBrClear> rows[] = {{SimpleTypes::brclearAll, L"all"},
                                                              {SimpleTypes::brclearLeft, L"left"},
                                                              {SimpleTypes::brclearNone, L"none"},
                                                              {SimpleTypes::brclearRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EBrType>
{
    static constexpr EnumRow<SimpleTypes::EBrType> rows[] = {
        {SimpleTypes::brtypeColumn, L"column"},
        {SimpleTypes::brtypePage, L"page"},
        {SimpleTypes::brtypeTextWrapping, L"textWrapping"}};
};

template <> struct EnumTable<SimpleTypes::ECalendarType>
{
    static constexpr EnumRow<SimpleTypes::ECalendarType> rows[] = {
        {SimpleTypes::calendartypeGregorian, L"gregorian"},
        {SimpleTypes::calendartypeGregorianArabic, L"gregorianArabic"},
        {SimpleTypes::calendartypeGregorianMeFrench, L"gregorianMeFrench"},
        {SimpleTypes::calendartypeGregorianUs, L"gregorianUs"},
        {SimpleTypes::calendartypeGregorianXlitEnglish, L"gregorianXlitEnglish"},
        {SimpleTypes::calendartypeGregorianXlitFrench, L"gregorianXlitFrench"},
        {SimpleTypes::calendartypeHebrew, L"hebrew"},
        {SimpleTypes::calendartypeHijri, L"hijri"},
        {SimpleTypes::calendartypeJapan, L"japan"},
        {SimpleTypes::calendartypeKorea, L"korea"},
        {SimpleTypes::calendartypeNone, L"none"},
        {SimpleTypes::calendartypeSaka, L"saka"},
        {SimpleTypes::calendartypeTaiwan, L"taiwan"},
        {SimpleTypes::calendartypeThai, L"thai"}};
};

template <> struct EnumTable<SimpleTypes::ECombineBrackets>
{
    static constexpr EnumRow<SimpleTypes::ECombineBrackets> rows[] = {
        {SimpleTypes::combinebracketsAngle, L"angle"},
        {SimpleTypes::combinebracketsCurly, L"curly"},
        {SimpleTypes::combinebracketsNone, L"none"},
        {SimpleTypes::combinebracketsRound, L"round"},
        {SimpleTypes::combinebracketsSquare, L"square"}};
};

template <> struct EnumTable<SimpleTypes::EDisplacedByCustomXml>
{
    static constexpr EnumRow<SimpleTypes::EDisplacedByCustomXml> rows[] = {
        {SimpleTypes::displacedbycustomxmlNext, L"next"}, {SimpleTypes::displacedbycustomxmlPrev, L"prev"}};
};

template <> struct EnumTable<SimpleTypes::EEdGrp>
{
    static constexpr EnumRow<SimpleTypes::EEdGrp> rows[] = {
        {SimpleTypes::edgrpAdministrators, L"administrators"},
        {SimpleTypes::edgrpContributors, L"contributors"},
        {SimpleTypes::edgrpCurrent, L"current"},
        {SimpleTypes::edgrpEditors, L"editors"},
        {SimpleTypes::edgrpEveryone, L"everyone"},
        {SimpleTypes::edgrpNone, L"none"},
        {SimpleTypes::edgrpOwners, L"owners"}};
};

template <> struct EnumTable<SimpleTypes::EEm>
{
    static constexpr EnumRow<SimpleTypes::EEm> rows[] = {{SimpleTypes::emCircle, L"circle"},
                                                         {SimpleTypes::emComma, L"comma"},
                                                         {SimpleTypes::emDot, L"dot"},
                                                         {SimpleTypes::emNone, L"none"},
                                                         {SimpleTypes::emUnderDot, L"underDot"}};
};

template <> struct EnumTable<SimpleTypes::EFFTextType>
{
    static constexpr EnumRow<SimpleTypes::EFFTextType> rows[] = {
        {SimpleTypes::fftexttypeCalculated, L"calculated"},
        {SimpleTypes::fftexttypeCurrentDate, L"currentDate"},
        {SimpleTypes::fftexttypeCurrentTime, L"currentTime"},
        {SimpleTypes::fftexttypeDate, L"date"},
        {SimpleTypes::fftexttypeNumber, L"number"},
        {SimpleTypes::fftexttypeRegular, L"regular"}};
};

template <> struct EnumTable<SimpleTypes::EFldCharType>
{
    static constexpr EnumRow<SimpleTypes::EFldCharType> rows[] = {
        {SimpleTypes::fldchartypeBegin, L"begin"},
        {SimpleTypes::fldchartypeSeparate, L"separate"},
        {SimpleTypes::fldchartypeEnd, L"end"}};
};

template <> struct EnumTable<SimpleTypes::EHint>
{
    static constexpr EnumRow<SimpleTypes::EHint> rows[] = {{SimpleTypes::hintCs, L"cs"},
                                                           {SimpleTypes::hintDefault, L"default"},
                                                           {SimpleTypes::hintEastAsia, L"eastAsia"}};
};

template <> struct EnumTable<SimpleTypes::EInfoTextType>
{
    static constexpr EnumRow<SimpleTypes::EInfoTextType> rows[] = {
        {SimpleTypes::infotexttypeAutoText, L"autoText"}, {SimpleTypes::infotexttypeText, L"text"}};
};

template <> struct EnumTable<SimpleTypes::ELock>
{
    static constexpr EnumRow<SimpleTypes::ELock> rows[] = {
        {SimpleTypes::lockContentLocked, L"contentLocked"},
        {SimpleTypes::lockSdtContentLocked, L"sdtContentLocked"},
        {SimpleTypes::lockSdtLocked, L"sdtLocked"},
        {SimpleTypes::lockUnlocked, L"unlocked"}};
};

template <> struct EnumTable<SimpleTypes::EPTabAlignment>
{
    static constexpr EnumRow<SimpleTypes::EPTabAlignment> rows[] = {
        {SimpleTypes::ptabalignmentCenter, L"center"},
        {SimpleTypes::ptabalignmentLeft, L"left"},
        {SimpleTypes::ptabalignmentRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EPTabLeader>
{
    static constexpr EnumRow<SimpleTypes::EPTabLeader> rows[] = {
        {SimpleTypes::ptableaderDot, L"dot"},
        {SimpleTypes::ptableaderHyphen, L"hyphen"},
        {SimpleTypes::ptableaderMiddleDot, L"middleDot"},
        {SimpleTypes::ptableaderNone, L"none"},
        {SimpleTypes::ptableaderUnderscore, L"underscore"}};
};

template <> struct EnumTable<SimpleTypes::EPTabRelativeTo>
{
    static constexpr EnumRow<SimpleTypes::EPTabRelativeTo> rows[] = {
        {SimpleTypes::ptabrelativetoIndent, L"indent"}, {SimpleTypes::ptabrelativetoMargin, L"margin"}};
};

template <> struct EnumTable<SimpleTypes::EProofErr>
{
    static constexpr EnumRow<SimpleTypes::EProofErr> rows[] = {
        {SimpleTypes::prooferrGramEnd, L"gramEnd"},
        {SimpleTypes::prooferrGramStart, L"gramStart"},
        {SimpleTypes::prooferrSpellEnd, L"spellEnd"},
        {SimpleTypes::prooferrSpellStart, L"spellStart"}};
};

template <> struct EnumTable<SimpleTypes::ESdtDateMappingType>
{
    static constexpr EnumRow<SimpleTypes::ESdtDateMappingType> rows[] = {
        {SimpleTypes::sdtdatemappingtypeDate, L"date"},
        {SimpleTypes::sdtdatemappingtypeDateTime, L"dateTime"},
        {SimpleTypes::sdtdatemappingtypeText, L"text"}};
};

template <> struct EnumTable<SimpleTypes::EShd>
{
    static constexpr EnumRow<SimpleTypes::EShd> rows[] = {
        {SimpleTypes::shdClear, L"clear"},
        {SimpleTypes::shdDiagCross, L"diagCross"},
        {SimpleTypes::shdDiagStripe, L"diagStripe"},
        {SimpleTypes::shdHorzCross, L"horzCross"},
        {SimpleTypes::shdHorzStripe, L"horzStripe"},
        {SimpleTypes::shdNil, L"nil"},
        {SimpleTypes::shdPct10, L"pct10"},
        {SimpleTypes::shdPct12, L"pct12"},
        {SimpleTypes::shdPct15, L"pct15"},
        {SimpleTypes::shdPct20, L"pct20"},
        {SimpleTypes::shdPct25, L"pct25"},
        {SimpleTypes::shdPct30, L"pct30"},
        {SimpleTypes::shdPct35, L"pct35"},
        {SimpleTypes::shdPct37, L"pct37"},
        {SimpleTypes::shdPct40, L"pct40"},
        {SimpleTypes::shdPct45, L"pct45"},
        {SimpleTypes::shdPct5, L"pct5"},
        {SimpleTypes::shdPct50, L"pct50"},
        {SimpleTypes::shdPct55, L"pct55"},
        {SimpleTypes::shdPct60, L"pct60"},
        {SimpleTypes::shdPct62, L"pct62"},
        {SimpleTypes::shdPct65, L"pct65"},
        {SimpleTypes::shdPct70, L"pct70"},
        {SimpleTypes::shdPct75, L"pct75"},
        {SimpleTypes::shdPct80, L"pct80"},
        {SimpleTypes::shdPct85, L"pct85"},
        {SimpleTypes::shdPct87, L"pct87"},
        {SimpleTypes::shdPct90, L"pct90"},
        {SimpleTypes::shdPct95, L"pct95"},
        {SimpleTypes::shdReverseDiagStripe, L"reverseDiagStripe"},
        {SimpleTypes::shdSolid, L"solid"},
        {SimpleTypes::shdThinDiagCross, L"thinDiagCross"},
        {SimpleTypes::shdThinDiagStripe, L"thinDiagStripe"},
        {SimpleTypes::shdThinHorzCross, L"thinHorzCross"},
        {SimpleTypes::shdThinHorzStripe, L"thinHorzStripe"},
        {SimpleTypes::shdThinReverseDiagStripe, L"thinReverseDiagStripe"},
        {SimpleTypes::shdThinVertStripe, L"thinVertStripe"},
        {SimpleTypes::shdVertStripe, L"vertStripe"}};
};

template <> struct EnumTable<SimpleTypes::ETextEffect>
{
    static constexpr EnumRow<SimpleTypes::ETextEffect> rows[] = {
        {SimpleTypes::texteffectAntsBlack, L"antsBlack"},
        {SimpleTypes::texteffectAntsRed, L"antsRed"},
        {SimpleTypes::texteffectBlinkBackground, L"blinkBackground"},
        {SimpleTypes::texteffectLights, L"lights"},
        {SimpleTypes::texteffectNone, L"none"},
        {SimpleTypes::texteffectShimmer, L"shimmer"},
        {SimpleTypes::texteffectSparkle, L"sparkle"}};
};

template <> struct EnumTable<SimpleTypes::ETheme>
{
    static constexpr EnumRow<SimpleTypes::ETheme> rows[] = {
        {SimpleTypes::themeMajorAscii, L"majorAscii"},       {SimpleTypes::themeMajorBidi, L"majorBidi"},
        {SimpleTypes::themeMajorEastAsia, L"majorEastAsia"}, {SimpleTypes::themeMajorHAnsi, L"majorHAnsi"},
        {SimpleTypes::themeMinorAscii, L"minorAscii"},       {SimpleTypes::themeMinorBidi, L"minorBidi"},
        {SimpleTypes::themeMinorEastAsia, L"minorEastAsia"}, {SimpleTypes::themeMinorHAnsi, L"minorHAnsi"}};
};

template <> struct EnumTable<SimpleTypes::EUnderline>
{
    static constexpr EnumRow<SimpleTypes::EUnderline> rows[] = {
        {SimpleTypes::underlineDash, L"dash"},
        {SimpleTypes::underlineDashDotDotHeavy, L"dashDotDotHeavy"},
        {SimpleTypes::underlineDashDotHeavy, L"dashDotHeavy"},
        {SimpleTypes::underlineDashedHeavy, L"dashedHeavy"},
        {SimpleTypes::underlineDashLong, L"dashLong"},
        {SimpleTypes::underlineDashLongHeavy, L"dashLongHeavy"},
        {SimpleTypes::underlineDotDash, L"dotDash"},
        {SimpleTypes::underlineDotDotDash, L"dotDotDash"},
        {SimpleTypes::underlineDotted, L"dotted"},
        {SimpleTypes::underlineDottedHeavy, L"dottedHeavy"},
        {SimpleTypes::underlineDouble, L"double"},
        {SimpleTypes::underlineNone, L"none"},
        {SimpleTypes::underlineSingle, L"single"},
        {SimpleTypes::underlineThick, L"thick"},
        {SimpleTypes::underlineWave, L"wave"},
        {SimpleTypes::underlineWavyDouble, L"wavyDouble"},
        {SimpleTypes::underlineWavyHeavy, L"wavyHeavy"},
        {SimpleTypes::underlineWords, L"words"}};
};

template <> struct EnumTable<SimpleTypes::EVerticalAlignRun>
{
    static constexpr EnumRow<SimpleTypes::EVerticalAlignRun> rows[] = {
        {SimpleTypes::verticalalignrunBaseline, L"baseline"},
        {SimpleTypes::verticalalignrunSubscript, L"subscript"},
        {SimpleTypes::verticalalignrunSuperscript, L"superscript"}};
};

template <> struct EnumTable<SimpleTypes::EXmlSpace>
{
    static constexpr EnumRow<SimpleTypes::EXmlSpace> rows[] = {{SimpleTypes::xmlspaceDefault, L"default"},
                                                               {SimpleTypes::xmlspacePreserve, L"preserve"}};
};

template <> struct EnumTable<SimpleTypes::EConformanceClass>
{
    static constexpr EnumRow<SimpleTypes::EConformanceClass> rows[] = {
        {SimpleTypes::conformanceclassStrict, L"strict"},
        {SimpleTypes::conformanceclassTransitional, L"transitional"}};
};

template <> struct EnumTable<SimpleTypes::EAlternateMathContentType>
{
    static constexpr EnumRow<SimpleTypes::EAlternateMathContentType> rows[] = {
        {SimpleTypes::alternatemathcontenttypeOfficeopenxmlmath, L"officeopenxmlmath"},
        {SimpleTypes::alternatemathcontenttypeMathml, L"mathml"}};
};

template <> struct EnumTable<SimpleTypes::EMJc>
{
    static constexpr EnumRow<SimpleTypes::EMJc> rows[] = {{SimpleTypes::mjcCenter, L"center"},
                                                          {SimpleTypes::mjcCenterGroup, L"centerGroup"},
                                                          {SimpleTypes::mjcLeft, L"left"},
                                                          {SimpleTypes::mjcRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EFontCharset>
{
    static constexpr EnumRow<SimpleTypes::EFontCharset> rows[] = {
        {SimpleTypes::fontcharsetANSI, L"00"},        {SimpleTypes::fontcharsetDefault, L"01"},
        {SimpleTypes::fontcharsetSymbol, L"02"},      {SimpleTypes::fontcharsetMacintosh, L"4D"},
        {SimpleTypes::fontcharsetShiftJIS, L"80"},    {SimpleTypes::fontcharsetHangeul, L"81"},
        {SimpleTypes::fontcharsetJohab, L"82"},       {SimpleTypes::fontcharsetGB2312, L"86"},
        {SimpleTypes::fontcharsetChineseBig5, L"88"}, {SimpleTypes::fontcharsetGreek, L"A1"},
        {SimpleTypes::fontcharsetTurkish, L"A2"},     {SimpleTypes::fontcharsetVietnamese, L"A3"},
        {SimpleTypes::fontcharsetHebrew, L"B1"},      {SimpleTypes::fontcharsetArabic, L"B2"},
        {SimpleTypes::fontcharsetBaltic, L"BA"},      {SimpleTypes::fontcharsetRussian, L"CC"},
        {SimpleTypes::fontcharsetThai, L"DE"},        {SimpleTypes::fontcharsetEastEurope, L"EE"},
        {SimpleTypes::fontcharsetOEM, L"FF"}};
};

template <> struct EnumTable<SimpleTypes::EPitchFamily>
{
    static constexpr EnumRow<SimpleTypes::EPitchFamily> rows[] = {
        {SimpleTypes::pitchfamilyDontCareDefault, L"00"},
        {SimpleTypes::pitchfamilyDontCareFixed, L"01"},
        {SimpleTypes::pitchfamilyDontCareVariable, L"02"},
        {SimpleTypes::pitchfamilyRomanDefault, L"10"},
        {SimpleTypes::pitchfamilyRomanFixed, L"11"},
        {SimpleTypes::pitchfamilyRomanVariable, L"12"},
        {SimpleTypes::pitchfamilySwissDefault, L"20"},
        {SimpleTypes::pitchfamilySwissFixed, L"21"},
        {SimpleTypes::pitchfamilySwissVariable, L"22"},
        {SimpleTypes::pitchfamilyModernDefault, L"30"},
        {SimpleTypes::pitchfamilyModernFixed, L"31"},
        {SimpleTypes::pitchfamilyModernVariable, L"32"},
        {SimpleTypes::pitchfamilyScriptDefault, L"40"},
        {SimpleTypes::pitchfamilyScriptFixed, L"41"},
        {SimpleTypes::pitchfamilyScriptVariable, L"42"},
        {SimpleTypes::pitchfamilyDecorativeDefault, L"50"},
        {SimpleTypes::pitchfamilyDecorativeFixed, L"51"},
        {SimpleTypes::pitchfamilyDecorativeVariable, L"52"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CBrClear = CEnumType<EBrClear, brclearNone, brclearAll>;
using CBrType = CEnumType<EBrType, brtypeTextWrapping, brtypePage>;
using CCalendarType = CEnumType<ECalendarType, calendartypeGregorian, calendartypeNone>;
using CCombineBrackets = CEnumType<ECombineBrackets, combinebracketsNone, combinebracketsNone>;
using CDisplacedByCustomXml =
    CEnumType<EDisplacedByCustomXml, displacedbycustomxmlNext, displacedbycustomxmlNext>;
using CEdGrp = CEnumType<EEdGrp, edgrpEveryone, edgrpEveryone>;
using CEm = CEnumType<EEm, emNone, emNone>;
using CFFTextType = CEnumType<EFFTextType, fftexttypeRegular, fftexttypeRegular>;
using CFldCharType = CEnumType<EFldCharType, fldchartypeBegin, fldchartypeBegin>;
using CHint = CEnumType<EHint, hintDefault, hintDefault>;
using CInfoTextType = CEnumType<EInfoTextType, infotexttypeText, infotexttypeText>;
using CLock = CEnumType<ELock, lockUnlocked, lockUnlocked>;
using CPTabAlignment = CEnumType<EPTabAlignment, ptabalignmentLeft, ptabalignmentLeft>;
using CPTabLeader = CEnumType<EPTabLeader, ptableaderNone, ptableaderNone>;
using CPTabRelativeTo = CEnumType<EPTabRelativeTo, ptabrelativetoIndent, ptabrelativetoIndent>;
using CProofErr = CEnumType<EProofErr, prooferrSpellStart, prooferrSpellStart>;
using CSdtDateMappingType = CEnumType<ESdtDateMappingType, sdtdatemappingtypeText, sdtdatemappingtypeText>;
using CShd = CEnumType<EShd, shdSolid, shdSolid>;
using CTextEffect = CEnumType<ETextEffect, texteffectNone, texteffectNone>;
using CTheme = CEnumType<ETheme, themeMajorAscii, themeMajorAscii>;
using CUnderline = CEnumType<EUnderline, underlineNone, underlineNone>;
using CVerticalAlignRun = CEnumType<EVerticalAlignRun, verticalalignrunBaseline, verticalalignrunBaseline>;
using CXmlSpace = CEnumType<EXmlSpace, xmlspaceDefault, xmlspaceDefault>;
using CConformanceClass = CEnumType<EConformanceClass, conformanceclassTransitional, conformanceclassStrict>;
using CAlternateMathContentType =
    CEnumType<EAlternateMathContentType, alternatemathcontenttypeOfficeopenxmlmath,
              alternatemathcontenttypeOfficeopenxmlmath>;
// Unknown math justification reads as the default centre-group alignment,
// not as right alignment.
using CMJc = CEnumType<EMJc, mjcCenterGroup, mjcCenterGroup>;

// Any two-digit hexadecimal byte in either case: "cc" is valid hexBinary, and
// folding unlisted or lower-case codes to ANSI would lose the font's script.
// Other text reads as 0 whatever the default.
EFontCharset ReadFontCharset(std::wstring_view text);
std::wstring WriteFontCharset(EFontCharset value);

template <EFontCharset DefValue = fontcharsetANSI>
class CFontCharset : public CSimpleType<EFontCharset, DefValue>
{
public:
    CFontCharset() = default;
    explicit CFontCharset(EFontCharset value) { this->m_eValue = value; }
    explicit CFontCharset(const std::wstring& text) { FromString(text); }

    EFontCharset FromString(const std::wstring& text) override
    {
        this->m_eValue = ReadFontCharset(text);
        return this->m_eValue;
    }
    std::wstring ToString() const override { return WriteFontCharset(this->m_eValue); }
};

// The first two characters as a byte whose family digit is 0-5 and pitch
// digit 0-2; anything else reads as 0 and writes "00".
class CPitchFamily : public CSimpleType<EPitchFamily, pitchfamilyDontCareDefault>
{
public:
    CPitchFamily() = default;
    explicit CPitchFamily(EPitchFamily value) { m_eValue = value; }
    explicit CPitchFamily(const std::wstring& text) { FromString(text); }

    EPitchFamily FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

} // namespace SimpleTypes
