#pragma once
// The geometry of a DrawingML shape: a preset (a:prstGeom) or a custom
// geometry (a:custGeom) with adjust values and guides (their formulas kept
// as text), adjust handles, connection sites, a text rectangle and paths of
// drawing commands; and the preset warp of a text body (a:prstTxWarp).
// Attributes are kept only when read and written as read; a path keeps its
// commands, and any child it does not know, in document order.
#include "ooxml/drawing/ElementList.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/Measures.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// An element whose children are a choice of names in any order and number,
// kept in one list in document order (unknown children as their XML): the
// schema of Derived lists its attributes; Derived::Choices() its children.
template <class Derived> class CChoiceListElement : public WritingElement
{
public:
    CChoiceListElement() = default;
    // Copies the list; Derived's own members (its attributes) are copied by
    // Derived's implicit copy, which runs this first.
    CChoiceListElement(const CChoiceListElement& other) : WritingElement() { CopyItems(other); }
    CChoiceListElement& operator=(const CChoiceListElement& other)
    {
        if (this != &other) {
            m_arrItems.clear();
            CopyItems(other);
        }
        return *this;
    }
    CChoiceListElement(CChoiceListElement&&) noexcept = default;
    CChoiceListElement& operator=(CChoiceListElement&&) noexcept = default;
    ~CChoiceListElement() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ReadSchemaAttributes(reader, self);
        const ChoiceRows rows = Derived::Choices();
        Logic::ForEachChildElement(reader, [&](const XmlName& name) {
            ReadChoice(reader, FindChoice(rows.rows, rows.count, name), m_arrItems);
        });
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        const std::wstring name = Logic::QualifiedName(Derived::kNamespace, Derived::kLocalName);
        out += L'<';
        out += name;
        WriteSchemaAttributes(out, static_cast<const Derived&>(*this));
        if (m_arrItems.empty()) {
            out += L"/>";
            return;
        }
        out += L'>';
        for (const auto& item : m_arrItems)
            if (item)
                item->WriteXml(out);
        out += L"</";
        out += name;
        out += L'>';
    }
    EElementType getType() const override { return Derived::kType; }
    void Clear()
    {
        ClearSchema(static_cast<Derived&>(*this));
        m_arrItems.clear();
    }

    // The children in document order.
    Logic::ElementList m_arrItems;

private:
    // Each child read again from its XML: a deep copy of any kind of child.
    void CopyItems(const CChoiceListElement& other)
    {
        const ChoiceRows rows = Derived::Choices();
        for (const auto& item : other.m_arrItems)
            if (item)
                Logic::ReadXmlThroughReader(item->toXML(), [&](XmlUtils::CXmlLiteReader& reader) {
                    ReadChoice(reader, FindChoice(rows.rows, rows.count, ReaderName(reader)), m_arrItems);
                });
    }
};

namespace DrawingName {
inline constexpr wchar_t kPt[] = L"pt";
inline constexpr wchar_t kPos[] = L"pos";
inline constexpr wchar_t kAvLst[] = L"avLst";
inline constexpr wchar_t kGdLst[] = L"gdLst";
inline constexpr wchar_t kClose[] = L"close";
} // namespace DrawingName

// a:pt and a:pos: a point whose coordinates may name guides.
template <EElementType Type, const wchar_t* Name>
class CAdjPoint2DT : public CSchemaElement<CAdjPoint2DT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"x", &CAdjPoint2DT::m_oX);
        v.Attribute(ENamespace::None, L"y", &CAdjPoint2DT::m_oY);
        v.Unknown(&CAdjPoint2DT::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAdjCoordinate> m_oX, m_oY;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CAdjPoint2D = CAdjPoint2DT<et_a_pt, DrawingName::kPt>;
using CAdjPosition = CAdjPoint2DT<et_a_pos, DrawingName::kPos>;

// a:gd: a guide or adjust value; the formula is kept as text.
class CGeomGuide : public CSchemaElement<CGeomGuide>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"gd";
    static constexpr EElementType kType = et_Drawing_GeomGuide;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"name", &CGeomGuide::m_sName);
        v.Attribute(ENamespace::None, L"fmla", &CGeomGuide::m_sFmla);
        v.Unknown(&CGeomGuide::m_arrUnknown);
    }
    NSCommon::nullable_string m_sName, m_sFmla;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:avLst and a:gdLst
template <EElementType Type, const wchar_t* Name>
class CGeomGuideListT : public CSchemaElement<CGeomGuideListT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"gd", &CGeomGuideListT::m_arrGd);
        v.Unknown(&CGeomGuideListT::m_arrUnknown);
    }
    std::vector<CGeomGuide> m_arrGd;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CAdjustValueList = CGeomGuideListT<et_a_avLst, DrawingName::kAvLst>;
using CGeomGuideList = CGeomGuideListT<et_a_gdLst, DrawingName::kGdLst>;

// a:rect: the text rectangle.
class CGeomRect : public CSchemaElement<CGeomRect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"rect";
    static constexpr EElementType kType = et_Drawing_GeomRect;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"l", &CGeomRect::m_oL);
        v.Attribute(ENamespace::None, L"t", &CGeomRect::m_oT);
        v.Attribute(ENamespace::None, L"r", &CGeomRect::m_oR);
        v.Attribute(ENamespace::None, L"b", &CGeomRect::m_oB);
        v.Unknown(&CGeomRect::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAdjCoordinate> m_oL, m_oT, m_oR, m_oB;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:ahXY
class CXYAdjustHandle : public CSchemaElement<CXYAdjustHandle>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ahXY";
    static constexpr EElementType kType = et_Drawing_XYAdjustHandle;
    template <class V> static void Schema(V& v)
    {
        using C = CXYAdjustHandle;
        v.Attribute(ENamespace::None, L"gdRefX", &C::m_sGdRefX);
        v.Attribute(ENamespace::None, L"minX", &C::m_oMinX);
        v.Attribute(ENamespace::None, L"maxX", &C::m_oMaxX);
        v.Attribute(ENamespace::None, L"gdRefY", &C::m_sGdRefY);
        v.Attribute(ENamespace::None, L"minY", &C::m_oMinY);
        v.Attribute(ENamespace::None, L"maxY", &C::m_oMaxY);
        v.Child(ENamespace::A, L"pos", &C::m_oPos);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable_string m_sGdRefX, m_sGdRefY;
    NSCommon::nullable<SimpleTypes::CAdjCoordinate> m_oMinX, m_oMaxX, m_oMinY, m_oMaxY;
    NSCommon::nullable<CAdjPosition> m_oPos;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:ahPolar
class CPolarAdjustHandle : public CSchemaElement<CPolarAdjustHandle>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ahPolar";
    static constexpr EElementType kType = et_Drawing_PolarAdjustHandle;
    template <class V> static void Schema(V& v)
    {
        using C = CPolarAdjustHandle;
        v.Attribute(ENamespace::None, L"gdRefR", &C::m_sGdRefR);
        v.Attribute(ENamespace::None, L"minR", &C::m_oMinR);
        v.Attribute(ENamespace::None, L"maxR", &C::m_oMaxR);
        v.Attribute(ENamespace::None, L"gdRefAng", &C::m_sGdRefAng);
        v.Attribute(ENamespace::None, L"minAng", &C::m_oMinAng);
        v.Attribute(ENamespace::None, L"maxAng", &C::m_oMaxAng);
        v.Child(ENamespace::A, L"pos", &C::m_oPos);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable_string m_sGdRefR, m_sGdRefAng;
    NSCommon::nullable<SimpleTypes::CAdjCoordinate> m_oMinR, m_oMaxR;
    NSCommon::nullable<SimpleTypes::CAdjAngle> m_oMinAng, m_oMaxAng;
    NSCommon::nullable<CAdjPosition> m_oPos;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:ahLst: both kinds of handle, in document order.
class CAdjustHandleList : public CChoiceListElement<CAdjustHandleList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ahLst";
    static constexpr EElementType kType = et_Drawing_AdjustHandleList;
    template <class V> static void Schema(V&) {}
    static ChoiceRows Choices();
};

// a:cxn
class CConnectionSite : public CSchemaElement<CConnectionSite>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"cxn";
    static constexpr EElementType kType = et_Drawing_ConnectionSite;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"ang", &CConnectionSite::m_oAng);
        v.Child(ENamespace::A, L"pos", &CConnectionSite::m_oPos);
        v.Unknown(&CConnectionSite::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAdjAngle> m_oAng;
    NSCommon::nullable<CAdjPosition> m_oPos;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:cxnLst
class CConnectionSiteList : public CSchemaElement<CConnectionSiteList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"cxnLst";
    static constexpr EElementType kType = et_Drawing_ConnectionSiteList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"cxn", &CConnectionSiteList::m_arrCxn);
        v.Unknown(&CConnectionSiteList::m_arrUnknown);
    }
    std::vector<CConnectionSite> m_arrCxn;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:moveTo
class CPath2DMoveTo : public CSchemaElement<CPath2DMoveTo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"moveTo";
    static constexpr EElementType kType = et_Drawing_Path2DMoveTo;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"pt", &CPath2DMoveTo::m_oPt);
        v.Unknown(&CPath2DMoveTo::m_arrUnknown);
    }
    NSCommon::nullable<CAdjPoint2D> m_oPt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:lnTo
class CPath2DLineTo : public CSchemaElement<CPath2DLineTo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lnTo";
    static constexpr EElementType kType = et_Drawing_Path2DLineTo;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"pt", &CPath2DLineTo::m_oPt);
        v.Unknown(&CPath2DLineTo::m_arrUnknown);
    }
    NSCommon::nullable<CAdjPoint2D> m_oPt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:arcTo
class CPath2DArcTo : public CSchemaElement<CPath2DArcTo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"arcTo";
    static constexpr EElementType kType = et_Drawing_Path2DArcTo;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"wR", &CPath2DArcTo::m_oWR);
        v.Attribute(ENamespace::None, L"hR", &CPath2DArcTo::m_oHR);
        v.Attribute(ENamespace::None, L"stAng", &CPath2DArcTo::m_oStAng);
        v.Attribute(ENamespace::None, L"swAng", &CPath2DArcTo::m_oSwAng);
        v.Unknown(&CPath2DArcTo::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CAdjCoordinate> m_oWR, m_oHR;
    NSCommon::nullable<SimpleTypes::CAdjAngle> m_oStAng, m_oSwAng;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:quadBezTo (two points) and a:cubicBezTo (three): every a:pt read is
// kept.
class CPath2DQuadBezierTo : public CSchemaElement<CPath2DQuadBezierTo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"quadBezTo";
    static constexpr EElementType kType = et_Drawing_Path2DQuadBezierTo;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"pt", &CPath2DQuadBezierTo::m_arrPt);
        v.Unknown(&CPath2DQuadBezierTo::m_arrUnknown);
    }
    std::vector<CAdjPoint2D> m_arrPt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

class CPath2DCubicBezierTo : public CSchemaElement<CPath2DCubicBezierTo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"cubicBezTo";
    static constexpr EElementType kType = et_Drawing_Path2DCubicBezierTo;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"pt", &CPath2DCubicBezierTo::m_arrPt);
        v.Unknown(&CPath2DCubicBezierTo::m_arrUnknown);
    }
    std::vector<CAdjPoint2D> m_arrPt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CPath2DClose = CEmptyElement<et_Drawing_Path2DClose, DrawingName::kClose>;

// a:path: its commands (and any unknown child) in document order.
class CPath2D : public CChoiceListElement<CPath2D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"path";
    static constexpr EElementType kType = et_Drawing_Path2D;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"w", &CPath2D::m_oW);
        v.Attribute(ENamespace::None, L"h", &CPath2D::m_oH);
        v.Attribute(ENamespace::None, L"fill", &CPath2D::m_oFill);
        v.Attribute(ENamespace::None, L"stroke", &CPath2D::m_oStroke);
        v.Attribute(ENamespace::None, L"extrusionOk", &CPath2D::m_oExtrusionOk);
    }
    static ChoiceRows Choices();

    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oW, m_oH;
    NSCommon::nullable<SimpleTypes::CPathFillMode> m_oFill;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oStroke, m_oExtrusionOk;
};

// a:pathLst
class CPath2DList : public CSchemaElement<CPath2DList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"pathLst";
    static constexpr EElementType kType = et_Drawing_Path2DList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"path", &CPath2DList::m_arrPath);
        v.Unknown(&CPath2DList::m_arrUnknown);
    }
    std::vector<CPath2D> m_arrPath;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:custGeom
class CCustomGeometry2D : public CSchemaElement<CCustomGeometry2D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"custGeom";
    static constexpr EElementType kType = et_Drawing_CustomGeometry2D;
    template <class V> static void Schema(V& v)
    {
        using C = CCustomGeometry2D;
        v.Child(ENamespace::A, L"avLst", &C::m_oAvLst);
        v.Child(ENamespace::A, L"gdLst", &C::m_oGdLst);
        v.Child(ENamespace::A, L"ahLst", &C::m_oAhLst);
        v.Child(ENamespace::A, L"cxnLst", &C::m_oCxnLst);
        v.Child(ENamespace::A, L"rect", &C::m_oRect);
        v.Child(ENamespace::A, L"pathLst", &C::m_oPathLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CAdjustValueList> m_oAvLst;
    NSCommon::nullable<CGeomGuideList> m_oGdLst;
    NSCommon::nullable<CAdjustHandleList> m_oAhLst;
    NSCommon::nullable<CConnectionSiteList> m_oCxnLst;
    NSCommon::nullable<CGeomRect> m_oRect;
    NSCommon::nullable<CPath2DList> m_oPathLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:prstGeom
class CPresetGeometry2D : public CSchemaElement<CPresetGeometry2D>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"prstGeom";
    static constexpr EElementType kType = et_Drawing_PresetGeometry2D;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"prst", &CPresetGeometry2D::m_oPrst);
        v.Child(ENamespace::A, L"avLst", &CPresetGeometry2D::m_oAvLst);
        v.Unknown(&CPresetGeometry2D::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CShapeType> m_oPrst;
    NSCommon::nullable<CAdjustValueList> m_oAvLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:prstTxWarp
class CPresetTextShape : public CSchemaElement<CPresetTextShape>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"prstTxWarp";
    static constexpr EElementType kType = et_Drawing_PresetTextShape;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"prst", &CPresetTextShape::m_oPrst);
        v.Child(ENamespace::A, L"avLst", &CPresetTextShape::m_oAvLst);
        v.Unknown(&CPresetTextShape::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTextShapeType> m_oPrst;
    NSCommon::nullable<CAdjustValueList> m_oAvLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
