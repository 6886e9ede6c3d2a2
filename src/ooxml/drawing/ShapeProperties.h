#pragma once
// The shape-property container of DrawingML (a:spPr, and the spPr of
// word-processing shapes, pictures and diagram drawings): the transform
// (a:xfrm), the geometry, the fill, the outline, the effects and the 3-D
// properties; the group-property container (a:grpSpPr and its twins) with
// the group transform; a canvas's background and outline.
// Attributes are kept only when read and written as read.
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/Measures.h"

#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kOff[] = L"off";
inline constexpr wchar_t kChOff[] = L"chOff";
inline constexpr wchar_t kExt[] = L"ext";
inline constexpr wchar_t kChExt[] = L"chExt";
} // namespace DrawingName

// a:off and a:chOff
template <EElementType Type, const wchar_t* Name>
class CPoint2DT : public CSchemaElement<CPoint2DT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"x", &CPoint2DT::m_oX);
        v.Attribute(ENamespace::None, L"y", &CPoint2DT::m_oY);
        v.Unknown(&CPoint2DT::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oX, m_oY;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CPoint2D = CPoint2DT<et_a_off, DrawingName::kOff>;
using CChildOffset = CPoint2DT<et_a_chOff, DrawingName::kChOff>;

// a:ext and a:chExt (of a transform)
template <EElementType Type, const wchar_t* Name>
class CPositiveSize2DT : public CSchemaElement<CPositiveSize2DT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"cx", &CPositiveSize2DT::m_oCx);
        v.Attribute(ENamespace::None, L"cy", &CPositiveSize2DT::m_oCy);
        v.Unknown(&CPositiveSize2DT::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oCx, m_oCy;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CPositiveSize2D = CPositiveSize2DT<et_a_ext, DrawingName::kExt>;
using CChildExtent = CPositiveSize2DT<et_a_chExt, DrawingName::kChExt>;

// a:xfrm (of a shape), and dsp:txXfrm (where a diagram shape's text sits)
template <ENamespace Ns, const wchar_t* Name, EElementType Type>
class CTransform2DT : public CSchemaElement<CTransform2DT<Ns, Name, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"rot", &CTransform2DT::m_oRot);
        v.Attribute(ENamespace::None, L"flipH", &CTransform2DT::m_oFlipH);
        v.Attribute(ENamespace::None, L"flipV", &CTransform2DT::m_oFlipV);
        v.Child(ENamespace::A, L"off", &CTransform2DT::m_oOff);
        v.Child(ENamespace::A, L"ext", &CTransform2DT::m_oExt);
        v.Unknown(&CTransform2DT::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAngle> m_oRot;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oFlipH, m_oFlipV;
    NSCommon::nullable<CPoint2D> m_oOff;
    NSCommon::nullable<CPositiveSize2D> m_oExt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kXfrm[] = L"xfrm";
inline constexpr wchar_t kTxXfrm[] = L"txXfrm";
} // namespace DrawingName

using CTransform2D = CTransform2DT<ENamespace::A, DrawingName::kXfrm, et_Drawing_Transform2D>;
using CDiagramTextTransform = CTransform2DT<ENamespace::Dsp, DrawingName::kTxXfrm, et_dsp_txXfrm>;

// a:xfrm (of a group): its own place and size, and those of its children.
class CGroupTransform2D : public CSchemaElement<CGroupTransform2D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"xfrm";
    static constexpr EElementType kType = et_a_xfrm;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"rot", &CGroupTransform2D::m_oRot);
        v.Attribute(ENamespace::None, L"flipH", &CGroupTransform2D::m_oFlipH);
        v.Attribute(ENamespace::None, L"flipV", &CGroupTransform2D::m_oFlipV);
        v.Child(ENamespace::A, L"off", &CGroupTransform2D::m_oOff);
        v.Child(ENamespace::A, L"ext", &CGroupTransform2D::m_oExt);
        v.Child(ENamespace::A, L"chOff", &CGroupTransform2D::m_oChOff);
        v.Child(ENamespace::A, L"chExt", &CGroupTransform2D::m_oChExt);
        v.Unknown(&CGroupTransform2D::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAngle> m_oRot;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oFlipH, m_oFlipV;
    NSCommon::nullable<CPoint2D> m_oOff;
    NSCommon::nullable<CPositiveSize2D> m_oExt;
    NSCommon::nullable<CChildOffset> m_oChOff;
    NSCommon::nullable<CChildExtent> m_oChExt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:spPr, wps:spPr and pic:spPr
template <ENamespace Ns, EElementType Type>
class CShapePropertiesT : public CSchemaElement<CShapePropertiesT<Ns, Type>>, public CFillChoice
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"spPr";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CShapePropertiesT;
        v.Attribute(ENamespace::None, L"bwMode", &C::m_oBwMode);
        v.Child(ENamespace::A, L"xfrm", &C::m_oXfrm);
        v.Child(ENamespace::A, L"custGeom", &C::m_oCustGeom);
        v.Child(ENamespace::A, L"prstGeom", &C::m_oPrstGeom);
        FillChoiceRows<C>(v);
        v.Child(ENamespace::A, L"ln", &C::m_oLn);
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Child(ENamespace::A, L"scene3d", &C::m_oScene3d);
        v.Child(ENamespace::A, L"sp3d", &C::m_oSp3d);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CBlackWhiteMode> m_oBwMode;
    NSCommon::nullable<CTransform2D> m_oXfrm;
    NSCommon::nullable<CCustomGeometry2D> m_oCustGeom;
    NSCommon::nullable<CPresetGeometry2D> m_oPrstGeom;
    NSCommon::nullable<CLineProperties> m_oLn;
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    NSCommon::nullable<CScene3D> m_oScene3d;
    NSCommon::nullable<CShape3D> m_oSp3d;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CShapeProperties = CShapePropertiesT<ENamespace::A, et_a_spPr>;
using CWpsShapeProperties = CShapePropertiesT<ENamespace::Wps, et_wps_spPr>;
using CPictureShapeProperties = CShapePropertiesT<ENamespace::Pic, et_pic_spPr>;
using CDiagramShapeProperties = CShapePropertiesT<ENamespace::Dsp, et_dsp_spPr>;

// a:grpSpPr, wpg:grpSpPr and dsp:grpSpPr: what a group gives all its
// members; no geometry and no outline of its own.
template <ENamespace Ns, EElementType Type>
class CGroupShapePropertiesT : public CSchemaElement<CGroupShapePropertiesT<Ns, Type>>, public CFillChoice
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"grpSpPr";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CGroupShapePropertiesT;
        v.Attribute(ENamespace::None, L"bwMode", &C::m_oBwMode);
        v.Child(ENamespace::A, L"xfrm", &C::m_oXfrm);
        FillChoiceRows<C>(v);
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Child(ENamespace::A, L"scene3d", &C::m_oScene3d);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CBlackWhiteMode> m_oBwMode;
    NSCommon::nullable<CGroupTransform2D> m_oXfrm;
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    NSCommon::nullable<CScene3D> m_oScene3d;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CGroupShapeProperties = CGroupShapePropertiesT<ENamespace::A, et_a_grpSpPr>;
using CWpgGroupShapeProperties = CGroupShapePropertiesT<ENamespace::Wpg, et_wpg_grpSpPr>;
using CDiagramGroupShapeProperties = CGroupShapePropertiesT<ENamespace::Dsp, et_dsp_grpSpPr>;

// wpc:bg: the fill and effects of a canvas's background.
template <ENamespace Ns, EElementType Type>
class CBackgroundFormattingT : public CSchemaElement<CBackgroundFormattingT<Ns, Type>>, public CFillChoice
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"bg";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CBackgroundFormattingT;
        FillChoiceRows<C>(v);
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CBackgroundFormatting = CBackgroundFormattingT<ENamespace::Wpc, et_wpc_bg>;

// wpc:whole: the outline and effects of a canvas as a whole.
template <ENamespace Ns, EElementType Type>
class CWholeE2oFormattingT : public CSchemaElement<CWholeE2oFormattingT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"whole";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CWholeE2oFormattingT;
        v.Child(ENamespace::A, L"ln", &C::m_oLn);
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CLineProperties> m_oLn;
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CWholeE2oFormatting = CWholeE2oFormattingT<ENamespace::Wpc, et_wpc_whole>;

} // namespace Drawing
} // namespace OOX
