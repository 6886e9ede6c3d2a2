#pragma once
// The DrawingML effects (shadows, glow, reflection, blur, soft edges, colour
// and transparency filters, fills, blends, transforms), the effect list
// a:effectLst with its fixed sequence of eight effects, and the effect
// containers a:effectDag and a:cont, whose children are any effects, nested
// containers and references (a:effect) in document order. Attributes are
// kept only when read and written as read, so nothing is invented for an
// attribute the source left out.
#include "ooxml/drawing/ElementList.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/SharedDrawingEnums.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// Every name of the effect choice (EG_Effect), and the effects a picture
// (a:blip) may carry.
ChoiceRows EffectRows();
ChoiceRows BlipEffectRows();

namespace DrawingName {
inline constexpr wchar_t kCont[] = L"cont";
inline constexpr wchar_t kEffectDag[] = L"effectDag";
inline constexpr wchar_t kAlphaCeiling[] = L"alphaCeiling";
inline constexpr wchar_t kAlphaFloor[] = L"alphaFloor";
inline constexpr wchar_t kGrayscl[] = L"grayscl";
inline constexpr wchar_t kAlphaInv[] = L"alphaInv";
inline constexpr wchar_t kClrRepl[] = L"clrRepl";
inline constexpr wchar_t kAlphaBiLevel[] = L"alphaBiLevel";
inline constexpr wchar_t kBiLevel[] = L"biLevel";
inline constexpr wchar_t kAlphaModFix[] = L"alphaModFix";
inline constexpr wchar_t kAlphaOutset[] = L"alphaOutset";
inline constexpr wchar_t kAlphaRepl[] = L"alphaRepl";
inline constexpr wchar_t kSoftEdge[] = L"softEdge";
inline constexpr wchar_t kThresh[] = L"thresh";
inline constexpr wchar_t kAmt[] = L"amt";
inline constexpr wchar_t kRad[] = L"rad";
inline constexpr wchar_t kA[] = L"a";
} // namespace DrawingName

// a:effectDag and a:cont
template <EElementType Type, const wchar_t* Name>
class CEffectContainer : public WritingElement, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CEffectContainer::m_oType);
        v.Attribute(ENamespace::None, L"name", &CEffectContainer::m_sName);
    }

    CEffectContainer() = default;
    CEffectContainer(const CEffectContainer& other) : WritingElement() { CopyThroughXml(*this, other); }
    CEffectContainer& operator=(const CEffectContainer& other)
    {
        CopyThroughXml(*this, other);
        return *this;
    }
    ~CEffectContainer() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        ReadSchemaAttributes(reader, *this);
        const ChoiceRows effects = EffectRows();
        Logic::ForEachChildElement(reader, [&](const XmlName& name) {
            ReadChoice(reader, FindChoice(effects.rows, effects.count, name), m_arrEffects);
        });
    }
    std::wstring toXML() const override
    {
        std::wstring attributes;
        WriteSchemaAttributes(attributes, *this);
        std::wstring children;
        WriteList(children, m_arrEffects);
        std::wstring out;
        WriteElement(out, Logic::QualifiedName(ENamespace::A, Name), attributes, children);
        return out;
    }
    EElementType getType() const override { return Type; }
    void Clear()
    {
        ClearSchema(*this);
        m_arrEffects.clear();
    }

    NSCommon::nullable<SimpleTypes::CEffectContainerType> m_oType;
    NSCommon::nullable_string m_sName;
    // Effects, containers and references (and unknown children) in
    // document order.
    Logic::ElementList m_arrEffects;
};

using CEffectCont = CEffectContainer<et_a_cont, DrawingName::kCont>;
using CEffectDag = CEffectContainer<et_a_effectDag, DrawingName::kEffectDag>;

// An effect with a single attribute and no children.
template <EElementType Type, const wchar_t* Name, const wchar_t* Attribute, class T>
class CSingleValueEffect : public CSchemaElement<CSingleValueEffect<Type, Name, Attribute, T>>,
                           public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, Attribute, &CSingleValueEffect::m_oVal);
        v.Unknown(&CSingleValueEffect::m_arrUnknown);
    }
    NSCommon::nullable<T> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CAlphaBiLevelEffect =
    CSingleValueEffect<et_Drawing_AlphaBiLevelEffect, DrawingName::kAlphaBiLevel, DrawingName::kThresh,
                       SimpleTypes::CPositiveFixedPercentageDecimal>;
using CBiLevelEffect = CSingleValueEffect<et_Drawing_BiLevelEffect, DrawingName::kBiLevel,
                                          DrawingName::kThresh, SimpleTypes::CPositiveFixedPercentageDecimal>;
using CAlphaModulateFixedEffect =
    CSingleValueEffect<et_Drawing_AlphaModulateFixedEffect, DrawingName::kAlphaModFix, DrawingName::kAmt,
                       SimpleTypes::CPositivePercentageDecimal>;
using CAlphaOutsetEffect = CSingleValueEffect<et_Drawing_AlphaOutsetEffect, DrawingName::kAlphaOutset,
                                              DrawingName::kRad, SimpleTypes::CCoordinate>;
using CAlphaReplaceEffect = CSingleValueEffect<et_Drawing_AlphaReplaceEffect, DrawingName::kAlphaRepl,
                                               DrawingName::kA, SimpleTypes::CPositiveFixedPercentageDecimal>;
using CSoftEdgesEffect = CSingleValueEffect<et_Drawing_SoftEdgesEffect, DrawingName::kSoftEdge,
                                            DrawingName::kRad, SimpleTypes::CPositiveCoordinate<>>;

using CAlphaCeilingEffect = CEmptyElement<et_Drawing_AlphaCeilingEffect, DrawingName::kAlphaCeiling>;
using CAlphaFloorEffect = CEmptyElement<et_Drawing_AlphaFloorEffect, DrawingName::kAlphaFloor>;
using CGrayscaleEffect = CEmptyElement<et_Drawing_GrayscaleEffect, DrawingName::kGrayscl>;
using CAlphaInverseEffect = CColorHolder<et_Drawing_AlphaInverseEffect, DrawingName::kAlphaInv>;
using CColorReplaceEffect = CColorHolder<et_Drawing_ColorReplaceEffect, DrawingName::kClrRepl>;

// a:alphaMod
class CAlphaModulateEffect : public CSchemaElement<CAlphaModulateEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"alphaMod";
    static constexpr EElementType kType = et_Drawing_AlphaModulateEffect;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"cont", &CAlphaModulateEffect::m_oCont);
        v.Unknown(&CAlphaModulateEffect::m_arrUnknown);
    }
    NSCommon::nullable<CEffectCont> m_oCont;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:blend
class CBlendEffect : public CSchemaElement<CBlendEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"blend";
    static constexpr EElementType kType = et_Drawing_BlendEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"blend", &CBlendEffect::m_oBlend);
        v.Child(ENamespace::A, L"cont", &CBlendEffect::m_oCont);
        v.Unknown(&CBlendEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CBlendMode<>> m_oBlend;
    NSCommon::nullable<CEffectCont> m_oCont;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:blur
class CBlurEffect : public CSchemaElement<CBlurEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"blur";
    static constexpr EElementType kType = et_Drawing_BlurEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"rad", &CBlurEffect::m_oRad);
        v.Attribute(ENamespace::None, L"grow", &CBlurEffect::m_oGrow);
        v.Unknown(&CBlurEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oRad;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oGrow;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:clrChange
class CColorChangeEffect : public CSchemaElement<CColorChangeEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"clrChange";
    static constexpr EElementType kType = et_Drawing_ColorChangeEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"useA", &CColorChangeEffect::m_oUseA);
        v.Child(ENamespace::A, L"clrFrom", &CColorChangeEffect::m_oClrFrom);
        v.Child(ENamespace::A, L"clrTo", &CColorChangeEffect::m_oClrTo);
        v.Unknown(&CColorChangeEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oUseA;
    NSCommon::nullable<CClrFrom> m_oClrFrom;
    NSCommon::nullable<CClrTo> m_oClrTo;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:duotone: two colours of any kinds, in document order.
class CDuotoneEffect : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"duotone";
    static constexpr EElementType kType = et_Drawing_DuotoneEffect;
    template <class V> static void Schema(V&) {}

    CDuotoneEffect() = default;
    CDuotoneEffect(const CDuotoneEffect& other) : WritingElement() { CopyThroughXml(*this, other); }
    CDuotoneEffect& operator=(const CDuotoneEffect& other)
    {
        CopyThroughXml(*this, other);
        return *this;
    }
    ~CDuotoneEffect() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return kType; }
    void Clear() { m_arrColors.clear(); }

    // The colours (and any unknown child) in document order.
    Logic::ElementList m_arrColors;
};

// a:fill
class CFillEffect : public CSchemaElement<CFillEffect>, public CFillChoice
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fill";
    static constexpr EElementType kType = et_Drawing_FillEffect;
    template <class V> static void Schema(V& v)
    {
        FillChoiceRows<CFillEffect>(v);
        v.Unknown(&CFillEffect::m_arrUnknown);
    }
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:fillOverlay
class CFillOverlayEffect : public CSchemaElement<CFillOverlayEffect>, public CFillChoice
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fillOverlay";
    static constexpr EElementType kType = et_Drawing_FillOverlayEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"blend", &CFillOverlayEffect::m_oBlend);
        FillChoiceRows<CFillOverlayEffect>(v);
        v.Unknown(&CFillOverlayEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CBlendMode<>> m_oBlend;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:glow
class CGlowEffect : public CSchemaElement<CGlowEffect>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"glow";
    static constexpr EElementType kType = et_Drawing_GlowEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"rad", &CGlowEffect::m_oRad);
        ColorChoiceRows<CGlowEffect>(v);
        v.Unknown(&CGlowEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oRad;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:hsl
class CHSLEffect : public CSchemaElement<CHSLEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"hsl";
    static constexpr EElementType kType = et_Drawing_HSLEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"hue", &CHSLEffect::m_oHue);
        v.Attribute(ENamespace::None, L"sat", &CHSLEffect::m_oSat);
        v.Attribute(ENamespace::None, L"lum", &CHSLEffect::m_oLum);
        v.Unknown(&CHSLEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oHue;
    NSCommon::nullable<SimpleTypes::CFixedPercentageDecimal> m_oSat;
    NSCommon::nullable<SimpleTypes::CFixedPercentageDecimal> m_oLum;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:innerShdw
class CInnerShadowEffect : public CSchemaElement<CInnerShadowEffect>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"innerShdw";
    static constexpr EElementType kType = et_Drawing_InnerShadowEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"blurRad", &CInnerShadowEffect::m_oBlurRad);
        v.Attribute(ENamespace::None, L"dist", &CInnerShadowEffect::m_oDist);
        v.Attribute(ENamespace::None, L"dir", &CInnerShadowEffect::m_oDir);
        ColorChoiceRows<CInnerShadowEffect>(v);
        v.Unknown(&CInnerShadowEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oBlurRad, m_oDist;
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oDir;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:lum
class CLuminanceEffect : public CSchemaElement<CLuminanceEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lum";
    static constexpr EElementType kType = et_Drawing_LuminanceEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"bright", &CLuminanceEffect::m_oBright);
        v.Attribute(ENamespace::None, L"contrast", &CLuminanceEffect::m_oContrast);
        v.Unknown(&CLuminanceEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CFixedPercentageDecimal> m_oBright, m_oContrast;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:outerShdw
class COuterShadowEffect : public CSchemaElement<COuterShadowEffect>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"outerShdw";
    static constexpr EElementType kType = et_Drawing_OuterShadowEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"blurRad", &COuterShadowEffect::m_oBlurRad);
        v.Attribute(ENamespace::None, L"dist", &COuterShadowEffect::m_oDist);
        v.Attribute(ENamespace::None, L"dir", &COuterShadowEffect::m_oDir);
        v.Attribute(ENamespace::None, L"sx", &COuterShadowEffect::m_oSx);
        v.Attribute(ENamespace::None, L"sy", &COuterShadowEffect::m_oSy);
        v.Attribute(ENamespace::None, L"kx", &COuterShadowEffect::m_oKx);
        v.Attribute(ENamespace::None, L"ky", &COuterShadowEffect::m_oKy);
        v.Attribute(ENamespace::None, L"algn", &COuterShadowEffect::m_oAlgn);
        v.Attribute(ENamespace::None, L"rotWithShape", &COuterShadowEffect::m_oRotWithShape);
        ColorChoiceRows<COuterShadowEffect>(v);
        v.Unknown(&COuterShadowEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oBlurRad, m_oDist;
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oDir;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oSx, m_oSy;
    NSCommon::nullable<SimpleTypes::CFixedAngle> m_oKx, m_oKy;
    NSCommon::nullable<SimpleTypes::CRectAlignment<SimpleTypes::rectalignmentB>> m_oAlgn;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRotWithShape;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:prstShdw
class CPresetShadowEffect : public CSchemaElement<CPresetShadowEffect>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"prstShdw";
    static constexpr EElementType kType = et_Drawing_PresetShadowEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"prst", &CPresetShadowEffect::m_oPrst);
        v.Attribute(ENamespace::None, L"dist", &CPresetShadowEffect::m_oDist);
        v.Attribute(ENamespace::None, L"dir", &CPresetShadowEffect::m_oDir);
        ColorChoiceRows<CPresetShadowEffect>(v);
        v.Unknown(&CPresetShadowEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPresetShadowVal<>> m_oPrst;
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oDist;
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oDir;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:reflection
class CReflectionEffect : public CSchemaElement<CReflectionEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"reflection";
    static constexpr EElementType kType = et_Drawing_ReflectionEffect;
    template <class V> static void Schema(V& v)
    {
        using C = CReflectionEffect;
        v.Attribute(ENamespace::None, L"blurRad", &C::m_oBlurRad);
        v.Attribute(ENamespace::None, L"stA", &C::m_oStA);
        v.Attribute(ENamespace::None, L"stPos", &C::m_oStPos);
        v.Attribute(ENamespace::None, L"endA", &C::m_oEndA);
        v.Attribute(ENamespace::None, L"endPos", &C::m_oEndPos);
        v.Attribute(ENamespace::None, L"dist", &C::m_oDist);
        v.Attribute(ENamespace::None, L"dir", &C::m_oDir);
        v.Attribute(ENamespace::None, L"fadeDir", &C::m_oFadeDir);
        v.Attribute(ENamespace::None, L"sx", &C::m_oSx);
        v.Attribute(ENamespace::None, L"sy", &C::m_oSy);
        v.Attribute(ENamespace::None, L"kx", &C::m_oKx);
        v.Attribute(ENamespace::None, L"ky", &C::m_oKy);
        v.Attribute(ENamespace::None, L"algn", &C::m_oAlgn);
        v.Attribute(ENamespace::None, L"rotWithShape", &C::m_oRotWithShape);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oBlurRad, m_oDist;
    NSCommon::nullable<SimpleTypes::CPositiveFixedPercentageDecimal> m_oStA, m_oStPos, m_oEndA, m_oEndPos;
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oDir, m_oFadeDir;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oSx, m_oSy;
    NSCommon::nullable<SimpleTypes::CFixedAngle> m_oKx, m_oKy;
    NSCommon::nullable<SimpleTypes::CRectAlignment<SimpleTypes::rectalignmentB>> m_oAlgn;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRotWithShape;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:relOff
class CRelativeOffsetEffect : public CSchemaElement<CRelativeOffsetEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"relOff";
    static constexpr EElementType kType = et_Drawing_RelativeOffsetEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"tx", &CRelativeOffsetEffect::m_oTx);
        v.Attribute(ENamespace::None, L"ty", &CRelativeOffsetEffect::m_oTy);
        v.Unknown(&CRelativeOffsetEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oTx, m_oTy;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:tint (the effect; the colour transform of that name is a transform of
// the colour classes)
class CTintEffect : public CSchemaElement<CTintEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"tint";
    static constexpr EElementType kType = et_Drawing_TintEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"hue", &CTintEffect::m_oHue);
        v.Attribute(ENamespace::None, L"amt", &CTintEffect::m_oAmt);
        v.Unknown(&CTintEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oHue;
    NSCommon::nullable<SimpleTypes::CFixedPercentageDecimal> m_oAmt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:xfrm (the effect)
class CTransformEffect : public CSchemaElement<CTransformEffect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"xfrm";
    static constexpr EElementType kType = et_Drawing_TransformEffect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"sx", &CTransformEffect::m_oSx);
        v.Attribute(ENamespace::None, L"sy", &CTransformEffect::m_oSy);
        v.Attribute(ENamespace::None, L"kx", &CTransformEffect::m_oKx);
        v.Attribute(ENamespace::None, L"ky", &CTransformEffect::m_oKy);
        v.Attribute(ENamespace::None, L"tx", &CTransformEffect::m_oTx);
        v.Attribute(ENamespace::None, L"ty", &CTransformEffect::m_oTy);
        v.Unknown(&CTransformEffect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oSx, m_oSy;
    NSCommon::nullable<SimpleTypes::CFixedAngle> m_oKx, m_oKy;
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oTx, m_oTy;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:effect: a reference to another effect by name.
class CEffectReference : public CSchemaElement<CEffectReference>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"effect";
    static constexpr EElementType kType = et_Drawing_EffectReference;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"ref", &CEffectReference::m_sRef);
        v.Unknown(&CEffectReference::m_arrUnknown);
    }
    NSCommon::nullable_string m_sRef;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:effectLst: at most one of each of eight effects, in schema order.
class CEffectList : public CSchemaElement<CEffectList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"effectLst";
    static constexpr EElementType kType = et_Drawing_EffectList;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"blur", &CEffectList::m_oBlur);
        v.Child(ENamespace::A, L"fillOverlay", &CEffectList::m_oFillOverlay);
        v.Child(ENamespace::A, L"glow", &CEffectList::m_oGlow);
        v.Child(ENamespace::A, L"innerShdw", &CEffectList::m_oInnerShdw);
        v.Child(ENamespace::A, L"outerShdw", &CEffectList::m_oOuterShdw);
        v.Child(ENamespace::A, L"prstShdw", &CEffectList::m_oPrstShdw);
        v.Child(ENamespace::A, L"reflection", &CEffectList::m_oReflection);
        v.Child(ENamespace::A, L"softEdge", &CEffectList::m_oSoftEdge);
        v.Unknown(&CEffectList::m_arrUnknown);
    }
    NSCommon::nullable<CBlurEffect> m_oBlur;
    NSCommon::nullable<CFillOverlayEffect> m_oFillOverlay;
    NSCommon::nullable<CGlowEffect> m_oGlow;
    NSCommon::nullable<CInnerShadowEffect> m_oInnerShdw;
    NSCommon::nullable<COuterShadowEffect> m_oOuterShdw;
    NSCommon::nullable<CPresetShadowEffect> m_oPrstShdw;
    NSCommon::nullable<CReflectionEffect> m_oReflection;
    NSCommon::nullable<CSoftEdgesEffect> m_oSoftEdge;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
