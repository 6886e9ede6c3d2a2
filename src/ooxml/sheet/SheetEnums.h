#pragma once
// Keyword attributes of SpreadsheetML (borders, fills, alignment, cell and
// formula types, filters, conditional formats, sparklines, tables); the general
// DrawingML and VML keywords it reads come from the shared types. Each type is
// one literal table that drives reading and writing. The stored numbers are
// fixed: other converters store and compare them, so they never change and
// new literals are only ever appended.
#include "ooxml/types/SharedDrawingEnums.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

// Unknown text reads as DefValue; a code without a literal writes empty text,
// so a filter or sort key the converter does not know is never written as a
// different, valid keyword.
template <class E, E DefValue> class CEnumTypeNoFallback : public CEnumType<E, DefValue>
{
public:
    CEnumTypeNoFallback() = default;
    explicit CEnumTypeNoFallback(E value) : CEnumType<E, DefValue>(value) {}
    explicit CEnumTypeNoFallback(const std::wstring& text) { this->FromString(text); }

    std::wstring ToString() const override { return std::wstring(NSCommon::PrintEnum<E>(this->m_eValue)); }
};

// Unknown or empty text leaves the value as it was (a fresh value keeps
// DefValue); a code without a literal writes the literal of Fallback.
template <class E, E DefValue, E Fallback>
class CEnumTypeKeepUnknown : public CEnumType<E, DefValue, Fallback>
{
public:
    CEnumTypeKeepUnknown() = default;
    explicit CEnumTypeKeepUnknown(E value) : CEnumType<E, DefValue, Fallback>(value) {}
    explicit CEnumTypeKeepUnknown(const std::wstring& text) { FromString(text); }

    E FromString(const std::wstring& text) override
    {
        if (const auto value = NSCommon::ParseEnum<E>(text))
            this->m_eValue = *value;
        return this->m_eValue;
    }
};

} // namespace SimpleTypes

namespace SimpleTypes {
namespace Spreadsheet {

enum EBorderStyle : int32_t {
    borderstyleDashDot = 0,
    borderstyleDashDotDot = 1,
    borderstyleDashed = 2,
    borderstyleDotted = 3,
    borderstyleDouble = 4,
    borderstyleHair = 5,
    borderstyleMedium = 6,
    borderstyleMediumDashDot = 7,
    borderstyleMediumDashDotDot = 8,
    borderstyleMediumDashed = 9,
    borderstyleNone = 10,
    borderstyleSlantDashDot = 11,
    borderstyleThick = 12,
    borderstyleThin = 13
};

enum ECellAnchorType : int32_t { cellanchorAbsolute = 0, cellanchorOneCell = 1, cellanchorTwoCell = 2 };

enum ECellFormulaType : int32_t {
    cellformulatypeArray = 0,
    cellformulatypeDataTable = 1,
    cellformulatypeNormal = 2,
    cellformulatypeShared = 3
};

enum ECellTypeType : int32_t {
    celltypeB = 0,
    celltypeD = 1,
    celltypeE = 2,
    celltypeInlineStr = 3,
    celltypeN = 4,
    celltypeS = 5,
    celltypeStr = 6
};

enum ECustomFilter : int32_t {
    customfilterEqual = 1,
    customfilterGreaterThan = 2,
    customfilterGreaterThanOrEqual = 3,
    customfilterLessThan = 4,
    customfilterLessThanOrEqual = 5,
    customfilterNotEqual = 6
};

enum EDateTimeGroup : int32_t {
    datetimegroupDay = 1,
    datetimegroupHour = 2,
    datetimegroupMinute = 3,
    datetimegroupMonth = 4,
    datetimegroupSecond = 5,
    datetimegroupYear = 6
};

enum EDynamicFilterType : int32_t {
    dynamicfiltertypeAboveAverage = 1,
    dynamicfiltertypeBelowAverage = 2,
    dynamicfiltertypeLastMonth = 3,
    dynamicfiltertypeLastQuarter = 4,
    dynamicfiltertypeLastWeek = 5,
    dynamicfiltertypeLastYear = 6,
    dynamicfiltertypeM1 = 7,
    dynamicfiltertypeM10 = 8,
    dynamicfiltertypeM11 = 9,
    dynamicfiltertypeM12 = 10,
    dynamicfiltertypeM2 = 11,
    dynamicfiltertypeM3 = 12,
    dynamicfiltertypeM4 = 13,
    dynamicfiltertypeM5 = 14,
    dynamicfiltertypeM6 = 15,
    dynamicfiltertypeM7 = 16,
    dynamicfiltertypeM8 = 17,
    dynamicfiltertypeM9 = 18,
    dynamicfiltertypeNextMonth = 19,
    dynamicfiltertypeNextQuarter = 20,
    dynamicfiltertypeNextWeek = 21,
    dynamicfiltertypeNextYear = 22,
    dynamicfiltertypeNull = 23,
    dynamicfiltertypeQ1 = 24,
    dynamicfiltertypeQ2 = 25,
    dynamicfiltertypeQ3 = 26,
    dynamicfiltertypeQ4 = 27,
    dynamicfiltertypeThisMonth = 28,
    dynamicfiltertypeThisQuarter = 29,
    dynamicfiltertypeThisWeek = 30,
    dynamicfiltertypeThisYear = 31,
    dynamicfiltertypeToday = 32,
    dynamicfiltertypeTomorrow = 33,
    dynamicfiltertypeYearToDate = 34,
    dynamicfiltertypeYesterday = 35
};

enum EFontScheme : int32_t { fontschemeMajor = 0, fontschemeMinor = 1, fontschemeNone = 2 };

enum EGradientType : int32_t { gradienttypeLine = 0, gradienttypePath = 1 };

enum EHorizontalAlignment : int32_t {
    horizontalalignmentCenter = 0,
    horizontalalignmentCenterContinuous = 1,
    horizontalalignmentDistributed = 2,
    horizontalalignmentFill = 3,
    horizontalalignmentGeneral = 4,
    horizontalalignmentJustify = 5,
    horizontalalignmentLeft = 6,
    horizontalalignmentRight = 7
};

enum EPatternType : int32_t {
    patterntypeDarkDown = 0,
    patterntypeDarkGray = 1,
    patterntypeDarkGrid = 2,
    patterntypeDarkHorizontal = 3,
    patterntypeDarkTrellis = 4,
    patterntypeDarkUp = 5,
    patterntypeDarkVertical = 6,
    patterntypeGray0625 = 7,
    patterntypeGray125 = 8,
    patterntypeLightDown = 9,
    patterntypeLightGray = 10,
    patterntypeLightGrid = 11,
    patterntypeLightHorizontal = 12,
    patterntypeLightTrellis = 13,
    patterntypeLightUp = 14,
    patterntypeLightVertical = 15,
    patterntypeMediumGray = 16,
    patterntypeNone = 17,
    patterntypeSolid = 18
};

enum EPhoneticAlignment : int32_t {
    phoneticalignmentCenter = 0,
    phoneticalignmentDistributed = 1,
    phoneticalignmentLeft = 2,
    phoneticalignmentNoControl = 3
};

enum EPhoneticType : int32_t {
    phonetictypeFullwidthKatakana = 0,
    phonetictypeHalfwidthKatakana = 1,
    phonetictypeHiragana = 2,
    phonetictypeNoConversion = 3
};

enum ESheetViewType : int32_t {
    sheetviewtypeNormal = 0,
    sheetviewtypePageBreakPreview = 1,
    sheetviewtypePageLayout = 2
};

enum ESortBy : int32_t { sortbyCellColor = 1, sortbyFontColor = 2, sortbyIcon = 3, sortbyValue = 4 };

enum ETableStyleType : int32_t {
    tablestyletypeBlankRow = 0,
    tablestyletypeFirstColumn = 1,
    tablestyletypeFirstColumnStripe = 2,
    tablestyletypeFirstColumnSubheading = 3,
    tablestyletypeFirstHeaderCell = 4,
    tablestyletypeFirstRowStripe = 5,
    tablestyletypeFirstRowSubheading = 6,
    tablestyletypeFirstSubtotalColumn = 7,
    tablestyletypeFirstSubtotalRow = 8,
    tablestyletypeFirstTotalCell = 9,
    tablestyletypeHeaderRow = 10,
    tablestyletypeLastColumn = 11,
    tablestyletypeLastHeaderCell = 12,
    tablestyletypeLastTotalCell = 13,
    tablestyletypePageFieldLabels = 14,
    tablestyletypePageFieldValues = 15,
    tablestyletypeSecondColumnStripe = 16,
    tablestyletypeSecondColumnSubheading = 17,
    tablestyletypeSecondRowStripe = 18,
    tablestyletypeSecondRowSubheading = 19,
    tablestyletypeSecondSubtotalColumn = 20,
    tablestyletypeSecondSubtotalRow = 21,
    tablestyletypeThirdColumnSubheading = 22,
    tablestyletypeThirdRowSubheading = 23,
    tablestyletypeThirdSubtotalColumn = 24,
    tablestyletypeThirdSubtotalRow = 25,
    tablestyletypeTotalRow = 26,
    tablestyletypeWholeTable = 27
};

enum ETotalsRowFunction : int32_t {
    totalsrowfunctionAverage = 1,
    totalsrowfunctionCount = 2,
    totalsrowfunctionCountNums = 3,
    totalsrowfunctionCustom = 4,
    totalsrowfunctionMax = 5,
    totalsrowfunctionMin = 6,
    totalsrowfunctionNone = 7,
    totalsrowfunctionStdDev = 8,
    totalsrowfunctionSum = 9,
    totalsrowfunctionVar = 10
};

enum EUnderline : int32_t {
    underlineDouble = 0,
    underlineDoubleAccounting = 1,
    underlineNone = 2,
    underlineSingle = 3,
    underlineSingleAccounting = 4
};

enum EUpdateLinksType : int32_t {
    updatelinkstypeAlways = 0,
    updatelinkstypeNever = 1,
    updatelinkstypeUserSet = 2
};

enum EVerticalAlignment : int32_t {
    verticalalignmentBottom = 0,
    verticalalignmentCenter = 1,
    verticalalignmentDistributed = 2,
    verticalalignmentJustify = 3,
    verticalalignmentTop = 4
};

enum EVisibleType : int32_t { visibletypeHidden = 0, visibletypeVeryHidden = 1, visibletypeVisible = 2 };

enum ECfOperator : int32_t {
    cfoperatorBeginsWith = 0,
    cfoperatorBetween = 1,
    cfoperatorContainsText = 2,
    cfoperatorEndsWith = 3,
    cfoperatorEqual = 4,
    cfoperatorGreaterThan = 5,
    cfoperatorGreaterThanOrEqual = 6,
    cfoperatorLessThan = 7,
    cfoperatorLessThanOrEqual = 8,
    cfoperatorNotBetween = 9,
    cfoperatorNotContains = 10,
    cfoperatorNotEqual = 11
};

enum ECfType : int32_t {
    cftypeAboveAverage = 0,
    cftypeBeginsWith = 1,
    cftypeCellIs = 2,
    cftypeColorScale = 3,
    cftypeContainsBlanks = 4,
    cftypeContainsErrors = 5,
    cftypeContainsText = 6,
    cftypeDataBar = 7,
    cftypeDuplicateValues = 8,
    cftypeExpression = 9,
    cftypeIconSet = 10,
    cftypeNotContainsBlanks = 11,
    cftypeNotContainsErrors = 12,
    cftypeNotContainsText = 13,
    cftypeTimePeriod = 14,
    cftypeTop10 = 15,
    cftypeUniqueValues = 16,
    cftypeEndsWith = 17
};

enum ECfvoType : int32_t {
    cfvotypeFormula = 0,
    cfvotypeMax = 1,
    cfvotypeMin = 2,
    cfvotypeNum = 3,
    cfvotypePercent = 4,
    cfvotypePercentile = 5
};

enum EDvAspect : int32_t { dvaspectContent = 0, dvaspectIcon = 1 };

enum EIconSetType : int32_t {
    iconsettype3Arrows = 0,
    iconsettype3ArrowsGray = 1,
    iconsettype3Flags = 2,
    iconsettype3Signs = 3,
    iconsettype3Symbols = 4,
    iconsettype3Symbols2 = 5,
    iconsettype3TrafficLights1 = 6,
    iconsettype3TrafficLights2 = 7,
    iconsettype4Arrows = 8,
    iconsettype4ArrowsGray = 9,
    iconsettype4Rating = 10,
    iconsettype4RedToBlack = 11,
    iconsettype4TrafficLights = 12,
    iconsettype5Arrows = 13,
    iconsettype5ArrowsGray = 14,
    iconsettype5Quarters = 15,
    iconsettype5Rating = 16
};

enum EOleUpdate : int32_t { oleupdateAlways = 0, oleupdateOnCall = 1 };

enum ESparklineAxisMinMax : int32_t {
    sparklineaxisminmaxIndividual = 0,
    sparklineaxisminmaxGroup = 1,
    sparklineaxisminmaxCustom = 2
};

enum ESparklineType : int32_t { sparklinetypeLine = 0, sparklinetypeColumn = 1, sparklinetypeStacked = 2 };

} // namespace Spreadsheet
} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::Spreadsheet::EBorderStyle>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EBorderStyle> rows[] = {
        {SimpleTypes::Spreadsheet::borderstyleDashDot, L"dashDot"},
        {SimpleTypes::Spreadsheet::borderstyleDashDotDot, L"dashDotDot"},
        {SimpleTypes::Spreadsheet::borderstyleDashed, L"dashed"},
        {SimpleTypes::Spreadsheet::borderstyleDotted, L"dotted"},
        {SimpleTypes::Spreadsheet::borderstyleDouble, L"double"},
        {SimpleTypes::Spreadsheet::borderstyleHair, L"hair"},
        {SimpleTypes::Spreadsheet::borderstyleMedium, L"medium"},
        {SimpleTypes::Spreadsheet::borderstyleMediumDashDot, L"mediumDashDot"},
        {SimpleTypes::Spreadsheet::borderstyleMediumDashDotDot, L"mediumDashDotDot"},
        {SimpleTypes::Spreadsheet::borderstyleMediumDashed, L"mediumDashed"},
        {SimpleTypes::Spreadsheet::borderstyleNone, L"none"},
        {SimpleTypes::Spreadsheet::borderstyleSlantDashDot, L"slantDashDot"},
        {SimpleTypes::Spreadsheet::borderstyleThick, L"thick"},
        {SimpleTypes::Spreadsheet::borderstyleThin, L"thin"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECellAnchorType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECellAnchorType> rows[] = {
        {SimpleTypes::Spreadsheet::cellanchorAbsolute, L"absolute"},
        {SimpleTypes::Spreadsheet::cellanchorOneCell, L"oneCell"},
        {SimpleTypes::Spreadsheet::cellanchorTwoCell, L"twoCell"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECellFormulaType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECellFormulaType> rows[] = {
        {SimpleTypes::Spreadsheet::cellformulatypeArray, L"array"},
        {SimpleTypes::Spreadsheet::cellformulatypeDataTable, L"dataTable"},
        {SimpleTypes::Spreadsheet::cellformulatypeNormal, L"normal"},
        {SimpleTypes::Spreadsheet::cellformulatypeShared, L"shared"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECellTypeType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECellTypeType> rows[] = {
        {SimpleTypes::Spreadsheet::celltypeB, L"b"},
        {SimpleTypes::Spreadsheet::celltypeD, L"d"},
        {SimpleTypes::Spreadsheet::celltypeE, L"e"},
        {SimpleTypes::Spreadsheet::celltypeInlineStr, L"inlineStr"},
        {SimpleTypes::Spreadsheet::celltypeN, L"n"},
        {SimpleTypes::Spreadsheet::celltypeS, L"s"},
        {SimpleTypes::Spreadsheet::celltypeStr, L"str"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECustomFilter>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECustomFilter> rows[] = {
        {SimpleTypes::Spreadsheet::customfilterEqual, L"equal"},
        {SimpleTypes::Spreadsheet::customfilterGreaterThan, L"greaterThan"},
        {SimpleTypes::Spreadsheet::customfilterGreaterThanOrEqual, L"greaterThanOrEqual"},
        {SimpleTypes::Spreadsheet::customfilterLessThan, L"lessThan"},
        {SimpleTypes::Spreadsheet::customfilterLessThanOrEqual, L"lessThanOrEqual"},
        {SimpleTypes::Spreadsheet::customfilterNotEqual, L"notEqual"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EDateTimeGroup>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EDateTimeGroup> rows[] = {
        {SimpleTypes::Spreadsheet::datetimegroupDay, L"day"},
        {SimpleTypes::Spreadsheet::datetimegroupHour, L"hour"},
        {SimpleTypes::Spreadsheet::datetimegroupMinute, L"minute"},
        {SimpleTypes::Spreadsheet::datetimegroupMonth, L"month"},
        {SimpleTypes::Spreadsheet::datetimegroupSecond, L"second"},
        {SimpleTypes::Spreadsheet::datetimegroupYear, L"year"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EDynamicFilterType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EDynamicFilterType> rows[] = {
        {SimpleTypes::Spreadsheet::dynamicfiltertypeAboveAverage, L"aboveAverage"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeBelowAverage, L"belowAverage"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeLastMonth, L"lastMonth"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeLastQuarter, L"lastQuarter"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeLastWeek, L"lastWeek"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeLastYear, L"lastYear"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM1, L"M1"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM10, L"M10"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM11, L"M11"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM12, L"M12"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM2, L"M2"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM3, L"M3"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM4, L"M4"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM5, L"M5"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM6, L"M6"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM7, L"M7"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM8, L"M8"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeM9, L"M9"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeNextMonth, L"nextMonth"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeNextQuarter, L"nextQuarter"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeNextWeek, L"nextWeek"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeNextYear, L"nextYear"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeNull, L"null"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeQ1, L"Q1"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeQ2, L"Q2"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeQ3, L"Q3"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeQ4, L"Q4"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeThisMonth, L"thisMonth"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeThisQuarter, L"thisQuarter"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeThisWeek, L"thisWeek"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeThisYear, L"thisYear"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeToday, L"today"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeTomorrow, L"tomorrow"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeYearToDate, L"yearToDate"},
        {SimpleTypes::Spreadsheet::dynamicfiltertypeYesterday, L"yesterday"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EFontScheme>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EFontScheme> rows[] = {
        {SimpleTypes::Spreadsheet::fontschemeMajor, L"major"},
        {SimpleTypes::Spreadsheet::fontschemeMinor, L"minor"},
        {SimpleTypes::Spreadsheet::fontschemeNone, L"none"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EGradientType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EGradientType> rows[] = {
        // "linear" is the schema's word; "line" is still read.
        {SimpleTypes::Spreadsheet::gradienttypeLine, L"linear"},
        {SimpleTypes::Spreadsheet::gradienttypePath, L"path"},
        {SimpleTypes::Spreadsheet::gradienttypeLine, L"line"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EHorizontalAlignment>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EHorizontalAlignment> rows[] = {
        {SimpleTypes::Spreadsheet::horizontalalignmentCenter, L"center"},
        {SimpleTypes::Spreadsheet::horizontalalignmentCenterContinuous, L"centerContinuous"},
        {SimpleTypes::Spreadsheet::horizontalalignmentDistributed, L"distributed"},
        {SimpleTypes::Spreadsheet::horizontalalignmentFill, L"fill"},
        {SimpleTypes::Spreadsheet::horizontalalignmentGeneral, L"general"},
        {SimpleTypes::Spreadsheet::horizontalalignmentJustify, L"justify"},
        {SimpleTypes::Spreadsheet::horizontalalignmentLeft, L"left"},
        {SimpleTypes::Spreadsheet::horizontalalignmentRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EPatternType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EPatternType> rows[] = {
        {SimpleTypes::Spreadsheet::patterntypeDarkDown, L"darkDown"},
        {SimpleTypes::Spreadsheet::patterntypeDarkGray, L"darkGray"},
        {SimpleTypes::Spreadsheet::patterntypeDarkGrid, L"darkGrid"},
        {SimpleTypes::Spreadsheet::patterntypeDarkHorizontal, L"darkHorizontal"},
        {SimpleTypes::Spreadsheet::patterntypeDarkTrellis, L"darkTrellis"},
        {SimpleTypes::Spreadsheet::patterntypeDarkUp, L"darkUp"},
        {SimpleTypes::Spreadsheet::patterntypeDarkVertical, L"darkVertical"},
        {SimpleTypes::Spreadsheet::patterntypeGray0625, L"gray0625"},
        {SimpleTypes::Spreadsheet::patterntypeGray125, L"gray125"},
        {SimpleTypes::Spreadsheet::patterntypeLightDown, L"lightDown"},
        {SimpleTypes::Spreadsheet::patterntypeLightGray, L"lightGray"},
        {SimpleTypes::Spreadsheet::patterntypeLightGrid, L"lightGrid"},
        {SimpleTypes::Spreadsheet::patterntypeLightHorizontal, L"lightHorizontal"},
        {SimpleTypes::Spreadsheet::patterntypeLightTrellis, L"lightTrellis"},
        {SimpleTypes::Spreadsheet::patterntypeLightUp, L"lightUp"},
        {SimpleTypes::Spreadsheet::patterntypeLightVertical, L"lightVertical"},
        {SimpleTypes::Spreadsheet::patterntypeMediumGray, L"mediumGray"},
        {SimpleTypes::Spreadsheet::patterntypeNone, L"none"},
        {SimpleTypes::Spreadsheet::patterntypeSolid, L"solid"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EPhoneticAlignment>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EPhoneticAlignment> rows[] = {
        {SimpleTypes::Spreadsheet::phoneticalignmentCenter, L"center"},
        {SimpleTypes::Spreadsheet::phoneticalignmentDistributed, L"distributed"},
        {SimpleTypes::Spreadsheet::phoneticalignmentLeft, L"left"},
        {SimpleTypes::Spreadsheet::phoneticalignmentNoControl, L"noControl"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EPhoneticType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EPhoneticType> rows[] = {
        {SimpleTypes::Spreadsheet::phonetictypeFullwidthKatakana, L"fullwidthKatakana"},
        {SimpleTypes::Spreadsheet::phonetictypeHalfwidthKatakana, L"halfwidthKatakana"},
        {SimpleTypes::Spreadsheet::phonetictypeHiragana, L"hiragana"},
        {SimpleTypes::Spreadsheet::phonetictypeNoConversion, L"noConversion"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ESheetViewType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ESheetViewType> rows[] = {
        {SimpleTypes::Spreadsheet::sheetviewtypeNormal, L"normal"},
        {SimpleTypes::Spreadsheet::sheetviewtypePageBreakPreview, L"pageBreakPreview"},
        {SimpleTypes::Spreadsheet::sheetviewtypePageLayout, L"pageLayout"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ESortBy>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ESortBy> rows[] = {
        {SimpleTypes::Spreadsheet::sortbyCellColor, L"cellColor"},
        {SimpleTypes::Spreadsheet::sortbyFontColor, L"fontColor"},
        {SimpleTypes::Spreadsheet::sortbyIcon, L"icon"},
        {SimpleTypes::Spreadsheet::sortbyValue, L"value"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ETableStyleType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ETableStyleType> rows[] = {
        {SimpleTypes::Spreadsheet::tablestyletypeBlankRow, L"blankRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstColumn, L"firstColumn"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstColumnStripe, L"firstColumnStripe"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstColumnSubheading, L"firstColumnSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstHeaderCell, L"firstHeaderCell"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstRowStripe, L"firstRowStripe"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstRowSubheading, L"firstRowSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstSubtotalColumn, L"firstSubtotalColumn"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstSubtotalRow, L"firstSubtotalRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeFirstTotalCell, L"firstTotalCell"},
        {SimpleTypes::Spreadsheet::tablestyletypeHeaderRow, L"headerRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeLastColumn, L"lastColumn"},
        {SimpleTypes::Spreadsheet::tablestyletypeLastHeaderCell, L"lastHeaderCell"},
        {SimpleTypes::Spreadsheet::tablestyletypeLastTotalCell, L"lastTotalCell"},
        {SimpleTypes::Spreadsheet::tablestyletypePageFieldLabels, L"pageFieldLabels"},
        {SimpleTypes::Spreadsheet::tablestyletypePageFieldValues, L"pageFieldValues"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondColumnStripe, L"secondColumnStripe"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondColumnSubheading, L"secondColumnSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondRowStripe, L"secondRowStripe"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondRowSubheading, L"secondRowSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondSubtotalColumn, L"secondSubtotalColumn"},
        {SimpleTypes::Spreadsheet::tablestyletypeSecondSubtotalRow, L"secondSubtotalRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeThirdColumnSubheading, L"thirdColumnSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeThirdRowSubheading, L"thirdRowSubheading"},
        {SimpleTypes::Spreadsheet::tablestyletypeThirdSubtotalColumn, L"thirdSubtotalColumn"},
        {SimpleTypes::Spreadsheet::tablestyletypeThirdSubtotalRow, L"thirdSubtotalRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeTotalRow, L"totalRow"},
        {SimpleTypes::Spreadsheet::tablestyletypeWholeTable, L"wholeTable"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ETotalsRowFunction>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ETotalsRowFunction> rows[] = {
        {SimpleTypes::Spreadsheet::totalsrowfunctionAverage, L"average"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionCount, L"count"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionCountNums, L"countNums"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionCustom, L"custom"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionMax, L"max"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionMin, L"min"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionNone, L"none"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionStdDev, L"stdDev"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionSum, L"sum"},
        {SimpleTypes::Spreadsheet::totalsrowfunctionVar, L"var"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EUnderline>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EUnderline> rows[] = {
        {SimpleTypes::Spreadsheet::underlineDouble, L"double"},
        {SimpleTypes::Spreadsheet::underlineDoubleAccounting, L"doubleAccounting"},
        {SimpleTypes::Spreadsheet::underlineNone, L"none"},
        {SimpleTypes::Spreadsheet::underlineSingle, L"single"},
        {SimpleTypes::Spreadsheet::underlineSingleAccounting, L"singleAccounting"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EUpdateLinksType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EUpdateLinksType> rows[] = {
        {SimpleTypes::Spreadsheet::updatelinkstypeAlways, L"always"},
        {SimpleTypes::Spreadsheet::updatelinkstypeNever, L"never"},
        {SimpleTypes::Spreadsheet::updatelinkstypeUserSet, L"userSet"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EVerticalAlignment>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EVerticalAlignment> rows[] = {
        {SimpleTypes::Spreadsheet::verticalalignmentBottom, L"bottom"},
        {SimpleTypes::Spreadsheet::verticalalignmentCenter, L"center"},
        {SimpleTypes::Spreadsheet::verticalalignmentDistributed, L"distributed"},
        {SimpleTypes::Spreadsheet::verticalalignmentJustify, L"justify"},
        {SimpleTypes::Spreadsheet::verticalalignmentTop, L"top"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EVisibleType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EVisibleType> rows[] = {
        {SimpleTypes::Spreadsheet::visibletypeHidden, L"hidden"},
        {SimpleTypes::Spreadsheet::visibletypeVeryHidden, L"veryHidden"},
        {SimpleTypes::Spreadsheet::visibletypeVisible, L"visible"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECfOperator>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECfOperator> rows[] = {
        {SimpleTypes::Spreadsheet::cfoperatorBeginsWith, L"beginsWith"},
        {SimpleTypes::Spreadsheet::cfoperatorBetween, L"between"},
        {SimpleTypes::Spreadsheet::cfoperatorContainsText, L"containsText"},
        {SimpleTypes::Spreadsheet::cfoperatorEndsWith, L"endsWith"},
        {SimpleTypes::Spreadsheet::cfoperatorEqual, L"equal"},
        {SimpleTypes::Spreadsheet::cfoperatorGreaterThan, L"greaterThan"},
        {SimpleTypes::Spreadsheet::cfoperatorGreaterThanOrEqual, L"greaterThanOrEqual"},
        {SimpleTypes::Spreadsheet::cfoperatorLessThan, L"lessThan"},
        {SimpleTypes::Spreadsheet::cfoperatorLessThanOrEqual, L"lessThanOrEqual"},
        {SimpleTypes::Spreadsheet::cfoperatorNotBetween, L"notBetween"},
        {SimpleTypes::Spreadsheet::cfoperatorNotContains, L"notContains"},
        {SimpleTypes::Spreadsheet::cfoperatorNotEqual, L"notEqual"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECfType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECfType> rows[] = {
        {SimpleTypes::Spreadsheet::cftypeAboveAverage, L"aboveAverage"},
        {SimpleTypes::Spreadsheet::cftypeBeginsWith, L"beginsWith"},
        {SimpleTypes::Spreadsheet::cftypeCellIs, L"cellIs"},
        {SimpleTypes::Spreadsheet::cftypeColorScale, L"colorScale"},
        {SimpleTypes::Spreadsheet::cftypeContainsBlanks, L"containsBlanks"},
        {SimpleTypes::Spreadsheet::cftypeContainsErrors, L"containsErrors"},
        {SimpleTypes::Spreadsheet::cftypeContainsText, L"containsText"},
        {SimpleTypes::Spreadsheet::cftypeDataBar, L"dataBar"},
        {SimpleTypes::Spreadsheet::cftypeDuplicateValues, L"duplicateValues"},
        {SimpleTypes::Spreadsheet::cftypeExpression, L"expression"},
        {SimpleTypes::Spreadsheet::cftypeIconSet, L"iconSet"},
        {SimpleTypes::Spreadsheet::cftypeNotContainsBlanks, L"notContainsBlanks"},
        {SimpleTypes::Spreadsheet::cftypeNotContainsErrors, L"notContainsErrors"},
        {SimpleTypes::Spreadsheet::cftypeNotContainsText, L"notContainsText"},
        {SimpleTypes::Spreadsheet::cftypeTimePeriod, L"timePeriod"},
        {SimpleTypes::Spreadsheet::cftypeTop10, L"top10"},
        {SimpleTypes::Spreadsheet::cftypeUniqueValues, L"uniqueValues"},
        {SimpleTypes::Spreadsheet::cftypeEndsWith, L"endsWith"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ECfvoType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ECfvoType> rows[] = {
        {SimpleTypes::Spreadsheet::cfvotypeFormula, L"formula"},
        {SimpleTypes::Spreadsheet::cfvotypeMax, L"max"},
        {SimpleTypes::Spreadsheet::cfvotypeMin, L"min"},
        {SimpleTypes::Spreadsheet::cfvotypeNum, L"num"},
        {SimpleTypes::Spreadsheet::cfvotypePercent, L"percent"},
        {SimpleTypes::Spreadsheet::cfvotypePercentile, L"percentile"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EDvAspect>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EDvAspect> rows[] = {
        {SimpleTypes::Spreadsheet::dvaspectContent, L"DVASPECT_CONTENT"},
        {SimpleTypes::Spreadsheet::dvaspectIcon, L"DVASPECT_ICON"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EIconSetType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EIconSetType> rows[] = {
        {SimpleTypes::Spreadsheet::iconsettype3Arrows, L"3Arrows"},
        {SimpleTypes::Spreadsheet::iconsettype3ArrowsGray, L"3ArrowsGray"},
        {SimpleTypes::Spreadsheet::iconsettype3Flags, L"3Flags"},
        {SimpleTypes::Spreadsheet::iconsettype3Signs, L"3Signs"},
        {SimpleTypes::Spreadsheet::iconsettype3Symbols, L"3Symbols"},
        {SimpleTypes::Spreadsheet::iconsettype3Symbols2, L"3Symbols2"},
        {SimpleTypes::Spreadsheet::iconsettype3TrafficLights1, L"3TrafficLights1"},
        {SimpleTypes::Spreadsheet::iconsettype3TrafficLights2, L"3TrafficLights2"},
        {SimpleTypes::Spreadsheet::iconsettype4Arrows, L"4Arrows"},
        {SimpleTypes::Spreadsheet::iconsettype4ArrowsGray, L"4ArrowsGray"},
        {SimpleTypes::Spreadsheet::iconsettype4Rating, L"4Rating"},
        {SimpleTypes::Spreadsheet::iconsettype4RedToBlack, L"4RedToBlack"},
        {SimpleTypes::Spreadsheet::iconsettype4TrafficLights, L"4TrafficLights"},
        {SimpleTypes::Spreadsheet::iconsettype5Arrows, L"5Arrows"},
        {SimpleTypes::Spreadsheet::iconsettype5ArrowsGray, L"5ArrowsGray"},
        {SimpleTypes::Spreadsheet::iconsettype5Quarters, L"5Quarters"},
        {SimpleTypes::Spreadsheet::iconsettype5Rating, L"5Rating"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::EOleUpdate>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::EOleUpdate> rows[] = {
        {SimpleTypes::Spreadsheet::oleupdateAlways, L"OLEUPDATE_ALWAYS"},
        {SimpleTypes::Spreadsheet::oleupdateOnCall, L"OLEUPDATE_ONCALL"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ESparklineAxisMinMax>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ESparklineAxisMinMax> rows[] = {
        {SimpleTypes::Spreadsheet::sparklineaxisminmaxIndividual, L"individual"},
        {SimpleTypes::Spreadsheet::sparklineaxisminmaxGroup, L"group"},
        {SimpleTypes::Spreadsheet::sparklineaxisminmaxCustom, L"custom"}};
};

template <> struct EnumTable<SimpleTypes::Spreadsheet::ESparklineType>
{
    static constexpr EnumRow<SimpleTypes::Spreadsheet::ESparklineType> rows[] = {
        {SimpleTypes::Spreadsheet::sparklinetypeLine, L"line"},
        {SimpleTypes::Spreadsheet::sparklinetypeColumn, L"column"},
        {SimpleTypes::Spreadsheet::sparklinetypeStacked, L"stacked"}};
};

} // namespace NSCommon

namespace SimpleTypes {
namespace Spreadsheet {

// The template argument is the value a fresh object holds and what unknown
// text reads as; the last argument is what a code outside the table writes.
template <EBorderStyle DefValue = borderstyleNone>
using CBorderStyle = CEnumType<EBorderStyle, DefValue, borderstyleNone>;
template <ECellAnchorType DefValue = cellanchorTwoCell>
using CCellAnchorType = CEnumType<ECellAnchorType, DefValue, cellanchorTwoCell>;
template <ECellFormulaType DefValue = cellformulatypeNormal>
using CCellFormulaType = CEnumType<ECellFormulaType, DefValue, cellformulatypeNormal>;
template <ECellTypeType DefValue = celltypeN>
using CCellTypeType = CEnumType<ECellTypeType, DefValue, celltypeN>;
template <ECustomFilter DefValue = customfilterEqual>
using CCustomFilter = CEnumTypeNoFallback<ECustomFilter, DefValue>;
template <EDateTimeGroup DefValue = datetimegroupDay>
using CDateTimeGroup = CEnumTypeNoFallback<EDateTimeGroup, DefValue>;
template <EDynamicFilterType DefValue = dynamicfiltertypeNull>
using CDynamicFilterType = CEnumTypeNoFallback<EDynamicFilterType, DefValue>;
template <EFontScheme DefValue = fontschemeNone>
using CFontScheme = CEnumTypeNoFallback<EFontScheme, DefValue>;
template <EGradientType DefValue = gradienttypeLine>
using CGradientType = CEnumType<EGradientType, DefValue, gradienttypeLine>;
// "centerContinuous" is the schema's literal; a shortened "continuous" would
// make office suites drop the alignment.
template <EHorizontalAlignment DefValue = horizontalalignmentGeneral>
using CHorizontalAlignment = CEnumType<EHorizontalAlignment, DefValue, horizontalalignmentGeneral>;
template <EPatternType DefValue = patterntypeNone>
using CPatternType = CEnumType<EPatternType, DefValue, patterntypeNone>;
template <EPhoneticAlignment DefValue = phoneticalignmentNoControl>
using CPhoneticAlignment = CEnumType<EPhoneticAlignment, DefValue, phoneticalignmentNoControl>;
template <EPhoneticType DefValue = phonetictypeNoConversion>
using CPhoneticType = CEnumType<EPhoneticType, DefValue, phonetictypeNoConversion>;
template <ESheetViewType DefValue = sheetviewtypeNormal>
using CSheetViewType = CEnumType<ESheetViewType, DefValue, sheetviewtypeNormal>;
template <ESortBy DefValue = sortbyValue> using CSortBy = CEnumTypeNoFallback<ESortBy, DefValue>;
template <ETableStyleType DefValue = tablestyletypeBlankRow>
using CTableStyleType = CEnumType<ETableStyleType, DefValue, tablestyletypeBlankRow>;
template <ETotalsRowFunction DefValue = totalsrowfunctionNone>
using CTotalsRowFunction = CEnumTypeNoFallback<ETotalsRowFunction, DefValue>;
template <EUnderline DefValue = underlineSingle>
using CUnderline = CEnumType<EUnderline, DefValue, underlineNone>;
template <EUpdateLinksType DefValue = updatelinkstypeAlways>
using CUpdateLinksType = CEnumType<EUpdateLinksType, DefValue, updatelinkstypeAlways>;
template <EVerticalAlignment DefValue = verticalalignmentBottom>
using CVerticalAlignment = CEnumType<EVerticalAlignment, DefValue, verticalalignmentBottom>;
template <EVisibleType DefValue = visibletypeVisible>
using CVisibleType = CEnumType<EVisibleType, DefValue, visibletypeVisible>;
// An operator that is not understood keeps the one already held.
template <ECfOperator DefValue = cfoperatorEqual>
using ST_CfOperator = CEnumTypeKeepUnknown<ECfOperator, DefValue, cfoperatorEqual>;
// "endsWith" came late and is numbered after "uniqueValues".
template <ECfType DefValue = cftypeDataBar> using ST_CfType = CEnumType<ECfType, DefValue, cftypeDataBar>;
template <ECfvoType DefValue = cfvotypeNum> using ST_CfvoType = CEnumType<ECfvoType, DefValue, cfvotypeNum>;
template <EDvAspect DefValue = dvaspectIcon>
using ST_DvAspect = CEnumType<EDvAspect, DefValue, dvaspectContent>;
template <EIconSetType DefValue = iconsettype3Arrows>
using ST_IconSetType = CEnumType<EIconSetType, DefValue, iconsettype3Arrows>;
template <EOleUpdate DefValue = oleupdateAlways>
using ST_OleUpdate = CEnumType<EOleUpdate, DefValue, oleupdateAlways>;
template <ESparklineAxisMinMax DefValue = sparklineaxisminmaxIndividual>
using ST_SparklineAxisMinMax = CEnumType<ESparklineAxisMinMax, DefValue, sparklineaxisminmaxIndividual>;
template <ESparklineType DefValue = sparklinetypeLine>
using ST_SparklineType = CEnumType<ESparklineType, DefValue, sparklinetypeLine>;

} // namespace Spreadsheet
} // namespace SimpleTypes
