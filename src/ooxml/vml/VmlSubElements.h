#pragma once
// The sub-elements of a VML shape: fill, stroke, shadow, path, formulas and
// handles of a shape type, picture data, text path and text box, and the
// page background that holds a fill. Every attribute is optional and keeps
// its text (VmlValue.h); children the classes do not model are kept in
// document order.
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/VmlEnums.h"
#include "ooxml/types/VmlPath.h"
#include "ooxml/types/VmlStyle.h"
#include "ooxml/types/VmlVectors.h"
#include "ooxml/vml/TxbxContent.h"
#include "ooxml/vml/VmlElement.h"
#include "ooxml/vml/VmlOfficeElements.h"
#include "ooxml/vml/VmlValue.h"

#include <string>
#include <vector>

namespace OOX {
namespace Vml {

using NSCommon::nullable;
using NSCommon::nullable_string;
using TrueFalse = SimpleTypes::CTrueFalse<SimpleTypes::truefalseFalse>;
using TrueFalseOn = SimpleTypes::CTrueFalse<SimpleTypes::truefalseTrue>;
using Color = SimpleTypes::CColorType<>;   // keeps its text itself
using Style = SimpleTypes::Vml::CCssStyle; // keeps its text itself

// v:fill
class CFill : public CVmlElement<CFill>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"fill";
    static constexpr EElementType kType = et_Vml_Fill;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CFill::m_sId);
        v.Attribute(ENamespace::None, L"type", &CFill::m_oType);
        v.Attribute(ENamespace::None, L"on", &CFill::m_oOn);
        v.Attribute(ENamespace::None, L"color", &CFill::m_oColor);
        v.Attribute(ENamespace::None, L"opacity", &CFill::m_oOpacity);
        v.Attribute(ENamespace::None, L"color2", &CFill::m_oColor2);
        v.Attribute(ENamespace::None, L"src", &CFill::m_sSrc);
        v.Attribute(ENamespace::O, L"href", &CFill::m_sHref);
        v.Attribute(ENamespace::O, L"althref", &CFill::m_sAltHref);
        v.Attribute(ENamespace::None, L"size", &CFill::m_oSize);
        v.Attribute(ENamespace::None, L"origin", &CFill::m_oOrigin);
        v.Attribute(ENamespace::None, L"position", &CFill::m_oPosition);
        v.Attribute(ENamespace::None, L"aspect", &CFill::m_oAspect);
        v.Attribute(ENamespace::None, L"colors", &CFill::m_sColors);
        v.Attribute(ENamespace::None, L"angle", &CFill::m_oAngle);
        v.Attribute(ENamespace::None, L"alignshape", &CFill::m_oAlignShape);
        v.Attribute(ENamespace::None, L"focus", &CFill::m_oFocus);
        v.Attribute(ENamespace::None, L"focussize", &CFill::m_oFocusSize);
        v.Attribute(ENamespace::None, L"focusposition", &CFill::m_oFocusPosition);
        v.Attribute(ENamespace::None, L"method", &CFill::m_oMethod);
        v.Attribute(ENamespace::O, L"detectmouseclick", &CFill::m_oDetectMouseClick);
        v.Attribute(ENamespace::O, L"title", &CFill::m_sTitle);
        v.Attribute(ENamespace::O, L"opacity2", &CFill::m_oOpacity2);
        v.Attribute(ENamespace::None, L"recolor", &CFill::m_oRecolor);
        v.Attribute(ENamespace::None, L"rotate", &CFill::m_oRotate);
        v.Attribute(ENamespace::R, L"id", &CFill::m_sRId);
        v.Attribute(ENamespace::O, L"relid", &CFill::m_sRelId);
        v.Child(ENamespace::O, L"fill", &CFill::m_oOfficeFill);
        v.Unknown(&CFill::m_arrItems);
    }

    nullable_string m_sId;
    Kept<SimpleTypes::CFillType<SimpleTypes::filltypeSolid, 0>> m_oType;
    Kept<TrueFalseOn> m_oOn;
    nullable<Color> m_oColor;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oOpacity;
    nullable<Color> m_oColor2;
    nullable_string m_sSrc;
    nullable_string m_sHref;
    nullable_string m_sAltHref;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oSize;
    Kept<SimpleTypes::Vml::CVml_Vector2D_1_65536> m_oOrigin;
    Kept<SimpleTypes::Vml::CVml_Vector2D_1_65536> m_oPosition;
    Kept<SimpleTypes::CImageAspect> m_oAspect;
    nullable_string m_sColors; // the gradient stops, as read (SplitVmlColorList parts them)
    Kept<SimpleTypes::CDecimalNumber<0>> m_oAngle;
    Kept<TrueFalseOn> m_oAlignShape;
    Kept<SimpleTypes::CFixedPercentage> m_oFocus;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Percentage> m_oFocusSize;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Percentage> m_oFocusPosition;
    Kept<SimpleTypes::CFillMethod> m_oMethod;
    Kept<TrueFalse> m_oDetectMouseClick;
    nullable_string m_sTitle;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oOpacity2;
    Kept<TrueFalse> m_oRecolor;
    Kept<TrueFalse> m_oRotate;
    nullable_string m_sRId;
    nullable_string m_sRelId;
    nullable<VmlOffice::CFill> m_oOfficeFill;
    std::vector<Logic::CRawElement> m_arrItems; // later extensions
};

// v:stroke
class CStroke : public CVmlElement<CStroke>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"stroke";
    static constexpr EElementType kType = et_Vml_Stroke;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CStroke::m_sId);
        v.Attribute(ENamespace::None, L"on", &CStroke::m_oOn);
        v.Attribute(ENamespace::None, L"weight", &CStroke::m_oWeight);
        v.Attribute(ENamespace::None, L"color", &CStroke::m_oColor);
        v.Attribute(ENamespace::None, L"opacity", &CStroke::m_oOpacity);
        v.Attribute(ENamespace::None, L"linestyle", &CStroke::m_oLineStyle);
        v.Attribute(ENamespace::None, L"miterlimit", &CStroke::m_oMiterLimit);
        v.Attribute(ENamespace::None, L"joinstyle", &CStroke::m_oJoinStyle);
        v.Attribute(ENamespace::None, L"endcap", &CStroke::m_oEndCap);
        v.Attribute(ENamespace::None, L"dashstyle", &CStroke::m_oDashStyle);
        v.Attribute(ENamespace::None, L"filltype", &CStroke::m_oFillType);
        v.Attribute(ENamespace::None, L"src", &CStroke::m_sSrc);
        v.Attribute(ENamespace::None, L"imageaspect", &CStroke::m_oImageAspect);
        v.Attribute(ENamespace::None, L"imagesize", &CStroke::m_oImageSize);
        v.Attribute(ENamespace::None, L"imagealignshape", &CStroke::m_oImageAlignShape);
        v.Attribute(ENamespace::None, L"color2", &CStroke::m_oColor2);
        v.Attribute(ENamespace::None, L"startarrow", &CStroke::m_oStartArrow);
        v.Attribute(ENamespace::None, L"startarrowwidth", &CStroke::m_oStartArrowWidth);
        v.Attribute(ENamespace::None, L"startarrowlength", &CStroke::m_oStartArrowLength);
        v.Attribute(ENamespace::None, L"endarrow", &CStroke::m_oEndArrow);
        v.Attribute(ENamespace::None, L"endarrowwidth", &CStroke::m_oEndArrowWidth);
        v.Attribute(ENamespace::None, L"endarrowlength", &CStroke::m_oEndArrowLength);
        v.Attribute(ENamespace::O, L"href", &CStroke::m_sHref);
        v.Attribute(ENamespace::O, L"althref", &CStroke::m_sAltHref);
        v.Attribute(ENamespace::O, L"title", &CStroke::m_sTitle);
        v.Attribute(ENamespace::O, L"forcedash", &CStroke::m_oForceDash);
        v.Attribute(ENamespace::R, L"id", &CStroke::m_sRId);
        v.Attribute(ENamespace::None, L"insetpen", &CStroke::m_oInsetPen);
        v.Attribute(ENamespace::O, L"relid", &CStroke::m_sRelId);
        v.Child(ENamespace::O, L"left", &CStroke::m_oLeft);
        v.Child(ENamespace::O, L"top", &CStroke::m_oTop);
        v.Child(ENamespace::O, L"right", &CStroke::m_oRight);
        v.Child(ENamespace::O, L"bottom", &CStroke::m_oBottom);
        v.Child(ENamespace::O, L"column", &CStroke::m_oColumn);
        v.Unknown(&CStroke::m_arrItems);
    }

    nullable_string m_sId;
    Kept<TrueFalseOn> m_oOn;
    Kept<SimpleTypes::CEmu> m_oWeight; // a bare number is EMU
    nullable<Color> m_oColor;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oOpacity;
    Kept<SimpleTypes::CStrokeLineStyle> m_oLineStyle;
    Kept<SimpleTypes::CDecimalNumber<8>> m_oMiterLimit;
    Kept<SimpleTypes::CStrokeJoinStyle> m_oJoinStyle;
    Kept<SimpleTypes::CStrokeEndCap<>> m_oEndCap;
    Kept<SimpleTypes::Vml::CVmlDashStyle> m_oDashStyle;
    Kept<SimpleTypes::CFillType<SimpleTypes::filltypeSolid, 0>> m_oFillType;
    nullable_string m_sSrc;
    Kept<SimpleTypes::CImageAspect> m_oImageAspect;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oImageSize;
    Kept<TrueFalseOn> m_oImageAlignShape;
    nullable<Color> m_oColor2;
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
    nullable_string m_sRId;
    Kept<TrueFalse> m_oInsetPen;
    nullable_string m_sRelId;
    nullable<VmlOffice::CStrokeLeft> m_oLeft;
    nullable<VmlOffice::CStrokeTop> m_oTop;
    nullable<VmlOffice::CStrokeRight> m_oRight;
    nullable<VmlOffice::CStrokeBottom> m_oBottom;
    nullable<VmlOffice::CStrokeColumn> m_oColumn;
    std::vector<Logic::CRawElement> m_arrItems; // later extensions
};

// v:shadow
class CShadow : public CVmlElement<CShadow>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"shadow";
    static constexpr EElementType kType = et_Vml_Shadow;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CShadow::m_sId);
        v.Attribute(ENamespace::None, L"on", &CShadow::m_oOn);
        v.Attribute(ENamespace::None, L"type", &CShadow::m_oType);
        v.Attribute(ENamespace::None, L"obscured", &CShadow::m_oObscured);
        v.Attribute(ENamespace::None, L"color", &CShadow::m_oColor);
        v.Attribute(ENamespace::None, L"opacity", &CShadow::m_oOpacity);
        v.Attribute(ENamespace::None, L"offset", &CShadow::m_oOffset);
        v.Attribute(ENamespace::None, L"color2", &CShadow::m_oColor2);
        v.Attribute(ENamespace::None, L"offset2", &CShadow::m_oOffset2);
        v.Attribute(ENamespace::None, L"origin", &CShadow::m_oOrigin);
        v.Attribute(ENamespace::None, L"matrix", &CShadow::m_oMatrix);
        v.Unknown(&CShadow::m_arrItems);
    }

    // The offsets a shadow has when it gives none: 2pt right (and 2pt left
    // for the second shadow), in points.
    double GetOffsetX() const;
    double GetOffset2X() const;

    nullable_string m_sId;
    Kept<TrueFalseOn> m_oOn;
    Kept<SimpleTypes::CShadowType> m_oType;
    Kept<TrueFalse> m_oObscured;
    nullable<Color> m_oColor;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oOpacity;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units_Or_Percentage> m_oOffset;
    nullable<Color> m_oColor2;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units_Or_Percentage> m_oOffset2;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Percentage> m_oOrigin;
    Kept<SimpleTypes::Vml::CVml_Matrix> m_oMatrix;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:path
class CPath : public CVmlElement<CPath>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"path";
    static constexpr EElementType kType = et_Vml_Path;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CPath::m_sId);
        v.Attribute(ENamespace::None, L"v", &CPath::m_oV);
        v.Attribute(ENamespace::None, L"limo", &CPath::m_oLimo);
        v.Attribute(ENamespace::None, L"textboxrect", &CPath::m_sTextBoxRect);
        v.Attribute(ENamespace::None, L"fillok", &CPath::m_oFillOk);
        v.Attribute(ENamespace::None, L"strokeok", &CPath::m_oStrokeOk);
        v.Attribute(ENamespace::None, L"shadowok", &CPath::m_oShadowOk);
        v.Attribute(ENamespace::None, L"arrowok", &CPath::m_oArrowOk);
        v.Attribute(ENamespace::None, L"gradientshapeok", &CPath::m_oGradientShapeOk);
        v.Attribute(ENamespace::None, L"textpathok", &CPath::m_oTextPathOk);
        v.Attribute(ENamespace::None, L"insetpenok", &CPath::m_oInsetPenOk);
        v.Attribute(ENamespace::O, L"connecttype", &CPath::m_oConnectType);
        v.Attribute(ENamespace::O, L"connectlocs", &CPath::m_sConnectLocs);
        v.Attribute(ENamespace::O, L"connectangles", &CPath::m_sConnectAngles);
        v.Attribute(ENamespace::O, L"extrusionok", &CPath::m_oExtrusionOk);
        v.Unknown(&CPath::m_arrItems);
    }

    nullable_string m_sId;
    Kept<SimpleTypes::Vml::CVmlPath> m_oV;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oLimo;
    // One or more rectangles "l,t,r,b" separated by ";", kept as read.
    nullable_string m_sTextBoxRect;
    Kept<TrueFalseOn> m_oFillOk;
    Kept<TrueFalseOn> m_oStrokeOk;
    Kept<TrueFalseOn> m_oShadowOk;
    Kept<TrueFalse> m_oArrowOk;
    Kept<TrueFalse> m_oGradientShapeOk;
    Kept<TrueFalse> m_oTextPathOk;
    Kept<TrueFalse> m_oInsetPenOk;
    Kept<SimpleTypes::CConnectType> m_oConnectType;
    nullable_string m_sConnectLocs;
    nullable_string m_sConnectAngles;
    Kept<TrueFalseOn> m_oExtrusionOk;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:f, one formula of a shape type.
class CF : public CVmlElement<CF>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"f";
    static constexpr EElementType kType = et_Vml_F;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"eqn", &CF::m_oEqn);
        v.Unknown(&CF::m_arrItems);
    }

    Kept<SimpleTypes::Vml::CVmlFormula> m_oEqn;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:formulas: the formulas in order; @n in a path or another formula refers
// to the n-th.
class CFormulas : public CVmlElement<CFormulas>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"formulas";
    static constexpr EElementType kType = et_Vml_Formulas;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::V, L"f", &CFormulas::m_arrItems);
        v.Unknown(&CFormulas::m_arrUnknown);
    }

    std::vector<CF> m_arrItems;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// v:h, one adjust handle of a shape type.
class CH : public CVmlElement<CH>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"h";
    static constexpr EElementType kType = et_Vml_H;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"position", &CH::m_oPosition);
        v.Attribute(ENamespace::None, L"polar", &CH::m_oPolar);
        v.Attribute(ENamespace::None, L"map", &CH::m_oMap);
        v.Attribute(ENamespace::None, L"invx", &CH::m_oInvX);
        v.Attribute(ENamespace::None, L"invy", &CH::m_oInvY);
        v.Attribute(ENamespace::None, L"switch", &CH::m_oSwitch);
        v.Attribute(ENamespace::None, L"xrange", &CH::m_oXRange);
        v.Attribute(ENamespace::None, L"yrange", &CH::m_oYRange);
        v.Attribute(ENamespace::None, L"radiusrange", &CH::m_oRadiusRange);
        v.Unknown(&CH::m_arrItems);
    }

    Kept<SimpleTypes::Vml::CVml_HandlePosition> m_oPosition;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oPolar;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oMap;
    Kept<TrueFalse> m_oInvX;
    Kept<TrueFalse> m_oInvY;
    Kept<TrueFalse> m_oSwitch;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oXRange;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oYRange;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oRadiusRange;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:handles
class CHandles : public CVmlElement<CHandles>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"handles";
    static constexpr EElementType kType = et_Vml_Handles;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::V, L"h", &CHandles::m_arrItems);
        v.Unknown(&CHandles::m_arrUnknown);
    }

    std::vector<CH> m_arrItems;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The picture adjustments v:imagedata and v:image share: crops (fractions
// of the picture cut off each side), gain, black level, gamma and the
// grey-scale and black-and-white switches.
class CVmlPictureAdjustments
{
public:
    template <class D, class V> static void PictureRows(V& v)
    {
        using B = CVmlPictureAdjustments;
        v.Attribute(ENamespace::None, L"cropleft", Row<D>(&B::m_oCropLeft));
        v.Attribute(ENamespace::None, L"croptop", Row<D>(&B::m_oCropTop));
        v.Attribute(ENamespace::None, L"cropright", Row<D>(&B::m_oCropRight));
        v.Attribute(ENamespace::None, L"cropbottom", Row<D>(&B::m_oCropBottom));
        v.Attribute(ENamespace::None, L"gain", Row<D>(&B::m_oGain));
        v.Attribute(ENamespace::None, L"blacklevel", Row<D>(&B::m_oBlackLevel));
        v.Attribute(ENamespace::None, L"gamma", Row<D>(&B::m_oGamma));
        v.Attribute(ENamespace::None, L"grayscale", Row<D>(&B::m_oGrayscale));
        v.Attribute(ENamespace::None, L"bilevel", Row<D>(&B::m_oBiLevel));
    }

    Kept<SimpleTypes::Vml::CVml_1_65536> m_oCropLeft;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oCropTop;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oCropRight;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oCropBottom;
    Kept<SimpleTypes::CDouble> m_oGain;
    Kept<SimpleTypes::CDouble> m_oBlackLevel;
    Kept<SimpleTypes::CDouble> m_oGamma;
    Kept<TrueFalse> m_oGrayscale;
    Kept<TrueFalse> m_oBiLevel;
};

// v:imagedata
class CImageData : public CVmlElement<CImageData>, public CVmlPictureAdjustments
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"imagedata";
    static constexpr EElementType kType = et_Vml_ImageData;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CImageData::m_sId);
        v.Attribute(ENamespace::None, L"src", &CImageData::m_sSrc);
        PictureRows<CImageData>(v);
        v.Attribute(ENamespace::None, L"chromakey", &CImageData::m_oChromaKey);
        v.Attribute(ENamespace::None, L"embosscolor", &CImageData::m_oEmbossColor);
        v.Attribute(ENamespace::None, L"recolortarget", &CImageData::m_oRecolorTarget);
        v.Attribute(ENamespace::O, L"href", &CImageData::m_sHref);
        v.Attribute(ENamespace::O, L"althref", &CImageData::m_sAltHref);
        // Some producers leave the prefix off; read it, write it with one.
        v.Attribute(ENamespace::None, L"althref", &CImageData::m_sAltHref, kReadOnly | kIfUnset);
        v.Attribute(ENamespace::O, L"title", &CImageData::m_sTitle);
        v.Attribute(ENamespace::O, L"oleid", &CImageData::m_sOleId);
        v.Attribute(ENamespace::O, L"detectmouseclick", &CImageData::m_oDetectMouseClick);
        v.Attribute(ENamespace::O, L"movie", &CImageData::m_oMovie);
        v.Attribute(ENamespace::O, L"relid", &CImageData::m_sRelId);
        v.Attribute(ENamespace::R, L"id", &CImageData::m_sRId);
        v.Attribute(ENamespace::R, L"pict", &CImageData::m_sRPict);
        v.Attribute(ENamespace::R, L"href", &CImageData::m_sRHref);
        v.Unknown(&CImageData::m_arrItems);
    }

    nullable_string m_sId;
    nullable_string m_sSrc;
    nullable<Color> m_oChromaKey;
    nullable<Color> m_oEmbossColor;
    nullable<Color> m_oRecolorTarget;
    nullable_string m_sHref;
    nullable_string m_sAltHref;
    nullable_string m_sTitle;
    nullable_string m_sOleId;
    Kept<TrueFalse> m_oDetectMouseClick;
    Kept<SimpleTypes::CDouble> m_oMovie;
    nullable_string m_sRelId;
    nullable_string m_sRId;
    nullable_string m_sRPict;
    nullable_string m_sRHref;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:textpath: WordArt text along the shape's path. Its element text, if
// any, is kept.
class CTextPath : public CVmlElement<CTextPath>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"textpath";
    static constexpr EElementType kType = et_Vml_TextPath;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CTextPath::m_sId);
        v.Attribute(ENamespace::None, L"style", &CTextPath::m_oStyle);
        v.Attribute(ENamespace::None, L"on", &CTextPath::m_oOn);
        v.Attribute(ENamespace::None, L"fitshape", &CTextPath::m_oFitShape);
        v.Attribute(ENamespace::None, L"fitpath", &CTextPath::m_oFitPath);
        v.Attribute(ENamespace::None, L"trim", &CTextPath::m_oTrim);
        v.Attribute(ENamespace::None, L"xscale", &CTextPath::m_oXScale);
        v.Attribute(ENamespace::None, L"string", &CTextPath::m_sString);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;

    nullable_string m_sId;
    nullable<Style> m_oStyle;
    Kept<TrueFalse> m_oOn;
    Kept<TrueFalse> m_oFitShape;
    Kept<TrueFalse> m_oFitPath;
    Kept<TrueFalse> m_oTrim;
    Kept<TrueFalse> m_oXScale;
    nullable_string m_sString;
    std::wstring m_sText;
};

// v:textbox
class CTextbox : public CVmlElement<CTextbox>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"textbox";
    static constexpr EElementType kType = et_Vml_Textbox;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CTextbox::m_sId);
        v.Attribute(ENamespace::None, L"style", &CTextbox::m_oStyle);
        v.Attribute(ENamespace::None, L"inset", &CTextbox::m_oInset);
        v.Attribute(ENamespace::O, L"singleclick", &CTextbox::m_oSingleClick);
        v.Attribute(ENamespace::O, L"insetmode", &CTextbox::m_oInsetMode);
        // Some producers leave the prefix off; read it, write it with one.
        v.Attribute(ENamespace::None, L"insetmode", &CTextbox::m_oInsetMode, kReadOnly | kIfUnset);
        v.Child(ENamespace::W, L"txbxContent", &CTextbox::m_oTxtbxContent);
        v.Unknown(&CTextbox::m_arrItems);
    }

    // The inner margins in points (left, top, right, bottom): 7.2pt and
    // 3.6pt when the text box gives none.
    SimpleTypes::Vml::CVml_TextBoxInset GetInset() const;

    nullable_string m_sId;
    nullable<Style> m_oStyle;
    Kept<SimpleTypes::Vml::CVml_TextBoxInset> m_oInset;
    Kept<TrueFalse> m_oSingleClick;
    Kept<SimpleTypes::CInsetMode<SimpleTypes::insetmodeCustom>> m_oInsetMode;
    nullable<Logic::CTxbxContent> m_oTxtbxContent;
    std::vector<Logic::CRawElement> m_arrItems;
};

// v:background, the page background of a document.
class CBackground : public CVmlElement<CBackground>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;
    static constexpr const wchar_t* kLocalName = L"background";
    static constexpr EElementType kType = et_Vml_Background;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CBackground::m_sId);
        v.Attribute(ENamespace::None, L"filled", &CBackground::m_oFilled);
        v.Attribute(ENamespace::None, L"fillcolor", &CBackground::m_oFillColor);
        v.Attribute(ENamespace::O, L"bwmode", &CBackground::m_oBwMode);
        v.Attribute(ENamespace::O, L"bwpure", &CBackground::m_oBwPure);
        v.Attribute(ENamespace::O, L"bwnormal", &CBackground::m_oBwNormal);
        v.Attribute(ENamespace::O, L"targetscreensize", &CBackground::m_oTargetScreenSize);
        v.Child(ENamespace::V, L"fill", &CBackground::m_oFill);
        v.Unknown(&CBackground::m_arrItems);
    }

    nullable_string m_sId;
    Kept<TrueFalseOn> m_oFilled;
    nullable<Color> m_oFillColor;
    Kept<SimpleTypes::CBWMode> m_oBwMode;
    Kept<SimpleTypes::CBWMode> m_oBwPure;
    Kept<SimpleTypes::CBWMode> m_oBwNormal;
    Kept<SimpleTypes::CScreenSize> m_oTargetScreenSize;
    nullable<CFill> m_oFill;
    std::vector<Logic::CRawElement> m_arrItems;
};

} // namespace Vml
} // namespace OOX
