#pragma once
// Keyword attributes of VML shapes and their Office extensions.
// Enumerated values are numbered from 0 in the order of their literal tables;
// other subsystems store these numbers, so new literals are only ever appended.
#include "ooxml/types/SimpleType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleTypes {

enum EBWMode : int32_t {
    bwmodeAuto = 0,
    bwmodeBlack,
    bwmodeBlackTextAndLines,
    bwmodeColor,
    bwmodeGrayOutline,
    bwmodeGrayScale,
    bwmodeHide,
    bwmodeHighContrast,
    bwmodeInverseGray,
    bwmodeLightGrayscale,
    bwmodeUndrawn,
    bwmodeWhite
};

enum EColorMode : int32_t { colormodeAuto = 0, colormodeCustom };

enum EConnectType : int32_t { connecttypeCustom = 0, connecttypeNone, connecttypeRect, connecttypeSegments };

enum EExt : int32_t { extBackwardCompatible = 0, extEdit, extView };

enum EExtrusionPlane : int32_t { extrusionplaneXY = 0, extrusionplaneYZ, extrusionplaneZX };

enum EExtrusionRender : int32_t {
    extrusionrenderBoundingCube = 0,
    extrusionrenderSolid,
    extrusionrenderWireFrame
};

enum EExtrusionType : int32_t { extrusiontypeParallel = 0, extrusiontypePerspective };

enum EFillMethod : int32_t {
    fillmethodAny = 0,
    fillmethodLinear,
    fillmethodLinearSigma,
    fillmethodSigma,
    fillmethodNone
};

enum EFillType : int32_t {
    filltypeBackground = 0,
    filltypeFrame,
    filltypeGradient,
    filltypeGradientCenter,
    filltypeGradientRadial,
    filltypeGradientUnscaled,
    filltypePattern,
    filltypeSolid,
    filltypeTile
};

enum EHow : int32_t { howBottom = 0, howCenter, howLeft, howMiddle, howRight, howTop };

enum EHrAlign : int32_t { hralignCenter = 0, hralignLeft, hralignRight };

enum EImageAspect : int32_t { imageaspectAtLeast = 0, imageaspectAtMost, imageaspectIgnore };

enum EInsetMode : int32_t { insetmodeAuto = 0, insetmodeCustom };

enum EOLEDrawAspect : int32_t { oledrawaspectContent = 0, oledrawaspectIcon };

enum EOLELinkType : int32_t {
    olelinktypeBitmap = 0,
    olelinktypeEnhancedMetaFile,
    olelinktypeJpeg,
    olelinktypePicture,
    olelinktypePng
};

enum EOLEType : int32_t { oletypeEmbed = 0, oletypeLink };

enum EOLEUpdateMode : int32_t { oleupdatemodeAlways = 0, oleupdatemodeOnCall };

enum ERType : int32_t { rtypeAlign = 0, rtypeArc, rtypeCallout, rtypeConnector };

enum EScreenSize : int32_t {
    screensize1024x768 = 0,
    screensize1152x862,
    screensize544x376,
    screensize640x480,
    screensize720x512,
    screensize800x600
};

enum EShadowType : int32_t {
    shadowtypeDouble = 0,
    shadowtypeEmboss,
    shadowtypePerspective,
    shadowtypeSingle
};

enum EStrokeArrowLength : int32_t {
    strokearrowlengthLong = 0,
    strokearrowlengthMedium,
    strokearrowlengthShort
};

enum EStrokeArrowType : int32_t {
    strokearrowtypeBlock = 0,
    strokearrowtypeClassic,
    strokearrowtypeDiamond,
    strokearrowtypeNone,
    strokearrowtypeOpen,
    strokearrowtypeOval
};

enum EStrokeArrowWidth : int32_t { strokearrowwidthMedium = 0, strokearrowwidthNarrow, strokearrowwidthWide };

enum EStrokeEndCap : int32_t { strokeendcapFlat = 0, strokeendcapRound, strokeendcapSquare };

enum EStrokeJoinStyle : int32_t { strokejoinstyleBevel = 0, strokejoinstyleMiter, strokejoinstyleRound };

enum EStrokeLineStyle : int32_t {
    strokelinestyleSingle = 0,
    strokelinestyleThickBetweenThin,
    strokelinestyleThickThin,
    strokelinestyleThinThick,
    strokelinestyleThinThin
};

enum ETrueFalse : int32_t { truefalseFalse = 0, truefalseTrue };

enum EVmlAngle : int32_t { vmlangle30 = 0, vmlangle45, vmlangle60, vmlangle90, vmlangleAny, vmlangleAuto };

namespace Vml {

enum EVmlCalloutType : int32_t {
    vmlcallouttypeRectangle = 0,
    vmlcallouttypeRoundedRectangle,
    vmlcallouttypeOval,
    vmlcallouttypeCloud
};

// 0-10 are the named styles; 11 is a custom pattern of dash and gap lengths.
enum EVmlDashStyle : int32_t {
    vmldashstyleSolid = 0,
    vmldashstyleShortDash,
    vmldashstyleShortDot,
    vmldashstyleShortDashDot,
    vmldashstyleShortDashDotDot,
    vmldashstyleDot,
    vmldashstyleDash,
    vmldashstyleLongDash,
    vmldashstyleDashDot,
    vmldashstyleLongDashDot,
    vmldashstyleLongDashDotDot,
    vmldashstyleCustom
};

} // namespace Vml
} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EBWMode>
{
    static constexpr EnumRow<SimpleTypes::EBWMode> rows[] = {
        {SimpleTypes::bwmodeAuto, L"auto"},
        {SimpleTypes::bwmodeBlack, L"black"},
        {SimpleTypes::bwmodeBlackTextAndLines, L"blackTextAndLines"},
        {SimpleTypes::bwmodeColor, L"color"},
        {SimpleTypes::bwmodeGrayOutline, L"grayOutline"},
        {SimpleTypes::bwmodeGrayScale, L"grayScale"},
        {SimpleTypes::bwmodeHide, L"hide"},
        {SimpleTypes::bwmodeHighContrast, L"highContrast"},
        {SimpleTypes::bwmodeInverseGray, L"inverseGray"},
        {SimpleTypes::bwmodeLightGrayscale, L"lightGrayscale"},
        {SimpleTypes::bwmodeUndrawn, L"undrawn"},
        {SimpleTypes::bwmodeWhite, L"white"}};
};

template <> struct EnumTable<SimpleTypes::EColorMode>
{
    static constexpr EnumRow<SimpleTypes::EColorMode> rows[] = {{SimpleTypes::colormodeAuto, L"auto"},
                                                                {SimpleTypes::colormodeCustom, L"custom"}};
};

template <> struct EnumTable<SimpleTypes::EConnectType>
{
    static constexpr EnumRow<SimpleTypes::EConnectType> rows[] = {
        {SimpleTypes::connecttypeCustom, L"custom"},
        {SimpleTypes::connecttypeNone, L"none"},
        {SimpleTypes::connecttypeRect, L"rect"},
        {SimpleTypes::connecttypeSegments, L"segments"}};
};

template <> struct EnumTable<SimpleTypes::EExt>
{
    static constexpr EnumRow<SimpleTypes::EExt> rows[] = {
        {SimpleTypes::extBackwardCompatible, L"backwardCompatible"},
        {SimpleTypes::extEdit, L"edit"},
        {SimpleTypes::extView, L"view"}};
};

template <> struct EnumTable<SimpleTypes::EExtrusionPlane>
{
    static constexpr EnumRow<SimpleTypes::EExtrusionPlane> rows[] = {
        {SimpleTypes::extrusionplaneXY, L"XY"}, {SimpleTypes::extrusionplaneYZ, L"YZ"},
        {SimpleTypes::extrusionplaneZX, L"ZX"}, {SimpleTypes::extrusionplaneXY, L"xy"},
        {SimpleTypes::extrusionplaneYZ, L"yz"}, {SimpleTypes::extrusionplaneZX, L"zx"}};
};

template <> struct EnumTable<SimpleTypes::EExtrusionRender>
{
    static constexpr EnumRow<SimpleTypes::EExtrusionRender> rows[] = {
        {SimpleTypes::extrusionrenderBoundingCube, L"boundingCube"},
        {SimpleTypes::extrusionrenderSolid, L"solid"},
        {SimpleTypes::extrusionrenderWireFrame, L"wireFrame"}};
};

template <> struct EnumTable<SimpleTypes::EExtrusionType>
{
    static constexpr EnumRow<SimpleTypes::EExtrusionType> rows[] = {
        {SimpleTypes::extrusiontypeParallel, L"parallel"},
        {SimpleTypes::extrusiontypePerspective, L"perspective"}};
};

template <> struct EnumTable<SimpleTypes::EFillMethod>
{
    static constexpr EnumRow<SimpleTypes::EFillMethod> rows[] = {
        {SimpleTypes::fillmethodAny, L"any"},
        {SimpleTypes::fillmethodLinear, L"linear"},
        {SimpleTypes::fillmethodLinearSigma, L"linear sigma"},
        {SimpleTypes::fillmethodSigma, L"sigma"},
        {SimpleTypes::fillmethodNone, L"none"}};
};

template <> struct EnumTable<SimpleTypes::EFillType>
{
    static constexpr EnumRow<SimpleTypes::EFillType> rows[] = {
        {SimpleTypes::filltypeBackground, L"background"},
        {SimpleTypes::filltypeFrame, L"frame"},
        {SimpleTypes::filltypeGradient, L"gradient"},
        {SimpleTypes::filltypeGradientCenter, L"gradientCenter"},
        {SimpleTypes::filltypeGradientRadial, L"gradientRadial"},
        {SimpleTypes::filltypeGradientUnscaled, L"gradientUnscaled"},
        {SimpleTypes::filltypePattern, L"pattern"},
        {SimpleTypes::filltypeSolid, L"solid"},
        {SimpleTypes::filltypeTile, L"tile"}};
};

template <> struct EnumTable<SimpleTypes::EHow>
{
    static constexpr EnumRow<SimpleTypes::EHow> rows[] = {
        {SimpleTypes::howBottom, L"bottom"}, {SimpleTypes::howCenter, L"center"},
        {SimpleTypes::howLeft, L"left"},     {SimpleTypes::howMiddle, L"middle"},
        {SimpleTypes::howRight, L"right"},   {SimpleTypes::howTop, L"top"}};
};

template <> struct EnumTable<SimpleTypes::EHrAlign>
{
    static constexpr EnumRow<SimpleTypes::EHrAlign> rows[] = {{SimpleTypes::hralignCenter, L"center"},
                                                              {SimpleTypes::hralignLeft, L"left"},
                                                              {SimpleTypes::hralignRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::EImageAspect>
{
    static constexpr EnumRow<SimpleTypes::EImageAspect> rows[] = {
        {SimpleTypes::imageaspectAtLeast, L"atLeast"},
        {SimpleTypes::imageaspectAtMost, L"atMost"},
        {SimpleTypes::imageaspectIgnore, L"ignore"}};
};

template <> struct EnumTable<SimpleTypes::EInsetMode>
{
    static constexpr EnumRow<SimpleTypes::EInsetMode> rows[] = {{SimpleTypes::insetmodeAuto, L"auto"},
                                                                {SimpleTypes::insetmodeCustom, L"custom"}};
};

template <> struct EnumTable<SimpleTypes::EOLEDrawAspect>
{
    static constexpr EnumRow<SimpleTypes::EOLEDrawAspect> rows[] = {
        {SimpleTypes::oledrawaspectContent, L"Content"}, {SimpleTypes::oledrawaspectIcon, L"Icon"}};
};

template <> struct EnumTable<SimpleTypes::EOLELinkType>
{
    static constexpr EnumRow<SimpleTypes::EOLELinkType> rows[] = {
        {SimpleTypes::olelinktypeBitmap, L"Bitmap"},
        {SimpleTypes::olelinktypeEnhancedMetaFile, L"EnhancedMetaFile"},
        {SimpleTypes::olelinktypeJpeg, L"Jpeg"},
        {SimpleTypes::olelinktypePicture, L"Picture"},
        {SimpleTypes::olelinktypePng, L"Png"}};
};

template <> struct EnumTable<SimpleTypes::EOLEType>
{
    static constexpr EnumRow<SimpleTypes::EOLEType> rows[] = {{SimpleTypes::oletypeEmbed, L"embed"},
                                                              {SimpleTypes::oletypeLink, L"link"}};
};

template <> struct EnumTable<SimpleTypes::EOLEUpdateMode>
{
    static constexpr EnumRow<SimpleTypes::EOLEUpdateMode> rows[] = {
        {SimpleTypes::oleupdatemodeAlways, L"Always"}, {SimpleTypes::oleupdatemodeOnCall, L"OnCall"}};
};

template <> struct EnumTable<SimpleTypes::ERType>
{
    static constexpr EnumRow<SimpleTypes::ERType> rows[] = {{SimpleTypes::rtypeAlign, L"align"},
                                                            {SimpleTypes::rtypeArc, L"arc"},
                                                            {SimpleTypes::rtypeCallout, L"callout"},
                                                            {SimpleTypes::rtypeConnector, L"connector"}};
};

template <> struct EnumTable<SimpleTypes::EScreenSize>
{
    static constexpr EnumRow<SimpleTypes::EScreenSize> rows[] = {
        {SimpleTypes::screensize1024x768, L"1024,768"}, {SimpleTypes::screensize1152x862, L"1152,862"},
        {SimpleTypes::screensize544x376, L"544,376"},   {SimpleTypes::screensize640x480, L"640,480"},
        {SimpleTypes::screensize720x512, L"720,512"},   {SimpleTypes::screensize800x600, L"800,600"}};
};

template <> struct EnumTable<SimpleTypes::EShadowType>
{
    static constexpr EnumRow<SimpleTypes::EShadowType> rows[] = {
        {SimpleTypes::shadowtypeDouble, L"double"},
        {SimpleTypes::shadowtypeEmboss, L"emboss"},
        {SimpleTypes::shadowtypePerspective, L"perspective"},
        {SimpleTypes::shadowtypeSingle, L"single"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeArrowLength>
{
    static constexpr EnumRow<SimpleTypes::EStrokeArrowLength> rows[] = {
        {SimpleTypes::strokearrowlengthLong, L"long"},
        {SimpleTypes::strokearrowlengthMedium, L"medium"},
        {SimpleTypes::strokearrowlengthShort, L"short"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeArrowType>
{
    static constexpr EnumRow<SimpleTypes::EStrokeArrowType> rows[] = {
        {SimpleTypes::strokearrowtypeBlock, L"block"},     {SimpleTypes::strokearrowtypeClassic, L"classic"},
        {SimpleTypes::strokearrowtypeDiamond, L"diamond"}, {SimpleTypes::strokearrowtypeNone, L"none"},
        {SimpleTypes::strokearrowtypeOpen, L"open"},       {SimpleTypes::strokearrowtypeOval, L"oval"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeArrowWidth>
{
    static constexpr EnumRow<SimpleTypes::EStrokeArrowWidth> rows[] = {
        {SimpleTypes::strokearrowwidthMedium, L"medium"},
        {SimpleTypes::strokearrowwidthNarrow, L"narrow"},
        {SimpleTypes::strokearrowwidthWide, L"wide"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeEndCap>
{
    static constexpr EnumRow<SimpleTypes::EStrokeEndCap> rows[] = {
        {SimpleTypes::strokeendcapFlat, L"flat"},
        {SimpleTypes::strokeendcapRound, L"round"},
        {SimpleTypes::strokeendcapSquare, L"square"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeJoinStyle>
{
    static constexpr EnumRow<SimpleTypes::EStrokeJoinStyle> rows[] = {
        {SimpleTypes::strokejoinstyleBevel, L"bevel"},
        {SimpleTypes::strokejoinstyleMiter, L"miter"},
        {SimpleTypes::strokejoinstyleRound, L"round"}};
};

template <> struct EnumTable<SimpleTypes::EStrokeLineStyle>
{
    static constexpr EnumRow<SimpleTypes::EStrokeLineStyle> rows[] = {
        {SimpleTypes::strokelinestyleSingle, L"single"},
        {SimpleTypes::strokelinestyleThickBetweenThin, L"thickBetweenThin"},
        {SimpleTypes::strokelinestyleThickThin, L"thickThin"},
        {SimpleTypes::strokelinestyleThinThick, L"thinThick"},
        {SimpleTypes::strokelinestyleThinThin, L"thinThin"}};
};

template <> struct EnumTable<SimpleTypes::ETrueFalse>
{
    static constexpr EnumRow<SimpleTypes::ETrueFalse> rows[] = {
        {SimpleTypes::truefalseFalse, L"f"},     {SimpleTypes::truefalseTrue, L"t"},
        {SimpleTypes::truefalseTrue, L"true"},   {SimpleTypes::truefalseTrue, L"True"},
        {SimpleTypes::truefalseFalse, L"false"}, {SimpleTypes::truefalseFalse, L"False"}};
};

template <> struct EnumTable<SimpleTypes::EVmlAngle>
{
    static constexpr EnumRow<SimpleTypes::EVmlAngle> rows[] = {
        {SimpleTypes::vmlangle30, L"30"},   {SimpleTypes::vmlangle45, L"45"},
        {SimpleTypes::vmlangle60, L"60"},   {SimpleTypes::vmlangle90, L"90"},
        {SimpleTypes::vmlangleAny, L"any"}, {SimpleTypes::vmlangleAuto, L"auto"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EVmlCalloutType>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVmlCalloutType> rows[] = {
        {SimpleTypes::Vml::vmlcallouttypeRectangle, L"rectangle"},
        {SimpleTypes::Vml::vmlcallouttypeRoundedRectangle, L"roundedrectangle"},
        {SimpleTypes::Vml::vmlcallouttypeOval, L"oval"},
        {SimpleTypes::Vml::vmlcallouttypeCloud, L"cloud"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EVmlDashStyle>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVmlDashStyle> rows[] = {
        {SimpleTypes::Vml::vmldashstyleSolid, L"solid"},
        {SimpleTypes::Vml::vmldashstyleShortDash, L"shortdash"},
        {SimpleTypes::Vml::vmldashstyleShortDot, L"shortdot"},
        {SimpleTypes::Vml::vmldashstyleShortDashDot, L"shortdashdot"},
        {SimpleTypes::Vml::vmldashstyleShortDashDotDot, L"shortdashdotdot"},
        {SimpleTypes::Vml::vmldashstyleDot, L"dot"},
        {SimpleTypes::Vml::vmldashstyleDash, L"dash"},
        {SimpleTypes::Vml::vmldashstyleLongDash, L"longdash"},
        {SimpleTypes::Vml::vmldashstyleDashDot, L"dashdot"},
        {SimpleTypes::Vml::vmldashstyleLongDashDot, L"longdashdot"},
        {SimpleTypes::Vml::vmldashstyleLongDashDotDot, L"longdashdotdot"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CBWMode = CEnumType<EBWMode, bwmodeAuto, bwmodeAuto>;
using CColorMode = CEnumType<EColorMode, colormodeAuto, colormodeAuto>;
using CConnectType = CEnumType<EConnectType, connecttypeNone, connecttypeNone>;
using CExt = CEnumType<EExt, extView, extView>;
using CExtrusionPlane = CEnumType<EExtrusionPlane, extrusionplaneXY, extrusionplaneXY>;
using CExtrusionRender = CEnumType<EExtrusionRender, extrusionrenderSolid, extrusionrenderSolid>;
using CExtrusionType = CEnumType<EExtrusionType, extrusiontypeParallel, extrusiontypeParallel>;
using CFillMethod = CEnumType<EFillMethod, fillmethodSigma, fillmethodNone>;
using CHow = CEnumType<EHow, howTop, howTop>;
using CHrAlign = CEnumType<EHrAlign, hralignLeft, hralignLeft>;
using CImageAspect = CEnumType<EImageAspect, imageaspectIgnore, imageaspectIgnore>;
using COLEDrawAspect = CEnumType<EOLEDrawAspect, oledrawaspectIcon, oledrawaspectContent>;
using COLELinkType = CEnumType<EOLELinkType, olelinktypeBitmap, olelinktypeBitmap>;
using COLEType = CEnumType<EOLEType, oletypeEmbed, oletypeEmbed>;
using COLEUpdateMode = CEnumType<EOLEUpdateMode, oleupdatemodeAlways, oleupdatemodeAlways>;
using CRType = CEnumType<ERType, rtypeAlign, rtypeAlign>;
using CScreenSize = CEnumType<EScreenSize, screensize640x480, screensize640x480>;
using CShadowType = CEnumType<EShadowType, shadowtypeSingle, shadowtypeSingle>;
using CStrokeArrowLength = CEnumType<EStrokeArrowLength, strokearrowlengthMedium, strokearrowlengthMedium>;
using CStrokeArrowType = CEnumType<EStrokeArrowType, strokearrowtypeNone, strokearrowtypeNone>;
using CStrokeArrowWidth = CEnumType<EStrokeArrowWidth, strokearrowwidthMedium, strokearrowwidthMedium>;
using CStrokeJoinStyle = CEnumType<EStrokeJoinStyle, strokejoinstyleRound, strokejoinstyleRound>;
using CStrokeLineStyle = CEnumType<EStrokeLineStyle, strokelinestyleSingle, strokelinestyleSingle>;
using CVmlAngle = CEnumType<EVmlAngle, vmlangleAuto, vmlangleAuto>;

// Used with the defaults 0 and 1; other text reads as the instance's default.
template <EInsetMode DefValue = insetmodeAuto>
using CInsetMode = CEnumType<EInsetMode, DefValue, insetmodeAuto>;
template <EStrokeEndCap DefValue = strokeendcapFlat>
using CStrokeEndCap = CEnumType<EStrokeEndCap, DefValue, strokeendcapRound>;

// "t"/"f" plus the spellings "true", "True", "false" and "False". Every other
// text reads as false, also where the default is true.
template <ETrueFalse DefValue = truefalseFalse> class CTrueFalse : public CSimpleType<ETrueFalse, DefValue>
{
public:
    CTrueFalse() = default;
    explicit CTrueFalse(ETrueFalse value) { this->m_eValue = value; }
    explicit CTrueFalse(const std::wstring& text) { FromString(text); }

    ETrueFalse FromString(const std::wstring& text) override
    {
        this->m_eValue = NSCommon::ParseEnum<ETrueFalse>(text, truefalseFalse);
        return this->m_eValue;
    }
    std::wstring ToString() const override
    {
        return NSCommon::PrintEnum<ETrueFalse>(this->m_eValue, truefalseFalse);
    }
};

// ValueSet 1 reads and writes all nine fill types. ValueSet 0 is the narrower
// set of the fill element: "background", "gradientCenter" and
// "gradientUnscaled" are neither read nor stored there, and become "solid".
template <EFillType DefValue = filltypeSolid, int ValueSet = 1>
class CFillType : public CSimpleType<EFillType, DefValue>
{
public:
    CFillType() = default;
    explicit CFillType(EFillType value) { SetValue(value); }
    explicit CFillType(const std::wstring& text) { FromString(text); }

    EFillType SetValue(EFillType value) override
    {
        this->m_eValue = InSet(value) ? value : filltypeSolid;
        return this->m_eValue;
    }
    EFillType FromString(const std::wstring& text) override
    {
        const auto parsed = NSCommon::ParseEnum<EFillType>(text);
        this->m_eValue = parsed && InSet(*parsed) ? *parsed : DefValue;
        return this->m_eValue;
    }
    std::wstring ToString() const override
    {
        return NSCommon::PrintEnum<EFillType>(InSet(this->m_eValue) ? this->m_eValue : filltypeSolid,
                                              filltypeSolid);
    }

private:
    static bool InSet(EFillType value)
    {
        if (ValueSet != 0)
            return true;
        return value == filltypeFrame || value == filltypeGradient || value == filltypeGradientRadial ||
               value == filltypePattern || value == filltypeSolid || value == filltypeTile;
    }
};

namespace Vml {

using CVmlCalloutType = CEnumType<EVmlCalloutType, vmlcallouttypeRectangle, vmlcallouttypeRectangle>;

// A named style, or a custom pattern of at most 32 dash and gap lengths.
// Names are read in any letter case; the caller's text is never changed.
class CVmlDashStyle : public CSimpleType<EVmlDashStyle, vmldashstyleSolid>
{
public:
    static constexpr std::size_t MaxDashes = 32;

    CVmlDashStyle() = default;
    explicit CVmlDashStyle(const std::wstring& text) { FromString(text); }

    EVmlDashStyle FromString(const std::wstring& text) override;
    std::wstring ToString() const override;

    // The lengths of a custom pattern, in the order read.
    const std::vector<double>& GetDashes() const { return m_dashes; }

private:
    std::vector<double> m_dashes;
};

} // namespace Vml

} // namespace SimpleTypes
