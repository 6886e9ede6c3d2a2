#include "ooxml/sheet/SheetEnums.h"

#include "../types/EnumProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SimpleTypes::Spreadsheet;
using EnumProbe::ExpectReads;
using SimpleTypes::CBlipCompression;
using SimpleTypes::CColorSchemeIndex;
using SimpleTypes::CRectAlignment;
using SimpleTypes::Vml::CVmlClientDataObjectType;

namespace {

// Each class with what unknown text reads as and what a code outside its
// table writes (empty text for the filter, sort, scheme and totals types).
const std::vector<EnumProbe::ClassRow>& Classes()
{
    using EnumProbe::Row;
    static const std::vector<EnumProbe::ClassRow> rows = {
        Row<CBorderStyle<>>(borderstyleNone, L"none"),
        Row<CCellAnchorType<>>(cellanchorTwoCell, L"twoCell"),
        Row<CCellFormulaType<>>(cellformulatypeNormal, L"normal"),
        Row<CCellTypeType<>>(celltypeN, L"n"),
        Row<CCustomFilter<>>(customfilterEqual, L""),
        Row<CDateTimeGroup<>>(datetimegroupDay, L""),
        Row<CDynamicFilterType<>>(dynamicfiltertypeNull, L""),
        Row<CFontScheme<>>(fontschemeNone, L""),
        Row<CGradientType<>>(gradienttypeLine, L"linear"),
        Row<CHorizontalAlignment<>>(horizontalalignmentGeneral, L"general"),
        Row<CPatternType<>>(patterntypeNone, L"none"),
        Row<CPhoneticAlignment<>>(phoneticalignmentNoControl, L"noControl"),
        Row<CPhoneticType<>>(phonetictypeNoConversion, L"noConversion"),
        Row<CSheetViewType<>>(sheetviewtypeNormal, L"normal"),
        Row<CSortBy<>>(sortbyValue, L""),
        Row<CTableStyleType<>>(tablestyletypeBlankRow, L"blankRow"),
        Row<CTotalsRowFunction<>>(totalsrowfunctionNone, L""),
        Row<CUnderline<>>(underlineSingle, L"none"),
        Row<CUpdateLinksType<>>(updatelinkstypeAlways, L"always"),
        Row<CVerticalAlignment<>>(verticalalignmentBottom, L"bottom"),
        Row<CVisibleType<>>(visibletypeVisible, L"visible"),
        Row<ST_CfOperator<>>(cfoperatorEqual, L"equal"),
        Row<ST_CfType<>>(cftypeDataBar, L"dataBar"),
        Row<ST_CfvoType<>>(cfvotypeNum, L"num"),
        Row<ST_DvAspect<>>(dvaspectIcon, L"DVASPECT_CONTENT"),
        Row<ST_IconSetType<>>(iconsettype3Arrows, L"3Arrows"),
        Row<ST_OleUpdate<>>(oleupdateAlways, L"OLEUPDATE_ALWAYS"),
        Row<ST_SparklineAxisMinMax<>>(sparklineaxisminmaxIndividual, L"individual"),
        Row<ST_SparklineType<>>(sparklinetypeLine, L"line"),
        Row<CBlipCompression<>>(SimpleTypes::blipcompressionNone, L"none"),
        Row<CColorSchemeIndex<>>(SimpleTypes::colorschemeindexAccent1, L"accent1"),
        Row<CRectAlignment<>>(SimpleTypes::rectalignmentBl, L"bl"),
        Row<CVmlClientDataObjectType<>>(SimpleTypes::Vml::vmlclientdataobjecttypeButton, L"Button"),
    };
    return rows;
}

} // namespace

TEST(SheetEnums, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(SheetEnums, HostileTextsReadAsAValueThatWritesBack)
{
    EnumProbe::SweepRows(Classes());
}

// The stored numbers bind other converters: spot checks of each table's
// numbering where it is not alphabetical or does not start at 0.
TEST(SheetEnums, StoredNumbers)
{
    ExpectReads<CCellTypeType<>>({{L"s", 5, L"s"}, {L"str", 6, L"str"}, {L"", 4, L"n"}, {L"S", 4, L"n"}});
    ExpectReads<CVisibleType<>>(
        {{L"Hidden", 2, L"visible"}, {L"hidden", 0, L"hidden"}, {L"veryHidden", 1, L"veryHidden"}});
    ExpectReads<CPatternType<>>(
        {{L"none", 17, L"none"}, {L"crosshatch", 17, L"none"}, {L"solid", 18, L"solid"}});
    ExpectReads<CHorizontalAlignment<>>({{L"centerContinuous", 1, L"centerContinuous"},
                                         {L"continuous", 4, L"general"},
                                         {L"right", 7, L"right"}});
    ExpectReads<CDynamicFilterType<>>({{L"M1", 7, L"M1"},
                                       {L"M10", 8, L"M10"},
                                       {L"M2", 11, L"M2"},
                                       {L"null", 23, L"null"},
                                       {L"yesterday", 35, L"yesterday"}});
    ExpectReads<ST_CfType<>>({{L"containsErrors", 5, L"containsErrors"},
                              {L"containsText", 6, L"containsText"},
                              {L"uniqueValues", 16, L"uniqueValues"},
                              {L"endsWith", 17, L"endsWith"},
                              {L"", 7, L"dataBar"}});
    ExpectReads<ST_SparklineAxisMinMax<>>({{L"group", 1, L"group"}, {L"custom", 2, L"custom"}});
    ExpectReads<ST_SparklineType<>>({{L"column", 1, L"column"}, {L"stacked", 2, L"stacked"}});
    ExpectReads<ST_DvAspect<>>(
        {{L"DVASPECT_CONTENT", 0, L"DVASPECT_CONTENT"}, {L"dvaspect_icon", 1, L"DVASPECT_ICON"}});
    ExpectReads<CUnderline<>>({{L"", 3, L"single"}, {L"doubleAccounting", 1, L"doubleAccounting"}});
    ExpectReads<CCustomFilter<>>({{L"equal", 1, L"equal"}, {L"notEqual", 6, L"notEqual"}});
    ExpectReads<CSortBy<>>({{L"cellColor", 1, L"cellColor"}, {L"", 4, L"value"}});
    ExpectReads<CTotalsRowFunction<>>({{L"median", 7, L"none"}, {L"var", 10, L"var"}});
    ExpectReads<CColorSchemeIndex<>>(
        {{L"folHlink", 8, L"folHlink"}, {L"lt2", 11, L"lt2"}, {L"", 0, L"accent1"}});
    ExpectReads<CRectAlignment<>>({{L"", 1, L"bl"}, {L"ctr", 3, L"ctr"}});
    ExpectReads<CVmlClientDataObjectType<>>({{L"Note", 11, L"Note"}, {L"note", 0, L"Button"}});
    // Writers of the shorter word exist; it reads, the schema's word is written.
    ExpectReads<CGradientType<>>({{L"linear", 0, L"linear"}, {L"line", 0, L"linear"}, {L"path", 1, L"path"}});
}

// A conditional-format operator that is not understood keeps the one held.
TEST(SheetEnums, UnknownOperatorKeepsTheValue)
{
    ST_CfOperator<> op;
    EXPECT_EQ(op.FromString(L""), cfoperatorEqual);
    EXPECT_EQ(op.FromString(L"greaterThan"), cfoperatorGreaterThan);
    EXPECT_EQ(op.FromString(L"GreaterThan"), cfoperatorGreaterThan);
    EXPECT_EQ(op.FromString(L""), cfoperatorGreaterThan);
    EXPECT_EQ(op.ToString(), L"greaterThan");
    EXPECT_EQ(ST_CfOperator<>(L"bogus").GetValue(), cfoperatorEqual);
    EXPECT_EQ(ST_CfOperator<cfoperatorBetween>(L"").GetValue(), cfoperatorBetween);
}

// The template argument is the fresh value and what unknown text gives.
TEST(SheetEnums, DefaultArgumentIsTheFallbackOfReading)
{
    EXPECT_EQ(CVisibleType<visibletypeHidden>().GetValue(), visibletypeHidden);
    EXPECT_EQ(CVisibleType<visibletypeHidden>(L"Visible").GetValue(), visibletypeHidden);
    EXPECT_EQ(CSortBy<sortbyIcon>(L"x").ToString(), L"icon");
}
