#pragma once
// Value types of WordprocessingML section properties (w:sectPr) and of borders
// and theme colours shared with runs, paragraphs and tables.
// Enumerated values are numbered from 0 in the order of their literal tables;
// other subsystems store these numbers, so new literals are only ever appended.
#include "ooxml/types/SimpleType.h"

#include <cstdint>

namespace SimpleTypes {

enum EChapterSep : int32_t {
    chaptersepColon = 0,
    chaptersepEmDash,
    chaptersepEnDash,
    chaptersepHyphen,
    chaptersepPeriod
};

enum EDocGrid : int32_t { docgridDefault = 0, docgridLines, docgridLinesAndChars, docgridSnapToChars };

enum EEdnPos : int32_t { ednposDocEnd = 0, ednposSectEnd };

enum EFtnPos : int32_t { ftnposBeneathText = 0, ftnposDocEnd, ftnposPageBottom, ftnposSectEnd };

enum EHdrFtr : int32_t { hdrftrDefault = 0, hdrftrEven, hdrftrFirst };

enum ELineNumberRestart : int32_t {
    linenumberrestartContinuous = 0,
    linenumberrestartNewPage,
    linenumberrestartNewSection
};

enum EPageBorderDisplay : int32_t {
    pageborderdisplayAllPages = 0,
    pageborderdisplayFirstPage,
    pageborderdisplayNotFirstPage
};

enum EPageBorderOffset : int32_t { pageborderoffsetPage = 0, pageborderoffsetText };

enum EPageBorderZOrder : int32_t { pageborderzorderBack = 0, pageborderzorderFront };

enum EPageOrientation : int32_t { pageorientationLandscape = 0, pageorientationPortrait };

enum ERestartNumber : int32_t { restartnumberContinuous = 0, restartnumberEachPage, restartnumberEachSect };

enum ESectionMark : int32_t {
    sectionmarkContinuous = 0,
    sectionmarkEvenPage,
    sectionmarkNextColumn,
    sectionmarkNextPage,
    sectionmarkOddPage
};

enum ETextDirection : int32_t {
    textdirectionLrTb = 0,
    textdirectionTbRl,
    textdirectionBtLr,
    textdirectionLrTbV,
    textdirectionTbRlV,
    textdirectionTbLrV
};

enum EThemeColor : int32_t {
    themecolorAccent1 = 0,
    themecolorAccent2,
    themecolorAccent3,
    themecolorAccent4,
    themecolorAccent5,
    themecolorAccent6,
    themecolorBackground1,
    themecolorBackground2,
    themecolorDark1,
    themecolorDark2,
    themecolorFollowedHyperlink,
    themecolorHyperlink,
    themecolorLight1,
    themecolorLight2,
    themecolorNone,
    themecolorText1,
    themecolorText2
};

enum EVerticalJc : int32_t { verticaljcBoth = 0, verticaljcBottom, verticaljcCenter, verticaljcTop };

enum ENumberFormat : int32_t {
    numberformatAiueo = 0,
    numberformatAiueoFullWidth,
    numberformatArabicAbjad,
    numberformatArabicAlpha,
    numberformatBahtText,
    numberformatBullet,
    numberformatCardinalText,
    numberformatChicago,
    numberformatChineseCounting,
    numberformatChineseCountingThousand,
    numberformatChineseLegalSimplified,
    numberformatChosung,
    numberformatCustom,
    numberformatDecimal,
    numberformatDecimalEnclosedCircle,
    numberformatDecimalEnclosedCircleChinese,
    numberformatDecimalEnclosedFullstop,
    numberformatDecimalEnclosedParen,
    numberformatDecimalFullWidth,
    numberformatDecimalFullWidth2,
    numberformatDecimalHalfWidth,
    numberformatDecimalZero,
    numberformatDollarText,
    numberformatGanada,
    numberformatHebrew1,
    numberformatHebrew2,
    numberformatHex,
    numberformatHindiConsonants,
    numberformatHindiCounting,
    numberformatHindiNumbers,
    numberformatHindiVowels,
    numberformatIdeographDigital,
    numberformatIdeographEnclosedCircle,
    numberformatIdeographLegalTraditional,
    numberformatIdeographTraditional,
    numberformatIdeographZodiac,
    numberformatIdeographZodiacTraditional,
    numberformatIroha,
    numberformatIrohaFullWidth,
    numberformatJapaneseCounting,
    numberformatJapaneseDigitalTenThousand,
    numberformatJapaneseLegal,
    numberformatKoreanCounting,
    numberformatKoreanDigital,
    numberformatKoreanDigital2,
    numberformatKoreanLegal,
    numberformatLowerLetter,
    numberformatLowerRoman,
    numberformatNone,
    numberformatNumberInDash,
    numberformatOrdinal,
    numberformatOrdinalText,
    numberformatRussianLower,
    numberformatRussianUpper,
    numberformatTaiwaneseCounting,
    numberformatTaiwaneseCountingThousand,
    numberformatTaiwaneseDigital,
    numberformatThaiCounting,
    numberformatThaiLetters,
    numberformatThaiNumbers,
    numberformatUpperLetter,
    numberformatUpperRoman,
    numberformatVietnameseCounting
};

// -1 is "none"; 0-25 are line styles and 101-266 art borders; the numbers in
// between have no spelling.
enum EBorder : int32_t {
    borderNone = -1,
    borderNil,
    borderSingle,
    borderThick,
    borderDouble,
    borderDotted,
    borderDashed,
    borderDotDash,
    borderDotDotDash,
    borderTriple,
    borderThinThickSmallGap,
    borderThickThinSmallGap,
    borderThinThickThinSmallGap,
    borderThinThickMediumGap,
    borderThickThinMediumGap,
    borderThinThickThinMediumGap,
    borderThinThickLargeGap,
    borderThickThinLargeGap,
    borderThinThickThinLargeGap,
    borderWave,
    borderDoubleWave,
    borderDashSmallGap,
    borderDashDotStroked,
    borderThreeDEmboss,
    borderThreeDEngrave,
    borderOutset,
    borderInset,
    borderApples = 101,
    borderArchedScallops,
    borderBabyPacifier,
    borderBabyRattle,
    borderBalloons3Colors,
    borderBalloonsHotAir,
    borderBasicBlackDashes,
    borderBasicBlackDots,
    borderBasicBlackSquares,
    borderBasicThinLines,
    borderBasicWhiteDashes,
    borderBasicWhiteDots,
    borderBasicWhiteSquares,
    borderBasicWideInline,
    borderBasicWideMidline,
    borderBasicWideOutline,
    borderBats,
    borderBirds,
    borderBirdsFlight,
    borderCabins,
    borderCakeSlice,
    borderCandyCorn,
    borderCelticKnotwork,
    borderCertificateBanner,
    borderChainLink,
    borderChampagneBottle,
    borderCheckedBarBlack,
    borderCheckedBarColor,
    borderCheckered,
    borderChristmasTree,
    borderCirclesLines,
    borderCirclesRectangles,
    borderClassicalWave,
    borderClocks,
    borderCompass,
    borderConfetti,
    borderConfettiGrays,
    borderConfettiOutline,
    borderConfettiStreamers,
    borderConfettiWhite,
    borderCornerTriangles,
    borderCouponCutoutDashes,
    borderCouponCutoutDots,
    borderCrazyMaze,
    borderCreaturesButterfly,
    borderCreaturesFish,
    borderCreaturesInsects,
    borderCreaturesLadyBug,
    borderCrossStitch,
    borderCup,
    borderCustom,
    borderDecoArch,
    borderDecoArchColor,
    borderDecoBlocks,
    borderDiamondsGray,
    borderDoubleD,
    borderDoubleDiamonds,
    borderEarth1,
    borderEarth2,
    borderEarth3,
    borderEclipsingSquares1,
    borderEclipsingSquares2,
    borderEggsBlack,
    borderFans,
    borderFilm,
    borderFirecrackers,
    borderFlowersBlockPrint,
    borderFlowersDaisies,
    borderFlowersModern1,
    borderFlowersModern2,
    borderFlowersPansy,
    borderFlowersRedRose,
    borderFlowersRoses,
    borderFlowersTeacup,
    borderFlowersTiny,
    borderGems,
    borderGingerbreadMan,
    borderGradient,
    borderHandmade1,
    borderHandmade2,
    borderHeartBalloon,
    borderHeartGray,
    borderHearts,
    borderHeebieJeebies,
    borderHolly,
    borderHouseFunky,
    borderHypnotic,
    borderIceCreamCones,
    borderLightBulb,
    borderLightning1,
    borderLightning2,
    borderMapleLeaf,
    borderMapleMuffins,
    borderMapPins,
    borderMarquee,
    borderMarqueeToothed,
    borderMoons,
    borderMosaic,
    borderMusicNotes,
    borderNorthwest,
    borderOvals,
    borderPackages,
    borderPalmsBlack,
    borderPalmsColor,
    borderPaperClips,
    borderPapyrus,
    borderPartyFavor,
    borderPartyGlass,
    borderPencils,
    borderPeople,
    borderPeopleHats,
    borderPeopleWaving,
    borderPoinsettias,
    borderPostageStamp,
    borderPumpkin1,
    borderPushPinNote1,
    borderPushPinNote2,
    borderPyramids,
    borderPyramidsAbove,
    borderQuadrants,
    borderRings,
    borderSafari,
    borderSawtooth,
    borderSawtoothGray,
    borderScaredCat,
    borderSeattle,
    borderSharksTeeth,
    borderShadowedSquares,
    borderShapes1,
    borderShapes2,
    borderShorebirdTracks,
    borderSkyrocket,
    borderSnowflakeFancy,
    borderSnowflakes,
    borderSombrero,
    borderSouthwest,
    borderStars,
    borderStars3d,
    borderStarsBlack,
    borderStarsShadowed,
    borderStarsTop,
    borderSun,
    borderSwirligig,
    borderTornPaper,
    borderTornPaperBlack,
    borderTrees,
    borderTriangle1,
    borderTriangle2,
    borderTriangleCircle1,
    borderTriangleCircle2,
    borderTriangleParty,
    borderTriangles,
    borderTwistedLines1,
    borderTwistedLines2,
    borderVine,
    borderWaveline,
    borderWeavingAngles,
    borderWeavingBraid,
    borderWeavingRibbon,
    borderWeavingStrips,
    borderWhiteFlowers,
    borderWoodwork,
    borderXIllusions,
    borderZanyTriangles,
    borderZigZag,
    borderZigZagStitch
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EChapterSep>
{
    static constexpr EnumRow<SimpleTypes::EChapterSep> rows[] = {{SimpleTypes::chaptersepColon, L"colon"},
                                                                 {SimpleTypes::chaptersepEmDash, L"emDash"},
                                                                 {SimpleTypes::chaptersepEnDash, L"enDash"},
                                                                 {SimpleTypes::chaptersepHyphen, L"hyphen"},
                                                                 {SimpleTypes::chaptersepPeriod, L"period"}};
};

template <> struct EnumTable<SimpleTypes::EDocGrid>
{
    static constexpr EnumRow<SimpleTypes::EDocGrid> rows[] = {
        {SimpleTypes::docgridDefault, L"default"},
        {SimpleTypes::docgridLines, L"lines"},
        {SimpleTypes::docgridLinesAndChars, L"linesAndChars"},
        {SimpleTypes::docgridSnapToChars, L"snapToChars"}};
};

template <> struct EnumTable<SimpleTypes::EEdnPos>
{
    static constexpr EnumRow<SimpleTypes::EEdnPos> rows[] = {{SimpleTypes::ednposDocEnd, L"docEnd"},
                                                             {SimpleTypes::ednposSectEnd, L"sectEnd"}};
};

template <> struct EnumTable<SimpleTypes::EFtnPos>
{
    static constexpr EnumRow<SimpleTypes::EFtnPos> rows[] = {{SimpleTypes::ftnposBeneathText, L"beneathText"},
                                                             {SimpleTypes::ftnposDocEnd, L"docEnd"},
                                                             {SimpleTypes::ftnposPageBottom, L"pageBottom"},
                                                             {SimpleTypes::ftnposSectEnd, L"sectEnd"}};
};

template <> struct EnumTable<SimpleTypes::EHdrFtr>
{
    static constexpr EnumRow<SimpleTypes::EHdrFtr> rows[] = {{SimpleTypes::hdrftrDefault, L"default"},
                                                             {SimpleTypes::hdrftrEven, L"even"},
                                                             {SimpleTypes::hdrftrFirst, L"first"}};
};

template <> struct EnumTable<SimpleTypes::ELineNumberRestart>
{
    static constexpr EnumRow<SimpleTypes::ELineNumberRestart> rows[] = {
        {SimpleTypes::linenumberrestartContinuous, L"continuous"},
        {SimpleTypes::linenumberrestartNewPage, L"newPage"},
        {SimpleTypes::linenumberrestartNewSection, L"newSection"}};
};

template <> struct EnumTable<SimpleTypes::EPageBorderDisplay>
{
    static constexpr EnumRow<SimpleTypes::EPageBorderDisplay> rows[] = {
        {SimpleTypes::pageborderdisplayAllPages, L"allPages"},
        {SimpleTypes::pageborderdisplayFirstPage, L"firstPage"},
        {SimpleTypes::pageborderdisplayNotFirstPage, L"notFirstPage"}};
};

template <> struct EnumTable<SimpleTypes::EPageBorderOffset>
{
    static constexpr EnumRow<SimpleTypes::EPageBorderOffset> rows[] = {
        {SimpleTypes::pageborderoffsetPage, L"page"}, {SimpleTypes::pageborderoffsetText, L"text"}};
};

template <> struct EnumTable<SimpleTypes::EPageBorderZOrder>
{
    static constexpr EnumRow<SimpleTypes::EPageBorderZOrder> rows[] = {
        {SimpleTypes::pageborderzorderBack, L"back"}, {SimpleTypes::pageborderzorderFront, L"front"}};
};

template <> struct EnumTable<SimpleTypes::EPageOrientation>
{
    static constexpr EnumRow<SimpleTypes::EPageOrientation> rows[] = {
        {SimpleTypes::pageorientationLandscape, L"landscape"},
        {SimpleTypes::pageorientationPortrait, L"portrait"}};
};

template <> struct EnumTable<SimpleTypes::ERestartNumber>
{
    static constexpr EnumRow<SimpleTypes::ERestartNumber> rows[] = {
        {SimpleTypes::restartnumberContinuous, L"continuous"},
        {SimpleTypes::restartnumberEachPage, L"eachPage"},
        {SimpleTypes::restartnumberEachSect, L"eachSect"}};
};

template <> struct EnumTable<SimpleTypes::ESectionMark>
{
    static constexpr EnumRow<SimpleTypes::ESectionMark> rows[] = {
        {SimpleTypes::sectionmarkContinuous, L"continuous"},
        {SimpleTypes::sectionmarkEvenPage, L"evenPage"},
        {SimpleTypes::sectionmarkNextColumn, L"nextColumn"},
        {SimpleTypes::sectionmarkNextPage, L"nextPage"},
        {SimpleTypes::sectionmarkOddPage, L"oddPage"}};
};

template <> struct EnumTable<SimpleTypes::ETextDirection>
{
    // The short spellings after the long ones: read, never written.
    static constexpr EnumRow<SimpleTypes::ETextDirection> rows[] = {
        {SimpleTypes::textdirectionLrTb, L"lrTb"},   {SimpleTypes::textdirectionTbRl, L"tbRl"},
        {SimpleTypes::textdirectionBtLr, L"btLr"},   {SimpleTypes::textdirectionLrTbV, L"lrTbV"},
        {SimpleTypes::textdirectionTbRlV, L"tbRlV"}, {SimpleTypes::textdirectionTbLrV, L"tbLrV"},
        {SimpleTypes::textdirectionLrTb, L"tb"},     {SimpleTypes::textdirectionTbRl, L"rl"},
        {SimpleTypes::textdirectionBtLr, L"lr"},     {SimpleTypes::textdirectionLrTbV, L"tbV"},
        {SimpleTypes::textdirectionTbRlV, L"rlV"},   {SimpleTypes::textdirectionTbLrV, L"lrV"}};
};

template <> struct EnumTable<SimpleTypes::EThemeColor>
{
    static constexpr EnumRow<SimpleTypes::EThemeColor> rows[] = {
        {SimpleTypes::themecolorAccent1, L"accent1"},
        {SimpleTypes::themecolorAccent2, L"accent2"},
        {SimpleTypes::themecolorAccent3, L"accent3"},
        {SimpleTypes::themecolorAccent4, L"accent4"},
        {SimpleTypes::themecolorAccent5, L"accent5"},
        {SimpleTypes::themecolorAccent6, L"accent6"},
        {SimpleTypes::themecolorBackground1, L"background1"},
        {SimpleTypes::themecolorBackground2, L"background2"},
        {SimpleTypes::themecolorDark1, L"dark1"},
        {SimpleTypes::themecolorDark2, L"dark2"},
        {SimpleTypes::themecolorFollowedHyperlink, L"followedHyperlink"},
        {SimpleTypes::themecolorHyperlink, L"hyperlink"},
        {SimpleTypes::themecolorLight1, L"light1"},
        {SimpleTypes::themecolorLight2, L"light2"},
        {SimpleTypes::themecolorNone, L"none"},
        {SimpleTypes::themecolorText1, L"text1"},
        {SimpleTypes::themecolorText2, L"text2"}};
};

template <> struct EnumTable<SimpleTypes::EVerticalJc>
{
    static constexpr EnumRow<SimpleTypes::EVerticalJc> rows[] = {{SimpleTypes::verticaljcBoth, L"both"},
                                                                 {SimpleTypes::verticaljcBottom, L"bottom"},
                                                                 {SimpleTypes::verticaljcCenter, L"center"},
                                                                 {SimpleTypes::verticaljcTop, L"top"}};
};

template <> struct EnumTable<SimpleTypes::ENumberFormat>
{
    static constexpr EnumRow<SimpleTypes::ENumberFormat> rows[] = {
        {SimpleTypes::numberformatAiueo, L"aiueo"},
        {SimpleTypes::numberformatAiueoFullWidth, L"aiueoFullWidth"},
        {SimpleTypes::numberformatArabicAbjad, L"arabicAbjad"},
        {SimpleTypes::numberformatArabicAlpha, L"arabicAlpha"},
        {SimpleTypes::numberformatBahtText, L"bahtText"},
        {SimpleTypes::numberformatBullet, L"bullet"},
        {SimpleTypes::numberformatCardinalText, L"cardinalText"},
        {SimpleTypes::numberformatChicago, L"chicago"},
        {SimpleTypes::numberformatChineseCounting, L"chineseCounting"},
        {SimpleTypes::numberformatChineseCountingThousand, L"chineseCountingThousand"},
        {SimpleTypes::numberformatChineseLegalSimplified, L"chineseLegalSimplified"},
        {SimpleTypes::numberformatChosung, L"chosung"},
        {SimpleTypes::numberformatCustom, L"custom"},
        {SimpleTypes::numberformatDecimal, L"decimal"},
        {SimpleTypes::numberformatDecimalEnclosedCircle, L"decimalEnclosedCircle"},
        {SimpleTypes::numberformatDecimalEnclosedCircleChinese, L"decimalEnclosedCircleChinese"},
        {SimpleTypes::numberformatDecimalEnclosedFullstop, L"decimalEnclosedFullstop"},
        {SimpleTypes::numberformatDecimalEnclosedParen, L"decimalEnclosedParen"},
        {SimpleTypes::numberformatDecimalFullWidth, L"decimalFullWidth"},
        {SimpleTypes::numberformatDecimalFullWidth2, L"decimalFullWidth2"},
        {SimpleTypes::numberformatDecimalHalfWidth, L"decimalHalfWidth"},
        {SimpleTypes::numberformatDecimalZero, L"decimalZero"},
        {SimpleTypes::numberformatDollarText, L"dollarText"},
        {SimpleTypes::numberformatGanada, L"ganada"},
        {SimpleTypes::numberformatHebrew1, L"hebrew1"},
        {SimpleTypes::numberformatHebrew2, L"hebrew2"},
        {SimpleTypes::numberformatHex, L"hex"},
        {SimpleTypes::numberformatHindiConsonants, L"hindiConsonants"},
        {SimpleTypes::numberformatHindiCounting, L"hindiCounting"},
        {SimpleTypes::numberformatHindiNumbers, L"hindiNumbers"},
        {SimpleTypes::numberformatHindiVowels, L"hindiVowels"},
        {SimpleTypes::numberformatIdeographDigital, L"ideographDigital"},
        {SimpleTypes::numberformatIdeographEnclosedCircle, L"ideographEnclosedCircle"},
        {SimpleTypes::numberformatIdeographLegalTraditional, L"ideographLegalTraditional"},
        {SimpleTypes::numberformatIdeographTraditional, L"ideographTraditional"},
        {SimpleTypes::numberformatIdeographZodiac, L"ideographZodiac"},
        {SimpleTypes::numberformatIdeographZodiacTraditional, L"ideographZodiacTraditional"},
        {SimpleTypes::numberformatIroha, L"iroha"},
        {SimpleTypes::numberformatIrohaFullWidth, L"irohaFullWidth"},
        {SimpleTypes::numberformatJapaneseCounting, L"japaneseCounting"},
        {SimpleTypes::numberformatJapaneseDigitalTenThousand, L"japaneseDigitalTenThousand"},
        {SimpleTypes::numberformatJapaneseLegal, L"japaneseLegal"},
        {SimpleTypes::numberformatKoreanCounting, L"koreanCounting"},
        {SimpleTypes::numberformatKoreanDigital, L"koreanDigital"},
        {SimpleTypes::numberformatKoreanDigital2, L"koreanDigital2"},
        {SimpleTypes::numberformatKoreanLegal, L"koreanLegal"},
        {SimpleTypes::numberformatLowerLetter, L"lowerLetter"},
        {SimpleTypes::numberformatLowerRoman, L"lowerRoman"},
        {SimpleTypes::numberformatNone, L"none"},
        {SimpleTypes::numberformatNumberInDash, L"numberInDash"},
        {SimpleTypes::numberformatOrdinal, L"ordinal"},
        {SimpleTypes::numberformatOrdinalText, L"ordinalText"},
        {SimpleTypes::numberformatRussianLower, L"russianLower"},
        {SimpleTypes::numberformatRussianUpper, L"russianUpper"},
        {SimpleTypes::numberformatTaiwaneseCounting, L"taiwaneseCounting"},
        {SimpleTypes::numberformatTaiwaneseCountingThousand, L"taiwaneseCountingThousand"},
        {SimpleTypes::numberformatTaiwaneseDigital, L"taiwaneseDigital"},
        {SimpleTypes::numberformatThaiCounting, L"thaiCounting"},
        {SimpleTypes::numberformatThaiLetters, L"thaiLetters"},
        {SimpleTypes::numberformatThaiNumbers, L"thaiNumbers"},
        {SimpleTypes::numberformatUpperLetter, L"upperLetter"},
        {SimpleTypes::numberformatUpperRoman, L"upperRoman"},
        {SimpleTypes::numberformatVietnameseCounting, L"vietnameseCounting"}};
};

template <> struct EnumTable<SimpleTypes::EBorder>
{
    static constexpr EnumRow<SimpleTypes::EBorder> rows[] = {
        {SimpleTypes::borderNone, L"none"},
        {SimpleTypes::borderNil, L"nil"},
        {SimpleTypes::borderSingle, L"single"},
        {SimpleTypes::borderThick, L"thick"},
        {SimpleTypes::borderDouble, L"double"},
        {SimpleTypes::borderDotted, L"dotted"},
        {SimpleTypes::borderDashed, L"dashed"},
        {SimpleTypes::borderDotDash, L"dotDash"},
        {SimpleTypes::borderDotDotDash, L"dotDotDash"},
        {SimpleTypes::borderTriple, L"triple"},
        {SimpleTypes::borderThinThickSmallGap, L"thinThickSmallGap"},
        {SimpleTypes::borderThickThinSmallGap, L"thickThinSmallGap"},
        {SimpleTypes::borderThinThickThinSmallGap, L"thinThickThinSmallGap"},
        {SimpleTypes::borderThinThickMediumGap, L"thinThickMediumGap"},
        {SimpleTypes::borderThickThinMediumGap, L"thickThinMediumGap"},
        {SimpleTypes::borderThinThickThinMediumGap, L"thinThickThinMediumGap"},
        {SimpleTypes::borderThinThickLargeGap, L"thinThickLargeGap"},
        {SimpleTypes::borderThickThinLargeGap, L"thickThinLargeGap"},
        {SimpleTypes::borderThinThickThinLargeGap, L"thinThickThinLargeGap"},
        {SimpleTypes::borderWave, L"wave"},
        {SimpleTypes::borderDoubleWave, L"doubleWave"},
        {SimpleTypes::borderDashSmallGap, L"dashSmallGap"},
        {SimpleTypes::borderDashDotStroked, L"dashDotStroked"},
        {SimpleTypes::borderThreeDEmboss, L"threeDEmboss"},
        {SimpleTypes::borderThreeDEngrave, L"threeDEngrave"},
        {SimpleTypes::borderOutset, L"outset"},
        {SimpleTypes::borderInset, L"inset"},
        {SimpleTypes::borderApples, L"apples"},
        {SimpleTypes::borderArchedScallops, L"archedScallops"},
        {SimpleTypes::borderBabyPacifier, L"babyPacifier"},
        {SimpleTypes::borderBabyRattle, L"babyRattle"},
        {SimpleTypes::borderBalloons3Colors, L"balloons3Colors"},
        {SimpleTypes::borderBalloonsHotAir, L"balloonsHotAir"},
        {SimpleTypes::borderBasicBlackDashes, L"basicBlackDashes"},
        {SimpleTypes::borderBasicBlackDots, L"basicBlackDots"},
        {SimpleTypes::borderBasicBlackSquares, L"basicBlackSquares"},
        {SimpleTypes::borderBasicThinLines, L"basicThinLines"},
        {SimpleTypes::borderBasicWhiteDashes, L"basicWhiteDashes"},
        {SimpleTypes::borderBasicWhiteDots, L"basicWhiteDots"},
        {SimpleTypes::borderBasicWhiteSquares, L"basicWhiteSquares"},
        {SimpleTypes::borderBasicWideInline, L"basicWideInline"},
        {SimpleTypes::borderBasicWideMidline, L"basicWideMidline"},
        {SimpleTypes::borderBasicWideOutline, L"basicWideOutline"},
        {SimpleTypes::borderBats, L"bats"},
        {SimpleTypes::borderBirds, L"birds"},
        {SimpleTypes::borderBirdsFlight, L"birdsFlight"},
        {SimpleTypes::borderCabins, L"cabins"},
        {SimpleTypes::borderCakeSlice, L"cakeSlice"},
        {SimpleTypes::borderCandyCorn, L"candyCorn"},
        {SimpleTypes::borderCelticKnotwork, L"celticKnotwork"},
        {SimpleTypes::borderCertificateBanner, L"certificateBanner"},
        {SimpleTypes::borderChainLink, L"chainLink"},
        {SimpleTypes::borderChampagneBottle, L"champagneBottle"},
        {SimpleTypes::borderCheckedBarBlack, L"checkedBarBlack"},
        {SimpleTypes::borderCheckedBarColor, L"checkedBarColor"},
        {SimpleTypes::borderCheckered, L"checkered"},
        {SimpleTypes::borderChristmasTree, L"christmasTree"},
        {SimpleTypes::borderCirclesLines, L"circlesLines"},
        {SimpleTypes::borderCirclesRectangles, L"circlesRectangles"},
        {SimpleTypes::borderClassicalWave, L"classicalWave"},
        {SimpleTypes::borderClocks, L"clocks"},
        {SimpleTypes::borderCompass, L"compass"},
        {SimpleTypes::borderConfetti, L"confetti"},
        {SimpleTypes::borderConfettiGrays, L"confettiGrays"},
        {SimpleTypes::borderConfettiOutline, L"confettiOutline"},
        {SimpleTypes::borderConfettiStreamers, L"confettiStreamers"},
        {SimpleTypes::borderConfettiWhite, L"confettiWhite"},
        {SimpleTypes::borderCornerTriangles, L"cornerTriangles"},
        {SimpleTypes::borderCouponCutoutDashes, L"couponCutoutDashes"},
        {SimpleTypes::borderCouponCutoutDots, L"couponCutoutDots"},
        {SimpleTypes::borderCrazyMaze, L"crazyMaze"},
        {SimpleTypes::borderCreaturesButterfly, L"creaturesButterfly"},
        {SimpleTypes::borderCreaturesFish, L"creaturesFish"},
        {SimpleTypes::borderCreaturesInsects, L"creaturesInsects"},
        {SimpleTypes::borderCreaturesLadyBug, L"creaturesLadyBug"},
        {SimpleTypes::borderCrossStitch, L"crossStitch"},
        {SimpleTypes::borderCup, L"cup"},
        {SimpleTypes::borderCustom, L"custom"},
        {SimpleTypes::borderDecoArch, L"decoArch"},
        {SimpleTypes::borderDecoArchColor, L"decoArchColor"},
        {SimpleTypes::borderDecoBlocks, L"decoBlocks"},
        {SimpleTypes::borderDiamondsGray, L"diamondsGray"},
        {SimpleTypes::borderDoubleD, L"doubleD"},
        {SimpleTypes::borderDoubleDiamonds, L"doubleDiamonds"},
        {SimpleTypes::borderEarth1, L"earth1"},
        {SimpleTypes::borderEarth2, L"earth2"},
        {SimpleTypes::borderEarth3, L"earth3"},
        {SimpleTypes::borderEclipsingSquares1, L"eclipsingSquares1"},
        {SimpleTypes::borderEclipsingSquares2, L"eclipsingSquares2"},
        {SimpleTypes::borderEggsBlack, L"eggsBlack"},
        {SimpleTypes::borderFans, L"fans"},
        {SimpleTypes::borderFilm, L"film"},
        {SimpleTypes::borderFirecrackers, L"firecrackers"},
        {SimpleTypes::borderFlowersBlockPrint, L"flowersBlockPrint"},
        {SimpleTypes::borderFlowersDaisies, L"flowersDaisies"},
        {SimpleTypes::borderFlowersModern1, L"flowersModern1"},
        {SimpleTypes::borderFlowersModern2, L"flowersModern2"},
        {SimpleTypes::borderFlowersPansy, L"flowersPansy"},
        {SimpleTypes::borderFlowersRedRose, L"flowersRedRose"},
        {SimpleTypes::borderFlowersRoses, L"flowersRoses"},
        {SimpleTypes::borderFlowersTeacup, L"flowersTeacup"},
        {SimpleTypes::borderFlowersTiny, L"flowersTiny"},
        {SimpleTypes::borderGems, L"gems"},
        {SimpleTypes::borderGingerbreadMan, L"gingerbreadMan"},
        {SimpleTypes::borderGradient, L"gradient"},
        {SimpleTypes::borderHandmade1, L"handmade1"},
        {SimpleTypes::borderHandmade2, L"handmade2"},
        {SimpleTypes::borderHeartBalloon, L"heartBalloon"},
        {SimpleTypes::borderHeartGray, L"heartGray"},
        {SimpleTypes::borderHearts, L"hearts"},
        {SimpleTypes::borderHeebieJeebies, L"heebieJeebies"},
        {SimpleTypes::borderHolly, L"holly"},
        {SimpleTypes::borderHouseFunky, L"houseFunky"},
        {SimpleTypes::borderHypnotic, L"hypnotic"},
        {SimpleTypes::borderIceCreamCones, L"iceCreamCones"},
        {SimpleTypes::borderLightBulb, L"lightBulb"},
        {SimpleTypes::borderLightning1, L"lightning1"},
        {SimpleTypes::borderLightning2, L"lightning2"},
        {SimpleTypes::borderMapleLeaf, L"mapleLeaf"},
        {SimpleTypes::borderMapleMuffins, L"mapleMuffins"},
        {SimpleTypes::borderMapPins, L"mapPins"},
        {SimpleTypes::borderMarquee, L"marquee"},
        {SimpleTypes::borderMarqueeToothed, L"marqueeToothed"},
        {SimpleTypes::borderMoons, L"moons"},
        {SimpleTypes::borderMosaic, L"mosaic"},
        {SimpleTypes::borderMusicNotes, L"musicNotes"},
        {SimpleTypes::borderNorthwest, L"northwest"},
        {SimpleTypes::borderOvals, L"ovals"},
        {SimpleTypes::borderPackages, L"packages"},
        {SimpleTypes::borderPalmsBlack, L"palmsBlack"},
        {SimpleTypes::borderPalmsColor, L"palmsColor"},
        {SimpleTypes::borderPaperClips, L"paperClips"},
        {SimpleTypes::borderPapyrus, L"papyrus"},
        {SimpleTypes::borderPartyFavor, L"partyFavor"},
        {SimpleTypes::borderPartyGlass, L"partyGlass"},
        {SimpleTypes::borderPencils, L"pencils"},
        {SimpleTypes::borderPeople, L"people"},
        {SimpleTypes::borderPeopleHats, L"peopleHats"},
        {SimpleTypes::borderPeopleWaving, L"peopleWaving"},
        {SimpleTypes::borderPoinsettias, L"poinsettias"},
        {SimpleTypes::borderPostageStamp, L"postageStamp"},
        {SimpleTypes::borderPumpkin1, L"pumpkin1"},
        {SimpleTypes::borderPushPinNote1, L"pushPinNote1"},
        {SimpleTypes::borderPushPinNote2, L"pushPinNote2"},
        {SimpleTypes::borderPyramids, L"pyramids"},
        {SimpleTypes::borderPyramidsAbove, L"pyramidsAbove"},
        {SimpleTypes::borderQuadrants, L"quadrants"},
        {SimpleTypes::borderRings, L"rings"},
        {SimpleTypes::borderSafari, L"safari"},
        {SimpleTypes::borderSawtooth, L"sawtooth"},
        {SimpleTypes::borderSawtoothGray, L"sawtoothGray"},
        {SimpleTypes::borderScaredCat, L"scaredCat"},
        {SimpleTypes::borderSeattle, L"seattle"},
        {SimpleTypes::borderSharksTeeth, L"sharksTeeth"},
        {SimpleTypes::borderShadowedSquares, L"shadowedSquares"},
        {SimpleTypes::borderShapes1, L"shapes1"},
        {SimpleTypes::borderShapes2, L"shapes2"},
        {SimpleTypes::borderShorebirdTracks, L"shorebirdTracks"},
        {SimpleTypes::borderSkyrocket, L"skyrocket"},
        {SimpleTypes::borderSnowflakeFancy, L"snowflakeFancy"},
        {SimpleTypes::borderSnowflakes, L"snowflakes"},
        {SimpleTypes::borderSombrero, L"sombrero"},
        {SimpleTypes::borderSouthwest, L"southwest"},
        {SimpleTypes::borderStars, L"stars"},
        {SimpleTypes::borderStars3d, L"stars3d"},
        {SimpleTypes::borderStarsBlack, L"starsBlack"},
        {SimpleTypes::borderStarsShadowed, L"starsShadowed"},
        {SimpleTypes::borderStarsTop, L"starsTop"},
        {SimpleTypes::borderSun, L"sun"},
        {SimpleTypes::borderSwirligig, L"swirligig"},
        {SimpleTypes::borderTornPaper, L"tornPaper"},
        {SimpleTypes::borderTornPaperBlack, L"tornPaperBlack"},
        {SimpleTypes::borderTrees, L"trees"},
        {SimpleTypes::borderTriangle1, L"triangle1"},
        {SimpleTypes::borderTriangle2, L"triangle2"},
        {SimpleTypes::borderTriangleCircle1, L"triangleCircle1"},
        {SimpleTypes::borderTriangleCircle2, L"triangleCircle2"},
        {SimpleTypes::borderTriangleParty, L"triangleParty"},
        {SimpleTypes::borderTriangles, L"triangles"},
        {SimpleTypes::borderTwistedLines1, L"twistedLines1"},
        {SimpleTypes::borderTwistedLines2, L"twistedLines2"},
        {SimpleTypes::borderVine, L"vine"},
        {SimpleTypes::borderWaveline, L"waveline"},
        {SimpleTypes::borderWeavingAngles, L"weavingAngles"},
        {SimpleTypes::borderWeavingBraid, L"weavingBraid"},
        {SimpleTypes::borderWeavingRibbon, L"weavingRibbon"},
        {SimpleTypes::borderWeavingStrips, L"weavingStrips"},
        {SimpleTypes::borderWhiteFlowers, L"whiteFlowers"},
        {SimpleTypes::borderWoodwork, L"woodwork"},
        {SimpleTypes::borderXIllusions, L"xIllusions"},
        {SimpleTypes::borderZanyTriangles, L"zanyTriangles"},
        {SimpleTypes::borderZigZag, L"zigZag"},
        {SimpleTypes::borderZigZagStitch, L"zigZagStitch"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CChapterSep = CEnumType<EChapterSep, chaptersepColon, chaptersepColon>;
using CDocGrid = CEnumType<EDocGrid, docgridDefault, docgridDefault>;
using CEdnPos = CEnumType<EEdnPos, ednposSectEnd, ednposSectEnd>;
using CFtnPos = CEnumType<EFtnPos, ftnposSectEnd, ftnposSectEnd>;
using CHdrFtr = CEnumType<EHdrFtr, hdrftrDefault, hdrftrDefault>;
using CLineNumberRestart = CEnumType<ELineNumberRestart, linenumberrestartNewPage, linenumberrestartNewPage>;
using CPageBorderDisplay =
    CEnumType<EPageBorderDisplay, pageborderdisplayAllPages, pageborderdisplayAllPages>;
using CPageBorderOffset = CEnumType<EPageBorderOffset, pageborderoffsetPage, pageborderoffsetPage>;
using CPageBorderZOrder = CEnumType<EPageBorderZOrder, pageborderzorderBack, pageborderzorderBack>;
using CPageOrientation = CEnumType<EPageOrientation, pageorientationPortrait, pageorientationPortrait>;
using CRestartNumber = CEnumType<ERestartNumber, restartnumberContinuous, restartnumberContinuous>;
using CSectionMark = CEnumType<ESectionMark, sectionmarkNextPage, sectionmarkNextPage>;
using CTextDirection = CEnumType<ETextDirection, textdirectionLrTb, textdirectionLrTb>;
using CThemeColor = CEnumType<EThemeColor, themecolorNone, themecolorNone>;
using CVerticalJc = CEnumType<EVerticalJc, verticaljcTop, verticaljcTop>;
using CNumberFormat = CEnumType<ENumberFormat, numberformatNone, numberformatNone>;
using CBorder = CEnumType<EBorder, borderNone, borderNone>;

} // namespace SimpleTypes
