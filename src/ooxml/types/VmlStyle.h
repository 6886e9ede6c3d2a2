#pragma once
// The VML style attribute: a CSS-like declaration list such as
// "position:absolute;margin-left:0;width:200pt". The text is kept as read and
// written back unchanged; the recognised properties are split out for the
// VML elements and the drawing converters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SimpleTypes {
namespace Vml {

enum ECssPropertyType : int32_t {
    cssptUnknown = 0,

    // position and size of a shape
    cssptFlip = 1000,
    cssptHeight = 1001,
    cssptLeft = 1002,
    cssptMargin_Bottom = 1003,
    cssptMargin_Left = 1004,
    cssptMargin_Right = 1005,
    cssptMargin_Top = 1006,
    cssptMso_Position_Horizontal = 1007,
    cssptMso_Position_Horizontal_Relative = 1008,
    cssptMso_Position_Vertical = 1009,
    cssptMso_Position_Vertical_Relative = 1010,
    cssptMso_Wrap_Distance_Bottom = 1011,
    cssptMso_Wrap_Distance_Left = 1012,
    cssptMso_Wrap_Distance_Right = 1013,
    cssptMso_Wrap_Distance_Top = 1014,
    cssptMso_Wrap_Edited = 1015,
    cssptMso_Wrap_Style = 1016,
    cssptPosition = 1017,
    cssptRotation = 1018,
    cssptTop = 1019,
    cssptVisibility = 1020,
    cssptWidth = 1021,
    cssptZIndex = 1022,

    // text-box layout
    cssptDirection = 1100,
    cssptLayoutFlow = 1101,
    cssptMsoDirectionAlt = 1102,
    cssptMsoFitShapeToText = 1103,
    cssptMsoFitTextToShape = 1104,
    cssptMsoLayoutFlowAlt = 1105,
    cssptMsoNextTextbox = 1106,
    cssptMsoRotate = 1107,
    cssptMsoTextScale = 1108,
    cssptVTextAnchor = 1109,

    // text-path font and letters
    cssptFont = 1200,
    cssptFontFamily = 1201,
    cssptFontSize = 1202,
    cssptFontStyle = 1203,
    cssptFontVariant = 1204,
    cssptFontWeight = 1205,
    cssptMsoTextShadow = 1206,
    cssptTextDecoration = 1207,
    cssptVRotateLetters = 1208,
    cssptVSameLetterHeights = 1209,
    cssptVTextAlign = 1210,
    cssptVTextKern = 1211,
    cssptVTextReverse = 1212,
    cssptVTextSpacingMode = 1213,
    cssptVTextSpacing = 1214,
};

// Values of the enumerated properties (the numbers are what consumers store).
enum ECssFlip : int32_t { cssflipX = 0, cssflipY = 1, cssflipXY = 2, cssflipYX = 3 };
enum ECssMsoPosHor : int32_t {
    cssmsoposhorAbsolute = 0,
    cssmsoposhorLeft = 1,
    cssmsoposhorCenter = 2,
    cssmsoposhorRight = 3,
    cssmsoposhorInside = 4,
    cssmsoposhorOutside = 5,
};
enum ECssMsoPosHorRel : int32_t {
    cssmsoposhorrelMargin = 0,
    cssmsoposhorrelPage = 1,
    cssmsoposhorrelText = 2,
    cssmsoposhorrelChar = 3,
};
enum ECssMsoPosVer : int32_t {
    cssmsoposverAbsolute = 0,
    cssmsoposverTop = 1,
    cssmsoposverCenter = 2,
    cssmsoposverBottom = 3,
    cssmsoposverInside = 4,
    cssmsoposverOutside = 5,
};
enum ECssMsoPosVerRel : int32_t {
    cssmsoposverrelMargin = 0,
    cssmsoposverrelPage = 1,
    cssmsoposverrelText = 2,
    cssmsoposverrelLine = 3,
};
enum ECssMsoWrapStyle : int32_t { cssmsowrapstyleSquare = 0, cssmsowrapstyleNone = 1 };
enum ECssPositionType : int32_t { csspositionStatic = 0, csspositionAbsolute = 1, csspositionRelative = 2 };
enum ECssVisibility : int32_t { cssvisibilityHidden = 0, cssvisibilityVisible = 1 };
enum ECssDirection : int32_t { cssdirectionLTR = 0, cssdirectionRTL = 1 };
enum ECssLayoutFlow : int32_t {
    csslayoutflowHorizontal = 0,
    csslayoutflowVertical = 1,
    csslayoutflowVerticalIdeographic = 2,
    csslayoutflowHorizontalIdeographic = 3,
};
enum ECssMsoRotate : int32_t {
    cssmsorotate0 = 0,
    cssmsorotate90 = 90,
    cssmsorotate180 = 180,
    cssmsorotate270 = -90,
};
enum ECssVTextAnchor : int32_t {
    cssvtextanchorTop = 0,
    cssvtextanchorMiddle = 1,
    cssvtextanchorBottom = 2,
    cssvtextanchorTopCenter = 3,
    cssvtextanchorMiddleCenter = 4,
    cssvtextanchorBottomCenter = 5,
    cssvtextanchorTopBaseline = 6,
    cssvtextanchorBottomBaseline = 7,
    cssvtextanchorTopCenterBaseline = 8,
    cssvtextanchorBottomCenterBaseline = 9,
};
enum ECssFontStyle : int32_t { cssfontstyleNormal = 0, cssfontstyleItalic = 1, cssfontstyleOblique = 2 };
enum ECssFontVariant : int32_t { cssfontvariantNormal = 0, cssfontvariantSmallCaps = 1 };
// "bold" and "bolder" keep their own numbers between the numeric weights.
enum ECssFontWeight : int32_t {
    cssfontweightNormal = 0,
    cssfontweightLighter = 1,
    cssfontweight100 = 100,
    cssfontweight200 = 200,
    cssfontweight300 = 300,
    cssfontweight400 = 400,
    cssfontweightBold = 550,
    cssfontweightBolder = 750,
    cssfontweight500 = 500,
    cssfontweight600 = 600,
    cssfontweight700 = 700,
    cssfontweight800 = 800,
    cssfontweight900 = 900,
};
enum ECssTextDecoration : int32_t {
    csstextdecorationNone = 0,
    csstextdecorationUnderline = 1,
    csstextdecorationOverline = 2,
    csstextdecorationLineThrough = 3,
    csstextdecorationBlink = 4,
};
enum ECssVTextAlign : int32_t {
    cssvtextalignLeft = 0,
    cssvtextalignRight = 1,
    cssvtextalignCenter = 2,
    cssvtextalignJustify = 3,
    cssvtextalignLetterJustify = 4,
    cssvtextalignStretchJustify = 5,
};
enum ECssVTextSpacingMode : int32_t { cssvtextspacingmodeTightening = 0, cssvtextspacingmodeTracking = 1 };

enum ECssUnitsType : int32_t {
    cssunitstypeAuto = 0,     // "auto"
    cssunitstypeAbsolute = 1, // a length, converted to points
    cssunitstypePerc = 2,     // a percentage
    cssunitstypeUnits = 3,    // a number without unit
};

struct TCssLength
{
    ECssUnitsType type = cssunitstypeUnits;
    double value = 0.0;
};

enum ECssZIndexType : int32_t { csszindextypeAuto = 0, csszindextypeOrder = 1 };

struct TCssZIndex
{
    ECssZIndexType type = csszindextypeAuto;
    int32_t order = 0;
};

// One property of a style text. Values are read from the value text with
// the blanks around it removed; unknown names and values that a property
// cannot take leave the kind cssptUnknown.
class CCssProperty
{
public:
    CCssProperty() = default;
    // Reads one "name:value" segment.
    explicit CCssProperty(std::wstring_view segment);

    ECssPropertyType GetType() const { return m_eType; }
    int32_t GetEnum() const { return m_nEnum; }
    bool GetBool() const { return m_bValue; }
    double GetDouble() const { return m_dValue; }
    const TCssLength& GetLength() const { return m_oLength; }
    const TCssZIndex& GetZIndex() const { return m_oZIndex; }
    // The whole value text, however long (a font list or a text box chain
    // name is never cut).
    const std::wstring& GetText() const { return m_sText; }

private:
    void ReadValue(std::wstring_view value);

    ECssPropertyType m_eType = cssptUnknown;
    int32_t m_nEnum = 0;
    bool m_bValue = false;
    double m_dValue = 0.0;
    TCssLength m_oLength;
    TCssZIndex m_oZIndex;
    std::wstring m_sText;
};

class CCssStyle
{
public:
    CCssStyle() = default;
    explicit CCssStyle(const std::wstring& text) { FromString(text); }

    // Replaces the properties by those of the text; returns the text.
    std::wstring FromString(const std::wstring& text);
    std::wstring ToString() const { return m_sCss; }

    std::vector<CCssProperty> m_arrProperties;

private:
    std::wstring m_sCss;
};

// Appends "name:value;" to a style text. ";" and ":" are removed from the
// name and the value so that a value cannot add properties of its own.
void AppendCssProperty(std::wstring& style, const std::wstring& name, const std::wstring& value);
// Does nothing when there is no style text.
void AppendCssProperty(std::optional<std::wstring>& style, const std::wstring& name,
                       const std::wstring& value);

} // namespace Vml
} // namespace SimpleTypes
