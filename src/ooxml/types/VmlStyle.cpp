#include "ooxml/types/VmlStyle.h"
#include "ooxml/types/VmlLength.h"

#include "common/EnumTable.h"
#include "common/NumberText.h"
#include "ooxml/types/ValueText.h"

#include <cmath>

using namespace SimpleTypes::Vml;

namespace NSCommon {
template <> struct EnumTable<ECssPropertyType>
{
    static constexpr EnumRow<ECssPropertyType> rows[] = {
        {cssptFlip, L"flip"},
        {cssptHeight, L"height"},
        {cssptLeft, L"left"},
        {cssptMargin_Bottom, L"margin-bottom"},
        {cssptMargin_Left, L"margin-left"},
        {cssptMargin_Right, L"margin-right"},
        {cssptMargin_Top, L"margin-top"},
        {cssptMso_Position_Horizontal, L"mso-position-horizontal"},
        {cssptMso_Position_Horizontal_Relative, L"mso-position-horizontal-relative"},
        {cssptMso_Position_Vertical, L"mso-position-vertical"},
        {cssptMso_Position_Vertical_Relative, L"mso-position-vertical-relative"},
        {cssptMso_Wrap_Distance_Bottom, L"mso-wrap-distance-bottom"},
        {cssptMso_Wrap_Distance_Left, L"mso-wrap-distance-left"},
        {cssptMso_Wrap_Distance_Right, L"mso-wrap-distance-right"},
        {cssptMso_Wrap_Distance_Top, L"mso-wrap-distance-top"},
        {cssptMso_Wrap_Edited, L"mso-wrap-edited"},
        {cssptMso_Wrap_Style, L"mso-wrap-style"},
        {cssptPosition, L"position"},
        {cssptRotation, L"rotation"},
        {cssptTop, L"top"},
        {cssptVisibility, L"visibility"},
        {cssptWidth, L"width"},
        {cssptZIndex, L"z-index"},
        {cssptDirection, L"direction"},
        {cssptLayoutFlow, L"layout-flow"},
        {cssptMsoDirectionAlt, L"mso-direction-alt"},
        {cssptMsoFitShapeToText, L"mso-fit-shape-to-text"},
        {cssptMsoFitTextToShape, L"mso-fit-text-to-shape"},
        {cssptMsoLayoutFlowAlt, L"mso-layout-flow-alt"},
        {cssptMsoNextTextbox, L"mso-next-textbox"},
        {cssptMsoRotate, L"mso-rotate"},
        {cssptMsoTextScale, L"mso-text-scale"},
        {cssptVTextAnchor, L"v-text-anchor"},
        {cssptFont, L"font"},
        {cssptFontFamily, L"font-family"},
        {cssptFontSize, L"font-size"},
        {cssptFontStyle, L"font-style"},
        {cssptFontVariant, L"font-variant"},
        {cssptFontWeight, L"font-weight"},
        {cssptMsoTextShadow, L"mso-text-shadow"},
        {cssptTextDecoration, L"text-decoration"},
        {cssptVRotateLetters, L"v-rotate-letters"},
        {cssptVSameLetterHeights, L"v-same-letter-heights"},
        {cssptVTextAlign, L"v-text-align"},
        {cssptVTextKern, L"v-text-kern"},
        {cssptVTextReverse, L"v-text-reverse"},
        {cssptVTextSpacingMode, L"v-text-spacing-mode"},
        {cssptVTextSpacing, L"v-text-spacing"},
    };
};
template <> struct EnumTable<ECssFlip>
{
    static constexpr EnumRow<ECssFlip> rows[] = {
        {cssflipX, L"x"}, {cssflipY, L"y"}, {cssflipXY, L"xy"}, {cssflipYX, L"yx"}};
};
template <> struct EnumTable<ECssMsoPosHor>
{
    static constexpr EnumRow<ECssMsoPosHor> rows[] = {
        {cssmsoposhorAbsolute, L"absolute"}, {cssmsoposhorLeft, L"left"},
        {cssmsoposhorCenter, L"center"},     {cssmsoposhorRight, L"right"},
        {cssmsoposhorInside, L"inside"},     {cssmsoposhorOutside, L"outside"}};
};
template <> struct EnumTable<ECssMsoPosHorRel>
{
    static constexpr EnumRow<ECssMsoPosHorRel> rows[] = {{cssmsoposhorrelMargin, L"margin"},
                                                         {cssmsoposhorrelPage, L"page"},
                                                         {cssmsoposhorrelText, L"text"},
                                                         {cssmsoposhorrelChar, L"char"}};
};
template <> struct EnumTable<ECssMsoPosVer>
{
    static constexpr EnumRow<ECssMsoPosVer> rows[] = {
        {cssmsoposverAbsolute, L"absolute"}, {cssmsoposverTop, L"top"},
        {cssmsoposverCenter, L"center"},     {cssmsoposverBottom, L"bottom"},
        {cssmsoposverInside, L"inside"},     {cssmsoposverOutside, L"outside"}};
};
template <> struct EnumTable<ECssMsoPosVerRel>
{
    static constexpr EnumRow<ECssMsoPosVerRel> rows[] = {{cssmsoposverrelMargin, L"margin"},
                                                         {cssmsoposverrelPage, L"page"},
                                                         {cssmsoposverrelText, L"text"},
                                                         {cssmsoposverrelLine, L"line"}};
};
template <> struct EnumTable<ECssMsoWrapStyle>
{
    static constexpr EnumRow<ECssMsoWrapStyle> rows[] = {{cssmsowrapstyleSquare, L"square"},
                                                         {cssmsowrapstyleNone, L"none"}};
};
template <> struct EnumTable<ECssPositionType>
{
    static constexpr EnumRow<ECssPositionType> rows[] = {{csspositionStatic, L"static"},
                                                         {csspositionAbsolute, L"absolute"},
                                                         {csspositionRelative, L"relative"}};
};
template <> struct EnumTable<ECssVisibility>
{
    static constexpr EnumRow<ECssVisibility> rows[] = {{cssvisibilityHidden, L"hidden"}};
};
template <> struct EnumTable<ECssDirection>
{
    static constexpr EnumRow<ECssDirection> rows[] = {{cssdirectionLTR, L"ltr"}, {cssdirectionRTL, L"rtl"}};
};
template <> struct EnumTable<ECssLayoutFlow>
{
    static constexpr EnumRow<ECssLayoutFlow> rows[] = {
        {csslayoutflowHorizontal, L"horizontal"},
        {csslayoutflowVertical, L"vertical"},
        {csslayoutflowVerticalIdeographic, L"vertical-ideographic"},
        {csslayoutflowHorizontalIdeographic, L"horizontal-ideographic"}};
};
template <> struct EnumTable<ECssMsoRotate>
{
    static constexpr EnumRow<ECssMsoRotate> rows[] = {
        {cssmsorotate0, L"0"}, {cssmsorotate90, L"90"}, {cssmsorotate180, L"180"}, {cssmsorotate270, L"-90"}};
};
template <> struct EnumTable<ECssVTextAnchor>
{
    static constexpr EnumRow<ECssVTextAnchor> rows[] = {
        {cssvtextanchorTop, L"top"},
        {cssvtextanchorMiddle, L"middle"},
        {cssvtextanchorBottom, L"bottom"},
        {cssvtextanchorTopCenter, L"top-center"},
        {cssvtextanchorMiddleCenter, L"middle-center"},
        {cssvtextanchorBottomCenter, L"bottom-center"},
        {cssvtextanchorTopBaseline, L"top-baseline"},
        {cssvtextanchorBottomBaseline, L"bottom-baseline"},
        {cssvtextanchorTopCenterBaseline, L"top-center-baseline"},
        {cssvtextanchorBottomCenterBaseline, L"bottom-center-baseline"}};
};
template <> struct EnumTable<ECssFontStyle>
{
    static constexpr EnumRow<ECssFontStyle> rows[] = {
        {cssfontstyleNormal, L"normal"}, {cssfontstyleItalic, L"italic"}, {cssfontstyleOblique, L"oblique"}};
};
template <> struct EnumTable<ECssFontVariant>
{
    static constexpr EnumRow<ECssFontVariant> rows[] = {{cssfontvariantNormal, L"normal"},
                                                        {cssfontvariantSmallCaps, L"small-caps"}};
};
template <> struct EnumTable<ECssFontWeight>
{
    static constexpr EnumRow<ECssFontWeight> rows[] = {
        {cssfontweightNormal, L"normal"}, {cssfontweightLighter, L"lighter"}, {cssfontweight100, L"100"},
        {cssfontweight200, L"200"},       {cssfontweight300, L"300"},         {cssfontweight400, L"400"},
        {cssfontweightBold, L"bold"},     {cssfontweightBolder, L"bolder"},   {cssfontweight500, L"500"},
        {cssfontweight600, L"600"},       {cssfontweight700, L"700"},         {cssfontweight800, L"800"},
        {cssfontweight900, L"900"}};
};
template <> struct EnumTable<ECssTextDecoration>
{
    static constexpr EnumRow<ECssTextDecoration> rows[] = {{csstextdecorationNone, L"none"},
                                                           {csstextdecorationUnderline, L"underline"},
                                                           {csstextdecorationOverline, L"overline"},
                                                           {csstextdecorationLineThrough, L"line-through"},
                                                           {csstextdecorationBlink, L"blink"}};
};
template <> struct EnumTable<ECssVTextAlign>
{
    static constexpr EnumRow<ECssVTextAlign> rows[] = {{cssvtextalignLeft, L"left"},
                                                       {cssvtextalignRight, L"right"},
                                                       {cssvtextalignCenter, L"center"},
                                                       {cssvtextalignJustify, L"justify"},
                                                       {cssvtextalignLetterJustify, L"letter-justify"},
                                                       {cssvtextalignStretchJustify, L"stretch-justify"}};
};
template <> struct EnumTable<ECssVTextSpacingMode>
{
    static constexpr EnumRow<ECssVTextSpacingMode> rows[] = {{cssvtextspacingmodeTightening, L"tightening"},
                                                             {cssvtextspacingmodeTracking, L"tracking"}};
};
} // namespace NSCommon

static_assert(NSCommon::EnumLiteralsUnique<ECssPropertyType>());
static_assert(NSCommon::EnumLiteralsUnique<ECssFlip>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoPosHor>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoPosHorRel>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoPosVer>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoPosVerRel>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoWrapStyle>());
static_assert(NSCommon::EnumLiteralsUnique<ECssPositionType>());
static_assert(NSCommon::EnumLiteralsUnique<ECssVisibility>());
static_assert(NSCommon::EnumLiteralsUnique<ECssDirection>());
static_assert(NSCommon::EnumLiteralsUnique<ECssLayoutFlow>());
static_assert(NSCommon::EnumLiteralsUnique<ECssMsoRotate>());
static_assert(NSCommon::EnumLiteralsUnique<ECssVTextAnchor>());
static_assert(NSCommon::EnumLiteralsUnique<ECssFontStyle>());
static_assert(NSCommon::EnumLiteralsUnique<ECssFontVariant>());
static_assert(NSCommon::EnumLiteralsUnique<ECssFontWeight>());
static_assert(NSCommon::EnumLiteralsUnique<ECssTextDecoration>());
static_assert(NSCommon::EnumLiteralsUnique<ECssVTextAlign>());
static_assert(NSCommon::EnumLiteralsUnique<ECssVTextSpacingMode>());

namespace SimpleTypes {
namespace Vml {
namespace {

template <class E> int32_t ReadEnum(std::wstring_view value, E other)
{
    return static_cast<int32_t>(NSCommon::ParseEnum<E>(value, other));
}

bool ReadBool(std::wstring_view value)
{
    return value == L"true" || value == L"t" || value == L"1";
}

// The first unit found (in this order) decides; the number is the text
// before its first occurrence.
TCssLength ReadLength(std::wstring_view value)
{
    TCssLength length;
    auto numberBefore = [value](std::wstring_view unit) {
        return NSCommon::ParseDouble(value.substr(0, value.find(unit)));
    };
    auto has = [value](std::wstring_view unit) { return value.find(unit) != std::wstring_view::npos; };
    if (has(L"auto")) {
        length.type = cssunitstypeAuto;
    } else if (has(L"in")) {
        length = {cssunitstypeAbsolute, numberBefore(L"in") * 72.0};
    } else if (has(L"cm")) {
        length = {cssunitstypeAbsolute, numberBefore(L"cm") * 72.0 / 2.54};
    } else if (has(L"mm")) {
        length = {cssunitstypeAbsolute, numberBefore(L"mm") * 72.0 / 10.0 / 2.54};
    } else if (has(L"em") || has(L"ex")) {
        // Font-relative: no size to convert to; the length stays a unitless 0.
    } else if (has(L"pt")) {
        length = {cssunitstypeAbsolute, numberBefore(L"pt")};
    } else if (has(L"pc")) {
        length = {cssunitstypeAbsolute, numberBefore(L"pc") * 12.0};
    } else if (has(L"%")) {
        length = {cssunitstypePerc, numberBefore(L"%")};
    } else if (has(L"px")) {
        length = {cssunitstypeAbsolute, numberBefore(L"px") * 3.0 * 0.25};
    } else {
        length = {cssunitstypeUnits, NSCommon::ParseDouble(value)};
    }
    // "1e999in" saturates the number; the conversion must not make it infinite.
    if (!std::isfinite(length.value))
        length.value = 0.0;
    return length;
}

bool IsNameNoise(wchar_t c)
{
    return c >= 1 && c <= 32;
}

} // namespace

CCssProperty::CCssProperty(std::wstring_view segment)
{
    const std::size_t colon = segment.find(L':');
    if (colon == std::wstring_view::npos)
        return;
    std::wstring name;
    for (wchar_t c : segment.substr(0, colon))
        if (!IsNameNoise(c))
            name.push_back(c);
    if (name.size() <= 2)
        return;
    m_eType = NSCommon::ParseEnum<ECssPropertyType>(name, cssptUnknown);
    if (m_eType != cssptUnknown)
        ReadValue(segment.substr(colon + 1));
}

void CCssProperty::ReadValue(std::wstring_view raw)
{
    // "font-style: italic" is italic: blanks around a value do not count.
    const std::wstring_view value = ValueText::Trim(raw);
    switch (m_eType) {
    case cssptFlip: {
        auto flip = NSCommon::ParseEnum<ECssFlip>(value);
        if (flip)
            m_nEnum = *flip;
        else
            m_eType = cssptUnknown; // a flip it cannot take drops the property
        break;
    }
    case cssptHeight:
    case cssptLeft:
    case cssptMargin_Bottom:
    case cssptMargin_Left:
    case cssptMargin_Right:
    case cssptMargin_Top:
    case cssptTop:
    case cssptWidth:
        m_oLength = ReadLength(value);
        break;
    case cssptMso_Position_Horizontal:
        m_nEnum = ReadEnum(value, cssmsoposhorAbsolute);
        break;
    case cssptMso_Position_Horizontal_Relative:
        m_nEnum = ReadEnum(value, cssmsoposhorrelText);
        break;
    case cssptMso_Position_Vertical:
        m_nEnum = ReadEnum(value, cssmsoposverAbsolute);
        break;
    case cssptMso_Position_Vertical_Relative:
        // Producers write "top-margin-area" and the like for margin-relative.
        if (auto v = NSCommon::ParseEnum<ECssMsoPosVerRel>(value))
            m_nEnum = *v;
        else
            m_nEnum = value.find(L"margin") != std::wstring_view::npos ? cssmsoposverrelMargin
                                                                       : cssmsoposverrelText;
        break;
    case cssptMso_Wrap_Distance_Bottom:
    case cssptMso_Wrap_Distance_Left:
    case cssptMso_Wrap_Distance_Right:
    case cssptMso_Wrap_Distance_Top:
    case cssptFontSize:
        // Lengths carry their unit: "0.125in" is 9 points, not 0.125.
        m_dValue = Vml::ParseVmlLengthInPoints(value).value_or(0.0);
        break;
    case cssptMsoTextScale:
    case cssptVTextSpacing:
        m_dValue = NSCommon::ParseDouble(value);
        break;
    case cssptRotation:
        // "fd" marks 16.16 fixed-point degrees: 5898240fd is 90 degrees.
        m_dValue = NSCommon::ParseDouble(value);
        if (value.find(L"fd") != std::wstring_view::npos)
            m_dValue /= 65536.0;
        break;
    case cssptMso_Wrap_Edited:
    case cssptMsoFitShapeToText:
    case cssptMsoFitTextToShape:
    case cssptMsoTextShadow:
    case cssptVRotateLetters:
    case cssptVSameLetterHeights:
    case cssptVTextKern:
    case cssptVTextReverse:
        m_bValue = ReadBool(value);
        break;
    case cssptMso_Wrap_Style:
        m_nEnum = ReadEnum(value, cssmsowrapstyleSquare);
        break;
    case cssptPosition:
        m_nEnum = ReadEnum(value, csspositionAbsolute);
        break;
    case cssptVisibility:
        m_nEnum = ReadEnum(value, cssvisibilityVisible);
        break;
    case cssptZIndex:
        if (value == L"auto")
            m_oZIndex = {csszindextypeAuto, 0};
        else
            m_oZIndex = {csszindextypeOrder, NSCommon::ParseInt32(value)};
        break;
    case cssptDirection:
        m_nEnum = ReadEnum(value, cssdirectionLTR);
        break;
    case cssptLayoutFlow:
        m_nEnum = ReadEnum(value, csslayoutflowHorizontal);
        break;
    case cssptMsoDirectionAlt:
    case cssptMsoLayoutFlowAlt:
        m_nEnum = 0;
        break;
    case cssptMsoNextTextbox:
    case cssptFont:
    case cssptFontFamily:
        m_sText.assign(value);
        break;
    case cssptMsoRotate:
        m_nEnum = ReadEnum(value, cssmsorotate0);
        break;
    case cssptVTextAnchor:
        m_nEnum = ReadEnum(value, cssvtextanchorTop);
        break;
    case cssptFontStyle:
        m_nEnum = ReadEnum(value, cssfontstyleNormal);
        break;
    case cssptFontVariant:
        m_nEnum = ReadEnum(value, cssfontvariantNormal);
        break;
    case cssptFontWeight:
        m_nEnum = ReadEnum(value, cssfontweightNormal);
        break;
    case cssptTextDecoration:
        m_nEnum = ReadEnum(value, csstextdecorationNone);
        break;
    case cssptVTextAlign:
        m_nEnum = ReadEnum(value, cssvtextalignLeft);
        break;
    case cssptVTextSpacingMode:
        m_nEnum = ReadEnum(value, cssvtextspacingmodeTightening);
        break;
    case cssptUnknown:
        break;
    }
}

std::wstring CCssStyle::FromString(const std::wstring& text)
{
    m_arrProperties.clear();
    m_sCss = text;
    std::wstring_view rest(m_sCss);
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(L';');
        const std::wstring_view segment = rest.substr(0, semicolon);
        rest = semicolon == std::wstring_view::npos ? std::wstring_view() : rest.substr(semicolon + 1);
        CCssProperty property(segment);
        if (property.GetType() != cssptUnknown)
            m_arrProperties.push_back(std::move(property));
    }
    return m_sCss;
}

void AppendCssProperty(std::wstring& style, const std::wstring& name, const std::wstring& value)
{
    auto clean = [](const std::wstring& text) {
        std::wstring out;
        out.reserve(text.size());
        for (wchar_t c : text)
            if (c != L';' && c != L':')
                out.push_back(c);
        return out;
    };
    style += clean(name);
    style += L':';
    style += clean(value);
    style += L';';
}

void AppendCssProperty(std::optional<std::wstring>& style, const std::wstring& name,
                       const std::wstring& value)
{
    if (style)
        AppendCssProperty(*style, name, value);
}

} // namespace Vml
} // namespace SimpleTypes
