#include "ooxml/types/SectionTypes.h"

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
        Row<CChapterSep>(chaptersepColon, L"colon"),
        Row<CDocGrid>(docgridDefault, L"default"),
        Row<CEdnPos>(ednposSectEnd, L"sectEnd"),
        Row<CFtnPos>(ftnposSectEnd, L"sectEnd"),
        Row<CHdrFtr>(hdrftrDefault, L"default"),
        Row<CLineNumberRestart>(linenumberrestartNewPage, L"newPage"),
        Row<CPageBorderDisplay>(pageborderdisplayAllPages, L"allPages"),
        Row<CPageBorderOffset>(pageborderoffsetPage, L"page"),
        Row<CPageBorderZOrder>(pageborderzorderBack, L"back"),
        Row<CPageOrientation>(pageorientationPortrait, L"portrait"),
        Row<CRestartNumber>(restartnumberContinuous, L"continuous"),
        Row<CSectionMark>(sectionmarkNextPage, L"nextPage"),
        Row<CTextDirection>(textdirectionLrTb, L"lrTb"),
        Row<CThemeColor>(themecolorNone, L"none"),
        Row<CVerticalJc>(verticaljcTop, L"top"),
        Row<CNumberFormat>(numberformatNone, L"none"),
        Row<CBorder>(borderNone, L"none"),
    };
    return rows;
}

} // namespace

TEST(SectionTypes, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(HostileInput, SectionKeywordValues)
{
    EnumProbe::SweepRows(Classes());
}

TEST(SectionTypes, EdgeCases)
{
    ExpectReads<CBorder>({{L"none", borderNone, L"none"},
                          {L"nil", borderNil, L"nil"},
                          {L"zigZagStitch", borderZigZagStitch, L"zigZagStitch"},
                          {L"ZigZagStitch", borderNone, L"none"}});
    EXPECT_EQ(borderApples, 101);
    EXPECT_EQ(borderCup, 150);
    EXPECT_EQ(borderCustom, 151);
    EXPECT_EQ(borderNorthwest, 200);
    EXPECT_EQ(borderSharksTeeth, 227);
    EXPECT_EQ(borderShadowedSquares, 228);
    EXPECT_EQ(borderZigZagStitch, 266);
    CBorder border;
    border.SetValue(static_cast<EBorder>(100));
    EXPECT_EQ(border.ToString(), L"none");
    ExpectReads<CTextDirection>(
        {{L"lr", textdirectionBtLr, L"btLr"}, {L"tbV", textdirectionLrTbV, L"lrTbV"}});
    ExpectReads<CEdnPos>({{L"beneathText", ednposSectEnd, L"sectEnd"}});
    ExpectReads<CPageOrientation>({{L"Landscape", pageorientationPortrait, L"portrait"}});
    ExpectReads<CNumberFormat>({{L"none", numberformatNone, L"none"}, {L"roman", numberformatNone, L"none"}});
    EXPECT_EQ(numberformatVietnameseCounting, 62);
    ExpectReads<CThemeColor>(
        {{L"background1", themecolorBackground1, L"background1"}, {L"bg1", themecolorNone, L"none"}});
}
