#pragma once
// The Office extension elements (o:) that refine one shape, group or set of
// shape defaults: callout, clip path, complex, extrusion, the fill extension,
// ink, lock, signature line, skew and the five outline sides of a stroke.
//
// Like the VML shapes they keep what they read: every attribute optional and
// written back with the text it was read from (VmlValue.h), unknown
// attributes and children kept. The defaults VML gives absent attributes are
// there for computing (the Get... members), never written.
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/VmlEnums.h"
#include "ooxml/types/VmlVectors.h"
#include "ooxml/types/WordEnums.h"
#include "ooxml/vml/VmlElement.h"
#include "ooxml/vml/VmlValue.h"

#include <string>
#include <vector>

namespace OOX {
namespace VmlOffice {

using NSCommon::nullable;
using NSCommon::nullable_string;
using Vml::Kept;
using TrueFalse = SimpleTypes::CTrueFalse<SimpleTypes::truefalseFalse>;
using TrueFalseOn = SimpleTypes::CTrueFalse<SimpleTypes::truefalseTrue>;
using Color = SimpleTypes::CColorType<>; // keeps its text itself

// The base of the o: elements: the namespace and the kept children (none
// is allowed, so whatever stands there is a later extension).
template <class Derived> class COfficeElement : public Vml::CVmlElement<Derived>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::O;

    std::vector<Logic::CRawElement> m_arrUnknown;
};

// o:callout
class CCallout : public COfficeElement<CCallout>
{
public:
    static constexpr const wchar_t* kLocalName = L"callout";
    static constexpr EElementType kType = et_VmlOffice_Callout;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CCallout::m_oExt);
        v.Attribute(ENamespace::None, L"on", &CCallout::m_oOn);
        v.Attribute(ENamespace::None, L"type", &CCallout::m_oType);
        v.Attribute(ENamespace::None, L"gap", &CCallout::m_oGap);
        v.Attribute(ENamespace::None, L"angle", &CCallout::m_oAngle);
        v.Attribute(ENamespace::None, L"dropauto", &CCallout::m_oDropAuto);
        v.Attribute(ENamespace::None, L"drop", &CCallout::m_sDrop);
        v.Attribute(ENamespace::None, L"distance", &CCallout::m_oDistance);
        v.Attribute(ENamespace::None, L"lengthspecified", &CCallout::m_oLengthSpecified);
        v.Attribute(ENamespace::None, L"length", &CCallout::m_oLength);
        v.Attribute(ENamespace::None, L"accentbar", &CCallout::m_oAccentBar);
        v.Attribute(ENamespace::None, L"textborder", &CCallout::m_oTextBorder);
        v.Attribute(ENamespace::None, L"minusx", &CCallout::m_oMinusX);
        v.Attribute(ENamespace::None, L"minusy", &CCallout::m_oMinusY);
        v.Unknown(Vml::Row<CCallout>(&CCallout::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<TrueFalse> m_oOn;
    Kept<SimpleTypes::Vml::CVmlCalloutType> m_oType;
    Kept<SimpleTypes::CCoordinate> m_oGap;
    Kept<SimpleTypes::CVmlAngle> m_oAngle;
    Kept<TrueFalse> m_oDropAuto;
    nullable_string m_sDrop; // "top", "center", "bottom" or a length
    Kept<SimpleTypes::CCoordinate> m_oDistance;
    Kept<TrueFalse> m_oLengthSpecified;
    Kept<SimpleTypes::CCoordinate> m_oLength;
    Kept<TrueFalse> m_oAccentBar;
    Kept<TrueFalse> m_oTextBorder;
    Kept<TrueFalse> m_oMinusX;
    Kept<TrueFalse> m_oMinusY;
};

// o:clippath: the path that clips the shape, in the path syntax.
class CClipPath : public COfficeElement<CClipPath>
{
public:
    static constexpr const wchar_t* kLocalName = L"clippath";
    static constexpr EElementType kType = et_VmlOffice_ClipPath;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::O, L"v", &CClipPath::m_sV);
        v.Unknown(Vml::Row<CClipPath>(&CClipPath::m_arrUnknown));
    }

    nullable_string m_sV;
};

// o:complex
class CComplex : public COfficeElement<CComplex>
{
public:
    static constexpr const wchar_t* kLocalName = L"complex";
    static constexpr EElementType kType = et_VmlOffice_Complex;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CComplex::m_oExt);
        v.Unknown(Vml::Row<CComplex>(&CComplex::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
};

// o:extrusion: the 3-D extrusion of a shape.
class CExtrusion : public COfficeElement<CExtrusion>
{
public:
    static constexpr const wchar_t* kLocalName = L"extrusion";
    static constexpr EElementType kType = et_VmlOffice_Extrusion;
    template <class V> static void Schema(V& v)
    {
        using C = CExtrusion;
        v.Attribute(ENamespace::V, L"ext", &C::m_oExt);
        v.Attribute(ENamespace::None, L"on", &C::m_oOn);
        v.Attribute(ENamespace::None, L"type", &C::m_oType);
        v.Attribute(ENamespace::None, L"render", &C::m_oRender);
        v.Attribute(ENamespace::None, L"viewpointorigin", &C::m_oViewPointOrigin);
        v.Attribute(ENamespace::None, L"viewpoint", &C::m_oViewPoint);
        v.Attribute(ENamespace::None, L"plane", &C::m_oPlane);
        v.Attribute(ENamespace::None, L"skewangle", &C::m_oSkewAngle);
        v.Attribute(ENamespace::None, L"skewamt", &C::m_oSkewAmt);
        v.Attribute(ENamespace::None, L"foredepth", &C::m_oForeDepth);
        v.Attribute(ENamespace::None, L"backdepth", &C::m_oBackDepth);
        v.Attribute(ENamespace::None, L"orientation", &C::m_oOrientation);
        v.Attribute(ENamespace::None, L"orientationangle", &C::m_oOrientationAngle);
        v.Attribute(ENamespace::None, L"lockrotationcenter", &C::m_oLockRotationCenter);
        v.Attribute(ENamespace::None, L"autorotationcenter", &C::m_oAutoRotationCenter);
        v.Attribute(ENamespace::None, L"rotationcenter", &C::m_oRotationCenter);
        v.Attribute(ENamespace::None, L"rotationangle", &C::m_oRotationAngle);
        v.Attribute(ENamespace::None, L"colormode", &C::m_oColorMode);
        v.Attribute(ENamespace::None, L"color", &C::m_oColor);
        v.Attribute(ENamespace::None, L"shininess", &C::m_oShininess);
        v.Attribute(ENamespace::None, L"specularity", &C::m_oSpecularity);
        v.Attribute(ENamespace::None, L"diffusity", &C::m_oDiffusity);
        v.Attribute(ENamespace::None, L"metal", &C::m_oMetal);
        v.Attribute(ENamespace::None, L"edge", &C::m_oEdge);
        v.Attribute(ENamespace::None, L"facet", &C::m_oFacet);
        v.Attribute(ENamespace::None, L"lightface", &C::m_oLightFace);
        v.Attribute(ENamespace::None, L"brightness", &C::m_oBrightness);
        v.Attribute(ENamespace::None, L"lightposition", &C::m_oLightPosition);
        v.Attribute(ENamespace::None, L"lightlevel", &C::m_oLightLevel);
        v.Attribute(ENamespace::None, L"lightharsh", &C::m_oLightHarsh);
        v.Attribute(ENamespace::None, L"lightposition2", &C::m_oLightPosition2);
        v.Attribute(ENamespace::None, L"lightlevel2", &C::m_oLightLevel2);
        v.Attribute(ENamespace::None, L"lightharsh2", &C::m_oLightHarsh2);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    // What the extrusion means where the element says nothing.
    bool IsOn() const
    {
        return Vml::ValueOr(m_oOn, SimpleTypes::truefalseFalse) == SimpleTypes::truefalseTrue;
    }
    double GetBackDepthPoints() const
    {
        return m_oBackDepth.IsInit() ? m_oBackDepth->Get().ToPoints() : 36.0;
    }
    double GetForeDepthPoints() const { return m_oForeDepth.IsInit() ? m_oForeDepth->Get().ToPoints() : 0.0; }
    int32_t GetSkewAngle() const { return Vml::ValueOr(m_oSkewAngle, 225); }
    int32_t GetFacet() const { return Vml::ValueOr(m_oFacet, 30000); }
    int32_t GetShininess() const { return Vml::ValueOr(m_oShininess, 5); }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<TrueFalse> m_oOn;
    Kept<SimpleTypes::CExtrusionType> m_oType;
    Kept<SimpleTypes::CExtrusionRender> m_oRender;
    Kept<SimpleTypes::Vml::CVml_Vector2D_F> m_oViewPointOrigin;
    Kept<SimpleTypes::Vml::CVml_Vector3D> m_oViewPoint;
    Kept<SimpleTypes::CExtrusionPlane> m_oPlane;
    Kept<SimpleTypes::CDecimalNumber<225>> m_oSkewAngle;
    Kept<SimpleTypes::CPositiveFixedPercentage> m_oSkewAmt;
    Kept<SimpleTypes::CPoint> m_oForeDepth;
    Kept<SimpleTypes::CPoint> m_oBackDepth;
    Kept<SimpleTypes::Vml::CVml_Vector3D> m_oOrientation;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oOrientationAngle;
    Kept<TrueFalseOn> m_oLockRotationCenter;
    Kept<TrueFalse> m_oAutoRotationCenter;
    Kept<SimpleTypes::Vml::CVml_Vector3D> m_oRotationCenter;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oRotationAngle;
    Kept<SimpleTypes::CColorMode> m_oColorMode;
    nullable<Color> m_oColor;
    Kept<SimpleTypes::CDecimalNumber<5>> m_oShininess;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oSpecularity;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oDiffusity;
    Kept<TrueFalse> m_oMetal;
    Kept<SimpleTypes::CPoint> m_oEdge;
    Kept<SimpleTypes::CDecimalNumber<30000>> m_oFacet;
    Kept<TrueFalseOn> m_oLightFace;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oBrightness;
    Kept<SimpleTypes::Vml::CVml_Vector3D_65536> m_oLightPosition;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oLightLevel;
    Kept<TrueFalseOn> m_oLightHarsh;
    Kept<SimpleTypes::Vml::CVml_Vector3D_65536> m_oLightPosition2;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oLightLevel2;
    Kept<TrueFalse> m_oLightHarsh2;
};

// o:fill, the Office extension of v:fill.
class CFill : public COfficeElement<CFill>
{
public:
    static constexpr const wchar_t* kLocalName = L"fill";
    static constexpr EElementType kType = et_VmlOffice_Fill;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CFill::m_oExt);
        v.Attribute(ENamespace::None, L"type", &CFill::m_oType);
        v.Unknown(Vml::Row<CFill>(&CFill::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<SimpleTypes::CFillType<SimpleTypes::filltypeSolid, 1>> m_oType;
};

// o:ink: ink drawn on the shape.
class CInk : public COfficeElement<CInk>
{
public:
    static constexpr const wchar_t* kLocalName = L"ink";
    static constexpr EElementType kType = et_VmlOffice_Ink;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"i", &CInk::m_sI);
        v.Attribute(ENamespace::None, L"annotation", &CInk::m_oAnnotation);
        v.Attribute(ENamespace::None, L"contentType", &CInk::m_sContentType);
        v.Unknown(Vml::Row<CInk>(&CInk::m_arrUnknown));
    }

    nullable_string m_sI; // the ink data, base64
    Kept<TrueFalse> m_oAnnotation;
    nullable_string m_sContentType;
};

// o:lock: what the user may not change.
class CLock : public COfficeElement<CLock>
{
public:
    static constexpr const wchar_t* kLocalName = L"lock";
    static constexpr EElementType kType = et_VmlOffice_Lock;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CLock::m_oExt);
        v.Attribute(ENamespace::None, L"position", &CLock::m_oPosition);
        v.Attribute(ENamespace::None, L"selection", &CLock::m_oSelection);
        v.Attribute(ENamespace::None, L"grouping", &CLock::m_oGrouping);
        v.Attribute(ENamespace::None, L"ungrouping", &CLock::m_oUngrouping);
        v.Attribute(ENamespace::None, L"rotation", &CLock::m_oRotation);
        v.Attribute(ENamespace::None, L"cropping", &CLock::m_oCropping);
        v.Attribute(ENamespace::None, L"verticies", &CLock::m_oVerticies); // spelled so
        v.Attribute(ENamespace::None, L"adjusthandles", &CLock::m_oAdjustHandles);
        v.Attribute(ENamespace::None, L"text", &CLock::m_oText);
        v.Attribute(ENamespace::None, L"aspectratio", &CLock::m_oAspectRatio);
        v.Attribute(ENamespace::None, L"shapetype", &CLock::m_oShapeType);
        v.Unknown(Vml::Row<CLock>(&CLock::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<TrueFalse> m_oPosition;
    Kept<TrueFalse> m_oSelection;
    Kept<TrueFalse> m_oGrouping;
    Kept<TrueFalse> m_oUngrouping;
    Kept<TrueFalse> m_oRotation;
    Kept<TrueFalse> m_oCropping;
    Kept<TrueFalse> m_oVerticies;
    Kept<TrueFalse> m_oAdjustHandles;
    Kept<TrueFalse> m_oText;
    Kept<TrueFalse> m_oAspectRatio;
    Kept<TrueFalse> m_oShapeType;
};

// o:signatureline: the shape is a signature line.
class CSignatureLine : public COfficeElement<CSignatureLine>
{
public:
    static constexpr const wchar_t* kLocalName = L"signatureline";
    static constexpr EElementType kType = et_VmlOffice_SignatureLine;
    template <class V> static void Schema(V& v)
    {
        using C = CSignatureLine;
        v.Attribute(ENamespace::V, L"ext", &C::m_oExt);
        v.Attribute(ENamespace::None, L"issignatureline", &C::m_oIsSignatureLine);
        v.Attribute(ENamespace::None, L"id", &C::m_oId);
        v.Attribute(ENamespace::None, L"provid", &C::m_oProvId);
        v.Attribute(ENamespace::None, L"signinginstructionsset", &C::m_oSigningInstructionsSet);
        v.Attribute(ENamespace::None, L"allowcomments", &C::m_oAllowComments);
        v.Attribute(ENamespace::None, L"showsigndate", &C::m_oShowSignDate);
        v.Attribute(ENamespace::O, L"suggestedsigner", &C::m_sSuggestedSigner);
        v.Attribute(ENamespace::O, L"suggestedsigner2", &C::m_sSuggestedSigner2);
        v.Attribute(ENamespace::O, L"suggestedsigneremail", &C::m_sSuggestedSignerEmail);
        v.Attribute(ENamespace::O, L"signinginstructions", &C::m_sSigningInstructions);
        v.Attribute(ENamespace::O, L"addlxml", &C::m_sAddlXml);
        v.Attribute(ENamespace::O, L"sigprovurl", &C::m_sSigProvUrl);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<TrueFalseOn> m_oIsSignatureLine;
    Kept<SimpleTypes::CGuid> m_oId;
    Kept<SimpleTypes::CGuid> m_oProvId;
    Kept<TrueFalse> m_oSigningInstructionsSet;
    Kept<TrueFalse> m_oAllowComments;
    Kept<TrueFalseOn> m_oShowSignDate;
    nullable_string m_sSuggestedSigner;
    nullable_string m_sSuggestedSigner2;
    nullable_string m_sSuggestedSignerEmail;
    nullable_string m_sSigningInstructions;
    nullable_string m_sAddlXml;
    nullable_string m_sSigProvUrl;
};

// o:skew
class CSkew : public COfficeElement<CSkew>
{
public:
    static constexpr const wchar_t* kLocalName = L"skew";
    static constexpr EElementType kType = et_VmlOffice_Skew;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CSkew::m_oExt);
        v.Attribute(ENamespace::None, L"id", &CSkew::m_sId);
        v.Attribute(ENamespace::None, L"on", &CSkew::m_oOn);
        v.Attribute(ENamespace::None, L"offset", &CSkew::m_sOffset);
        v.Attribute(ENamespace::None, L"origin", &CSkew::m_sOrigin);
        v.Attribute(ENamespace::None, L"matrix", &CSkew::m_sMatrix);
        v.Unknown(Vml::Row<CSkew>(&CSkew::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    nullable_string m_sId;
    Kept<TrueFalse> m_oOn;
    nullable_string m_sOffset;
    nullable_string m_sOrigin;
    nullable_string m_sMatrix;
};

// The names of the outline sides of a stroke (a template argument needs a
// name with linkage).
namespace StrokeSide {
inline constexpr wchar_t kLeft[] = L"left";
inline constexpr wchar_t kTop[] = L"top";
inline constexpr wchar_t kRight[] = L"right";
inline constexpr wchar_t kBottom[] = L"bottom";
inline constexpr wchar_t kColumn[] = L"column";
} // namespace StrokeSide

// o:left, o:top, o:right, o:bottom, o:column: the outline of one side of a
// shape (or of the column lines), one layout under five names.
template <EElementType Type, const wchar_t* Name>
class CStrokeChild : public COfficeElement<CStrokeChild<Type, Name>>
{
public:
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CStrokeChild;
        v.Attribute(ENamespace::V, L"ext", &C::m_oExt);
        v.Attribute(ENamespace::None, L"on", &C::m_oOn);
        v.Attribute(ENamespace::None, L"weight", &C::m_sWeight);
        v.Attribute(ENamespace::None, L"color", &C::m_oColor);
        v.Attribute(ENamespace::None, L"color2", &C::m_oColor2);
        v.Attribute(ENamespace::None, L"opacity", &C::m_sOpacity);
        v.Attribute(ENamespace::None, L"linestyle", &C::m_oLineStyle);
        v.Attribute(ENamespace::None, L"miterlimit", &C::m_oMiterLimit);
        v.Attribute(ENamespace::None, L"joinstyle", &C::m_oJoinStyle);
        v.Attribute(ENamespace::None, L"endcap", &C::m_oEndCap);
        v.Attribute(ENamespace::None, L"dashstyle", &C::m_oDashStyle);
        v.Attribute(ENamespace::None, L"insetpen", &C::m_oInsetPen);
        v.Attribute(ENamespace::None, L"filltype", &C::m_oFillType);
        v.Attribute(ENamespace::None, L"src", &C::m_sSrc);
        v.Attribute(ENamespace::None, L"imageaspect", &C::m_oImageAspect);
        v.Attribute(ENamespace::None, L"imagesize", &C::m_sImageSize);
        v.Attribute(ENamespace::None, L"imagealignshape", &C::m_oImageAlignShape);
        v.Attribute(ENamespace::None, L"startarrow", &C::m_oStartArrow);
        v.Attribute(ENamespace::None, L"startarrowwidth", &C::m_oStartArrowWidth);
        v.Attribute(ENamespace::None, L"startarrowlength", &C::m_oStartArrowLength);
        v.Attribute(ENamespace::None, L"endarrow", &C::m_oEndArrow);
        v.Attribute(ENamespace::None, L"endarrowwidth", &C::m_oEndArrowWidth);
        v.Attribute(ENamespace::None, L"endarrowlength", &C::m_oEndArrowLength);
        v.Attribute(ENamespace::O, L"href", &C::m_sHref);
        v.Attribute(ENamespace::O, L"althref", &C::m_sAltHref);
        // Some producers leave the prefix off; read it, write it with one.
        v.Attribute(ENamespace::None, L"althref", &C::m_sAltHref, kReadOnly | kIfUnset);
        v.Attribute(ENamespace::O, L"title", &C::m_sTitle);
        v.Attribute(ENamespace::O, L"forcedash", &C::m_oForceDash);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<TrueFalse> m_oOn;
    nullable_string m_sWeight;
    nullable<Color> m_oColor;
    nullable<Color> m_oColor2;
    nullable_string m_sOpacity;
    Kept<SimpleTypes::CStrokeLineStyle> m_oLineStyle;
    Kept<SimpleTypes::CDecimalNumber<8>> m_oMiterLimit;
    Kept<SimpleTypes::CStrokeJoinStyle> m_oJoinStyle;
    Kept<SimpleTypes::CStrokeEndCap<SimpleTypes::strokeendcapRound>> m_oEndCap;
    Kept<SimpleTypes::Vml::CVmlDashStyle> m_oDashStyle;
    Kept<TrueFalse> m_oInsetPen;
    Kept<SimpleTypes::CFillType<SimpleTypes::filltypeSolid, 0>> m_oFillType;
    nullable_string m_sSrc;
    Kept<SimpleTypes::CImageAspect> m_oImageAspect;
    nullable_string m_sImageSize;
    Kept<TrueFalse> m_oImageAlignShape;
    Kept<SimpleTypes::CStrokeArrowType> m_oStartArrow;
    Kept<SimpleTypes::CStrokeArrowWidth> m_oStartArrowWidth;
    Kept<SimpleTypes::CStrokeArrowLength> m_oStartArrowLength;
    Kept<SimpleTypes::CStrokeArrowType> m_oEndArrow;
    Kept<SimpleTypes::CStrokeArrowWidth> m_oEndArrowWidth;
    Kept<SimpleTypes::CStrokeArrowLength> m_oEndArrowLength;
    nullable_string m_sHref;
    nullable_string m_sAltHref;
    nullable_string m_sTitle;
    Kept<TrueFalse> m_oForceDash;
};

using CStrokeLeft = CStrokeChild<et_o_left, StrokeSide::kLeft>;
using CStrokeTop = CStrokeChild<et_o_top, StrokeSide::kTop>;
using CStrokeRight = CStrokeChild<et_o_right, StrokeSide::kRight>;
using CStrokeBottom = CStrokeChild<et_o_bottom, StrokeSide::kBottom>;
using CStrokeColumn = CStrokeChild<et_o_column, StrokeSide::kColumn>;

} // namespace VmlOffice
} // namespace OOX
