#include "ooxml/types/DrawingShapeEnums.h"

#include "EnumProbe.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace SimpleTypes;
using EnumProbe::ExpectReads;

namespace {

// Each class with what unknown text reads as and what a value outside its
// table writes.
const std::vector<EnumProbe::ClassRow>& Classes()
{
    using EnumProbe::Row;
    static const std::vector<EnumProbe::ClassRow> rows = {
        Row<CShapeType>(shapetypeRect, L"rect"),
        Row<CTextShapeType>(textshapetypeTextPlain, L"textPlain"),
        Row<CTextAlignmentType>(textalignmenttypeL, L"l"),
        Row<CTextAnchoringType>(textanchoringtypeT, L"t"),
        Row<CTextFontAlignType>(textfontaligntypeAuto, L"auto"),
        Row<CTextHorzOverflowType>(texthorzoverflowtypeOverflow, L"overflow"),
        Row<CTextVertOverflowType>(textvertoverflowtypeOverflow, L"overflow"),
        Row<CTextVerticalType>(textverticaltypeHorz, L"horz"),
        Row<CTextWrappingType>(textwrappingtypeSquare, L"none"),
        Row<CFontCollectionIndex>(fontcollectionindexNone, L"none"),
        Row<CPathFillMode>(pathfillmodeNorm, L"none"),
        Row<CEffectContainerType>(effectcontainertypeSib, L"sib"),
        Row<CBlackWhiteMode>(blackwhitemodeAuto, L"auto"),
        Row<CAlignH>(alignhLeft, L"left"),
        Row<CXAlign>(xalignLeft, L"left"),
        Row<CAlignV>(alignvTop, L"top"),
        Row<CRelFromH>(relfromhPage, L"page"),
        Row<CRelFromV>(relfromvPage, L"page"),
        Row<CSizeRelFromH>(sizerelfromhPage, L"page"),
        Row<CSizeRelFromV>(sizerelfromvPage, L"page"),
        Row<CWrapText>(wraptextLeft, L"left"),
    };
    return rows;
}

} // namespace

TEST(DrawingShapeEnums, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(HostileInput, DrawingShapeKeywordValues)
{
    EnumProbe::SweepRows(Classes());
}

TEST(DrawingShapeEnums, EdgeCases)
{
    EXPECT_EQ(std::size(NSCommon::EnumTable<EShapeType>::rows), 214u);
    ExpectReads<CShapeType>(
        {{L"Balloon", shapetypeBalloon, L"Balloon"},
         {L"balloon", shapetypeRect, L"rect"},
         {L"textWave1", shapetypeTextWave1, L"textWave1"},
         {L"nonIsoscelesTrapezoid", shapetypeNonIsoscelesTrapezoid, L"nonIsoscelesTrapezoid"}});
    EXPECT_EQ(shapetypeBalloon, 187);
    EXPECT_EQ(shapetypeTextWave1, 210);
    EXPECT_EQ(shapetypeThickArrow, 213);
    EXPECT_EQ(shapetypeNoSmoking, 130);
    EXPECT_EQ(CTextShapeType().FromString(L"textWave1"), 38);
    ExpectReads<CTextFontAlignType>(
        {{L"t", textfontaligntypeT, L"t"}, {L"top", textfontaligntypeAuto, L"auto"}});
    ExpectReads<CSizeRelFromV>({{L"topMargin", sizerelfromvTopMargin, L"topMargin"},
                                {L"bottomMargin", sizerelfromvBottomMargin, L"bottomMargin"}});
    EXPECT_EQ(sizerelfromvBottomMargin, 3);
    ExpectReads<CPathFillMode>({{L"lightenLess", pathfillmodeLightenLess, L"lightenLess"}});
}

// "justLow" and "thaiDist" are kept rather than written back as "l"; they take
// the numbers after the existing five.
TEST(DrawingShapeEnums, TextAlignmentKeepsJustLowAndThaiDist)
{
    ExpectReads<CTextAlignmentType>({{L"r", textalignmenttypeR, L"r"},
                                     {L"just", textalignmenttypeJust, L"just"},
                                     {L"justLow", textalignmenttypeJustLow, L"justLow"},
                                     {L"thaiDist", textalignmenttypeThaiDist, L"thaiDist"}});
    EXPECT_EQ(textalignmenttypeR, 4);
    EXPECT_EQ(textalignmenttypeJustLow, 5);
    EXPECT_EQ(textalignmenttypeThaiDist, 6);
}
