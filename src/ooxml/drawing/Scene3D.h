#pragma once
// The 3-D properties of DrawingML shapes and text: the scene (a:scene3d:
// camera, light rig, backdrop plane) and the shape's extrusion (a:sp3d:
// bevels, extrusion and contour with their colours, material), and the flat
// text plane (a:flatTx). Attributes are kept only when read.
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingSceneEnums.h"
#include "ooxml/types/Measures.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// a:rot (of a camera or light rig)
class CSphereCoords : public CSchemaElement<CSphereCoords>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"rot";
    static constexpr EElementType kType = et_Drawing_SphereCoords;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"lat", &CSphereCoords::m_oLat);
        v.Attribute(ENamespace::None, L"lon", &CSphereCoords::m_oLon);
        v.Attribute(ENamespace::None, L"rev", &CSphereCoords::m_oRev);
        v.Unknown(&CSphereCoords::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oLat, m_oLon, m_oRev;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:camera
class CCamera : public CSchemaElement<CCamera>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"camera";
    static constexpr EElementType kType = et_Drawing_Camera;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"prst", &CCamera::m_oPrst);
        v.Attribute(ENamespace::None, L"fov", &CCamera::m_oFov);
        v.Attribute(ENamespace::None, L"zoom", &CCamera::m_oZoom);
        v.Child(ENamespace::A, L"rot", &CCamera::m_oRot);
        v.Unknown(&CCamera::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPresetCameraType> m_oPrst;
    NSCommon::nullable<SimpleTypes::CFOVAngle> m_oFov;
    NSCommon::nullable<SimpleTypes::CPositivePercentageDecimal> m_oZoom;
    NSCommon::nullable<CSphereCoords> m_oRot;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:lightRig
class CLightRig : public CSchemaElement<CLightRig>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lightRig";
    static constexpr EElementType kType = et_Drawing_LightRig;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"rig", &CLightRig::m_oRig);
        v.Attribute(ENamespace::None, L"dir", &CLightRig::m_oDir);
        v.Child(ENamespace::A, L"rot", &CLightRig::m_oRot);
        v.Unknown(&CLightRig::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CLightRigType> m_oRig;
    NSCommon::nullable<SimpleTypes::CLightRigDirection> m_oDir;
    NSCommon::nullable<CSphereCoords> m_oRot;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:anchor (of a backdrop)
class CPoint3D : public CSchemaElement<CPoint3D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"anchor";
    static constexpr EElementType kType = et_Drawing_Point3D;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"x", &CPoint3D::m_oX);
        v.Attribute(ENamespace::None, L"y", &CPoint3D::m_oY);
        v.Attribute(ENamespace::None, L"z", &CPoint3D::m_oZ);
        v.Unknown(&CPoint3D::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oX, m_oY, m_oZ;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kNorm[] = L"norm";
inline constexpr wchar_t kUp[] = L"up";
inline constexpr wchar_t kBevelT[] = L"bevelT";
inline constexpr wchar_t kBevelB[] = L"bevelB";
inline constexpr wchar_t kShapeBevel[] = L"bevel";
} // namespace DrawingName

// a:norm and a:up
template <EElementType Type, const wchar_t* Name>
class CVector3D : public CSchemaElement<CVector3D<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"dx", &CVector3D::m_oDx);
        v.Attribute(ENamespace::None, L"dy", &CVector3D::m_oDy);
        v.Attribute(ENamespace::None, L"dz", &CVector3D::m_oDz);
        v.Unknown(&CVector3D::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oDx, m_oDy, m_oDz;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CNormalVector = CVector3D<et_a_norm, DrawingName::kNorm>;
using CUpVector = CVector3D<et_a_up, DrawingName::kUp>;

// a:backdrop
class CBackdrop : public CSchemaElement<CBackdrop>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"backdrop";
    static constexpr EElementType kType = et_Drawing_Backdrop;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"anchor", &CBackdrop::m_oAnchor);
        v.Child(ENamespace::A, L"norm", &CBackdrop::m_oNorm);
        v.Child(ENamespace::A, L"up", &CBackdrop::m_oUp);
        v.Child(ENamespace::A, L"extLst", &CBackdrop::m_oExtLst);
        v.Unknown(&CBackdrop::m_arrUnknown);
    }
    NSCommon::nullable<CPoint3D> m_oAnchor;
    NSCommon::nullable<CNormalVector> m_oNorm;
    NSCommon::nullable<CUpVector> m_oUp;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:scene3d
class CScene3D : public CSchemaElement<CScene3D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"scene3d";
    static constexpr EElementType kType = et_Drawing_Scene3D;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"camera", &CScene3D::m_oCamera);
        v.Child(ENamespace::A, L"lightRig", &CScene3D::m_oLightRig);
        v.Child(ENamespace::A, L"backdrop", &CScene3D::m_oBackdrop);
        v.Child(ENamespace::A, L"extLst", &CScene3D::m_oExtLst);
        v.Unknown(&CScene3D::m_arrUnknown);
    }
    NSCommon::nullable<CCamera> m_oCamera;
    NSCommon::nullable<CLightRig> m_oLightRig;
    NSCommon::nullable<CBackdrop> m_oBackdrop;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:bevelT, a:bevelB (of a 3-D shape) and a:bevel (of a 3-D text)
template <EElementType Type, const wchar_t* Name>
class CBevel : public CSchemaElement<CBevel<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"w", &CBevel::m_oW);
        v.Attribute(ENamespace::None, L"h", &CBevel::m_oH);
        v.Attribute(ENamespace::None, L"prst", &CBevel::m_oPrst);
        v.Unknown(&CBevel::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oW, m_oH;
    NSCommon::nullable<SimpleTypes::CBevelPresetType> m_oPrst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CBevelT = CBevel<et_a_bevelT, DrawingName::kBevelT>;
using CBevelB = CBevel<et_a_bevelB, DrawingName::kBevelB>;
using CShapeBevel = CBevel<et_a_bevel, DrawingName::kShapeBevel>;

// a:sp3d
class CShape3D : public CSchemaElement<CShape3D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"sp3d";
    static constexpr EElementType kType = et_Drawing_Shape3D;
    template <class V> static void Schema(V& v)
    {
        using C = CShape3D;
        v.Attribute(ENamespace::None, L"z", &C::m_oZ);
        v.Attribute(ENamespace::None, L"extrusionH", &C::m_oExtrusionH);
        v.Attribute(ENamespace::None, L"contourW", &C::m_oContourW);
        v.Attribute(ENamespace::None, L"prstMaterial", &C::m_oPrstMaterial);
        v.Child(ENamespace::A, L"bevelT", &C::m_oBevelT);
        v.Child(ENamespace::A, L"bevelB", &C::m_oBevelB);
        v.Child(ENamespace::A, L"extrusionClr", &C::m_oExtrusionClr);
        v.Child(ENamespace::A, L"contourClr", &C::m_oContourClr);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oZ;
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oExtrusionH, m_oContourW;
    NSCommon::nullable<SimpleTypes::CPresetMaterialType> m_oPrstMaterial;
    NSCommon::nullable<CBevelT> m_oBevelT;
    NSCommon::nullable<CBevelB> m_oBevelB;
    NSCommon::nullable<CExtrusionColor> m_oExtrusionClr;
    NSCommon::nullable<CContourColor> m_oContourClr;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:flatTx
class CFlatText : public CSchemaElement<CFlatText>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"flatTx";
    static constexpr EElementType kType = et_Drawing_FlatText;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"z", &CFlatText::m_oZ);
        v.Unknown(&CFlatText::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oZ;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
