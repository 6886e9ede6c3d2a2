#pragma once
// The word-processing elements of a VML shape, in the w10 namespace every
// document root declares: how text wraps around a floating shape
// (w10:wrap), the lock of its anchor (w10:anchorlock) and the borders of a
// picture (w10:bordertop, w10:borderleft, w10:borderbottom,
// w10:borderright). They keep what they read, as the shapes do.
#include "common/EnumTable.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SimpleType.h"
#include "ooxml/types/VmlEnums.h"
#include "ooxml/vml/VmlElement.h"
#include "ooxml/vml/VmlValue.h"

#include <vector>

namespace SimpleTypes {
namespace Vml {

enum EWrapType : int32_t {
    wraptypeNone = 0,
    wraptypeSquare,
    wraptypeThrough,
    wraptypeTight,
    wraptypeTopAndBottom
};
enum EWrapSide : int32_t { wrapsideBoth = 0, wrapsideLargest, wrapsideLeft, wrapsideRight };
enum EHorizontalAnchor : int32_t {
    horizontalanchorChar = 0,
    horizontalanchorMargin,
    horizontalanchorPage,
    horizontalanchorText
};
enum EVerticalAnchor : int32_t {
    verticalanchorLine = 0,
    verticalanchorMargin,
    verticalanchorPage,
    verticalanchorText
};
enum EBorderType : int32_t {
    bordertypeDash = 0,
    bordertypeDashDotDot,
    bordertypeDashDotStroked,
    bordertypeDashedSmall,
    bordertypeDot,
    bordertypeDotDash,
    bordertypeDouble,
    bordertypeDoubleWave,
    bordertypeHairline,
    bordertypeHTMLInset,
    bordertypeHTMLOutset,
    bordertypeNone,
    bordertypeSingle,
    bordertypeThick,
    bordertypeThickBetweenThin,
    bordertypeThickBetweenThinLarge,
    bordertypeThickBetweenThinSmall,
    bordertypeThickThin,
    bordertypeThickThinLarge,
    bordertypeThickThinSmall,
    bordertypeThinThick,
    bordertypeThinThickLarge,
    bordertypeThinThickSmall,
    bordertypeThreeDEmboss,
    bordertypeThreeDEngrave,
    bordertypeTriple,
    bordertypeWave
};

} // namespace Vml
} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::Vml::EWrapType>
{
    static constexpr EnumRow<SimpleTypes::Vml::EWrapType> rows[] = {
        {SimpleTypes::Vml::wraptypeNone, L"none"},
        {SimpleTypes::Vml::wraptypeSquare, L"square"},
        {SimpleTypes::Vml::wraptypeThrough, L"through"},
        {SimpleTypes::Vml::wraptypeTight, L"tight"},
        {SimpleTypes::Vml::wraptypeTopAndBottom, L"topAndBottom"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EWrapSide>
{
    static constexpr EnumRow<SimpleTypes::Vml::EWrapSide> rows[] = {
        {SimpleTypes::Vml::wrapsideBoth, L"both"},
        {SimpleTypes::Vml::wrapsideLargest, L"largest"},
        {SimpleTypes::Vml::wrapsideLeft, L"left"},
        {SimpleTypes::Vml::wrapsideRight, L"right"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EHorizontalAnchor>
{
    static constexpr EnumRow<SimpleTypes::Vml::EHorizontalAnchor> rows[] = {
        {SimpleTypes::Vml::horizontalanchorChar, L"char"},
        {SimpleTypes::Vml::horizontalanchorMargin, L"margin"},
        {SimpleTypes::Vml::horizontalanchorPage, L"page"},
        {SimpleTypes::Vml::horizontalanchorText, L"text"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EVerticalAnchor>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVerticalAnchor> rows[] = {
        {SimpleTypes::Vml::verticalanchorLine, L"line"},
        {SimpleTypes::Vml::verticalanchorMargin, L"margin"},
        {SimpleTypes::Vml::verticalanchorPage, L"page"},
        {SimpleTypes::Vml::verticalanchorText, L"text"}};
};

template <> struct EnumTable<SimpleTypes::Vml::EBorderType>
{
    static constexpr EnumRow<SimpleTypes::Vml::EBorderType> rows[] = {
        {SimpleTypes::Vml::bordertypeDash, L"dash"},
        {SimpleTypes::Vml::bordertypeDashDotDot, L"dashDotDot"},
        {SimpleTypes::Vml::bordertypeDashDotStroked, L"dashDotStroked"},
        {SimpleTypes::Vml::bordertypeDashedSmall, L"dashedSmall"},
        {SimpleTypes::Vml::bordertypeDot, L"dot"},
        {SimpleTypes::Vml::bordertypeDotDash, L"dotDash"},
        {SimpleTypes::Vml::bordertypeDouble, L"double"},
        {SimpleTypes::Vml::bordertypeDoubleWave, L"doubleWave"},
        {SimpleTypes::Vml::bordertypeHairline, L"hairline"},
        {SimpleTypes::Vml::bordertypeHTMLInset, L"HTMLInset"},
        {SimpleTypes::Vml::bordertypeHTMLOutset, L"HTMLOutset"},
        {SimpleTypes::Vml::bordertypeNone, L"none"},
        {SimpleTypes::Vml::bordertypeSingle, L"single"},
        {SimpleTypes::Vml::bordertypeThick, L"thick"},
        {SimpleTypes::Vml::bordertypeThickBetweenThin, L"thickBetweenThin"},
        {SimpleTypes::Vml::bordertypeThickBetweenThinLarge, L"thickBetweenThinLarge"},
        {SimpleTypes::Vml::bordertypeThickBetweenThinSmall, L"thickBetweenThinSmall"},
        {SimpleTypes::Vml::bordertypeThickThin, L"thickThin"},
        {SimpleTypes::Vml::bordertypeThickThinLarge, L"thickThinLarge"},
        {SimpleTypes::Vml::bordertypeThickThinSmall, L"thickThinSmall"},
        {SimpleTypes::Vml::bordertypeThinThick, L"thinThick"},
        {SimpleTypes::Vml::bordertypeThinThickLarge, L"thinThickLarge"},
        {SimpleTypes::Vml::bordertypeThinThickSmall, L"thinThickSmall"},
        {SimpleTypes::Vml::bordertypeThreeDEmboss, L"threeDEmboss"},
        {SimpleTypes::Vml::bordertypeThreeDEngrave, L"threeDEngrave"},
        {SimpleTypes::Vml::bordertypeTriple, L"triple"},
        {SimpleTypes::Vml::bordertypeWave, L"wave"}};
};

} // namespace NSCommon

namespace SimpleTypes {
namespace Vml {
using CWrapType = CEnumType<EWrapType, wraptypeNone>;
using CWrapSide = CEnumType<EWrapSide, wrapsideBoth>;
using CHorizontalAnchor = CEnumType<EHorizontalAnchor, horizontalanchorChar>;
using CVerticalAnchor = CEnumType<EVerticalAnchor, verticalanchorLine>;
using CBorderType = CEnumType<EBorderType, bordertypeNone>;
} // namespace Vml
} // namespace SimpleTypes

namespace OOX {
namespace VmlWord {

using NSCommon::nullable_string;
using Vml::Kept;

template <class Derived> class CWordElement : public Vml::CVmlElement<Derived>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W10;

    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w10:wrap
class CWrap : public CWordElement<CWrap>
{
public:
    static constexpr const wchar_t* kLocalName = L"wrap";
    static constexpr EElementType kType = et_VmlWord_Wrap;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CWrap::m_oType);
        v.Attribute(ENamespace::None, L"side", &CWrap::m_oSide);
        v.Attribute(ENamespace::None, L"anchorx", &CWrap::m_oAnchorX);
        v.Attribute(ENamespace::None, L"anchory", &CWrap::m_oAnchorY);
        v.Unknown(Vml::Row<CWrap>(&CWrap::m_arrUnknown));
    }

    Kept<SimpleTypes::Vml::CWrapType> m_oType;
    Kept<SimpleTypes::Vml::CWrapSide> m_oSide;
    Kept<SimpleTypes::Vml::CHorizontalAnchor> m_oAnchorX;
    Kept<SimpleTypes::Vml::CVerticalAnchor> m_oAnchorY;
};

// w10:anchorlock: the anchor stays where it is.
class CAnchorLock : public CWordElement<CAnchorLock>
{
public:
    static constexpr const wchar_t* kLocalName = L"anchorlock";
    static constexpr EElementType kType = et_VmlWord_AnchorLock;
    template <class V> static void Schema(V& v)
    {
        v.Unknown(Vml::Row<CAnchorLock>(&CAnchorLock::m_arrUnknown));
    }
};

namespace BorderName {
inline constexpr wchar_t kTop[] = L"bordertop";
inline constexpr wchar_t kLeft[] = L"borderleft";
inline constexpr wchar_t kBottom[] = L"borderbottom";
inline constexpr wchar_t kRight[] = L"borderright";
} // namespace BorderName

// w10:bordertop, w10:borderleft, w10:borderbottom, w10:borderright: one
// layout under four names.
template <EElementType Type, const wchar_t* Name> class CBorder : public CWordElement<CBorder<Type, Name>>
{
public:
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CBorder::m_oType);
        v.Attribute(ENamespace::None, L"width", &CBorder::m_oWidth);
        v.Attribute(ENamespace::None, L"shadow", &CBorder::m_oShadow);
        v.Unknown(Vml::Row<CBorder>(&CBorder::m_arrUnknown));
    }

    Kept<SimpleTypes::Vml::CBorderType> m_oType;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oWidth;
    Kept<SimpleTypes::CTrueFalse<>> m_oShadow;
};

using CBorderTop = CBorder<et_wd_bordertop, BorderName::kTop>;
using CBorderLeft = CBorder<et_wd_borderleft, BorderName::kLeft>;
using CBorderBottom = CBorder<et_wd_borderbottom, BorderName::kBottom>;
using CBorderRight = CBorder<et_wd_borderright, BorderName::kRight>;

} // namespace VmlWord
} // namespace OOX
