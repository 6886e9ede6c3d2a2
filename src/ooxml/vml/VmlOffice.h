#pragma once
// The Office extension elements (o:) that stand beside the shapes rather
// than inside one: the OLE object an object's shape shows, the shape
// defaults and shape layout of a document (with the id map, the regroup
// table and the rules), the diagram settings of a group, the colour menus
// and the equation markup a shape was made from. They keep what they read,
// as the shapes do (VmlOfficeElements.h).
#include "ooxml/vml/VmlSubElements.h"

#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace VmlOffice {

// An element of one text (o:FieldCodes, o:LinkType, o:LockedField), kept as
// read; T is what the text means.
template <EElementType Type, const wchar_t* Name, class T> class CTextValue : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::O;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V&) {}

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return Type; }

    T GetValue() const { return T(m_sText); }

    std::wstring m_sText;
    std::vector<Vml::CKeptAttribute> m_arrUnknownAttributes;
};

namespace TextName {
inline constexpr wchar_t kFieldCodes[] = L"FieldCodes";
inline constexpr wchar_t kLinkType[] = L"LinkType";
inline constexpr wchar_t kLockedField[] = L"LockedField";
} // namespace TextName

using CFieldCodes = CTextValue<et_VmlOffice_FieldCodes, TextName::kFieldCodes, std::wstring>;
using CLinkType = CTextValue<et_VmlOffice_LinkType, TextName::kLinkType, SimpleTypes::COLELinkType>;
using CLockedField = CTextValue<et_VmlOffice_LockedField, TextName::kLockedField, TrueFalse>;

// o:OLEObject: the embedded or linked object a shape shows. The object's
// data is the part r:id names (an embedding of the package, or for a link
// the external target); the element holds only the relationship.
class COLEObject : public COfficeElement<COLEObject>
{
public:
    static constexpr const wchar_t* kLocalName = L"OLEObject";
    static constexpr EElementType kType = et_VmlOffice_OLEObject;
    template <class V> static void Schema(V& v)
    {
        using C = COLEObject;
        v.Attribute(ENamespace::None, L"Type", &C::m_oType);
        v.Attribute(ENamespace::None, L"ProgID", &C::m_sProgId);
        v.Attribute(ENamespace::None, L"ShapeID", &C::m_sShapeId);
        v.Attribute(ENamespace::None, L"DrawAspect", &C::m_oDrawAspect);
        v.Attribute(ENamespace::None, L"ObjectID", &C::m_sObjectId);
        v.Attribute(ENamespace::R, L"id", &C::m_sRId);
        v.Attribute(ENamespace::None, L"UpdateMode", &C::m_oUpdateMode);
        v.Child(ENamespace::O, L"LinkType", &C::m_oLinkType);
        v.Child(ENamespace::O, L"LockedField", &C::m_oLockedField);
        v.Child(ENamespace::O, L"FieldCodes", &C::m_oFieldCodes);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    // An object without Type is embedded.
    bool IsLink() const
    {
        return Vml::ValueOr(m_oType, SimpleTypes::oletypeEmbed) == SimpleTypes::oletypeLink;
    }

    Kept<SimpleTypes::COLEType> m_oType;
    nullable_string m_sProgId;
    nullable_string m_sShapeId;
    Kept<SimpleTypes::COLEDrawAspect> m_oDrawAspect;
    nullable_string m_sObjectId;
    nullable_string m_sRId;
    Kept<SimpleTypes::COLEUpdateMode> m_oUpdateMode;
    nullable<CLinkType> m_oLinkType;
    nullable<CLockedField> m_oLockedField;
    nullable<CFieldCodes> m_oFieldCodes;
};

// o:equationxml: the equation a shape was drawn from. Its content is kept
// as read (markup and text) and written back unchanged.
class CEquationXml : public COfficeElement<CEquationXml>
{
public:
    static constexpr const wchar_t* kLocalName = L"equationxml";
    static constexpr EElementType kType = et_VmlOffice_EquationXml;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"contentType", &CEquationXml::m_oContentType);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;

    Kept<SimpleTypes::CAlternateMathContentType> m_oContentType;
    std::wstring m_sContentXml; // the content, as XML text
};

// o:colormru: the recently used colours.
class CColorMru : public COfficeElement<CColorMru>
{
public:
    static constexpr const wchar_t* kLocalName = L"colormru";
    static constexpr EElementType kType = et_VmlOffice_ColorMru;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CColorMru::m_oExt);
        v.Attribute(ENamespace::None, L"colors", &CColorMru::m_sColors);
        v.Unknown(Vml::Row<CColorMru>(&CColorMru::m_arrUnknown));
    }

    // The colours of the comma-separated list, in order (empty pieces
    // passed over).
    std::vector<Color> GetColors() const;

    Kept<SimpleTypes::CExt> m_oExt;
    nullable_string m_sColors;
};

// o:colormenu: the colours the colour menus start from.
class CColorMenu : public COfficeElement<CColorMenu>
{
public:
    static constexpr const wchar_t* kLocalName = L"colormenu";
    static constexpr EElementType kType = et_VmlOffice_ColorMenu;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CColorMenu::m_oExt);
        v.Attribute(ENamespace::None, L"strokecolor", &CColorMenu::m_oStrokeColor);
        v.Attribute(ENamespace::None, L"fillcolor", &CColorMenu::m_oFillColor);
        v.Attribute(ENamespace::None, L"shadowcolor", &CColorMenu::m_oShadowColor);
        v.Attribute(ENamespace::None, L"extrusioncolor", &CColorMenu::m_oExtrusionColor);
        v.Unknown(Vml::Row<CColorMenu>(&CColorMenu::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    nullable<Color> m_oStrokeColor;
    nullable<Color> m_oFillColor;
    nullable<Color> m_oShadowColor;
    nullable<Color> m_oExtrusionColor;
};

// o:shapedefaults: what new shapes start from.
class CShapeDefaults : public COfficeElement<CShapeDefaults>
{
public:
    static constexpr const wchar_t* kLocalName = L"shapedefaults";
    static constexpr EElementType kType = et_VmlOffice_ShapeDefaults;
    template <class V> static void Schema(V& v)
    {
        using C = CShapeDefaults;
        v.Attribute(ENamespace::V, L"ext", &C::m_oExt);
        v.Attribute(ENamespace::None, L"spidmax", &C::m_oSpIdMax);
        v.Attribute(ENamespace::None, L"style", &C::m_oStyle);
        v.Attribute(ENamespace::None, L"fill", &C::m_oFill);
        v.Attribute(ENamespace::None, L"fillcolor", &C::m_oFillColor);
        v.Attribute(ENamespace::None, L"stroke", &C::m_oStroke);
        v.Attribute(ENamespace::None, L"strokecolor", &C::m_oStrokeColor);
        v.Attribute(ENamespace::O, L"allowincell", &C::m_oAllowInCell);
        v.Child(ENamespace::V, L"fill", &C::m_oVFill);
        v.Child(ENamespace::V, L"stroke", &C::m_oVStroke);
        v.Child(ENamespace::V, L"textbox", &C::m_oTextbox);
        v.Child(ENamespace::V, L"shadow", &C::m_oShadow);
        v.Child(ENamespace::O, L"skew", &C::m_oSkew);
        v.Child(ENamespace::O, L"extrusion", &C::m_oExtrusion);
        v.Child(ENamespace::O, L"callout", &C::m_oCallout);
        v.Child(ENamespace::O, L"lock", &C::m_oLock);
        v.Child(ENamespace::O, L"colormru", &C::m_oColorMru);
        v.Child(ENamespace::O, L"colormenu", &C::m_oColorMenu);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oSpIdMax;
    nullable<Vml::Style> m_oStyle;
    Kept<TrueFalseOn> m_oFill;
    nullable<Color> m_oFillColor;
    Kept<TrueFalseOn> m_oStroke;
    nullable<Color> m_oStrokeColor;
    Kept<TrueFalse> m_oAllowInCell;
    nullable<Vml::CFill> m_oVFill;
    nullable<Vml::CStroke> m_oVStroke;
    nullable<Vml::CTextbox> m_oTextbox;
    nullable<Vml::CShadow> m_oShadow;
    nullable<CSkew> m_oSkew;
    nullable<CExtrusion> m_oExtrusion;
    nullable<CCallout> m_oCallout;
    nullable<CLock> m_oLock;
    nullable<CColorMru> m_oColorMru;
    nullable<CColorMenu> m_oColorMenu;
};

// o:idmap: the blocks of shape ids a drawing uses ("1" or "1,3,7").
class CIdMap : public COfficeElement<CIdMap>
{
public:
    static constexpr const wchar_t* kLocalName = L"idmap";
    static constexpr EElementType kType = et_VmlOffice_IdMap;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CIdMap::m_oExt);
        v.Attribute(ENamespace::None, L"data", &CIdMap::m_sData);
        v.Unknown(Vml::Row<CIdMap>(&CIdMap::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    nullable_string m_sData;
};

// o:entry: one row of the regroup table.
class CEntry : public COfficeElement<CEntry>
{
public:
    static constexpr const wchar_t* kLocalName = L"entry";
    static constexpr EElementType kType = et_VmlOffice_Entry;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"new", &CEntry::m_oNew);
        v.Attribute(ENamespace::None, L"old", &CEntry::m_oOld);
        v.Unknown(Vml::Row<CEntry>(&CEntry::m_arrUnknown));
    }

    Kept<SimpleTypes::CDecimalNumber<0>> m_oNew;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oOld;
};

// o:regrouptable
class CRegroupTable : public COfficeElement<CRegroupTable>
{
public:
    static constexpr const wchar_t* kLocalName = L"regrouptable";
    static constexpr EElementType kType = et_VmlOffice_RegroupTable;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CRegroupTable::m_oExt);
        v.Children(ENamespace::O, L"entry", &CRegroupTable::m_arrEntries);
        v.Unknown(Vml::Row<CRegroupTable>(&CRegroupTable::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    std::vector<CEntry> m_arrEntries;
};

// o:proxy: one end of a rule.
class CProxy : public COfficeElement<CProxy>
{
public:
    static constexpr const wchar_t* kLocalName = L"proxy";
    static constexpr EElementType kType = et_VmlOffice_Proxy;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"start", &CProxy::m_oStart);
        v.Attribute(ENamespace::None, L"end", &CProxy::m_oEnd);
        v.Attribute(ENamespace::None, L"idref", &CProxy::m_sIdRef);
        v.Attribute(ENamespace::None, L"connectloc", &CProxy::m_oConnectLoc);
        v.Unknown(Vml::Row<CProxy>(&CProxy::m_arrUnknown));
    }

    Kept<TrueFalse> m_oStart;
    Kept<TrueFalse> m_oEnd;
    nullable_string m_sIdRef;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oConnectLoc;
};

// o:r: one rule (align, arc, callout or connector) with its ends.
class CR : public COfficeElement<CR>
{
public:
    static constexpr const wchar_t* kLocalName = L"r";
    static constexpr EElementType kType = et_VmlOffice_R;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CR::m_sId);
        v.Attribute(ENamespace::None, L"type", &CR::m_oType);
        v.Attribute(ENamespace::None, L"how", &CR::m_oHow);
        v.Attribute(ENamespace::None, L"idref", &CR::m_sIdRef);
        v.Children(ENamespace::O, L"proxy", &CR::m_arrProxies);
        v.Unknown(Vml::Row<CR>(&CR::m_arrUnknown));
    }

    nullable_string m_sId;
    Kept<SimpleTypes::CRType> m_oType;
    Kept<SimpleTypes::CHow> m_oHow;
    nullable_string m_sIdRef;
    std::vector<CProxy> m_arrProxies;
};

// o:rules
class CRules : public COfficeElement<CRules>
{
public:
    static constexpr const wchar_t* kLocalName = L"rules";
    static constexpr EElementType kType = et_VmlOffice_Rules;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CRules::m_oExt);
        v.Children(ENamespace::O, L"r", &CRules::m_arrRules);
        v.Unknown(Vml::Row<CRules>(&CRules::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    std::vector<CR> m_arrRules;
};

// o:shapelayout
class CShapeLayout : public COfficeElement<CShapeLayout>
{
public:
    static constexpr const wchar_t* kLocalName = L"shapelayout";
    static constexpr EElementType kType = et_VmlOffice_ShapeLayout;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CShapeLayout::m_oExt);
        v.Child(ENamespace::O, L"idmap", &CShapeLayout::m_oIdMap);
        v.Child(ENamespace::O, L"regrouptable", &CShapeLayout::m_oRegroupTable);
        v.Child(ENamespace::O, L"rules", &CShapeLayout::m_oRules);
        v.Unknown(Vml::Row<CShapeLayout>(&CShapeLayout::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    nullable<CIdMap> m_oIdMap;
    nullable<CRegroupTable> m_oRegroupTable;
    nullable<CRules> m_oRules;
};

// o:rel: one relation of a diagram.
class CRelation : public COfficeElement<CRelation>
{
public:
    static constexpr const wchar_t* kLocalName = L"rel";
    static constexpr EElementType kType = et_VmlOffice_Relation;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CRelation::m_oExt);
        v.Attribute(ENamespace::None, L"idsrc", &CRelation::m_sIdSrc);
        v.Attribute(ENamespace::None, L"iddest", &CRelation::m_sIdDest);
        v.Attribute(ENamespace::None, L"idcntr", &CRelation::m_sIdCntr);
        v.Unknown(Vml::Row<CRelation>(&CRelation::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    nullable_string m_sIdSrc;
    nullable_string m_sIdDest;
    nullable_string m_sIdCntr;
};

// o:relationtable
class CRelationTable : public COfficeElement<CRelationTable>
{
public:
    static constexpr const wchar_t* kLocalName = L"relationtable";
    static constexpr EElementType kType = et_VmlOffice_RelationTable;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::V, L"ext", &CRelationTable::m_oExt);
        v.Children(ENamespace::O, L"rel", &CRelationTable::m_arrRelations);
        v.Unknown(Vml::Row<CRelationTable>(&CRelationTable::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    std::vector<CRelation> m_arrRelations;
};

// o:diagram: the settings of a diagram drawn as a group.
class CDiagram : public COfficeElement<CDiagram>
{
public:
    static constexpr const wchar_t* kLocalName = L"diagram";
    static constexpr EElementType kType = et_VmlOffice_Diagram;
    template <class V> static void Schema(V& v)
    {
        using C = CDiagram;
        v.Attribute(ENamespace::V, L"ext", &C::m_oExt);
        v.Attribute(ENamespace::None, L"dgmstyle", &C::m_oDgmStyle);
        v.Attribute(ENamespace::None, L"autoformat", &C::m_oAutoFormat);
        v.Attribute(ENamespace::None, L"reverse", &C::m_oReverse);
        v.Attribute(ENamespace::None, L"autolayout", &C::m_oAutoLayout);
        v.Attribute(ENamespace::None, L"dgmscalex", &C::m_oDgmScaleX);
        v.Attribute(ENamespace::None, L"dgmscaley", &C::m_oDgmScaleY);
        v.Attribute(ENamespace::None, L"dgmfontsize", &C::m_oDgmFontSize);
        v.Attribute(ENamespace::None, L"constrainbounds", &C::m_sConstrainBounds);
        v.Attribute(ENamespace::None, L"dgmbasetextscale", &C::m_oDgmBaseTextScale);
        v.Child(ENamespace::O, L"relationtable", &C::m_oRelationTable);
        v.Unknown(Vml::Row<C>(&C::m_arrUnknown));
    }

    Kept<SimpleTypes::CExt> m_oExt;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmStyle;
    Kept<TrueFalse> m_oAutoFormat;
    Kept<TrueFalse> m_oReverse;
    Kept<TrueFalse> m_oAutoLayout;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmScaleX;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmScaleY;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmFontSize;
    nullable_string m_sConstrainBounds;
    Kept<SimpleTypes::CDecimalNumber<0>> m_oDgmBaseTextScale;
    nullable<CRelationTable> m_oRelationTable;
};

// The object for an o: element the reader stands on (name is its name);
// null for a name the model does not know.
std::unique_ptr<WritingElement> CreateOfficeElement(XmlUtils::CXmlLiteReader& reader, const XmlName& name);

} // namespace VmlOffice
} // namespace OOX
