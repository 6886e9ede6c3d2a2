#pragma once
// The DrawingML fills: none, solid, gradient (stops, linear or path shading,
// tile rectangle), picture (a:blip with its effects, source rectangle,
// stretch or tile), pattern and group fill, and the colour holders named by
// their role (a:fgClr, a:bgClr, a:contourClr, ...). Attributes are kept only
// when read (or set) and written as read; children in schema order; unknown
// children kept.
#include "ooxml/drawing/Colors.h"
#include "ooxml/drawing/ElementList.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingSceneEnums.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SharedDrawingEnums.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kFillRect[] = L"fillRect";
inline constexpr wchar_t kFillToRect[] = L"fillToRect";
inline constexpr wchar_t kTileRect[] = L"tileRect";
inline constexpr wchar_t kSrcRect[] = L"srcRect";
inline constexpr wchar_t kFgClr[] = L"fgClr";
inline constexpr wchar_t kBgClr[] = L"bgClr";
inline constexpr wchar_t kContourClr[] = L"contourClr";
inline constexpr wchar_t kExtrusionClr[] = L"extrusionClr";
inline constexpr wchar_t kClrFrom[] = L"clrFrom";
inline constexpr wchar_t kClrTo[] = L"clrTo";
} // namespace DrawingName

// The name and code of a DrawingML class that one template serves under
// several names.
template <EElementType Type, const wchar_t* Name> struct CDrawingName
{
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
};

// An element that holds nothing but unknown children: a:noFill, a:grpFill,
// a:round, a:alphaCeiling, ...
template <EElementType Type, const wchar_t* Name>
class CEmptyElement : public CSchemaElement<CEmptyElement<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v) { v.Unknown(&CEmptyElement::m_arrUnknown); }
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kNoFill[] = L"noFill";
inline constexpr wchar_t kGrpFill[] = L"grpFill";
} // namespace DrawingName

using CNoFillProperties = CEmptyElement<et_Drawing_NoFillProperties, DrawingName::kNoFill>;
using CGroupFillProperties = CEmptyElement<et_Drawing_GroupFillProperties, DrawingName::kGrpFill>;

// An element whose content is one colour: a:solidFill, a:fgClr, a:bgClr,
// a:contourClr, a:extrusionClr, a:clrFrom, a:clrTo.
template <EElementType Type, const wchar_t* Name>
class CColorHolder : public CSchemaElement<CColorHolder<Type, Name>>,
                     public CDrawingName<Type, Name>,
                     public CColor
{
public:
    template <class V> static void Schema(V& v)
    {
        ColorChoiceRows<CColorHolder>(v);
        v.Unknown(&CColorHolder::m_arrUnknown);
    }
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kSolidFill[] = L"solidFill";
} // namespace DrawingName

using CSolidColorFillProperties = CColorHolder<et_Drawing_SolidColorFillProperties, DrawingName::kSolidFill>;
using CForegroundColor = CColorHolder<et_Drawing_ForegroundColor, DrawingName::kFgClr>;
using CBackgroundColor = CColorHolder<et_Drawing_BackgroundColor, DrawingName::kBgClr>;
using CContourColor = CColorHolder<et_Drawing_ContourColor, DrawingName::kContourClr>;
using CExtrusionColor = CColorHolder<et_Drawing_ExtrusionColor, DrawingName::kExtrusionClr>;
using CClrFrom = CColorHolder<et_Drawing_ClrFrom, DrawingName::kClrFrom>;
using CClrTo = CColorHolder<et_Drawing_ClrTo, DrawingName::kClrTo>;

// a:fillRect, a:fillToRect, a:tileRect, a:srcRect: insets in percent.
template <EElementType Type, const wchar_t* Name>
class CRelativeRect : public CSchemaElement<CRelativeRect<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"l", &CRelativeRect::m_oL);
        v.Attribute(ENamespace::None, L"t", &CRelativeRect::m_oT);
        v.Attribute(ENamespace::None, L"r", &CRelativeRect::m_oR);
        v.Attribute(ENamespace::None, L"b", &CRelativeRect::m_oB);
        v.Unknown(&CRelativeRect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oL, m_oT, m_oR, m_oB;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CFillRect = CRelativeRect<et_a_fillRect, DrawingName::kFillRect>;
using CFillToRect = CRelativeRect<et_a_fillToRect, DrawingName::kFillToRect>;
using CTileRect = CRelativeRect<et_a_tileRect, DrawingName::kTileRect>;
using CSrcRect = CRelativeRect<et_a_srcRect, DrawingName::kSrcRect>;

// a:gs
class CGradientStop : public CSchemaElement<CGradientStop>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"gs";
    static constexpr EElementType kType = et_Drawing_GradientStop;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"pos", &CGradientStop::m_oPos);
        ColorChoiceRows<CGradientStop>(v);
        v.Unknown(&CGradientStop::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveFixedPercentageDecimal> m_oPos;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:gsLst
class CGradientStopList : public CSchemaElement<CGradientStopList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"gsLst";
    static constexpr EElementType kType = et_Drawing_GradientStopList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"gs", &CGradientStopList::m_arrGs);
        v.Unknown(&CGradientStopList::m_arrUnknown);
    }
    std::vector<CGradientStop> m_arrGs;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:lin
class CLinearShadeProperties : public CSchemaElement<CLinearShadeProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lin";
    static constexpr EElementType kType = et_Drawing_LinearShadeProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"ang", &CLinearShadeProperties::m_oAng);
        v.Attribute(ENamespace::None, L"scaled", &CLinearShadeProperties::m_oScaled);
        v.Unknown(&CLinearShadeProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oAng;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oScaled;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:path (of a gradient)
class CPathShadeProperties : public CSchemaElement<CPathShadeProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"path";
    static constexpr EElementType kType = et_Drawing_PathShadeProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"path", &CPathShadeProperties::m_oPath);
        v.Child(ENamespace::A, L"fillToRect", &CPathShadeProperties::m_oFillToRect);
        v.Unknown(&CPathShadeProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPathShadeType<>> m_oPath;
    NSCommon::nullable<CFillToRect> m_oFillToRect;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:gradFill
class CGradientFillProperties : public CSchemaElement<CGradientFillProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"gradFill";
    static constexpr EElementType kType = et_Drawing_GradientFillProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"flip", &CGradientFillProperties::m_oFlip);
        v.Attribute(ENamespace::None, L"rotWithShape", &CGradientFillProperties::m_oRotWithShape);
        v.Child(ENamespace::A, L"gsLst", &CGradientFillProperties::m_oGsLst);
        v.Child(ENamespace::A, L"lin", &CGradientFillProperties::m_oLin);
        v.Child(ENamespace::A, L"path", &CGradientFillProperties::m_oPath);
        v.Child(ENamespace::A, L"tileRect", &CGradientFillProperties::m_oTileRect);
        v.Unknown(&CGradientFillProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTileFlipMode<>> m_oFlip;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRotWithShape;
    NSCommon::nullable<CGradientStopList> m_oGsLst;
    NSCommon::nullable<CLinearShadeProperties> m_oLin;
    NSCommon::nullable<CPathShadeProperties> m_oPath;
    NSCommon::nullable<CTileRect> m_oTileRect;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:tile
class CTileInfoProperties : public CSchemaElement<CTileInfoProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"tile";
    static constexpr EElementType kType = et_Drawing_TileInfoProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"tx", &CTileInfoProperties::m_oTx);
        v.Attribute(ENamespace::None, L"ty", &CTileInfoProperties::m_oTy);
        v.Attribute(ENamespace::None, L"sx", &CTileInfoProperties::m_oSx);
        v.Attribute(ENamespace::None, L"sy", &CTileInfoProperties::m_oSy);
        v.Attribute(ENamespace::None, L"flip", &CTileInfoProperties::m_oFlip);
        v.Attribute(ENamespace::None, L"algn", &CTileInfoProperties::m_oAlgn);
        v.Unknown(&CTileInfoProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oTx, m_oTy;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oSx, m_oSy;
    NSCommon::nullable<SimpleTypes::CTileFlipMode<>> m_oFlip;
    NSCommon::nullable<SimpleTypes::CRectAlignment<>> m_oAlgn;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:stretch
class CStretchInfoProperties : public CSchemaElement<CStretchInfoProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"stretch";
    static constexpr EElementType kType = et_Drawing_StretchInfoProperties;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"fillRect", &CStretchInfoProperties::m_oFillRect);
        v.Unknown(&CStretchInfoProperties::m_arrUnknown);
    }
    NSCommon::nullable<CFillRect> m_oFillRect;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:blip: the picture by relationship (embedded or linked), the effects
// applied to it in document order, and its extension list.
class CBlip : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"blip";
    static constexpr EElementType kType = et_Drawing_Blip;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::R, L"embed", &CBlip::m_sEmbed);
        v.Attribute(ENamespace::R, L"link", &CBlip::m_sLink);
        v.Attribute(ENamespace::None, L"cstate", &CBlip::m_oCstate);
    }

    CBlip() = default;
    CBlip(const CBlip& other) : WritingElement() { CopyThroughXml(*this, other); }
    CBlip& operator=(const CBlip& other)
    {
        CopyThroughXml(*this, other);
        return *this;
    }
    ~CBlip() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return kType; }
    void Clear();

    NSCommon::nullable_string m_sEmbed;
    NSCommon::nullable_string m_sLink;
    NSCommon::nullable<SimpleTypes::CBlipCompression<>> m_oCstate;
    // The effects (and any unknown child) in document order.
    Logic::ElementList m_arrEffects;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
};

// a:blipFill and pic:blipFill
template <ENamespace Ns, EElementType Type>
class CBlipFillProperties : public CSchemaElement<CBlipFillProperties<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"blipFill";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"dpi", &CBlipFillProperties::m_oDpi);
        v.Attribute(ENamespace::None, L"rotWithShape", &CBlipFillProperties::m_oRotWithShape);
        v.Child(ENamespace::A, L"blip", &CBlipFillProperties::m_oBlip);
        v.Child(ENamespace::A, L"srcRect", &CBlipFillProperties::m_oSrcRect);
        v.Child(ENamespace::A, L"tile", &CBlipFillProperties::m_oTile);
        v.Child(ENamespace::A, L"stretch", &CBlipFillProperties::m_oStretch);
        v.Unknown(&CBlipFillProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oDpi;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRotWithShape;
    NSCommon::nullable<CBlip> m_oBlip;
    NSCommon::nullable<CSrcRect> m_oSrcRect;
    NSCommon::nullable<CTileInfoProperties> m_oTile;
    NSCommon::nullable<CStretchInfoProperties> m_oStretch;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CBlipFill = CBlipFillProperties<ENamespace::A, et_a_blipFill>;
using CPictureBlipFill = CBlipFillProperties<ENamespace::Pic, et_pic_blipFill>;

// a:pattFill
class CPatternFillProperties : public CSchemaElement<CPatternFillProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"pattFill";
    static constexpr EElementType kType = et_Drawing_PatternFillProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"prst", &CPatternFillProperties::m_oPrst);
        v.Child(ENamespace::A, L"fgClr", &CPatternFillProperties::m_oFgClr);
        v.Child(ENamespace::A, L"bgClr", &CPatternFillProperties::m_oBgClr);
        v.Unknown(&CPatternFillProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPresetPatternVal> m_oPrst;
    NSCommon::nullable<CForegroundColor> m_oFgClr;
    NSCommon::nullable<CBackgroundColor> m_oBgClr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The fill choice (EG_FillProperties) of shapes, fill effects and
// backgrounds. A valid element holds one; all that were read are kept.
class CFillChoice
{
public:
    NSCommon::nullable<CNoFillProperties> m_oNoFill;
    NSCommon::nullable<CSolidColorFillProperties> m_oSolidFill;
    NSCommon::nullable<CGradientFillProperties> m_oGradFill;
    NSCommon::nullable<CBlipFill> m_oBlipFill;
    NSCommon::nullable<CPatternFillProperties> m_oPattFill;
    NSCommon::nullable<CGroupFillProperties> m_oGrpFill;
};

template <class C, class V> void FillChoiceRows(V& v)
{
    using NSCommon::nullable;
    v.Child(ENamespace::A, L"noFill", static_cast<nullable<CNoFillProperties> C::*>(&CFillChoice::m_oNoFill));
    v.Child(ENamespace::A, L"solidFill",
            static_cast<nullable<CSolidColorFillProperties> C::*>(&CFillChoice::m_oSolidFill));
    v.Child(ENamespace::A, L"gradFill",
            static_cast<nullable<CGradientFillProperties> C::*>(&CFillChoice::m_oGradFill));
    v.Child(ENamespace::A, L"blipFill", static_cast<nullable<CBlipFill> C::*>(&CFillChoice::m_oBlipFill));
    v.Child(ENamespace::A, L"pattFill",
            static_cast<nullable<CPatternFillProperties> C::*>(&CFillChoice::m_oPattFill));
    v.Child(ENamespace::A, L"grpFill",
            static_cast<nullable<CGroupFillProperties> C::*>(&CFillChoice::m_oGrpFill));
}

} // namespace Drawing
} // namespace OOX
