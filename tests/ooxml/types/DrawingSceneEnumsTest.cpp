#include "ooxml/types/DrawingSceneEnums.h"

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
        Row<CPresetCameraType>(presetcameratypePerspectiveFront, L"orthographicFront"),
        Row<CLightRigType>(lightrigtypeBalanced, L"balanced"),
        Row<CLightRigDirection>(lightrigdirectionTr, L"tr"),
        Row<CBevelPresetType>(bevelpresettypeCircle, L"angle"),
        Row<CPresetMaterialType>(presetmaterialtypeWarmMatte, L"clear"),
        Row<CPresetPatternVal>(presetpatternvalPct10, L"pct10"),
        Row<CPresetLineDashVal>(presetlinedashvalSolid, L"solid"),
        Row<CLineCap>(linecapRnd, L"rnd"),
        Row<CLineEndType>(lineendtypeNone, L"none"),
        Row<CLineEndLength>(lineendlengthMed, L"med"),
        Row<CLineEndWidth>(lineendwidthMed, L"med"),
        Row<CCompoundLine>(compoundlineSng, L"sng"),
        Row<CPenAlignment>(penalignmentCtr, L"ctr"),
    };
    return rows;
}

} // namespace

TEST(DrawingSceneEnums, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(HostileInput, DrawingSceneKeywordValues)
{
    EnumProbe::SweepRows(Classes());
}

TEST(DrawingSceneEnums, EdgeCases)
{
    ExpectReads<CPresetCameraType>({{L"", presetcameratypePerspectiveFront, L"perspectiveFront"}});
    ExpectReads<CPresetMaterialType>({{L"softmetal", presetmaterialtypeSoftmetal, L"softmetal"},
                                      {L"softMetal", presetmaterialtypeWarmMatte, L"warmMatte"}});
    EXPECT_EQ(presetmaterialtypeSoftmetal, 12);
    ExpectReads<CPresetPatternVal>(
        {{L"zigZag", presetpatternvalZigZag, L"zigZag"}, {L"pct5", presetpatternvalPct5, L"pct5"}});
    EXPECT_EQ(presetpatternvalZigZag, 53);
    EXPECT_EQ(presetpatternvalPct5, 32);
    ExpectReads<CLineCap>({{L"round", linecapRnd, L"rnd"}});
    ExpectReads<CLineEndWidth>({{L"sm", lineendwidthSm, L"sm"}});
}
