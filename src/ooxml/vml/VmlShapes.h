#pragma once
// The VML shapes (v:shape, v:shapetype, v:rect, v:roundrect, v:oval,
// v:line, v:polyline, v:arc, v:curve, v:image) and the group v:group.
//
// Every attribute is optional and keeps its text (VmlValue.h): nothing that
// was absent is written, and what was read is written back as read.
// Attributes the classes do not name are kept too. The children form one
// list in document order: the sub-elements and the o:, w10: and x:
// extension elements the model knows become their classes, every other
// child is kept as its XML, in its place.
#include "ooxml/vml/VmlSubElements.h"

#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace Vml {

// An element whose children form one list in document order (a shape, a
// group, and the run's w:pict and w:object that hold them), with the
// attributes its schema does not name.
class CVmlChildList : public WritingElementWithChilds<WritingElement>
{
public:
    // The first child of a class, or null.
    template <class T> const T* Find() const
    {
        for (const auto& item : items)
            if (const auto* found = dynamic_cast<const T*>(item.get()))
                return found;
        return nullptr;
    }

    std::vector<CKeptAttribute> m_arrUnknownAttributes;

protected:
    // Reads the attributes (Derived's schema, then the others), then the
    // children: createChild makes the object of a child the reader stands
    // on, or null for a child kept as XML.
    template <class Derived>
    void ReadVml(XmlUtils::CXmlLiteReader& reader,
                 std::unique_ptr<WritingElement> (*createChild)(XmlUtils::CXmlLiteReader&, const XmlName&));
    // <name attributes>children</name>
    template <class Derived> void WriteVml(XmlUtils::CXmlSink& out) const;
};

// The attributes a shape and a group share, and the list of children.
class CVmlElementWithChilds : public CVmlChildList
{
public:
    static constexpr ENamespace kNamespace = ENamespace::V;

    // The rows of the shared attributes, for a class D derived from this one.
    template <class D, class V> static void CoreAttributes(V& v);

    nullable_string m_sId;
    nullable<Style> m_oStyle;
    nullable_string m_sHref;
    nullable_string m_sTarget;
    nullable_string m_sClass;
    nullable_string m_sTitle;
    nullable_string m_sAlt;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oCoordSize;
    Kept<SimpleTypes::Vml::CVml_Vector2D> m_oCoordOrigin;
    Kept<SimpleTypes::Vml::CVml_Polygon2D> m_oWrapCoords;
    Kept<TrueFalseOn> m_oPrint;
    nullable_string m_sSpId;
    Kept<TrueFalse> m_oOned;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oRegroupId;
    Kept<TrueFalse> m_oDoubleClickNotify;
    Kept<TrueFalse> m_oButton;
    Kept<TrueFalse> m_oUserHidden;
    Kept<TrueFalse> m_oBullet;
    Kept<TrueFalse> m_oHr;
    Kept<TrueFalse> m_oHrStd;
    Kept<TrueFalse> m_oHrNoShade;
    Kept<SimpleTypes::CDouble> m_oHrPct;
    Kept<SimpleTypes::CHrAlign> m_oHrAlign;
    Kept<TrueFalseOn> m_oAllowInCell;
    Kept<TrueFalseOn> m_oAllowOverlap;
    Kept<TrueFalse> m_oUserDrawn;
    nullable<Color> m_oBorderTopColor;
    nullable<Color> m_oBorderLeftColor;
    nullable<Color> m_oBorderBottomColor;
    nullable<Color> m_oBorderRightColor;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmLayout;
    nullable_string m_sDgmNodeKind;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmLayoutMru;
    Kept<SimpleTypes::CInsetMode<>> m_oInsetMode;
};

// The attributes every shape has: the shared ones and the shape's fill and
// stroke shortcuts.
class CVmlCommonElements : public CVmlElementWithChilds
{
public:
    template <class D, class V> static void CommonAttributes(V& v);

    EElementType getType() const override { return et_Vml_VmlCommonElements; }

    nullable<Color> m_oChromaKey;
    Kept<TrueFalse> m_oFilled;
    nullable<Color> m_oFillColor;
    Kept<SimpleTypes::Vml::CVml_1_65536> m_oOpacity;
    Kept<TrueFalse> m_oStroked;
    nullable<Color> m_oStrokeColor;
    Kept<SimpleTypes::CEmu> m_oStrokeWeight; // a bare number is EMU
    Kept<TrueFalse> m_oInsetPen;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oSpt;
    nullable_string m_sConnectorType;
    Kept<SimpleTypes::CBWMode> m_oBwMode;
    Kept<SimpleTypes::CBWMode> m_oBwPure;
    Kept<SimpleTypes::CBWMode> m_oBwNormal;
    Kept<TrueFalse> m_oForceDash;
    Kept<TrueFalse> m_oOleIcon;
    Kept<TrueFalse> m_oOle;
    Kept<TrueFalse> m_oPreferRelative;
    Kept<TrueFalse> m_oClipToWrap;
    Kept<TrueFalse> m_oClip;

protected:
    // The object for a shape's child the reader stands on (null: kept as XML).
    static std::unique_ptr<WritingElement> CreateChild(XmlUtils::CXmlLiteReader& reader, const XmlName& name);
};

// A shape class: Derived gives kLocalName, kType and Schema (the common
// rows through CommonAttributes, then its own).
template <class Derived> class CVmlShape : public CVmlCommonElements
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override { ReadVml<Derived>(reader, &CreateChild); }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteVml<Derived>(out); }
    EElementType getType() const override { return Derived::kType; }
};

// v:shape
class CShape : public CVmlShape<CShape>
{
public:
    static constexpr const wchar_t* kLocalName = L"shape";
    static constexpr EElementType kType = et_Vml_Shape;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CShape>(v);
        v.Attribute(ENamespace::None, L"type", &CShape::m_sType);
        v.Attribute(ENamespace::None, L"adj", &CShape::m_sAdj);
        v.Attribute(ENamespace::None, L"path", &CShape::m_oPath);
        v.Attribute(ENamespace::O, L"gfxdata", &CShape::m_sGfxData);
        v.Attribute(ENamespace::None, L"equationxml", &CShape::m_sEquationXml);
    }

    nullable_string m_sType; // "#id" of the v:shapetype it is made from
    nullable_string m_sAdj;
    Kept<SimpleTypes::Vml::CVmlPath> m_oPath;
    nullable_string m_sGfxData;
    nullable_string m_sEquationXml;
};

// v:shapetype
class CShapeType : public CVmlShape<CShapeType>
{
public:
    static constexpr const wchar_t* kLocalName = L"shapetype";
    static constexpr EElementType kType = et_Vml_ShapeType;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CShapeType>(v);
        v.Attribute(ENamespace::None, L"adj", &CShapeType::m_sAdj);
        v.Attribute(ENamespace::None, L"path", &CShapeType::m_oPath);
        v.Attribute(ENamespace::O, L"master", &CShapeType::m_oMaster);
    }

    nullable_string m_sAdj;
    Kept<SimpleTypes::Vml::CVmlPath> m_oPath;
    Kept<TrueFalse> m_oMaster;
};

// v:rect
class CRect : public CVmlShape<CRect>
{
public:
    static constexpr const wchar_t* kLocalName = L"rect";
    static constexpr EElementType kType = et_Vml_Rect;
    template <class V> static void Schema(V& v) { CommonAttributes<CRect>(v); }
};

// v:oval
class COval : public CVmlShape<COval>
{
public:
    static constexpr const wchar_t* kLocalName = L"oval";
    static constexpr EElementType kType = et_Vml_Oval;
    template <class V> static void Schema(V& v) { CommonAttributes<COval>(v); }
};

// v:roundrect
class CRoundRect : public CVmlShape<CRoundRect>
{
public:
    static constexpr const wchar_t* kLocalName = L"roundrect";
    static constexpr EElementType kType = et_Vml_RoundRect;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CRoundRect>(v);
        v.Attribute(ENamespace::None, L"arcsize", &CRoundRect::m_oArcSize);
    }

    // The corner radius as a fraction of the shorter side; 0.2 when absent.
    double GetArcSize() const { return ValueOr(m_oArcSize, 0.2); }

    Kept<SimpleTypes::Vml::CVml_1_65536_Or_Percentage> m_oArcSize;
};

// v:line
class CLine : public CVmlShape<CLine>
{
public:
    static constexpr const wchar_t* kLocalName = L"line";
    static constexpr EElementType kType = et_Vml_Line;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CLine>(v);
        v.Attribute(ENamespace::None, L"from", &CLine::m_oFrom);
        v.Attribute(ENamespace::None, L"to", &CLine::m_oTo);
    }

    // The end points in points: (0,0) and (10,0) when absent.
    SimpleTypes::Vml::CVml_Vector2D_Units GetFrom() const;
    SimpleTypes::Vml::CVml_Vector2D_Units GetTo() const;

    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oFrom;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oTo;
};

// The points of a polyline: "x,y" pairs separated by blanks.
class CVml_PolylinePoints : public SimpleTypes::Vml::CVml_Polygon2D_Units
{
public:
    CVml_PolylinePoints() { SetDelimiter(L' '); }
};

// v:polyline
class CPolyLine : public CVmlShape<CPolyLine>
{
public:
    static constexpr const wchar_t* kLocalName = L"polyline";
    static constexpr EElementType kType = et_Vml_PolyLine;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CPolyLine>(v);
        v.Attribute(ENamespace::None, L"points", &CPolyLine::m_oPoints);
    }

    Kept<CVml_PolylinePoints> m_oPoints;
};

// v:arc
class CArc : public CVmlShape<CArc>
{
public:
    static constexpr const wchar_t* kLocalName = L"arc";
    static constexpr EElementType kType = et_Vml_Arc;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CArc>(v);
        v.Attribute(ENamespace::None, L"startangle", &CArc::m_oStartAngle);
        v.Attribute(ENamespace::None, L"endangle", &CArc::m_oEndAngle);
        // Older producers capitalise the A; read it, write the schema's form.
        v.Attribute(ENamespace::None, L"startAngle", &CArc::m_oStartAngle, kReadOnly);
        v.Attribute(ENamespace::None, L"endAngle", &CArc::m_oEndAngle, kReadOnly);
    }

    // Degrees clockwise from the top: 0 and 90 when absent.
    int32_t GetStartAngle() const { return ValueOr(m_oStartAngle, 0); }
    int32_t GetEndAngle() const { return ValueOr(m_oEndAngle, 90); }

    Kept<SimpleTypes::CDecimalNumber<0>> m_oStartAngle;
    Kept<SimpleTypes::CDecimalNumber<90>> m_oEndAngle;
};

// v:curve
class CCurve : public CVmlShape<CCurve>
{
public:
    static constexpr const wchar_t* kLocalName = L"curve";
    static constexpr EElementType kType = et_Vml_Curve;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CCurve>(v);
        v.Attribute(ENamespace::None, L"from", &CCurve::m_oFrom);
        v.Attribute(ENamespace::None, L"control1", &CCurve::m_oControl1);
        v.Attribute(ENamespace::None, L"control2", &CCurve::m_oControl2);
        v.Attribute(ENamespace::None, L"to", &CCurve::m_oTo);
    }

    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oFrom;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oControl1;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oControl2;
    Kept<SimpleTypes::Vml::CVml_Vector2D_Units> m_oTo;
};

// v:image
class CImage : public CVmlShape<CImage>, public CVmlPictureAdjustments
{
public:
    static constexpr const wchar_t* kLocalName = L"image";
    static constexpr EElementType kType = et_Vml_Image;
    template <class V> static void Schema(V& v)
    {
        CommonAttributes<CImage>(v);
        v.Attribute(ENamespace::None, L"src", &CImage::m_sSrc);
        PictureRows<CImage>(v);
    }

    nullable_string m_sSrc;
};

// v:group: shapes, nested groups and the sub-elements a group may carry.
class CGroup : public CVmlElementWithChilds
{
public:
    static constexpr const wchar_t* kLocalName = L"group";
    static constexpr EElementType kType = et_Vml_Group;
    template <class V> static void Schema(V& v)
    {
        CoreAttributes<CGroup>(v);
        v.Attribute(ENamespace::None, L"filled", &CGroup::m_oFilled);
        v.Attribute(ENamespace::None, L"fillcolor", &CGroup::m_oFillColor);
        v.Attribute(ENamespace::None, L"editas", &CGroup::m_sEditAs);
        v.Attribute(ENamespace::O, L"tableproperties", &CGroup::m_oTableProperties);
        v.Attribute(ENamespace::O, L"tablelimits", &CGroup::m_sTableLimits);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteVml<CGroup>(out); }
    EElementType getType() const override { return kType; }

    Kept<TrueFalseOn> m_oFilled;
    nullable<Color> m_oFillColor;
    nullable_string m_sEditAs;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oTableProperties;
    nullable_string m_sTableLimits; // lengths separated by blanks, as read
};

// The object for a VML shape or group the reader stands on; null when the
// element is none of them.
std::unique_ptr<WritingElement> CreateVmlShape(XmlUtils::CXmlLiteReader& reader);

// The object for any VML element the model knows (a shape, a group, a
// sub-element, an o:, w10: or x: extension, the page background) the reader
// stands on; null for any other.
std::unique_ptr<WritingElement> CreateVmlElement(XmlUtils::CXmlLiteReader& reader, const XmlName& name);

// ------------------------------------------------------------------ rows

template <class D, class V> void CVmlElementWithChilds::CoreAttributes(V& v)
{
    using B = CVmlElementWithChilds;
    v.Attribute(ENamespace::None, L"id", Row<D>(&B::m_sId));
    v.Attribute(ENamespace::None, L"style", Row<D>(&B::m_oStyle));
    v.Attribute(ENamespace::None, L"href", Row<D>(&B::m_sHref));
    v.Attribute(ENamespace::None, L"target", Row<D>(&B::m_sTarget));
    v.Attribute(ENamespace::None, L"class", Row<D>(&B::m_sClass));
    v.Attribute(ENamespace::None, L"title", Row<D>(&B::m_sTitle));
    v.Attribute(ENamespace::None, L"alt", Row<D>(&B::m_sAlt));
    v.Attribute(ENamespace::None, L"coordsize", Row<D>(&B::m_oCoordSize));
    v.Attribute(ENamespace::None, L"coordorigin", Row<D>(&B::m_oCoordOrigin));
    v.Attribute(ENamespace::None, L"wrapcoords", Row<D>(&B::m_oWrapCoords));
    v.Attribute(ENamespace::None, L"print", Row<D>(&B::m_oPrint));
    v.Attribute(ENamespace::O, L"spid", Row<D>(&B::m_sSpId));
    v.Attribute(ENamespace::O, L"oned", Row<D>(&B::m_oOned));
    v.Attribute(ENamespace::O, L"regroupid", Row<D>(&B::m_oRegroupId));
    v.Attribute(ENamespace::O, L"doubleclicknotify", Row<D>(&B::m_oDoubleClickNotify));
    v.Attribute(ENamespace::O, L"button", Row<D>(&B::m_oButton));
    v.Attribute(ENamespace::O, L"userhidden", Row<D>(&B::m_oUserHidden));
    v.Attribute(ENamespace::O, L"bullet", Row<D>(&B::m_oBullet));
    v.Attribute(ENamespace::O, L"hr", Row<D>(&B::m_oHr));
    v.Attribute(ENamespace::O, L"hrstd", Row<D>(&B::m_oHrStd));
    v.Attribute(ENamespace::O, L"hrnoshade", Row<D>(&B::m_oHrNoShade));
    v.Attribute(ENamespace::O, L"hrpct", Row<D>(&B::m_oHrPct));
    v.Attribute(ENamespace::O, L"hralign", Row<D>(&B::m_oHrAlign));
    v.Attribute(ENamespace::O, L"allowincell", Row<D>(&B::m_oAllowInCell));
    v.Attribute(ENamespace::O, L"allowoverlap", Row<D>(&B::m_oAllowOverlap));
    v.Attribute(ENamespace::O, L"userdrawn", Row<D>(&B::m_oUserDrawn));
    v.Attribute(ENamespace::O, L"bordertopcolor", Row<D>(&B::m_oBorderTopColor));
    v.Attribute(ENamespace::O, L"borderleftcolor", Row<D>(&B::m_oBorderLeftColor));
    v.Attribute(ENamespace::O, L"borderbottomcolor", Row<D>(&B::m_oBorderBottomColor));
    v.Attribute(ENamespace::O, L"borderrightcolor", Row<D>(&B::m_oBorderRightColor));
    v.Attribute(ENamespace::O, L"dgmlayout", Row<D>(&B::m_oDgmLayout));
    v.Attribute(ENamespace::O, L"dgmnodekind", Row<D>(&B::m_sDgmNodeKind));
    v.Attribute(ENamespace::O, L"dgmlayoutmru", Row<D>(&B::m_oDgmLayoutMru));
    v.Attribute(ENamespace::O, L"insetmode", Row<D>(&B::m_oInsetMode));
}

template <class D, class V> void CVmlCommonElements::CommonAttributes(V& v)
{
    using B = CVmlCommonElements;
    CoreAttributes<D>(v);
    v.Attribute(ENamespace::None, L"chromakey", Row<D>(&B::m_oChromaKey));
    v.Attribute(ENamespace::None, L"filled", Row<D>(&B::m_oFilled));
    v.Attribute(ENamespace::None, L"fillcolor", Row<D>(&B::m_oFillColor));
    v.Attribute(ENamespace::None, L"opacity", Row<D>(&B::m_oOpacity));
    v.Attribute(ENamespace::None, L"stroked", Row<D>(&B::m_oStroked));
    v.Attribute(ENamespace::None, L"strokecolor", Row<D>(&B::m_oStrokeColor));
    v.Attribute(ENamespace::None, L"strokeweight", Row<D>(&B::m_oStrokeWeight));
    v.Attribute(ENamespace::None, L"insetpen", Row<D>(&B::m_oInsetPen));
    v.Attribute(ENamespace::O, L"spt", Row<D>(&B::m_oSpt));
    v.Attribute(ENamespace::O, L"connectortype", Row<D>(&B::m_sConnectorType));
    v.Attribute(ENamespace::O, L"bwmode", Row<D>(&B::m_oBwMode));
    v.Attribute(ENamespace::O, L"bwpure", Row<D>(&B::m_oBwPure));
    v.Attribute(ENamespace::O, L"bwnormal", Row<D>(&B::m_oBwNormal));
    v.Attribute(ENamespace::O, L"forcedash", Row<D>(&B::m_oForceDash));
    v.Attribute(ENamespace::O, L"oleicon", Row<D>(&B::m_oOleIcon));
    v.Attribute(ENamespace::O, L"ole", Row<D>(&B::m_oOle));
    v.Attribute(ENamespace::O, L"preferrelative", Row<D>(&B::m_oPreferRelative));
    v.Attribute(ENamespace::O, L"cliptowrap", Row<D>(&B::m_oClipToWrap));
    v.Attribute(ENamespace::O, L"clip", Row<D>(&B::m_oClip));
}

template <class Derived>
void CVmlChildList::ReadVml(XmlUtils::CXmlLiteReader& reader,
                            std::unique_ptr<WritingElement> (*createChild)(XmlUtils::CXmlLiteReader&,
                                                                           const XmlName&))
{
    Derived& self = static_cast<Derived&>(*this);
    ReadSchemaAttributes(reader, self);
    WordPart::KeepUnknownAttributes<Derived>(reader, m_arrUnknownAttributes);
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        std::unique_ptr<WritingElement> child = createChild(reader, name);
        if (!child) {
            auto raw = std::make_unique<Logic::CRawElement>(reader);
            if (raw->m_sXml.empty())
                return; // a prefix nothing binds could not be written back
            child = std::move(raw);
        }
        items.push_back(std::move(child));
    });
}

template <class Derived> void CVmlChildList::WriteVml(XmlUtils::CXmlSink& out) const
{
    const std::wstring name = Logic::QualifiedName(Derived::kNamespace, Derived::kLocalName);
    out += L'<';
    out += name;
    WriteSchemaAttributes(out, static_cast<const Derived&>(*this));
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    out += L'>';
    for (const auto& item : items)
        if (item)
            item->WriteXml(out);
    out += L"</";
    out += name;
    out += L'>';
}

} // namespace Vml
} // namespace OOX
