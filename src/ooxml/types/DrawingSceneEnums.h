#pragma once
// Keyword attributes of DrawingML 3-D scenes, preset patterns and line properties.
// Enumerated values are numbered from 0 in the order of their literal tables;
// other subsystems store these numbers, so new literals are only ever appended.
#include "ooxml/types/SimpleType.h"

#include <cstdint>

namespace SimpleTypes {

enum EPresetCameraType : int32_t {
    presetcameratypeIsometricBottomDown = 0,
    presetcameratypeIsometricBottomUp,
    presetcameratypeIsometricLeftDown,
    presetcameratypeIsometricLeftUp,
    presetcameratypeIsometricOffAxis1Left,
    presetcameratypeIsometricOffAxis1Right,
    presetcameratypeIsometricOffAxis1Top,
    presetcameratypeIsometricOffAxis2Left,
    presetcameratypeIsometricOffAxis2Right,
    presetcameratypeIsometricOffAxis2Top,
    presetcameratypeIsometricOffAxis3Bottom,
    presetcameratypeIsometricOffAxis3Left,
    presetcameratypeIsometricOffAxis3Right,
    presetcameratypeIsometricOffAxis4Bottom,
    presetcameratypeIsometricOffAxis4Left,
    presetcameratypeIsometricOffAxis4Right,
    presetcameratypeIsometricRightDown,
    presetcameratypeIsometricRightUp,
    presetcameratypeIsometricTopDown,
    presetcameratypeIsometricTopUp,
    presetcameratypeLegacyObliqueBottom,
    presetcameratypeLegacyObliqueBottomLeft,
    presetcameratypeLegacyObliqueBottomRight,
    presetcameratypeLegacyObliqueFront,
    presetcameratypeLegacyObliqueLeft,
    presetcameratypeLegacyObliqueRight,
    presetcameratypeLegacyObliqueTop,
    presetcameratypeLegacyObliqueTopLeft,
    presetcameratypeLegacyObliqueTopRight,
    presetcameratypeLegacyPerspectiveBottom,
    presetcameratypeLegacyPerspectiveBottomLeft,
    presetcameratypeLegacyPerspectiveBottomRight,
    presetcameratypeLegacyPerspectiveFront,
    presetcameratypeLegacyPerspectiveLeft,
    presetcameratypeLegacyPerspectiveRight,
    presetcameratypeLegacyPerspectiveTop,
    presetcameratypeLegacyPerspectiveTopLeft,
    presetcameratypeLegacyPerspectiveTopRight,
    presetcameratypeObliqueBottom,
    presetcameratypeObliqueBottomLeft,
    presetcameratypeObliqueBottomRight,
    presetcameratypeObliqueLeft,
    presetcameratypeObliqueRight,
    presetcameratypeObliqueTop,
    presetcameratypeObliqueTopLeft,
    presetcameratypeObliqueTopRight,
    presetcameratypeOrthographicFront,
    presetcameratypePerspectiveAbove,
    presetcameratypePerspectiveAboveLeftFacing,
    presetcameratypePerspectiveAboveRightFacing,
    presetcameratypePerspectiveBelow,
    presetcameratypePerspectiveContrastingLeftFacing,
    presetcameratypePerspectiveContrastingRightFacing,
    presetcameratypePerspectiveFront,
    presetcameratypePerspectiveHeroicExtremeLeftFacing,
    presetcameratypePerspectiveHeroicExtremeRightFacing,
    presetcameratypePerspectiveHeroicLeftFacing,
    presetcameratypePerspectiveHeroicRightFacing,
    presetcameratypePerspectiveLeft,
    presetcameratypePerspectiveRelaxed,
    presetcameratypePerspectiveRelaxedModerately,
    presetcameratypePerspectiveRight
};

enum ELightRigType : int32_t {
    lightrigtypeBalanced = 0,
    lightrigtypeBrightRoom,
    lightrigtypeChilly,
    lightrigtypeContrasting,
    lightrigtypeFlat,
    lightrigtypeFlood,
    lightrigtypeFreezing,
    lightrigtypeGlow,
    lightrigtypeHarsh,
    lightrigtypeLegacyFlat1,
    lightrigtypeLegacyFlat2,
    lightrigtypeLegacyFlat3,
    lightrigtypeLegacyFlat4,
    lightrigtypeLegacyHarsh1,
    lightrigtypeLegacyHarsh2,
    lightrigtypeLegacyHarsh3,
    lightrigtypeLegacyHarsh4,
    lightrigtypeLegacyNormal1,
    lightrigtypeLegacyNormal2,
    lightrigtypeLegacyNormal3,
    lightrigtypeLegacyNormal4,
    lightrigtypeMorning,
    lightrigtypeSoft,
    lightrigtypeSunrise,
    lightrigtypeSunset,
    lightrigtypeThreePt,
    lightrigtypeTwoPt
};

enum ELightRigDirection : int32_t {
    lightrigdirectionB = 0,
    lightrigdirectionBl,
    lightrigdirectionBr,
    lightrigdirectionL,
    lightrigdirectionR,
    lightrigdirectionT,
    lightrigdirectionTl,
    lightrigdirectionTr
};

enum EBevelPresetType : int32_t {
    bevelpresettypeAngle = 0,
    bevelpresettypeArtDeco,
    bevelpresettypeCircle,
    bevelpresettypeConvex,
    bevelpresettypeCoolSlant,
    bevelpresettypeCross,
    bevelpresettypeDivot,
    bevelpresettypeHardEdge,
    bevelpresettypeRelaxedInset,
    bevelpresettypeRiblet,
    bevelpresettypeSlope,
    bevelpresettypeSoftRound
};

enum EPresetMaterialType : int32_t {
    presetmaterialtypeClear = 0,
    presetmaterialtypeDkEdge,
    presetmaterialtypeFlat,
    presetmaterialtypeLegacyMatte,
    presetmaterialtypeLegacyMetal,
    presetmaterialtypeLegacyPlastic,
    presetmaterialtypeLegacyWireframe,
    presetmaterialtypeMatte,
    presetmaterialtypeMetal,
    presetmaterialtypePlastic,
    presetmaterialtypePowder,
    presetmaterialtypeSoftEdge,
    presetmaterialtypeSoftmetal,
    presetmaterialtypeTranslucentPowder,
    presetmaterialtypeWarmMatte
};

enum EPresetPatternVal : int32_t {
    presetpatternvalCross = 0,
    presetpatternvalDashDnDiag,
    presetpatternvalDashHorz,
    presetpatternvalDashUpDiag,
    presetpatternvalDashVert,
    presetpatternvalDiagBrick,
    presetpatternvalDiagCross,
    presetpatternvalDivot,
    presetpatternvalDkDnDiag,
    presetpatternvalDkHorz,
    presetpatternvalDkUpDiag,
    presetpatternvalDkVert,
    presetpatternvalDnDiag,
    presetpatternvalDotDmnd,
    presetpatternvalDotGrid,
    presetpatternvalHorz,
    presetpatternvalHorzBrick,
    presetpatternvalLgCheck,
    presetpatternvalLgConfetti,
    presetpatternvalLgGrid,
    presetpatternvalLtDnDiag,
    presetpatternvalLtHorz,
    presetpatternvalLtUpDiag,
    presetpatternvalLtVert,
    presetpatternvalNarHorz,
    presetpatternvalNarVert,
    presetpatternvalOpenDmnd,
    presetpatternvalPct10,
    presetpatternvalPct20,
    presetpatternvalPct25,
    presetpatternvalPct30,
    presetpatternvalPct40,
    presetpatternvalPct5,
    presetpatternvalPct50,
    presetpatternvalPct60,
    presetpatternvalPct70,
    presetpatternvalPct75,
    presetpatternvalPct80,
    presetpatternvalPct90,
    presetpatternvalPlaid,
    presetpatternvalShingle,
    presetpatternvalSmCheck,
    presetpatternvalSmConfetti,
    presetpatternvalSmGrid,
    presetpatternvalSolidDmnd,
    presetpatternvalSphere,
    presetpatternvalTrellis,
    presetpatternvalUpDiag,
    presetpatternvalVert,
    presetpatternvalWave,
    presetpatternvalWdDnDiag,
    presetpatternvalWdUpDiag,
    presetpatternvalWeave,
    presetpatternvalZigZag
};

enum EPresetLineDashVal : int32_t {
    presetlinedashvalDash = 0,
    presetlinedashvalDashDot,
    presetlinedashvalDot,
    presetlinedashvalLgDash,
    presetlinedashvalLgDashDot,
    presetlinedashvalLgDashDotDot,
    presetlinedashvalSolid,
    presetlinedashvalSysDash,
    presetlinedashvalSysDashDot,
    presetlinedashvalSysDashDotDot,
    presetlinedashvalSysDot
};

enum ELineCap : int32_t { linecapFlat = 0, linecapRnd, linecapSq };

enum ELineEndType : int32_t {
    lineendtypeArrow = 0,
    lineendtypeDiamond,
    lineendtypeNone,
    lineendtypeOval,
    lineendtypeStealth,
    lineendtypeTriangle
};

enum ELineEndLength : int32_t { lineendlengthLg = 0, lineendlengthMed, lineendlengthSm };

enum ELineEndWidth : int32_t { lineendwidthLg = 0, lineendwidthMed, lineendwidthSm };

enum ECompoundLine : int32_t {
    compoundlineDbl = 0,
    compoundlineSng,
    compoundlineThickThin,
    compoundlineThinThick,
    compoundlineTri
};

enum EPenAlignment : int32_t { penalignmentCtr = 0, penalignmentIn };

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EPresetCameraType>
{
    static constexpr EnumRow<SimpleTypes::EPresetCameraType> rows[] = {
        {SimpleTypes::presetcameratypeIsometricBottomDown, L"isometricBottomDown"},
        {SimpleTypes::presetcameratypeIsometricBottomUp, L"isometricBottomUp"},
        {SimpleTypes::presetcameratypeIsometricLeftDown, L"isometricLeftDown"},
        {SimpleTypes::presetcameratypeIsometricLeftUp, L"isometricLeftUp"},
        {SimpleTypes::presetcameratypeIsometricOffAxis1Left, L"isometricOffAxis1Left"},
        {SimpleTypes::presetcameratypeIsometricOffAxis1Right, L"isometricOffAxis1Right"},
        {SimpleTypes::presetcameratypeIsometricOffAxis1Top, L"isometricOffAxis1Top"},
        {SimpleTypes::presetcameratypeIsometricOffAxis2Left, L"isometricOffAxis2Left"},
        {SimpleTypes::presetcameratypeIsometricOffAxis2Right, L"isometricOffAxis2Right"},
        {SimpleTypes::presetcameratypeIsometricOffAxis2Top, L"isometricOffAxis2Top"},
        {SimpleTypes::presetcameratypeIsometricOffAxis3Bottom, L"isometricOffAxis3Bottom"},
        {SimpleTypes::presetcameratypeIsometricOffAxis3Left, L"isometricOffAxis3Left"},
        {SimpleTypes::presetcameratypeIsometricOffAxis3Right, L"isometricOffAxis3Right"},
        {SimpleTypes::presetcameratypeIsometricOffAxis4Bottom, L"isometricOffAxis4Bottom"},
        {SimpleTypes::presetcameratypeIsometricOffAxis4Left, L"isometricOffAxis4Left"},
        {SimpleTypes::presetcameratypeIsometricOffAxis4Right, L"isometricOffAxis4Right"},
        {SimpleTypes::presetcameratypeIsometricRightDown, L"isometricRightDown"},
        {SimpleTypes::presetcameratypeIsometricRightUp, L"isometricRightUp"},
        {SimpleTypes::presetcameratypeIsometricTopDown, L"isometricTopDown"},
        {SimpleTypes::presetcameratypeIsometricTopUp, L"isometricTopUp"},
        {SimpleTypes::presetcameratypeLegacyObliqueBottom, L"legacyObliqueBottom"},
        {SimpleTypes::presetcameratypeLegacyObliqueBottomLeft, L"legacyObliqueBottomLeft"},
        {SimpleTypes::presetcameratypeLegacyObliqueBottomRight, L"legacyObliqueBottomRight"},
        {SimpleTypes::presetcameratypeLegacyObliqueFront, L"legacyObliqueFront"},
        {SimpleTypes::presetcameratypeLegacyObliqueLeft, L"legacyObliqueLeft"},
        {SimpleTypes::presetcameratypeLegacyObliqueRight, L"legacyObliqueRight"},
        {SimpleTypes::presetcameratypeLegacyObliqueTop, L"legacyObliqueTop"},
        {SimpleTypes::presetcameratypeLegacyObliqueTopLeft, L"legacyObliqueTopLeft"},
        {SimpleTypes::presetcameratypeLegacyObliqueTopRight, L"legacyObliqueTopRight"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveBottom, L"legacyPerspectiveBottom"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveBottomLeft, L"legacyPerspectiveBottomLeft"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveBottomRight, L"legacyPerspectiveBottomRight"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveFront, L"legacyPerspectiveFront"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveLeft, L"legacyPerspectiveLeft"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveRight, L"legacyPerspectiveRight"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveTop, L"legacyPerspectiveTop"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveTopLeft, L"legacyPerspectiveTopLeft"},
        {SimpleTypes::presetcameratypeLegacyPerspectiveTopRight, L"legacyPerspectiveTopRight"},
        {SimpleTypes::presetcameratypeObliqueBottom, L"obliqueBottom"},
        {SimpleTypes::presetcameratypeObliqueBottomLeft, L"obliqueBottomLeft"},
        {SimpleTypes::presetcameratypeObliqueBottomRight, L"obliqueBottomRight"},
        {SimpleTypes::presetcameratypeObliqueLeft, L"obliqueLeft"},
        {SimpleTypes::presetcameratypeObliqueRight, L"obliqueRight"},
        {SimpleTypes::presetcameratypeObliqueTop, L"obliqueTop"},
        {SimpleTypes::presetcameratypeObliqueTopLeft, L"obliqueTopLeft"},
        {SimpleTypes::presetcameratypeObliqueTopRight, L"obliqueTopRight"},
        {SimpleTypes::presetcameratypeOrthographicFront, L"orthographicFront"},
        {SimpleTypes::presetcameratypePerspectiveAbove, L"perspectiveAbove"},
        {SimpleTypes::presetcameratypePerspectiveAboveLeftFacing, L"perspectiveAboveLeftFacing"},
        {SimpleTypes::presetcameratypePerspectiveAboveRightFacing, L"perspectiveAboveRightFacing"},
        {SimpleTypes::presetcameratypePerspectiveBelow, L"perspectiveBelow"},
        {SimpleTypes::presetcameratypePerspectiveContrastingLeftFacing, L"perspectiveContrastingLeftFacing"},
        {SimpleTypes::presetcameratypePerspectiveContrastingRightFacing,
         L"perspectiveContrastingRightFacing"},
        {SimpleTypes::presetcameratypePerspectiveFront, L"perspectiveFront"},
        {SimpleTypes::presetcameratypePerspectiveHeroicExtremeLeftFacing,
         L"perspectiveHeroicExtremeLeftFacing"},
        {SimpleTypes::presetcameratypePerspectiveHeroicExtremeRightFacing,
         L"perspectiveHeroicExtremeRightFacing"},
        {SimpleTypes::presetcameratypePerspectiveHeroicLeftFacing, L"perspectiveHeroicLeftFacing"},
        {SimpleTypes::presetcameratypePerspectiveHeroicRightFacing, L"perspectiveHeroicRightFacing"},
        {SimpleTypes::presetcameratypePerspectiveLeft, L"perspectiveLeft"},
        {SimpleTypes::presetcameratypePerspectiveRelaxed, L"perspectiveRelaxed"},
        {SimpleTypes::presetcameratypePerspectiveRelaxedModerately, L"perspectiveRelaxedModerately"},
        {SimpleTypes::presetcameratypePerspectiveRight, L"perspectiveRight"}};
};

template <> struct EnumTable<SimpleTypes::ELightRigType>
{
    static constexpr EnumRow<SimpleTypes::ELightRigType> rows[] = {
        {SimpleTypes::lightrigtypeBalanced, L"balanced"},
        {SimpleTypes::lightrigtypeBrightRoom, L"brightRoom"},
        {SimpleTypes::lightrigtypeChilly, L"chilly"},
        {SimpleTypes::lightrigtypeContrasting, L"contrasting"},
        {SimpleTypes::lightrigtypeFlat, L"flat"},
        {SimpleTypes::lightrigtypeFlood, L"flood"},
        {SimpleTypes::lightrigtypeFreezing, L"freezing"},
        {SimpleTypes::lightrigtypeGlow, L"glow"},
        {SimpleTypes::lightrigtypeHarsh, L"harsh"},
        {SimpleTypes::lightrigtypeLegacyFlat1, L"legacyFlat1"},
        {SimpleTypes::lightrigtypeLegacyFlat2, L"legacyFlat2"},
        {SimpleTypes::lightrigtypeLegacyFlat3, L"legacyFlat3"},
        {SimpleTypes::lightrigtypeLegacyFlat4, L"legacyFlat4"},
        {SimpleTypes::lightrigtypeLegacyHarsh1, L"legacyHarsh1"},
        {SimpleTypes::lightrigtypeLegacyHarsh2, L"legacyHarsh2"},
        {SimpleTypes::lightrigtypeLegacyHarsh3, L"legacyHarsh3"},
        {SimpleTypes::lightrigtypeLegacyHarsh4, L"legacyHarsh4"},
        {SimpleTypes::lightrigtypeLegacyNormal1, L"legacyNormal1"},
        {SimpleTypes::lightrigtypeLegacyNormal2, L"legacyNormal2"},
        {SimpleTypes::lightrigtypeLegacyNormal3, L"legacyNormal3"},
        {SimpleTypes::lightrigtypeLegacyNormal4, L"legacyNormal4"},
        {SimpleTypes::lightrigtypeMorning, L"morning"},
        {SimpleTypes::lightrigtypeSoft, L"soft"},
        {SimpleTypes::lightrigtypeSunrise, L"sunrise"},
        {SimpleTypes::lightrigtypeSunset, L"sunset"},
        {SimpleTypes::lightrigtypeThreePt, L"threePt"},
        {SimpleTypes::lightrigtypeTwoPt, L"twoPt"}};
};

template <> struct EnumTable<SimpleTypes::ELightRigDirection>
{
    static constexpr EnumRow<SimpleTypes::ELightRigDirection> rows[] = {
        {SimpleTypes::lightrigdirectionB, L"b"},   {SimpleTypes::lightrigdirectionBl, L"bl"},
        {SimpleTypes::lightrigdirectionBr, L"br"}, {SimpleTypes::lightrigdirectionL, L"l"},
        {SimpleTypes::lightrigdirectionR, L"r"},   {SimpleTypes::lightrigdirectionT, L"t"},
        {SimpleTypes::lightrigdirectionTl, L"tl"}, {SimpleTypes::lightrigdirectionTr, L"tr"}};
};

template <> struct EnumTable<SimpleTypes::EBevelPresetType>
{
    static constexpr EnumRow<SimpleTypes::EBevelPresetType> rows[] = {
        {SimpleTypes::bevelpresettypeAngle, L"angle"},
        {SimpleTypes::bevelpresettypeArtDeco, L"artDeco"},
        {SimpleTypes::bevelpresettypeCircle, L"circle"},
        {SimpleTypes::bevelpresettypeConvex, L"convex"},
        {SimpleTypes::bevelpresettypeCoolSlant, L"coolSlant"},
        {SimpleTypes::bevelpresettypeCross, L"cross"},
        {SimpleTypes::bevelpresettypeDivot, L"divot"},
        {SimpleTypes::bevelpresettypeHardEdge, L"hardEdge"},
        {SimpleTypes::bevelpresettypeRelaxedInset, L"relaxedInset"},
        {SimpleTypes::bevelpresettypeRiblet, L"riblet"},
        {SimpleTypes::bevelpresettypeSlope, L"slope"},
        {SimpleTypes::bevelpresettypeSoftRound, L"softRound"}};
};

template <> struct EnumTable<SimpleTypes::EPresetMaterialType>
{
    static constexpr EnumRow<SimpleTypes::EPresetMaterialType> rows[] = {
        {SimpleTypes::presetmaterialtypeClear, L"clear"},
        {SimpleTypes::presetmaterialtypeDkEdge, L"dkEdge"},
        {SimpleTypes::presetmaterialtypeFlat, L"flat"},
        {SimpleTypes::presetmaterialtypeLegacyMatte, L"legacyMatte"},
        {SimpleTypes::presetmaterialtypeLegacyMetal, L"legacyMetal"},
        {SimpleTypes::presetmaterialtypeLegacyPlastic, L"legacyPlastic"},
        {SimpleTypes::presetmaterialtypeLegacyWireframe, L"legacyWireframe"},
        {SimpleTypes::presetmaterialtypeMatte, L"matte"},
        {SimpleTypes::presetmaterialtypeMetal, L"metal"},
        {SimpleTypes::presetmaterialtypePlastic, L"plastic"},
        {SimpleTypes::presetmaterialtypePowder, L"powder"},
        {SimpleTypes::presetmaterialtypeSoftEdge, L"softEdge"},
        {SimpleTypes::presetmaterialtypeSoftmetal, L"softmetal"},
        {SimpleTypes::presetmaterialtypeTranslucentPowder, L"translucentPowder"},
        {SimpleTypes::presetmaterialtypeWarmMatte, L"warmMatte"}};
};

template <> struct EnumTable<SimpleTypes::EPresetPatternVal>
{
    static constexpr EnumRow<SimpleTypes::EPresetPatternVal> rows[] = {
        {SimpleTypes::presetpatternvalCross, L"cross"},
        {SimpleTypes::presetpatternvalDashDnDiag, L"dashDnDiag"},
        {SimpleTypes::presetpatternvalDashHorz, L"dashHorz"},
        {SimpleTypes::presetpatternvalDashUpDiag, L"dashUpDiag"},
        {SimpleTypes::presetpatternvalDashVert, L"dashVert"},
        {SimpleTypes::presetpatternvalDiagBrick, L"diagBrick"},
        {SimpleTypes::presetpatternvalDiagCross, L"diagCross"},
        {SimpleTypes::presetpatternvalDivot, L"divot"},
        {SimpleTypes::presetpatternvalDkDnDiag, L"dkDnDiag"},
        {SimpleTypes::presetpatternvalDkHorz, L"dkHorz"},
        {SimpleTypes::presetpatternvalDkUpDiag, L"dkUpDiag"},
        {SimpleTypes::presetpatternvalDkVert, L"dkVert"},
        {SimpleTypes::presetpatternvalDnDiag, L"dnDiag"},
        {SimpleTypes::presetpatternvalDotDmnd, L"dotDmnd"},
        {SimpleTypes::presetpatternvalDotGrid, L"dotGrid"},
        {SimpleTypes::presetpatternvalHorz, L"horz"},
        {SimpleTypes::presetpatternvalHorzBrick, L"horzBrick"},
        {SimpleTypes::presetpatternvalLgCheck, L"lgCheck"},
        {SimpleTypes::presetpatternvalLgConfetti, L"lgConfetti"},
        {SimpleTypes::presetpatternvalLgGrid, L"lgGrid"},
        {SimpleTypes::presetpatternvalLtDnDiag, L"ltDnDiag"},
        {SimpleTypes::presetpatternvalLtHorz, L"ltHorz"},
        {SimpleTypes::presetpatternvalLtUpDiag, L"ltUpDiag"},
        {SimpleTypes::presetpatternvalLtVert, L"ltVert"},
        {SimpleTypes::presetpatternvalNarHorz, L"narHorz"},
        {SimpleTypes::presetpatternvalNarVert, L"narVert"},
        {SimpleTypes::presetpatternvalOpenDmnd, L"openDmnd"},
        {SimpleTypes::presetpatternvalPct10, L"pct10"},
        {SimpleTypes::presetpatternvalPct20, L"pct20"},
        {SimpleTypes::presetpatternvalPct25, L"pct25"},
        {SimpleTypes::presetpatternvalPct30, L"pct30"},
        {SimpleTypes::presetpatternvalPct40, L"pct40"},
        {SimpleTypes::presetpatternvalPct5, L"pct5"},
        {SimpleTypes::presetpatternvalPct50, L"pct50"},
        {SimpleTypes::presetpatternvalPct60, L"pct60"},
        {SimpleTypes::presetpatternvalPct70, L"pct70"},
        {SimpleTypes::presetpatternvalPct75, L"pct75"},
        {SimpleTypes::presetpatternvalPct80, L"pct80"},
        {SimpleTypes::presetpatternvalPct90, L"pct90"},
        {SimpleTypes::presetpatternvalPlaid, L"plaid"},
        {SimpleTypes::presetpatternvalShingle, L"shingle"},
        {SimpleTypes::presetpatternvalSmCheck, L"smCheck"},
        {SimpleTypes::presetpatternvalSmConfetti, L"smConfetti"},
        {SimpleTypes::presetpatternvalSmGrid, L"smGrid"},
        {SimpleTypes::presetpatternvalSolidDmnd, L"solidDmnd"},
        {SimpleTypes::presetpatternvalSphere, L"sphere"},
        {SimpleTypes::presetpatternvalTrellis, L"trellis"},
        {SimpleTypes::presetpatternvalUpDiag, L"upDiag"},
        {SimpleTypes::presetpatternvalVert, L"vert"},
        {SimpleTypes::presetpatternvalWave, L"wave"},
        {SimpleTypes::presetpatternvalWdDnDiag, L"wdDnDiag"},
        {SimpleTypes::presetpatternvalWdUpDiag, L"wdUpDiag"},
        {SimpleTypes::presetpatternvalWeave, L"weave"},
        {SimpleTypes::presetpatternvalZigZag, L"zigZag"}};
};

template <> struct EnumTable<SimpleTypes::EPresetLineDashVal>
{
    static constexpr EnumRow<SimpleTypes::EPresetLineDashVal> rows[] = {
        {SimpleTypes::presetlinedashvalDash, L"dash"},
        {SimpleTypes::presetlinedashvalDashDot, L"dashDot"},
        {SimpleTypes::presetlinedashvalDot, L"dot"},
        {SimpleTypes::presetlinedashvalLgDash, L"lgDash"},
        {SimpleTypes::presetlinedashvalLgDashDot, L"lgDashDot"},
        {SimpleTypes::presetlinedashvalLgDashDotDot, L"lgDashDotDot"},
        {SimpleTypes::presetlinedashvalSolid, L"solid"},
        {SimpleTypes::presetlinedashvalSysDash, L"sysDash"},
        {SimpleTypes::presetlinedashvalSysDashDot, L"sysDashDot"},
        {SimpleTypes::presetlinedashvalSysDashDotDot, L"sysDashDotDot"},
        {SimpleTypes::presetlinedashvalSysDot, L"sysDot"}};
};

template <> struct EnumTable<SimpleTypes::ELineCap>
{
    static constexpr EnumRow<SimpleTypes::ELineCap> rows[] = {{SimpleTypes::linecapFlat, L"flat"},
                                                              {SimpleTypes::linecapRnd, L"rnd"},
                                                              {SimpleTypes::linecapSq, L"sq"}};
};

template <> struct EnumTable<SimpleTypes::ELineEndType>
{
    static constexpr EnumRow<SimpleTypes::ELineEndType> rows[] = {
        {SimpleTypes::lineendtypeArrow, L"arrow"},     {SimpleTypes::lineendtypeDiamond, L"diamond"},
        {SimpleTypes::lineendtypeNone, L"none"},       {SimpleTypes::lineendtypeOval, L"oval"},
        {SimpleTypes::lineendtypeStealth, L"stealth"}, {SimpleTypes::lineendtypeTriangle, L"triangle"}};
};

template <> struct EnumTable<SimpleTypes::ELineEndLength>
{
    static constexpr EnumRow<SimpleTypes::ELineEndLength> rows[] = {{SimpleTypes::lineendlengthLg, L"lg"},
                                                                    {SimpleTypes::lineendlengthMed, L"med"},
                                                                    {SimpleTypes::lineendlengthSm, L"sm"}};
};

template <> struct EnumTable<SimpleTypes::ELineEndWidth>
{
    static constexpr EnumRow<SimpleTypes::ELineEndWidth> rows[] = {{SimpleTypes::lineendwidthLg, L"lg"},
                                                                   {SimpleTypes::lineendwidthMed, L"med"},
                                                                   {SimpleTypes::lineendwidthSm, L"sm"}};
};

template <> struct EnumTable<SimpleTypes::ECompoundLine>
{
    static constexpr EnumRow<SimpleTypes::ECompoundLine> rows[] = {
        {SimpleTypes::compoundlineDbl, L"dbl"},
        {SimpleTypes::compoundlineSng, L"sng"},
        {SimpleTypes::compoundlineThickThin, L"thickThin"},
        {SimpleTypes::compoundlineThinThick, L"thinThick"},
        {SimpleTypes::compoundlineTri, L"tri"}};
};

template <> struct EnumTable<SimpleTypes::EPenAlignment>
{
    static constexpr EnumRow<SimpleTypes::EPenAlignment> rows[] = {{SimpleTypes::penalignmentCtr, L"ctr"},
                                                                   {SimpleTypes::penalignmentIn, L"in"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CPresetCameraType =
    CEnumType<EPresetCameraType, presetcameratypePerspectiveFront, presetcameratypeOrthographicFront>;
using CLightRigType = CEnumType<ELightRigType, lightrigtypeBalanced, lightrigtypeBalanced>;
using CLightRigDirection = CEnumType<ELightRigDirection, lightrigdirectionTr, lightrigdirectionTr>;
using CBevelPresetType = CEnumType<EBevelPresetType, bevelpresettypeCircle, bevelpresettypeAngle>;
using CPresetMaterialType =
    CEnumType<EPresetMaterialType, presetmaterialtypeWarmMatte, presetmaterialtypeClear>;
using CPresetPatternVal = CEnumType<EPresetPatternVal, presetpatternvalPct10, presetpatternvalPct10>;
using CPresetLineDashVal = CEnumType<EPresetLineDashVal, presetlinedashvalSolid, presetlinedashvalSolid>;
using CLineCap = CEnumType<ELineCap, linecapRnd, linecapRnd>;
using CLineEndType = CEnumType<ELineEndType, lineendtypeNone, lineendtypeNone>;
using CLineEndLength = CEnumType<ELineEndLength, lineendlengthMed, lineendlengthMed>;
using CLineEndWidth = CEnumType<ELineEndWidth, lineendwidthMed, lineendwidthMed>;
using CCompoundLine = CEnumType<ECompoundLine, compoundlineSng, compoundlineSng>;
using CPenAlignment = CEnumType<EPenAlignment, penalignmentCtr, penalignmentCtr>;

} // namespace SimpleTypes
