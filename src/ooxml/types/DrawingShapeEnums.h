#pragma once
// Keyword attributes of DrawingML shapes and text bodies and of the placement of
// drawings in WordprocessingML.
// Enumerated values are numbered from 0 in the order of their literal tables;
// other subsystems store these numbers, so new literals are only ever appended.
#include "ooxml/types/SimpleType.h"

#include <cstdint>

namespace SimpleTypes {

enum EShapeType : int32_t {
    shapetypeAccentBorderCallout1 = 0,
    shapetypeAccentBorderCallout2,
    shapetypeAccentBorderCallout3,
    shapetypeAccentCallout1,
    shapetypeAccentCallout2,
    shapetypeAccentCallout3,
    shapetypeActionButtonBackPrevious,
    shapetypeActionButtonBeginning,
    shapetypeActionButtonBlank,
    shapetypeActionButtonDocument,
    shapetypeActionButtonEnd,
    shapetypeActionButtonForwardNext,
    shapetypeActionButtonHelp,
    shapetypeActionButtonHome,
    shapetypeActionButtonInformation,
    shapetypeActionButtonMovie,
    shapetypeActionButtonReturn,
    shapetypeActionButtonSound,
    shapetypeArc,
    shapetypeBentArrow,
    shapetypeBentConnector2,
    shapetypeBentConnector3,
    shapetypeBentConnector4,
    shapetypeBentConnector5,
    shapetypeBentUpArrow,
    shapetypeBevel,
    shapetypeBlockArc,
    shapetypeBorderCallout1,
    shapetypeBorderCallout2,
    shapetypeBorderCallout3,
    shapetypeBracePair,
    shapetypeBracketPair,
    shapetypeCallout1,
    shapetypeCallout2,
    shapetypeCallout3,
    shapetypeCan,
    shapetypeChartPlus,
    shapetypeChartStar,
    shapetypeChartX,
    shapetypeChevron,
    shapetypeChord,
    shapetypeCircularArrow,
    shapetypeCloud,
    shapetypeCloudCallout,
    shapetypeCorner,
    shapetypeCornerTabs,
    shapetypeCube,
    shapetypeCurvedConnector2,
    shapetypeCurvedConnector3,
    shapetypeCurvedConnector4,
    shapetypeCurvedConnector5,
    shapetypeCurvedDownArrow,
    shapetypeCurvedLeftArrow,
    shapetypeCurvedRightArrow,
    shapetypeCurvedUpArrow,
    shapetypeDecagon,
    shapetypeDiagStripe,
    shapetypeDiamond,
    shapetypeDodecagon,
    shapetypeDonut,
    shapetypeDoubleWave,
    shapetypeDownArrow,
    shapetypeDownArrowCallout,
    shapetypeEllipse,
    shapetypeEllipseRibbon,
    shapetypeEllipseRibbon2,
    shapetypeFlowChartAlternateProcess,
    shapetypeFlowChartCollate,
    shapetypeFlowChartConnector,
    shapetypeFlowChartDecision,
    shapetypeFlowChartDelay,
    shapetypeFlowChartDisplay,
    shapetypeFlowChartDocument,
    shapetypeFlowChartExtract,
    shapetypeFlowChartInputOutput,
    shapetypeFlowChartInternalStorage,
    shapetypeFlowChartMagneticDisk,
    shapetypeFlowChartMagneticDrum,
    shapetypeFlowChartMagneticTape,
    shapetypeFlowChartManualInput,
    shapetypeFlowChartManualOperation,
    shapetypeFlowChartMerge,
    shapetypeFlowChartMultidocument,
    shapetypeFlowChartOfflineStorage,
    shapetypeFlowChartOffpageConnector,
    shapetypeFlowChartOnlineStorage,
    shapetypeFlowChartOr,
    shapetypeFlowChartPredefinedProcess,
    shapetypeFlowChartPreparation,
    shapetypeFlowChartProcess,
    shapetypeFlowChartPunchedCard,
    shapetypeFlowChartPunchedTape,
    shapetypeFlowChartSort,
    shapetypeFlowChartSummingJunction,
    shapetypeFlowChartTerminator,
    shapetypeFoldedCorner,
    shapetypeFrame,
    shapetypeFunnel,
    shapetypeGear6,
    shapetypeGear9,
    shapetypeHalfFrame,
    shapetypeHeart,
    shapetypeHeptagon,
    shapetypeHexagon,
    shapetypeHomePlate,
    shapetypeHorizontalScroll,
    shapetypeIrregularSeal1,
    shapetypeIrregularSeal2,
    shapetypeLeftArrow,
    shapetypeLeftArrowCallout,
    shapetypeLeftBrace,
    shapetypeLeftBracket,
    shapetypeLeftCircularArrow,
    shapetypeLeftRightArrow,
    shapetypeLeftRightArrowCallout,
    shapetypeLeftRightCircularArrow,
    shapetypeLeftRightRibbon,
    shapetypeLeftRightUpArrow,
    shapetypeLeftUpArrow,
    shapetypeLightningBolt,
    shapetypeLine,
    shapetypeLineInv,
    shapetypeMathDivide,
    shapetypeMathEqual,
    shapetypeMathMinus,
    shapetypeMathMultiply,
    shapetypeMathNotEqual,
    shapetypeMathPlus,
    shapetypeMoon,
    shapetypeNonIsoscelesTrapezoid,
    shapetypeNoSmoking,
    shapetypeNotchedRightArrow,
    shapetypeOctagon,
    shapetypeParallelogram,
    shapetypePentagon,
    shapetypePie,
    shapetypePieWedge,
    shapetypePlaque,
    shapetypePlaqueTabs,
    shapetypePlus,
    shapetypeQuadArrow,
    shapetypeQuadArrowCallout,
    shapetypeRect,
    shapetypeRibbon,
    shapetypeRibbon2,
    shapetypeRightArrow,
    shapetypeRightArrowCallout,
    shapetypeRightBrace,
    shapetypeRightBracket,
    shapetypeRound1Rect,
    shapetypeRound2DiagRect,
    shapetypeRound2SameRect,
    shapetypeRoundRect,
    shapetypeRtTriangle,
    shapetypeSmileyFace,
    shapetypeSnip1Rect,
    shapetypeSnip2DiagRect,
    shapetypeSnip2SameRect,
    shapetypeSnipRoundRect,
    shapetypeSquareTabs,
    shapetypeStar10,
    shapetypeStar12,
    shapetypeStar16,
    shapetypeStar24,
    shapetypeStar32,
    shapetypeStar4,
    shapetypeStar5,
    shapetypeStar6,
    shapetypeStar7,
    shapetypeStar8,
    shapetypeStraightConnector1,
    shapetypeStripedRightArrow,
    shapetypeSun,
    shapetypeSwooshArrow,
    shapetypeTeardrop,
    shapetypeTrapezoid,
    shapetypeTriangle,
    shapetypeUpArrow,
    shapetypeUpArrowCallout,
    shapetypeUpDownArrow,
    shapetypeUpDownArrowCallout,
    shapetypeUturnArrow,
    shapetypeVerticalScroll,
    shapetypeWave,
    shapetypeWedgeEllipseCallout,
    shapetypeWedgeRectCallout,
    shapetypeWedgeRoundRectCallout,
    shapetypeBalloon,
    shapetypeRightUpArrow,
    shapetypeTextArchDownPour,
    shapetypeTextArchUpPour,
    shapetypeTextCanDown,
    shapetypeTextCanUp,
    shapetypeTextCirclePour,
    shapetypeTextCurveDown,
    shapetypeTextCurveUp,
    shapetypeTextDeflate,
    shapetypeTextDeflateBottom,
    shapetypeTextDeflateInflate,
    shapetypeTextDeflateInflateDeflate,
    shapetypeTextDeflateTop,
    shapetypeTextDoubleWave1,
    shapetypeTextFadeDown,
    shapetypeTextFadeLeft,
    shapetypeTextFadeRight,
    shapetypeTextFadeUp,
    shapetypeTextInflateBottom,
    shapetypeTextInflateTop,
    shapetypeTextRingInside,
    shapetypeTextRingOutside,
    shapetypeTextWave1,
    shapetypeTextWave2,
    shapetypeTextWave4,
    shapetypeThickArrow
};

enum ETextShapeType : int32_t {
    textshapetypeTextArchDown = 0,
    textshapetypeTextArchDownPour,
    textshapetypeTextArchUp,
    textshapetypeTextArchUpPour,
    textshapetypeTextButton,
    textshapetypeTextButtonPour,
    textshapetypeTextCanDown,
    textshapetypeTextCanUp,
    textshapetypeTextCascadeDown,
    textshapetypeTextCascadeUp,
    textshapetypeTextChevron,
    textshapetypeTextChevronInverted,
    textshapetypeTextCircle,
    textshapetypeTextCirclePour,
    textshapetypeTextCurveDown,
    textshapetypeTextCurveUp,
    textshapetypeTextDeflate,
    textshapetypeTextDeflateBottom,
    textshapetypeTextDeflateInflate,
    textshapetypeTextDeflateInflateDeflate,
    textshapetypeTextDeflateTop,
    textshapetypeTextDoubleWave1,
    textshapetypeTextFadeDown,
    textshapetypeTextFadeLeft,
    textshapetypeTextFadeRight,
    textshapetypeTextFadeUp,
    textshapetypeTextInflate,
    textshapetypeTextInflateBottom,
    textshapetypeTextInflateTop,
    textshapetypeTextNoShape,
    textshapetypeTextPlain,
    textshapetypeTextRingInside,
    textshapetypeTextRingOutside,
    textshapetypeTextSlantDown,
    textshapetypeTextSlantUp,
    textshapetypeTextStop,
    textshapetypeTextTriangle,
    textshapetypeTextTriangleInverted,
    textshapetypeTextWave1,
    textshapetypeTextWave2,
    textshapetypeTextWave4
};

// "justLow" and "thaiDist" come after the first five so that the stored
// numbers of the others stay as they were; reading them as "l" lost the
// alignment on the way back out.
enum ETextAlignmentType : int32_t {
    textalignmenttypeL = 0,
    textalignmenttypeCtr,
    textalignmenttypeDist,
    textalignmenttypeJust,
    textalignmenttypeR,
    textalignmenttypeJustLow,
    textalignmenttypeThaiDist
};

enum ETextAnchoringType : int32_t {
    textanchoringtypeB = 0,
    textanchoringtypeCtr,
    textanchoringtypeDist,
    textanchoringtypeJust,
    textanchoringtypeT
};

enum ETextFontAlignType : int32_t {
    textfontaligntypeAuto = 0,
    textfontaligntypeCtr,
    textfontaligntypeBase,
    textfontaligntypeT,
    textfontaligntypeB
};

enum ETextHorzOverflowType : int32_t { texthorzoverflowtypeClip = 0, texthorzoverflowtypeOverflow };

enum ETextVertOverflowType : int32_t {
    textvertoverflowtypeClip = 0,
    textvertoverflowtypeEllipsis,
    textvertoverflowtypeOverflow
};

enum ETextVerticalType : int32_t {
    textverticaltypeEaVert = 0,
    textverticaltypeHorz,
    textverticaltypeMongolianVert,
    textverticaltypeVert,
    textverticaltypeVert270,
    textverticaltypeWordArtVert,
    textverticaltypeWordArtVertRtl
};

enum ETextWrappingType : int32_t { textwrappingtypeNone = 0, textwrappingtypeSquare };

enum EFontCollectionIndex : int32_t {
    fontcollectionindexMajor = 0,
    fontcollectionindexMinor,
    fontcollectionindexNone
};

enum EPathFillMode : int32_t {
    pathfillmodeDarken = 0,
    pathfillmodeDarkenLess,
    pathfillmodeLighten,
    pathfillmodeLightenLess,
    pathfillmodeNone,
    pathfillmodeNorm
};

enum EEffectContainerType : int32_t { effectcontainertypeSib = 0, effectcontainertypeTree };

enum EBlackWhiteMode : int32_t {
    blackwhitemodeAuto = 0,
    blackwhitemodeBlack,
    blackwhitemodeBlackGray,
    blackwhitemodeBlackWhite,
    blackwhitemodeClr,
    blackwhitemodeGray,
    blackwhitemodeGrayWhite,
    blackwhitemodeHidden,
    blackwhitemodeInvGray,
    blackwhitemodeLtGray,
    blackwhitemodeWhite
};

enum EAlignH : int32_t { alignhCenter = 0, alignhInside, alignhLeft, alignhOutside, alignhRight };

enum EXAlign : int32_t { xalignCenter = 0, xalignInside, xalignLeft, xalignOutside, xalignRight };

enum EAlignV : int32_t { alignvBottom = 0, alignvCenter, alignvInside, alignvOutside, alignvTop };

enum ERelFromH : int32_t {
    relfromhCharacter = 0,
    relfromhColumn,
    relfromhInsideMargin,
    relfromhLeftMargin,
    relfromhMargin,
    relfromhOutsideMargin,
    relfromhPage,
    relfromhRightMargin
};

enum ERelFromV : int32_t {
    relfromvBottomMargin = 0,
    relfromvInsideMargin,
    relfromvLine,
    relfromvMargin,
    relfromvOutsideMargin,
    relfromvPage,
    relfromvParagraph,
    relfromvTopMargin
};

enum ESizeRelFromH : int32_t {
    sizerelfromhMargin = 0,
    sizerelfromhPage,
    sizerelfromhLeftMargin,
    sizerelfromhRightMargin,
    sizerelfromhInsideMargin,
    sizerelfromhOutsideMargin
};

enum ESizeRelFromV : int32_t {
    sizerelfromvMargin = 0,
    sizerelfromvPage,
    sizerelfromvTopMargin,
    sizerelfromvBottomMargin,
    sizerelfromvInsideMargin,
    sizerelfromvOutsideMargin
};

enum EWrapText : int32_t { wraptextBothSides = 0, wraptextLargest, wraptextLeft, wraptextRight };

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EShapeType>
{
    static constexpr EnumRow<SimpleTypes::EShapeType> rows[] = {
        {SimpleTypes::shapetypeAccentBorderCallout1, L"accentBorderCallout1"},
        {SimpleTypes::shapetypeAccentBorderCallout2, L"accentBorderCallout2"},
        {SimpleTypes::shapetypeAccentBorderCallout3, L"accentBorderCallout3"},
        {SimpleTypes::shapetypeAccentCallout1, L"accentCallout1"},
        {SimpleTypes::shapetypeAccentCallout2, L"accentCallout2"},
        {SimpleTypes::shapetypeAccentCallout3, L"accentCallout3"},
        {SimpleTypes::shapetypeActionButtonBackPrevious, L"actionButtonBackPrevious"},
        {SimpleTypes::shapetypeActionButtonBeginning, L"actionButtonBeginning"},
        {SimpleTypes::shapetypeActionButtonBlank, L"actionButtonBlank"},
        {SimpleTypes::shapetypeActionButtonDocument, L"actionButtonDocument"},
        {SimpleTypes::shapetypeActionButtonEnd, L"actionButtonEnd"},
        {SimpleTypes::shapetypeActionButtonForwardNext, L"actionButtonForwardNext"},
        {SimpleTypes::shapetypeActionButtonHelp, L"actionButtonHelp"},
        {SimpleTypes::shapetypeActionButtonHome, L"actionButtonHome"},
        {SimpleTypes::shapetypeActionButtonInformation, L"actionButtonInformation"},
        {SimpleTypes::shapetypeActionButtonMovie, L"actionButtonMovie"},
        {SimpleTypes::shapetypeActionButtonReturn, L"actionButtonReturn"},
        {SimpleTypes::shapetypeActionButtonSound, L"actionButtonSound"},
        {SimpleTypes::shapetypeArc, L"arc"},
        {SimpleTypes::shapetypeBentArrow, L"bentArrow"},
        {SimpleTypes::shapetypeBentConnector2, L"bentConnector2"},
        {SimpleTypes::shapetypeBentConnector3, L"bentConnector3"},
        {SimpleTypes::shapetypeBentConnector4, L"bentConnector4"},
        {SimpleTypes::shapetypeBentConnector5, L"bentConnector5"},
        {SimpleTypes::shapetypeBentUpArrow, L"bentUpArrow"},
        {SimpleTypes::shapetypeBevel, L"bevel"},
        {SimpleTypes::shapetypeBlockArc, L"blockArc"},
        {SimpleTypes::shapetypeBorderCallout1, L"borderCallout1"},
        {SimpleTypes::shapetypeBorderCallout2, L"borderCallout2"},
        {SimpleTypes::shapetypeBorderCallout3, L"borderCallout3"},
        {SimpleTypes::shapetypeBracePair, L"bracePair"},
        {SimpleTypes::shapetypeBracketPair, L"bracketPair"},
        {SimpleTypes::shapetypeCallout1, L"callout1"},
        {SimpleTypes::shapetypeCallout2, L"callout2"},
        {SimpleTypes::shapetypeCallout3, L"callout3"},
        {SimpleTypes::shapetypeCan, L"can"},
        {SimpleTypes::shapetypeChartPlus, L"chartPlus"},
        {SimpleTypes::shapetypeChartStar, L"chartStar"},
        {SimpleTypes::shapetypeChartX, L"chartX"},
        {SimpleTypes::shapetypeChevron, L"chevron"},
        {SimpleTypes::shapetypeChord, L"chord"},
        {SimpleTypes::shapetypeCircularArrow, L"circularArrow"},
        {SimpleTypes::shapetypeCloud, L"cloud"},
        {SimpleTypes::shapetypeCloudCallout, L"cloudCallout"},
        {SimpleTypes::shapetypeCorner, L"corner"},
        {SimpleTypes::shapetypeCornerTabs, L"cornerTabs"},
        {SimpleTypes::shapetypeCube, L"cube"},
        {SimpleTypes::shapetypeCurvedConnector2, L"curvedConnector2"},
        {SimpleTypes::shapetypeCurvedConnector3, L"curvedConnector3"},
        {SimpleTypes::shapetypeCurvedConnector4, L"curvedConnector4"},
        {SimpleTypes::shapetypeCurvedConnector5, L"curvedConnector5"},
        {SimpleTypes::shapetypeCurvedDownArrow, L"curvedDownArrow"},
        {SimpleTypes::shapetypeCurvedLeftArrow, L"curvedLeftArrow"},
        {SimpleTypes::shapetypeCurvedRightArrow, L"curvedRightArrow"},
        {SimpleTypes::shapetypeCurvedUpArrow, L"curvedUpArrow"},
        {SimpleTypes::shapetypeDecagon, L"decagon"},
        {SimpleTypes::shapetypeDiagStripe, L"diagStripe"},
        {SimpleTypes::shapetypeDiamond, L"diamond"},
        {SimpleTypes::shapetypeDodecagon, L"dodecagon"},
        {SimpleTypes::shapetypeDonut, L"donut"},
        {SimpleTypes::shapetypeDoubleWave, L"doubleWave"},
        {SimpleTypes::shapetypeDownArrow, L"downArrow"},
        {SimpleTypes::shapetypeDownArrowCallout, L"downArrowCallout"},
        {SimpleTypes::shapetypeEllipse, L"ellipse"},
        {SimpleTypes::shapetypeEllipseRibbon, L"ellipseRibbon"},
        {SimpleTypes::shapetypeEllipseRibbon2, L"ellipseRibbon2"},
        {SimpleTypes::shapetypeFlowChartAlternateProcess, L"flowChartAlternateProcess"},
        {SimpleTypes::shapetypeFlowChartCollate, L"flowChartCollate"},
        {SimpleTypes::shapetypeFlowChartConnector, L"flowChartConnector"},
        {SimpleTypes::shapetypeFlowChartDecision, L"flowChartDecision"},
        {SimpleTypes::shapetypeFlowChartDelay, L"flowChartDelay"},
        {SimpleTypes::shapetypeFlowChartDisplay, L"flowChartDisplay"},
        {SimpleTypes::shapetypeFlowChartDocument, L"flowChartDocument"},
        {SimpleTypes::shapetypeFlowChartExtract, L"flowChartExtract"},
        {SimpleTypes::shapetypeFlowChartInputOutput, L"flowChartInputOutput"},
        {SimpleTypes::shapetypeFlowChartInternalStorage, L"flowChartInternalStorage"},
        {SimpleTypes::shapetypeFlowChartMagneticDisk, L"flowChartMagneticDisk"},
        {SimpleTypes::shapetypeFlowChartMagneticDrum, L"flowChartMagneticDrum"},
        {SimpleTypes::shapetypeFlowChartMagneticTape, L"flowChartMagneticTape"},
        {SimpleTypes::shapetypeFlowChartManualInput, L"flowChartManualInput"},
        {SimpleTypes::shapetypeFlowChartManualOperation, L"flowChartManualOperation"},
        {SimpleTypes::shapetypeFlowChartMerge, L"flowChartMerge"},
        {SimpleTypes::shapetypeFlowChartMultidocument, L"flowChartMultidocument"},
        {SimpleTypes::shapetypeFlowChartOfflineStorage, L"flowChartOfflineStorage"},
        {SimpleTypes::shapetypeFlowChartOffpageConnector, L"flowChartOffpageConnector"},
        {SimpleTypes::shapetypeFlowChartOnlineStorage, L"flowChartOnlineStorage"},
        {SimpleTypes::shapetypeFlowChartOr, L"flowChartOr"},
        {SimpleTypes::shapetypeFlowChartPredefinedProcess, L"flowChartPredefinedProcess"},
        {SimpleTypes::shapetypeFlowChartPreparation, L"flowChartPreparation"},
        {SimpleTypes::shapetypeFlowChartProcess, L"flowChartProcess"},
        {SimpleTypes::shapetypeFlowChartPunchedCard, L"flowChartPunchedCard"},
        {SimpleTypes::shapetypeFlowChartPunchedTape, L"flowChartPunchedTape"},
        {SimpleTypes::shapetypeFlowChartSort, L"flowChartSort"},
        {SimpleTypes::shapetypeFlowChartSummingJunction, L"flowChartSummingJunction"},
        {SimpleTypes::shapetypeFlowChartTerminator, L"flowChartTerminator"},
        {SimpleTypes::shapetypeFoldedCorner, L"foldedCorner"},
        {SimpleTypes::shapetypeFrame, L"frame"},
        {SimpleTypes::shapetypeFunnel, L"funnel"},
        {SimpleTypes::shapetypeGear6, L"gear6"},
        {SimpleTypes::shapetypeGear9, L"gear9"},
        {SimpleTypes::shapetypeHalfFrame, L"halfFrame"},
        {SimpleTypes::shapetypeHeart, L"heart"},
        {SimpleTypes::shapetypeHeptagon, L"heptagon"},
        {SimpleTypes::shapetypeHexagon, L"hexagon"},
        {SimpleTypes::shapetypeHomePlate, L"homePlate"},
        {SimpleTypes::shapetypeHorizontalScroll, L"horizontalScroll"},
        {SimpleTypes::shapetypeIrregularSeal1, L"irregularSeal1"},
        {SimpleTypes::shapetypeIrregularSeal2, L"irregularSeal2"},
        {SimpleTypes::shapetypeLeftArrow, L"leftArrow"},
        {SimpleTypes::shapetypeLeftArrowCallout, L"leftArrowCallout"},
        {SimpleTypes::shapetypeLeftBrace, L"leftBrace"},
        {SimpleTypes::shapetypeLeftBracket, L"leftBracket"},
        {SimpleTypes::shapetypeLeftCircularArrow, L"leftCircularArrow"},
        {SimpleTypes::shapetypeLeftRightArrow, L"leftRightArrow"},
        {SimpleTypes::shapetypeLeftRightArrowCallout, L"leftRightArrowCallout"},
        {SimpleTypes::shapetypeLeftRightCircularArrow, L"leftRightCircularArrow"},
        {SimpleTypes::shapetypeLeftRightRibbon, L"leftRightRibbon"},
        {SimpleTypes::shapetypeLeftRightUpArrow, L"leftRightUpArrow"},
        {SimpleTypes::shapetypeLeftUpArrow, L"leftUpArrow"},
        {SimpleTypes::shapetypeLightningBolt, L"lightningBolt"},
        {SimpleTypes::shapetypeLine, L"line"},
        {SimpleTypes::shapetypeLineInv, L"lineInv"},
        {SimpleTypes::shapetypeMathDivide, L"mathDivide"},
        {SimpleTypes::shapetypeMathEqual, L"mathEqual"},
        {SimpleTypes::shapetypeMathMinus, L"mathMinus"},
        {SimpleTypes::shapetypeMathMultiply, L"mathMultiply"},
        {SimpleTypes::shapetypeMathNotEqual, L"mathNotEqual"},
        {SimpleTypes::shapetypeMathPlus, L"mathPlus"},
        {SimpleTypes::shapetypeMoon, L"moon"},
        {SimpleTypes::shapetypeNonIsoscelesTrapezoid, L"nonIsoscelesTrapezoid"},
        {SimpleTypes::shapetypeNoSmoking, L"noSmoking"},
        {SimpleTypes::shapetypeNotchedRightArrow, L"notchedRightArrow"},
        {SimpleTypes::shapetypeOctagon, L"octagon"},
        {SimpleTypes::shapetypeParallelogram, L"parallelogram"},
        {SimpleTypes::shapetypePentagon, L"pentagon"},
        {SimpleTypes::shapetypePie, L"pie"},
        {SimpleTypes::shapetypePieWedge, L"pieWedge"},
        {SimpleTypes::shapetypePlaque, L"plaque"},
        {SimpleTypes::shapetypePlaqueTabs, L"plaqueTabs"},
        {SimpleTypes::shapetypePlus, L"plus"},
        {SimpleTypes::shapetypeQuadArrow, L"quadArrow"},
        {SimpleTypes::shapetypeQuadArrowCallout, L"quadArrowCallout"},
        {SimpleTypes::shapetypeRect, L"rect"},
        {SimpleTypes::shapetypeRibbon, L"ribbon"},
        {SimpleTypes::shapetypeRibbon2, L"ribbon2"},
        {SimpleTypes::shapetypeRightArrow, L"rightArrow"},
        {SimpleTypes::shapetypeRightArrowCallout, L"rightArrowCallout"},
        {SimpleTypes::shapetypeRightBrace, L"rightBrace"},
        {SimpleTypes::shapetypeRightBracket, L"rightBracket"},
        {SimpleTypes::shapetypeRound1Rect, L"round1Rect"},
        {SimpleTypes::shapetypeRound2DiagRect, L"round2DiagRect"},
        {SimpleTypes::shapetypeRound2SameRect, L"round2SameRect"},
        {SimpleTypes::shapetypeRoundRect, L"roundRect"},
        {SimpleTypes::shapetypeRtTriangle, L"rtTriangle"},
        {SimpleTypes::shapetypeSmileyFace, L"smileyFace"},
        {SimpleTypes::shapetypeSnip1Rect, L"snip1Rect"},
        {SimpleTypes::shapetypeSnip2DiagRect, L"snip2DiagRect"},
        {SimpleTypes::shapetypeSnip2SameRect, L"snip2SameRect"},
        {SimpleTypes::shapetypeSnipRoundRect, L"snipRoundRect"},
        {SimpleTypes::shapetypeSquareTabs, L"squareTabs"},
        {SimpleTypes::shapetypeStar10, L"star10"},
        {SimpleTypes::shapetypeStar12, L"star12"},
        {SimpleTypes::shapetypeStar16, L"star16"},
        {SimpleTypes::shapetypeStar24, L"star24"},
        {SimpleTypes::shapetypeStar32, L"star32"},
        {SimpleTypes::shapetypeStar4, L"star4"},
        {SimpleTypes::shapetypeStar5, L"star5"},
        {SimpleTypes::shapetypeStar6, L"star6"},
        {SimpleTypes::shapetypeStar7, L"star7"},
        {SimpleTypes::shapetypeStar8, L"star8"},
        {SimpleTypes::shapetypeStraightConnector1, L"straightConnector1"},
        {SimpleTypes::shapetypeStripedRightArrow, L"stripedRightArrow"},
        {SimpleTypes::shapetypeSun, L"sun"},
        {SimpleTypes::shapetypeSwooshArrow, L"swooshArrow"},
        {SimpleTypes::shapetypeTeardrop, L"teardrop"},
        {SimpleTypes::shapetypeTrapezoid, L"trapezoid"},
        {SimpleTypes::shapetypeTriangle, L"triangle"},
        {SimpleTypes::shapetypeUpArrow, L"upArrow"},
        {SimpleTypes::shapetypeUpArrowCallout, L"upArrowCallout"},
        {SimpleTypes::shapetypeUpDownArrow, L"upDownArrow"},
        {SimpleTypes::shapetypeUpDownArrowCallout, L"upDownArrowCallout"},
        {SimpleTypes::shapetypeUturnArrow, L"uturnArrow"},
        {SimpleTypes::shapetypeVerticalScroll, L"verticalScroll"},
        {SimpleTypes::shapetypeWave, L"wave"},
        {SimpleTypes::shapetypeWedgeEllipseCallout, L"wedgeEllipseCallout"},
        {SimpleTypes::shapetypeWedgeRectCallout, L"wedgeRectCallout"},
        {SimpleTypes::shapetypeWedgeRoundRectCallout, L"wedgeRoundRectCallout"},
        {SimpleTypes::shapetypeBalloon, L"Balloon"},
        {SimpleTypes::shapetypeRightUpArrow, L"rightUpArrow"},
        {SimpleTypes::shapetypeTextArchDownPour, L"textArchDownPour"},
        {SimpleTypes::shapetypeTextArchUpPour, L"textArchUpPour"},
        {SimpleTypes::shapetypeTextCanDown, L"textCanDown"},
        {SimpleTypes::shapetypeTextCanUp, L"textCanUp"},
        {SimpleTypes::shapetypeTextCirclePour, L"textCirclePour"},
        {SimpleTypes::shapetypeTextCurveDown, L"textCurveDown"},
        {SimpleTypes::shapetypeTextCurveUp, L"textCurveUp"},
        {SimpleTypes::shapetypeTextDeflate, L"textDeflate"},
        {SimpleTypes::shapetypeTextDeflateBottom, L"textDeflateBottom"},
        {SimpleTypes::shapetypeTextDeflateInflate, L"textDeflateInflate"},
        {SimpleTypes::shapetypeTextDeflateInflateDeflate, L"textDeflateInflateDeflate"},
        {SimpleTypes::shapetypeTextDeflateTop, L"textDeflateTop"},
        {SimpleTypes::shapetypeTextDoubleWave1, L"textDoubleWave1"},
        {SimpleTypes::shapetypeTextFadeDown, L"textFadeDown"},
        {SimpleTypes::shapetypeTextFadeLeft, L"textFadeLeft"},
        {SimpleTypes::shapetypeTextFadeRight, L"textFadeRight"},
        {SimpleTypes::shapetypeTextFadeUp, L"textFadeUp"},
        {SimpleTypes::shapetypeTextInflateBottom, L"textInflateBottom"},
        {SimpleTypes::shapetypeTextInflateTop, L"textInflateTop"},
        {SimpleTypes::shapetypeTextRingInside, L"textRingInside"},
        {SimpleTypes::shapetypeTextRingOutside, L"textRingOutside"},
        {SimpleTypes::shapetypeTextWave1, L"textWave1"},
        {SimpleTypes::shapetypeTextWave2, L"textWave2"},
        {SimpleTypes::shapetypeTextWave4, L"textWave4"},
        {SimpleTypes::shapetypeThickArrow, L"thickArrow"}};
};

template <> struct EnumTable<SimpleTypes::ETextShapeType>
{
    static constexpr EnumRow<SimpleTypes::ETextShapeType> rows[] = {
        {SimpleTypes::textshapetypeTextArchDown, L"textArchDown"},
        {SimpleTypes::textshapetypeTextArchDownPour, L"textArchDownPour"},
        {SimpleTypes::textshapetypeTextArchUp, L"textArchUp"},
        {SimpleTypes::textshapetypeTextArchUpPour, L"textArchUpPour"},
        {SimpleTypes::textshapetypeTextButton, L"textButton"},
        {SimpleTypes::textshapetypeTextButtonPour, L"textButtonPour"},
        {SimpleTypes::textshapetypeTextCanDown, L"textCanDown"},
        {SimpleTypes::textshapetypeTextCanUp, L"textCanUp"},
        {SimpleTypes::textshapetypeTextCascadeDown, L"textCascadeDown"},
        {SimpleTypes::textshapetypeTextCascadeUp, L"textCascadeUp"},
        {SimpleTypes::textshapetypeTextChevron, L"textChevron"},
        {SimpleTypes::textshapetypeTextChevronInverted, L"textChevronInverted"},
        {SimpleTypes::textshapetypeTextCircle, L"textCircle"},
        {SimpleTypes::textshapetypeTextCirclePour, L"textCirclePour"},
        {SimpleTypes::textshapetypeTextCurveDown, L"textCurveDown"},
        {SimpleTypes::textshapetypeTextCurveUp, L"textCurveUp"},
        {SimpleTypes::textshapetypeTextDeflate, L"textDeflate"},
        {SimpleTypes::textshapetypeTextDeflateBottom, L"textDeflateBottom"},
        {SimpleTypes::textshapetypeTextDeflateInflate, L"textDeflateInflate"},
        {SimpleTypes::textshapetypeTextDeflateInflateDeflate, L"textDeflateInflateDeflate"},
        {SimpleTypes::textshapetypeTextDeflateTop, L"textDeflateTop"},
        {SimpleTypes::textshapetypeTextDoubleWave1, L"textDoubleWave1"},
        {SimpleTypes::textshapetypeTextFadeDown, L"textFadeDown"},
        {SimpleTypes::textshapetypeTextFadeLeft, L"textFadeLeft"},
        {SimpleTypes::textshapetypeTextFadeRight, L"textFadeRight"},
        {SimpleTypes::textshapetypeTextFadeUp, L"textFadeUp"},
        {SimpleTypes::textshapetypeTextInflate, L"textInflate"},
        {SimpleTypes::textshapetypeTextInflateBottom, L"textInflateBottom"},
        {SimpleTypes::textshapetypeTextInflateTop, L"textInflateTop"},
        {SimpleTypes::textshapetypeTextNoShape, L"textNoShape"},
        {SimpleTypes::textshapetypeTextPlain, L"textPlain"},
        {SimpleTypes::textshapetypeTextRingInside, L"textRingInside"},
        {SimpleTypes::textshapetypeTextRingOutside, L"textRingOutside"},
        {SimpleTypes::textshapetypeTextSlantDown, L"textSlantDown"},
        {SimpleTypes::textshapetypeTextSlantUp, L"textSlantUp"},
        {SimpleTypes::textshapetypeTextStop, L"textStop"},
        {SimpleTypes::textshapetypeTextTriangle, L"textTriangle"},
        {SimpleTypes::textshapetypeTextTriangleInverted, L"textTriangleInverted"},
        {SimpleTypes::textshapetypeTextWave1, L"textWave1"},
        {SimpleTypes::textshapetypeTextWave2, L"textWave2"},
        {SimpleTypes::textshapetypeTextWave4, L"textWave4"}};
};

template <> struct EnumTable<SimpleTypes::ETextAlignmentType>
{
    static constexpr EnumRow<SimpleTypes::ETextAlignmentType> rows[] = {
        {SimpleTypes::textalignmenttypeL, L"l"},
        {SimpleTypes::textalignmenttypeCtr, L"ctr"},
        {SimpleTypes::textalignmenttypeDist, L"dist"},
        {SimpleTypes::textalignmenttypeJust, L"just"},
        {SimpleTypes::textalignmenttypeR, L"r"},
        {SimpleTypes::textalignmenttypeJustLow, L"justLow"},
        {SimpleTypes::textalignmenttypeThaiDist, L"thaiDist"}};
};

template <> struct EnumTable<SimpleTypes::ETextAnchoringType>
{
    static constexpr EnumRow<SimpleTypes::ETextAnchoringType> rows[] = {
        {SimpleTypes::textanchoringtypeB, L"b"},
        {SimpleTypes::textanchoringtypeCtr, L"ctr"},
        {SimpleTypes::textanchoringtypeDist, L"dist"},
        {SimpleTypes::textanchoringtypeJust, L"just"},
        {SimpleTypes::textanchoringtypeT, L"t"}};
};

template <> struct EnumTable<SimpleTypes::ETextFontAlignType>
{
    static constexpr EnumRow<SimpleTypes::ETextFontAlignType> rows[] = {
        {SimpleTypes::textfontaligntypeAuto, L"auto"},
        {SimpleTypes::textfontaligntypeCtr, L"ctr"},
        {SimpleTypes::textfontaligntypeBase, L"base"},
        {SimpleTypes::textfontaligntypeT, L"t"},
        {SimpleTypes::textfontaligntypeB, L"b"}};
};

template <> struct EnumTable<SimpleTypes::ETextHorzOverflowType>
{
    static constexpr EnumRow<SimpleTypes::ETextHorzOverflowType> rows[] = {
        {SimpleTypes::texthorzoverflowtypeClip, L"clip"},
        {SimpleTypes::texthorzoverflowtypeOverflow, L"overflow"}};
};

template <> struct EnumTable<SimpleTypes::ETextVertOverflowType>
{
    static constexpr EnumRow<SimpleTypes::ETextVertOverflowType> rows[] = {
        {SimpleTypes::textvertoverflowtypeClip, L"clip"},
        {SimpleTypes::textvertoverflowtypeEllipsis, L"ellipsis"},
        {SimpleTypes::textvertoverflowtypeOverflow, L"overflow"}};
};

template <> struct EnumTable<SimpleTypes::ETextVerticalType>
{
    static constexpr EnumRow<SimpleTypes::ETextVerticalType> rows[] = {
        {SimpleTypes::textverticaltypeEaVert, L"eaVert"},
        {SimpleTypes::textverticaltypeHorz, L"horz"},
        {SimpleTypes::textverticaltypeMongolianVert, L"mongolianVert"},
        {SimpleTypes::textverticaltypeVert, L"vert"},
        {SimpleTypes::textverticaltypeVert270, L"vert270"},
        {SimpleTypes::textverticaltypeWordArtVert, L"wordArtVert"},
        {SimpleTypes::textverticaltypeWordArtVertRtl, L"wordArtVertRtl"}};
};

template <> struct EnumTable<SimpleTypes::ETextWrappingType>
{
    static constexpr EnumRow<SimpleTypes::ETextWrappingType> rows[] = {
        {SimpleTypes::textwrappingtypeNone, L"none"}, {SimpleTypes::textwrappingtypeSquare, L"square"}};
};

template <> struct EnumTable<SimpleTypes::EFontCollectionIndex>
{
    static constexpr EnumRow<SimpleTypes::EFontCollectionIndex> rows[] = {
        {SimpleTypes::fontcollectionindexMajor, L"major"},
        {SimpleTypes::fontcollectionindexMinor, L"minor"},
        {SimpleTypes::fontcollectionindexNone, L"none"}};
};

template <> struct EnumTable<SimpleTypes::EPathFillMode>
{
    static constexpr EnumRow<SimpleTypes::EPathFillMode> rows[] = {
        {SimpleTypes::pathfillmodeDarken, L"darken"},
        {SimpleTypes::pathfillmodeDarkenLess, L"darkenLess"},
        {SimpleTypes::pathfillmodeLighten, L"lighten"},
        {SimpleTypes::pathfillmodeLightenLess, L"lightenLess"},
        {SimpleTypes::pathfillmodeNone, L"none"},
        {SimpleTypes::pathfillmodeNorm, L"norm"}};
};

template <> struct EnumTable<SimpleTypes::EEffectContainerType>
{
    static constexpr EnumRow<SimpleTypes::EEffectContainerType> rows[] = {
        {SimpleTypes::effectcontainertypeSib, L"sib"}, {SimpleTypes::effectcontainertypeTree, L"tree"}};
};

template <> struct EnumTable<SimpleTypes::EBlackWhiteMode>
{
    static constexpr EnumRow<SimpleTypes::EBlackWhiteMode> rows[] = {
        {SimpleTypes::blackwhitemodeAuto, L"auto"},
        {SimpleTypes::blackwhitemodeBlack, L"black"},
        {SimpleTypes::blackwhitemodeBlackGray, L"blackGray"},
        {SimpleTypes::blackwhitemodeBlackWhite, L"blackWhite"},
        {SimpleTypes::blackwhitemodeClr, L"clr"},
        {SimpleTypes::blackwhitemodeGray, L"gray"},
        {SimpleTypes::blackwhitemodeGrayWhite, L"grayWhite"},
        {SimpleTypes::blackwhitemodeHidden, L"hidden"},
        {SimpleTypes::blackwhitemodeInvGray, L"invGray"},
        {SimpleTypes::blackwhitemodeLtGray, L"ltGray"},
        {SimpleTypes::blackwhitemodeWhite, L"white"}};
};

template <> struct EnumTable<SimpleTypes::EAlignH>
{
    static constexpr EnumRow<SimpleTypes::EAlignH> rows[] = {{SimpleTypes::alignhCenter, L"center"},
                                                             {SimpleTypes::alignhInside, L"inside"},
                                                             {SimpleTypes::alignhLeft, L"left"},
                                                             {SimpleTypes::alignhOutside, L"outside"},
                                                             {SimpleTypes::alignhRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EXAlign>
{
    static constexpr EnumRow<SimpleTypes::EXAlign> rows[] = {{SimpleTypes::xalignCenter, L"center"},
                                                             {SimpleTypes::xalignInside, L"inside"},
                                                             {SimpleTypes::xalignLeft, L"left"},
                                                             {SimpleTypes::xalignOutside, L"outside"},
                                                             {SimpleTypes::xalignRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EAlignV>
{
    static constexpr EnumRow<SimpleTypes::EAlignV> rows[] = {{SimpleTypes::alignvBottom, L"bottom"},
                                                             {SimpleTypes::alignvCenter, L"center"},
                                                             {SimpleTypes::alignvInside, L"inside"},
                                                             {SimpleTypes::alignvOutside, L"outside"},
                                                             {SimpleTypes::alignvTop, L"top"}};
};

template <> struct EnumTable<SimpleTypes::ERelFromH>
{
    static constexpr EnumRow<SimpleTypes::ERelFromH> rows[] = {
        {SimpleTypes::relfromhCharacter, L"character"},
        {SimpleTypes::relfromhColumn, L"column"},
        {SimpleTypes::relfromhInsideMargin, L"insideMargin"},
        {SimpleTypes::relfromhLeftMargin, L"leftMargin"},
        {SimpleTypes::relfromhMargin, L"margin"},
        {SimpleTypes::relfromhOutsideMargin, L"outsideMargin"},
        {SimpleTypes::relfromhPage, L"page"},
        {SimpleTypes::relfromhRightMargin, L"rightMargin"}};
};

template <> struct EnumTable<SimpleTypes::ERelFromV>
{
    static constexpr EnumRow<SimpleTypes::ERelFromV> rows[] = {
        {SimpleTypes::relfromvBottomMargin, L"bottomMargin"},
        {SimpleTypes::relfromvInsideMargin, L"insideMargin"},
        {SimpleTypes::relfromvLine, L"line"},
        {SimpleTypes::relfromvMargin, L"margin"},
        {SimpleTypes::relfromvOutsideMargin, L"outsideMargin"},
        {SimpleTypes::relfromvPage, L"page"},
        {SimpleTypes::relfromvParagraph, L"paragraph"},
        {SimpleTypes::relfromvTopMargin, L"topMargin"}};
};

template <> struct EnumTable<SimpleTypes::ESizeRelFromH>
{
    static constexpr EnumRow<SimpleTypes::ESizeRelFromH> rows[] = {
        {SimpleTypes::sizerelfromhMargin, L"margin"},
        {SimpleTypes::sizerelfromhPage, L"page"},
        {SimpleTypes::sizerelfromhLeftMargin, L"leftMargin"},
        {SimpleTypes::sizerelfromhRightMargin, L"rightMargin"},
        {SimpleTypes::sizerelfromhInsideMargin, L"insideMargin"},
        {SimpleTypes::sizerelfromhOutsideMargin, L"outsideMargin"}};
};

template <> struct EnumTable<SimpleTypes::ESizeRelFromV>
{
    static constexpr EnumRow<SimpleTypes::ESizeRelFromV> rows[] = {
        {SimpleTypes::sizerelfromvMargin, L"margin"},
        {SimpleTypes::sizerelfromvPage, L"page"},
        {SimpleTypes::sizerelfromvTopMargin, L"topMargin"},
        {SimpleTypes::sizerelfromvBottomMargin, L"bottomMargin"},
        {SimpleTypes::sizerelfromvInsideMargin, L"insideMargin"},
        {SimpleTypes::sizerelfromvOutsideMargin, L"outsideMargin"}};
};

template <> struct EnumTable<SimpleTypes::EWrapText>
{
    static constexpr EnumRow<SimpleTypes::EWrapText> rows[] = {{SimpleTypes::wraptextBothSides, L"bothSides"},
                                                               {SimpleTypes::wraptextLargest, L"largest"},
                                                               {SimpleTypes::wraptextLeft, L"left"},
                                                               {SimpleTypes::wraptextRight, L"right"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CShapeType = CEnumType<EShapeType, shapetypeRect, shapetypeRect>;
using CTextShapeType = CEnumType<ETextShapeType, textshapetypeTextPlain, textshapetypeTextPlain>;
using CTextAlignmentType = CEnumType<ETextAlignmentType, textalignmenttypeL, textalignmenttypeL>;
using CTextAnchoringType = CEnumType<ETextAnchoringType, textanchoringtypeT, textanchoringtypeT>;
using CTextFontAlignType = CEnumType<ETextFontAlignType, textfontaligntypeAuto, textfontaligntypeAuto>;
using CTextHorzOverflowType =
    CEnumType<ETextHorzOverflowType, texthorzoverflowtypeOverflow, texthorzoverflowtypeOverflow>;
using CTextVertOverflowType =
    CEnumType<ETextVertOverflowType, textvertoverflowtypeOverflow, textvertoverflowtypeOverflow>;
using CTextVerticalType = CEnumType<ETextVerticalType, textverticaltypeHorz, textverticaltypeHorz>;
using CTextWrappingType = CEnumType<ETextWrappingType, textwrappingtypeSquare, textwrappingtypeNone>;
using CFontCollectionIndex =
    CEnumType<EFontCollectionIndex, fontcollectionindexNone, fontcollectionindexNone>;
using CPathFillMode = CEnumType<EPathFillMode, pathfillmodeNorm, pathfillmodeNone>;
using CEffectContainerType = CEnumType<EEffectContainerType, effectcontainertypeSib, effectcontainertypeSib>;
using CBlackWhiteMode = CEnumType<EBlackWhiteMode, blackwhitemodeAuto, blackwhitemodeAuto>;
using CAlignH = CEnumType<EAlignH, alignhLeft, alignhLeft>;
using CXAlign = CEnumType<EXAlign, xalignLeft, xalignLeft>;
using CAlignV = CEnumType<EAlignV, alignvTop, alignvTop>;
using CRelFromH = CEnumType<ERelFromH, relfromhPage, relfromhPage>;
using CRelFromV = CEnumType<ERelFromV, relfromvPage, relfromvPage>;
using CSizeRelFromH = CEnumType<ESizeRelFromH, sizerelfromhPage, sizerelfromhPage>;
using CSizeRelFromV = CEnumType<ESizeRelFromV, sizerelfromvPage, sizerelfromvPage>;
using CWrapText = CEnumType<EWrapText, wraptextLeft, wraptextLeft>;

} // namespace SimpleTypes
