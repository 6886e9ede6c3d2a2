#pragma once
// Colour attribute values: the WordprocessingML hexadecimal colour with its
// "auto" form, the DrawingML six-digit colour, highlight, scheme, preset and
// system colour names, and the VML colour text. Components are bytes in the
// order red, green, blue, alpha.
#include "ooxml/types/SimpleType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace SimpleTypes {

enum EHexColor : int32_t { hexcolorAuto = 0, hexcolorRGB = 1 };

enum EHighlightColor : int32_t {
    highlightcolorBlack = 0,
    highlightcolorBlue,
    highlightcolorCyan,
    highlightcolorDarkBlue,
    highlightcolorDarkCyan,
    highlightcolorDarkGray,
    highlightcolorDarkGreen,
    highlightcolorDarkMagenta,
    highlightcolorDarkRed,
    highlightcolorDarkYellow,
    highlightcolorGreen,
    highlightcolorLightGray,
    highlightcolorMagenta,
    highlightcolorNone,
    highlightcolorRed,
    highlightcolorWhite,
    highlightcolorYellow
};

enum EShemeColorVal : int32_t {
    shemecolorvalAccent1 = 0,
    shemecolorvalAccent2,
    shemecolorvalAccent3,
    shemecolorvalAccent4,
    shemecolorvalAccent5,
    shemecolorvalAccent6,
    shemecolorvalBg1,
    shemecolorvalBg2,
    shemecolorvalDk1,
    shemecolorvalDk2,
    shemecolorvalFolHlink,
    shemecolorvalHlink,
    shemecolorvalLt1,
    shemecolorvalLt2,
    shemecolorvalPhClr,
    shemecolorvalTx1,
    shemecolorvalTx2
};

enum EPresetColorVal : int32_t {
    presetcolorvalAliceBlue = 0,
    presetcolorvalAntiqueWhite,
    presetcolorvalAqua,
    presetcolorvalAquamarine,
    presetcolorvalAzure,
    presetcolorvalBeige,
    presetcolorvalBisque,
    presetcolorvalBlack,
    presetcolorvalBlanchedAlmond,
    presetcolorvalBlue,
    presetcolorvalBlueViolet,
    presetcolorvalBrown,
    presetcolorvalBurlyWood,
    presetcolorvalCadetBlue,
    presetcolorvalChartreuse,
    presetcolorvalChocolate,
    presetcolorvalCoral,
    presetcolorvalCornflowerBlue,
    presetcolorvalCornsilk,
    presetcolorvalCrimson,
    presetcolorvalCyan,
    presetcolorvalDarkBlue,
    presetcolorvalDarkCyan,
    presetcolorvalDarkGoldenrod,
    presetcolorvalDarkGray,
    presetcolorvalDarkGreen,
    presetcolorvalDarkGrey,
    presetcolorvalDarkKhaki,
    presetcolorvalDarkMagenta,
    presetcolorvalDarkOliveGreen,
    presetcolorvalDarkOrange,
    presetcolorvalDarkOrchid,
    presetcolorvalDarkRed,
    presetcolorvalDarkSalmon,
    presetcolorvalDarkSeaGreen,
    presetcolorvalDarkSlateBlue,
    presetcolorvalDarkSlateGray,
    presetcolorvalDarkSlateGrey,
    presetcolorvalDarkTurquoise,
    presetcolorvalDarkViolet,
    presetcolorvalDeepPink,
    presetcolorvalDeepSkyBlue,
    presetcolorvalDimGray,
    presetcolorvalDimGrey,
    presetcolorvalDkBlue,
    presetcolorvalDkCyan,
    presetcolorvalDkGoldenrod,
    presetcolorvalDkGray,
    presetcolorvalDkGreen,
    presetcolorvalDkGrey,
    presetcolorvalDkKhaki,
    presetcolorvalDkMagenta,
    presetcolorvalDkOliveGreen,
    presetcolorvalDkOrange,
    presetcolorvalDkOrchid,
    presetcolorvalDkRed,
    presetcolorvalDkSalmon,
    presetcolorvalDkSeaGreen,
    presetcolorvalDkSlateBlue,
    presetcolorvalDkSlateGray,
    presetcolorvalDkSlateGrey,
    presetcolorvalDkTurquoise,
    presetcolorvalDkViolet,
    presetcolorvalDodgerBlue,
    presetcolorvalFirebrick,
    presetcolorvalFloralWhite,
    presetcolorvalForestGreen,
    presetcolorvalFuchsia,
    presetcolorvalGainsboro,
    presetcolorvalGhostWhite,
    presetcolorvalGold,
    presetcolorvalGoldenrod,
    presetcolorvalGray,
    presetcolorvalGreen,
    presetcolorvalGreenYellow,
    presetcolorvalGrey,
    presetcolorvalHoneydew,
    presetcolorvalHotPink,
    presetcolorvalIndianRed,
    presetcolorvalIndigo,
    presetcolorvalIvory,
    presetcolorvalKhaki,
    presetcolorvalLavender,
    presetcolorvalLavenderBlush,
    presetcolorvalLawnGreen,
    presetcolorvalLemonChiffon,
    presetcolorvalLightBlue,
    presetcolorvalLightCoral,
    presetcolorvalLightCyan,
    presetcolorvalLightGoldenrodYellow,
    presetcolorvalLightGray,
    presetcolorvalLightGreen,
    presetcolorvalLightGrey,
    presetcolorvalLightPink,
    presetcolorvalLightSalmon,
    presetcolorvalLightSeaGreen,
    presetcolorvalLightSkyBlue,
    presetcolorvalLightSlateGray,
    presetcolorvalLightSlateGrey,
    presetcolorvalLightSteelBlue,
    presetcolorvalLightYellow,
    presetcolorvalLime,
    presetcolorvalLimeGreen,
    presetcolorvalLinen,
    presetcolorvalLtBlue,
    presetcolorvalLtCoral,
    presetcolorvalLtCyan,
    presetcolorvalLtGoldenrodYellow,
    presetcolorvalLtGray,
    presetcolorvalLtGreen,
    presetcolorvalLtGrey,
    presetcolorvalLtPink,
    presetcolorvalLtSalmon,
    presetcolorvalLtSeaGreen,
    presetcolorvalLtSkyBlue,
    presetcolorvalLtSlateGray,
    presetcolorvalLtSlateGrey,
    presetcolorvalLtSteelBlue,
    presetcolorvalLtYellow,
    presetcolorvalMagenta,
    presetcolorvalMaroon,
    presetcolorvalMedAquamarine,
    presetcolorvalMedBlue,
    presetcolorvalMediumAquamarine,
    presetcolorvalMediumBlue,
    presetcolorvalMediumOrchid,
    presetcolorvalMediumPurple,
    presetcolorvalMediumSeaGreen,
    presetcolorvalMediumSlateBlue,
    presetcolorvalMediumSpringGreen,
    presetcolorvalMediumTurquoise,
    presetcolorvalMediumVioletRed,
    presetcolorvalMedOrchid,
    presetcolorvalMedPurple,
    presetcolorvalMedSeaGreen,
    presetcolorvalMedSlateBlue,
    presetcolorvalMedSpringGreen,
    presetcolorvalMedTurquoise,
    presetcolorvalMedVioletRed,
    presetcolorvalMidnightBlue,
    presetcolorvalMintCream,
    presetcolorvalMistyRose,
    presetcolorvalMoccasin,
    presetcolorvalNavajoWhite,
    presetcolorvalNavy,
    presetcolorvalOldLace,
    presetcolorvalOlive,
    presetcolorvalOliveDrab,
    presetcolorvalOrange,
    presetcolorvalOrangeRed,
    presetcolorvalOrchid,
    presetcolorvalPaleGoldenrod,
    presetcolorvalPaleGreen,
    presetcolorvalPaleTurquoise,
    presetcolorvalPaleVioletRed,
    presetcolorvalPapayaWhip,
    presetcolorvalPeachPuff,
    presetcolorvalPeru,
    presetcolorvalPink,
    presetcolorvalPlum,
    presetcolorvalPowderBlue,
    presetcolorvalPurple,
    presetcolorvalRed,
    presetcolorvalRosyBrown,
    presetcolorvalRoyalBlue,
    presetcolorvalSaddleBrown,
    presetcolorvalSalmon,
    presetcolorvalSandyBrown,
    presetcolorvalSeaGreen,
    presetcolorvalSeaShell,
    presetcolorvalSienna,
    presetcolorvalSilver,
    presetcolorvalSkyBlue,
    presetcolorvalSlateBlue,
    presetcolorvalSlateGray,
    presetcolorvalSlateGrey,
    presetcolorvalSnow,
    presetcolorvalSpringGreen,
    presetcolorvalSteelBlue,
    presetcolorvalTan,
    presetcolorvalTeal,
    presetcolorvalThistle,
    presetcolorvalTomato,
    presetcolorvalTurquoise,
    presetcolorvalViolet,
    presetcolorvalWheat,
    presetcolorvalWhite,
    presetcolorvalWhiteSmoke,
    presetcolorvalYellow,
    presetcolorvalYellowGreen
};

enum ESystemColorVal : int32_t {
    systemcolorval3dDkShadow = 0,
    systemcolorval3dLight,
    systemcolorvalActiveBorder,
    systemcolorvalActiveCaption,
    systemcolorvalAppWorkspace,
    systemcolorvalBackground,
    systemcolorvalBtnFace,
    systemcolorvalBtnHighlight,
    systemcolorvalBtnShadow,
    systemcolorvalBtnText,
    systemcolorvalCaptionText,
    systemcolorvalGradientActiveCaption,
    systemcolorvalGradientInactiveCaption,
    systemcolorvalGrayText,
    systemcolorvalHighlight,
    systemcolorvalHighlightText,
    systemcolorvalHotLight,
    systemcolorvalInactiveBorder,
    systemcolorvalInactiveCaption,
    systemcolorvalInactiveCaptionText,
    systemcolorvalInfoBk,
    systemcolorvalInfoText,
    systemcolorvalMenu,
    systemcolorvalMenuBar,
    systemcolorvalMenuHighlight,
    systemcolorvalMenuText,
    systemcolorvalScrollBar,
    systemcolorvalWindow,
    systemcolorvalWindowFrame,
    systemcolorvalWindowText
};

enum EColorType : int32_t {
    colortypeNone = 0,
    colortypeRGB,
    colortypeAqua,
    colortypeBlack,
    colortypeBlue,
    colortypeFuchsia,
    colortypeGray,
    colortypeGreen,
    colortypeLime,
    colortypeMaroon,
    colortypeNavy,
    colortypeOlive,
    colortypePurple,
    colortypeRed,
    colortypeSilver,
    colortypeTeal,
    colortypeWhite,
    colortypeYellow
};

// A literal with its colour as 0xRRGGBB.
template <class E> struct ColorRow
{
    E value;
    std::wstring_view text;
    uint32_t rgb;
};

// A system colour name with the index of the platform's system colour.
struct SystemColorRow
{
    ESystemColorVal value;
    std::wstring_view text;
    int platformIndex;
};

// "none" has no colour: it reads as all zero, alpha included.

inline constexpr ColorRow<EHighlightColor> kHighlightColors[] = {
    {highlightcolorBlack, L"black", 0x000000},
    {highlightcolorBlue, L"blue", 0x0000FF},
    {highlightcolorCyan, L"cyan", 0x00FFFF},
    {highlightcolorDarkBlue, L"darkBlue", 0x00008B},
    {highlightcolorDarkCyan, L"darkCyan", 0x008B8B},
    {highlightcolorDarkGray, L"darkGray", 0xA9A9A9},
    {highlightcolorDarkGreen, L"darkGreen", 0x006400},
    {highlightcolorDarkMagenta, L"darkMagenta", 0x800080},
    {highlightcolorDarkRed, L"darkRed", 0x8B0000},
    {highlightcolorDarkYellow, L"darkYellow", 0x808000},
    {highlightcolorGreen, L"green", 0x00FF00},
    {highlightcolorLightGray, L"lightGray", 0xD3D3D3},
    {highlightcolorMagenta, L"magenta", 0xFF00FF},
    {highlightcolorNone, L"none", 0x000000},
    {highlightcolorRed, L"red", 0xFF0000},
    {highlightcolorWhite, L"white", 0xFFFFFF},
    {highlightcolorYellow, L"yellow", 0xFFFF00}};

inline constexpr ColorRow<EPresetColorVal> kPresetColors[] = {
    {presetcolorvalAliceBlue, L"aliceBlue", 0xF0F8FF},
    {presetcolorvalAntiqueWhite, L"antiqueWhite", 0xFAEBD7},
    {presetcolorvalAqua, L"aqua", 0x00FFFF},
    {presetcolorvalAquamarine, L"aquamarine", 0x7FFFD4},
    {presetcolorvalAzure, L"azure", 0xF0FFFF},
    {presetcolorvalBeige, L"beige", 0xF5F5DC},
    {presetcolorvalBisque, L"bisque", 0xFFE4C4},
    {presetcolorvalBlack, L"black", 0x000000},
    {presetcolorvalBlanchedAlmond, L"blanchedAlmond", 0xFFEBCD},
    {presetcolorvalBlue, L"blue", 0x0000FF},
    {presetcolorvalBlueViolet, L"blueViolet", 0x8A2BE2},
    {presetcolorvalBrown, L"brown", 0xA52A2A},
    {presetcolorvalBurlyWood, L"burlyWood", 0xDEB887},
    {presetcolorvalCadetBlue, L"cadetBlue", 0x5F9EA0},
    {presetcolorvalChartreuse, L"chartreuse", 0x7FFF00},
    {presetcolorvalChocolate, L"chocolate", 0xD2691E},
    {presetcolorvalCoral, L"coral", 0xFF7F50},
    {presetcolorvalCornflowerBlue, L"cornflowerBlue", 0x6495ED},
    {presetcolorvalCornsilk, L"cornsilk", 0xFFF8DC},
    {presetcolorvalCrimson, L"crimson", 0xDC143C},
    {presetcolorvalCyan, L"cyan", 0x00FFFF},
    {presetcolorvalDarkBlue, L"darkBlue", 0x00008B},
    {presetcolorvalDarkCyan, L"darkCyan", 0x008B8B},
    {presetcolorvalDarkGoldenrod, L"darkGoldenrod", 0xB8860B},
    {presetcolorvalDarkGray, L"darkGray", 0xA9A9A9},
    {presetcolorvalDarkGreen, L"darkGreen", 0x006400},
    {presetcolorvalDarkGrey, L"darkGrey", 0xA9A9A9},
    {presetcolorvalDarkKhaki, L"darkKhaki", 0xBDB76B},
    {presetcolorvalDarkMagenta, L"darkMagenta", 0x8B008B},
    {presetcolorvalDarkOliveGreen, L"darkOliveGreen", 0x556B2F},
    {presetcolorvalDarkOrange, L"darkOrange", 0xFF8C00},
    {presetcolorvalDarkOrchid, L"darkOrchid", 0x9932CC},
    {presetcolorvalDarkRed, L"darkRed", 0x8B0000},
    {presetcolorvalDarkSalmon, L"darkSalmon", 0xE9967A},
    {presetcolorvalDarkSeaGreen, L"darkSeaGreen", 0x8FBC8F},
    {presetcolorvalDarkSlateBlue, L"darkSlateBlue", 0x483D8B},
    {presetcolorvalDarkSlateGray, L"darkSlateGray", 0x2F4F4F},
    {presetcolorvalDarkSlateGrey, L"darkSlateGrey", 0x2F4F4F},
    {presetcolorvalDarkTurquoise, L"darkTurquoise", 0x00CED1},
    {presetcolorvalDarkViolet, L"darkViolet", 0x9400D3},
    {presetcolorvalDeepPink, L"deepPink", 0xFF1493},
    {presetcolorvalDeepSkyBlue, L"deepSkyBlue", 0x00BFFF},
    {presetcolorvalDimGray, L"dimGray", 0x696969},
    {presetcolorvalDimGrey, L"dimGrey", 0x696969},
    {presetcolorvalDkBlue, L"dkBlue", 0x00008B},
    {presetcolorvalDkCyan, L"dkCyan", 0x008B8B},
    {presetcolorvalDkGoldenrod, L"dkGoldenrod", 0xB8860B},
    {presetcolorvalDkGray, L"dkGray", 0xA9A9A9},
    {presetcolorvalDkGreen, L"dkGreen", 0x006400},
    {presetcolorvalDkGrey, L"dkGrey", 0xA9A9A9},
    {presetcolorvalDkKhaki, L"dkKhaki", 0xBDB76B},
    {presetcolorvalDkMagenta, L"dkMagenta", 0x8B008B},
    {presetcolorvalDkOliveGreen, L"dkOliveGreen", 0x556B2F},
    {presetcolorvalDkOrange, L"dkOrange", 0xFF8C00},
    {presetcolorvalDkOrchid, L"dkOrchid", 0x9932CC},
    {presetcolorvalDkRed, L"dkRed", 0x8B0000},
    {presetcolorvalDkSalmon, L"dkSalmon", 0xE9967A},
    {presetcolorvalDkSeaGreen, L"dkSeaGreen", 0x8FBC8B},
    {presetcolorvalDkSlateBlue, L"dkSlateBlue", 0x483D8B},
    {presetcolorvalDkSlateGray, L"dkSlateGray", 0x2F4F4F},
    {presetcolorvalDkSlateGrey, L"dkSlateGrey", 0x2F4F4F},
    {presetcolorvalDkTurquoise, L"dkTurquoise", 0x00CED1},
    {presetcolorvalDkViolet, L"dkViolet", 0x9400D3},
    {presetcolorvalDodgerBlue, L"dodgerBlue", 0x1E90FF},
    {presetcolorvalFirebrick, L"firebrick", 0xB22222},
    {presetcolorvalFloralWhite, L"floralWhite", 0xFFFAF0},
    {presetcolorvalForestGreen, L"forestGreen", 0x228B22},
    {presetcolorvalFuchsia, L"fuchsia", 0xFF00FF},
    {presetcolorvalGainsboro, L"gainsboro", 0xDCDCDC},
    {presetcolorvalGhostWhite, L"ghostWhite", 0xF8F8FF},
    {presetcolorvalGold, L"gold", 0xFFD700},
    {presetcolorvalGoldenrod, L"goldenrod", 0xDAA520},
    {presetcolorvalGray, L"gray", 0x808080},
    {presetcolorvalGreen, L"green", 0x008000},
    {presetcolorvalGreenYellow, L"greenYellow", 0xADFF2F},
    {presetcolorvalGrey, L"grey", 0x808080},
    {presetcolorvalHoneydew, L"honeydew", 0xF0FFF0},
    {presetcolorvalHotPink, L"hotPink", 0xFF69B4},
    {presetcolorvalIndianRed, L"indianRed", 0xCD5C5C},
    {presetcolorvalIndigo, L"indigo", 0x4B0082},
    {presetcolorvalIvory, L"ivory", 0xFFFFF0},
    {presetcolorvalKhaki, L"khaki", 0xF0E68C},
    {presetcolorvalLavender, L"lavender", 0xE6E6FA},
    {presetcolorvalLavenderBlush, L"lavenderBlush", 0xFFF0F5},
    {presetcolorvalLawnGreen, L"lawnGreen", 0x7CFC00},
    {presetcolorvalLemonChiffon, L"lemonChiffon", 0xFFFACD},
    {presetcolorvalLightBlue, L"lightBlue", 0xADD8E6},
    {presetcolorvalLightCoral, L"lightCoral", 0xF08080},
    {presetcolorvalLightCyan, L"lightCyan", 0xE0FFFF},
    {presetcolorvalLightGoldenrodYellow, L"lightGoldenrodYellow", 0xFAFAD2},
    {presetcolorvalLightGray, L"lightGray", 0xD3D3D3},
    {presetcolorvalLightGreen, L"lightGreen", 0x90EE90},
    {presetcolorvalLightGrey, L"lightGrey", 0xD3D3D3},
    {presetcolorvalLightPink, L"lightPink", 0xFFB6C1},
    {presetcolorvalLightSalmon, L"lightSalmon", 0xFFA07A},
    {presetcolorvalLightSeaGreen, L"lightSeaGreen", 0x20B2AA},
    {presetcolorvalLightSkyBlue, L"lightSkyBlue", 0x87CEFA},
    {presetcolorvalLightSlateGray, L"lightSlateGray", 0x778899},
    {presetcolorvalLightSlateGrey, L"lightSlateGrey", 0x778899},
    {presetcolorvalLightSteelBlue, L"lightSteelBlue", 0xB0C4DE},
    {presetcolorvalLightYellow, L"lightYellow", 0xFFFFE0},
    {presetcolorvalLime, L"lime", 0x00FF00},
    {presetcolorvalLimeGreen, L"limeGreen", 0x32CD32},
    {presetcolorvalLinen, L"linen", 0xFAF0E6},
    {presetcolorvalLtBlue, L"ltBlue", 0xADD8E6},
    {presetcolorvalLtCoral, L"ltCoral", 0xF08080},
    {presetcolorvalLtCyan, L"ltCyan", 0xE0FFFF},
    {presetcolorvalLtGoldenrodYellow, L"ltGoldenrodYellow", 0xFAFA78},
    {presetcolorvalLtGray, L"ltGray", 0xD3D3D3},
    {presetcolorvalLtGreen, L"ltGreen", 0x90EE90},
    {presetcolorvalLtGrey, L"ltGrey", 0xD3D3D3},
    {presetcolorvalLtPink, L"ltPink", 0xFFB6C1},
    {presetcolorvalLtSalmon, L"ltSalmon", 0xFFA07A},
    {presetcolorvalLtSeaGreen, L"ltSeaGreen", 0x20B2AA},
    {presetcolorvalLtSkyBlue, L"ltSkyBlue", 0x87CEFA},
    {presetcolorvalLtSlateGray, L"ltSlateGray", 0x778899},
    {presetcolorvalLtSlateGrey, L"ltSlateGrey", 0x778899},
    {presetcolorvalLtSteelBlue, L"ltSteelBlue", 0xB0C4DE},
    {presetcolorvalLtYellow, L"ltYellow", 0xFFFFE0},
    {presetcolorvalMagenta, L"magenta", 0xFF00FF},
    {presetcolorvalMaroon, L"maroon", 0x800000},
    {presetcolorvalMedAquamarine, L"medAquamarine", 0x66CDAA},
    {presetcolorvalMedBlue, L"medBlue", 0x0000CD},
    {presetcolorvalMediumAquamarine, L"mediumAquamarine", 0x66CDAA},
    {presetcolorvalMediumBlue, L"mediumBlue", 0x0000CD},
    {presetcolorvalMediumOrchid, L"mediumOrchid", 0xBA55D3},
    {presetcolorvalMediumPurple, L"mediumPurple", 0x9370DB},
    {presetcolorvalMediumSeaGreen, L"mediumSeaGreen", 0x3CB371},
    {presetcolorvalMediumSlateBlue, L"mediumSlateBlue", 0x7B68EE},
    {presetcolorvalMediumSpringGreen, L"mediumSpringGreen", 0x00FA9A},
    {presetcolorvalMediumTurquoise, L"mediumTurquoise", 0x48D1CC},
    {presetcolorvalMediumVioletRed, L"mediumVioletRed", 0xC71585},
    {presetcolorvalMedOrchid, L"medOrchid", 0xBA55D3},
    {presetcolorvalMedPurple, L"medPurple", 0x9370DB},
    {presetcolorvalMedSeaGreen, L"medSeaGreen", 0x3CB371},
    {presetcolorvalMedSlateBlue, L"medSlateBlue", 0x7B68EE},
    {presetcolorvalMedSpringGreen, L"medSpringGreen", 0x00FA9A},
    {presetcolorvalMedTurquoise, L"medTurquoise", 0x48D1CC},
    {presetcolorvalMedVioletRed, L"medVioletRed", 0xC71585},
    {presetcolorvalMidnightBlue, L"midnightBlue", 0x191970},
    {presetcolorvalMintCream, L"mintCream", 0xF5FFFA},
    {presetcolorvalMistyRose, L"mistyRose", 0xFFE4E1},
    {presetcolorvalMoccasin, L"moccasin", 0xFFE4B5},
    {presetcolorvalNavajoWhite, L"navajoWhite", 0xFFDEAD},
    {presetcolorvalNavy, L"navy", 0x000080},
    {presetcolorvalOldLace, L"oldLace", 0xFDF5E6},
    {presetcolorvalOlive, L"olive", 0x808000},
    {presetcolorvalOliveDrab, L"oliveDrab", 0x6B8E23},
    {presetcolorvalOrange, L"orange", 0xFFA500},
    {presetcolorvalOrangeRed, L"orangeRed", 0xFF4500},
    {presetcolorvalOrchid, L"orchid", 0xDA70D6},
    {presetcolorvalPaleGoldenrod, L"paleGoldenrod", 0xEEE8AA},
    {presetcolorvalPaleGreen, L"paleGreen", 0x98FB98},
    {presetcolorvalPaleTurquoise, L"paleTurquoise", 0xAFEEEE},
    {presetcolorvalPaleVioletRed, L"paleVioletRed", 0xDB7093},
    {presetcolorvalPapayaWhip, L"papayaWhip", 0xFFEFD5},
    {presetcolorvalPeachPuff, L"peachPuff", 0xFFDAB9},
    {presetcolorvalPeru, L"peru", 0xCD853F},
    {presetcolorvalPink, L"pink", 0xFFC0CB},
    {presetcolorvalPlum, L"plum", 0xDDA0DD},
    {presetcolorvalPowderBlue, L"powderBlue", 0xB0E0E6},
    {presetcolorvalPurple, L"purple", 0x800080},
    {presetcolorvalRed, L"red", 0xFF0000},
    {presetcolorvalRosyBrown, L"rosyBrown", 0xBC8F8F},
    {presetcolorvalRoyalBlue, L"royalBlue", 0x4169E1},
    {presetcolorvalSaddleBrown, L"saddleBrown", 0x8B4513},
    {presetcolorvalSalmon, L"salmon", 0xFA8072},
    {presetcolorvalSandyBrown, L"sandyBrown", 0xF4A460},
    {presetcolorvalSeaGreen, L"seaGreen", 0x2E8B57},
    {presetcolorvalSeaShell, L"seaShell", 0xFFF5EE},
    {presetcolorvalSienna, L"sienna", 0xA0522D},
    {presetcolorvalSilver, L"silver", 0xC0C0C0},
    {presetcolorvalSkyBlue, L"skyBlue", 0x87CEEB},
    {presetcolorvalSlateBlue, L"slateBlue", 0x6A5ACD},
    {presetcolorvalSlateGray, L"slateGray", 0x708090},
    {presetcolorvalSlateGrey, L"slateGrey", 0x708090},
    {presetcolorvalSnow, L"snow", 0xFFFAFA},
    {presetcolorvalSpringGreen, L"springGreen", 0x00FF7F},
    {presetcolorvalSteelBlue, L"steelBlue", 0x4682B4},
    {presetcolorvalTan, L"tan", 0xD2B48C},
    {presetcolorvalTeal, L"teal", 0x008080},
    {presetcolorvalThistle, L"thistle", 0xD8BFD8},
    {presetcolorvalTomato, L"tomato", 0xFF6347},
    {presetcolorvalTurquoise, L"turquoise", 0x40E0D0},
    {presetcolorvalViolet, L"violet", 0xEE82EE},
    {presetcolorvalWheat, L"wheat", 0xF5DEB3},
    {presetcolorvalWhite, L"white", 0xFFFFFF},
    {presetcolorvalWhiteSmoke, L"whiteSmoke", 0xF5F5F5},
    {presetcolorvalYellow, L"yellow", 0xFFFF00},
    {presetcolorvalYellowGreen, L"yellowGreen", 0x9ACD32}};

inline constexpr SystemColorRow kSystemColors[] = {
    {systemcolorval3dDkShadow, L"3dDkShadow", 21},
    {systemcolorval3dLight, L"3dLight", 22},
    {systemcolorvalActiveBorder, L"activeBorder", 10},
    {systemcolorvalActiveCaption, L"activeCaption", 2},
    {systemcolorvalAppWorkspace, L"appWorkspace", 12},
    {systemcolorvalBackground, L"background", 1},
    {systemcolorvalBtnFace, L"btnFace", 15},
    {systemcolorvalBtnHighlight, L"btnHighlight", 20},
    {systemcolorvalBtnShadow, L"btnShadow", 16},
    {systemcolorvalBtnText, L"btnText", 18},
    {systemcolorvalCaptionText, L"captionText", 9},
    {systemcolorvalGradientActiveCaption, L"gradientActiveCaption", 27},
    {systemcolorvalGradientInactiveCaption, L"gradientInactiveCaption", 28},
    {systemcolorvalGrayText, L"grayText", 17},
    {systemcolorvalHighlight, L"highlight", 13},
    {systemcolorvalHighlightText, L"highlightText", 14},
    {systemcolorvalHotLight, L"hotLight", 26},
    {systemcolorvalInactiveBorder, L"inactiveBorder", 11},
    {systemcolorvalInactiveCaption, L"inactiveCaption", 3},
    {systemcolorvalInactiveCaptionText, L"inactiveCaptionText", 19},
    {systemcolorvalInfoBk, L"infoBk", 24},
    {systemcolorvalInfoText, L"infoText", 23},
    {systemcolorvalMenu, L"menu", 4},
    {systemcolorvalMenuBar, L"menuBar", 30},
    {systemcolorvalMenuHighlight, L"menuHighlight", 29},
    {systemcolorvalMenuText, L"menuText", 7},
    {systemcolorvalScrollBar, L"scrollBar", 0},
    {systemcolorvalWindow, L"window", 5},
    {systemcolorvalWindowFrame, L"windowFrame", 6},
    {systemcolorvalWindowText, L"windowText", 8}};

inline constexpr ColorRow<EColorType> kVmlNamedColors[] = {
    {colortypeAqua, L"aqua", 0x00FFFF},     {colortypeBlack, L"black", 0x000000},
    {colortypeBlue, L"blue", 0x0000FF},     {colortypeFuchsia, L"fuchsia", 0xFF00FF},
    {colortypeGray, L"gray", 0x808080},     {colortypeGreen, L"green", 0x008000},
    {colortypeLime, L"lime", 0x00FF00},     {colortypeMaroon, L"maroon", 0x800000},
    {colortypeNavy, L"navy", 0x000080},     {colortypeOlive, L"olive", 0x808000},
    {colortypePurple, L"purple", 0x800080}, {colortypeRed, L"red", 0xFF0000},
    {colortypeSilver, L"silver", 0xC0C0C0}, {colortypeTeal, L"teal", 0x008080},
    {colortypeWhite, L"white", 0xFFFFFF},   {colortypeYellow, L"yellow", 0xFFFF00}};

// The enumeration rows of a colour table, so that each literal is written once.
template <class E, class Row, std::size_t N>
constexpr std::array<NSCommon::EnumRow<E>, N> EnumRowsOf(const Row (&table)[N])
{
    std::array<NSCommon::EnumRow<E>, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {table[i].value, table[i].text};
    return rows;
}

// The default colours of the 31 platform system colour indices. Output must
// not depend on the desktop theme of the machine that converts, so this
// fixed table stands in for the platform's current colours.
uint32_t DefaultSystemColor(int platformIndex);

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EHighlightColor>
{
    static constexpr auto rows =
        SimpleTypes::EnumRowsOf<SimpleTypes::EHighlightColor>(SimpleTypes::kHighlightColors);
};

template <> struct EnumTable<SimpleTypes::EPresetColorVal>
{
    static constexpr auto rows =
        SimpleTypes::EnumRowsOf<SimpleTypes::EPresetColorVal>(SimpleTypes::kPresetColors);
};

template <> struct EnumTable<SimpleTypes::ESystemColorVal>
{
    static constexpr auto rows =
        SimpleTypes::EnumRowsOf<SimpleTypes::ESystemColorVal>(SimpleTypes::kSystemColors);
};

template <> struct EnumTable<SimpleTypes::EColorType>
{
    static constexpr auto rows =
        SimpleTypes::EnumRowsOf<SimpleTypes::EColorType>(SimpleTypes::kVmlNamedColors);
};

template <> struct EnumTable<SimpleTypes::EShemeColorVal>
{
    static constexpr EnumRow<SimpleTypes::EShemeColorVal> rows[] = {
        {SimpleTypes::shemecolorvalAccent1, L"accent1"},
        {SimpleTypes::shemecolorvalAccent2, L"accent2"},
        {SimpleTypes::shemecolorvalAccent3, L"accent3"},
        {SimpleTypes::shemecolorvalAccent4, L"accent4"},
        {SimpleTypes::shemecolorvalAccent5, L"accent5"},
        {SimpleTypes::shemecolorvalAccent6, L"accent6"},
        {SimpleTypes::shemecolorvalBg1, L"bg1"},
        {SimpleTypes::shemecolorvalBg2, L"bg2"},
        {SimpleTypes::shemecolorvalDk1, L"dk1"},
        {SimpleTypes::shemecolorvalDk2, L"dk2"},
        {SimpleTypes::shemecolorvalFolHlink, L"folHlink"},
        {SimpleTypes::shemecolorvalHlink, L"hlink"},
        {SimpleTypes::shemecolorvalLt1, L"lt1"},
        {SimpleTypes::shemecolorvalLt2, L"lt2"},
        {SimpleTypes::shemecolorvalPhClr, L"phClr"},
        {SimpleTypes::shemecolorvalTx1, L"tx1"},
        {SimpleTypes::shemecolorvalTx2, L"tx2"}};
};

} // namespace NSCommon

namespace SimpleTypes {

class CColorComponents
{
public:
    uint8_t Get_R() const { return m_r; }
    uint8_t Get_G() const { return m_g; }
    uint8_t Get_B() const { return m_b; }
    uint8_t Get_A() const { return m_a; }
    // 0xRRGGBB
    uint32_t GetRgb() const { return uint32_t(m_r) << 16 | uint32_t(m_g) << 8 | m_b; }

protected:
    void SetRgb(uint32_t rgb, uint8_t alpha = 255)
    {
        m_r = static_cast<uint8_t>(rgb >> 16);
        m_g = static_cast<uint8_t>(rgb >> 8);
        m_b = static_cast<uint8_t>(rgb);
        m_a = alpha;
    }

    uint8_t m_r = 0, m_g = 0, m_b = 0, m_a = 255;
};

// The text and colour part of the hexadecimal colour, shared by its instances.
class CHexColorData : public CColorComponents
{
public:
    // The hexadecimal digits that were read (three or six characters).
    const std::wstring& GetHexText() const { return m_hexText; }

protected:
    // "auto"/"none" give auto and change nothing else; a highlight name gives
    // its colour; three digits are doubled (F80 is FF8800); six or more give
    // RRGGBB from the first six; other lengths give auto. One leading "#" is
    // skipped, since "#RRGGBB" plainly means that colour.
    EHexColor Read(std::wstring_view text);
    // "00RRGGBB" (withAlphaByte) or "RRGGBB" for an RGB value, else "auto".
    std::wstring Write(EHexColor value, bool withAlphaByte) const;

    std::wstring m_hexText;
};

// WordprocessingML colour: "auto" or hexadecimal RRGGBB.
template <EHexColor DefValue = hexcolorAuto>
class CHexColor : public CSimpleType<EHexColor, DefValue>, public CHexColorData
{
public:
    CHexColor() = default;
    explicit CHexColor(const std::wstring& text) { FromString(text); }
    CHexColor(uint8_t r, uint8_t g, uint8_t b)
    {
        this->m_eValue = hexcolorRGB;
        SetRgb(uint32_t(r) << 16 | uint32_t(g) << 8 | b);
    }

    EHexColor FromString(const std::wstring& text) override
    {
        const EHexColor read = Read(text);
        this->m_eValue = read;
        return read;
    }
    // Eight digits with a leading "00"; callers that need six keep the last six.
    std::wstring ToString() const override { return Write(this->m_eValue, true); }
    // The form attribute writers use: RRGGBB or "auto".
    std::wstring ToRgbString() const { return Write(this->m_eValue, false); }
};

// DrawingML six-digit colour held as 0xRRGGBB.
class CHexColorRGB : public CSimpleType<int32_t, 0>, public CColorComponents
{
public:
    CHexColorRGB() = default;
    explicit CHexColorRGB(const std::wstring& text) { FromString(text); }

    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

class CHighlightColor : public CSimpleType<EHighlightColor, highlightcolorNone>, public CColorComponents
{
public:
    CHighlightColor();
    explicit CHighlightColor(const std::wstring& text) { FromString(text); }

    EHighlightColor FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// Theme scheme colour names; the colour itself comes from the theme.
using CShemeColorVal = CEnumType<EShemeColorVal, shemecolorvalAccent1, shemecolorvalAccent1>;

class CPresetColorVal : public CSimpleType<EPresetColorVal, presetcolorvalBlack>, public CColorComponents
{
public:
    CPresetColorVal() = default;
    explicit CPresetColorVal(const std::wstring& text) { FromString(text); }

    EPresetColorVal FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// A name outside the table reads as "window" with black, not the window colour.
class CSystemColorVal : public CSimpleType<ESystemColorVal, systemcolorvalWindow>, public CColorComponents
{
public:
    CSystemColorVal() = default;
    explicit CSystemColorVal(const std::wstring& text) { FromString(text); }

    ESystemColorVal FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// The text and colour part of the VML colour, shared by its instances.
class CColorTypeData : public CColorComponents
{
protected:
    // "#" and hexadecimal digits, or the first of the 16 VML colour names
    // found anywhere in the text.
    EColorType Read(const std::wstring& text);
    // Sets the colour of a value and the text "#RRGGBB" of that colour.
    void InitFor(EColorType value);

    std::wstring m_text;
};

// VML colour text. Written back exactly as it was read.
template <EColorType DefValue = colortypeNone>
class CColorType : public CSimpleType<EColorType, DefValue>, public CColorTypeData
{
public:
    CColorType() { InitFor(DefValue); }
    explicit CColorType(const std::wstring& text) { FromString(text); }

    EColorType FromString(const std::wstring& text) override
    {
        const EColorType read = Read(text);
        this->m_eValue = read;
        return read;
    }
    std::wstring ToString() const override { return m_text; }
};

} // namespace SimpleTypes
