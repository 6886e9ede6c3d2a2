#pragma once
// Word-processing shapes (wps:wsp) with their text boxes, whose content is
// word block content (paragraphs, tables, content controls); groups of them
// (wpg:wgp, nested wpg:grpSp) and drawing canvases (wpc:wpc). Every class
// writes what it read: attributes as read, the children the model knows in
// schema order, the members of a group or canvas in document order, and
// what the model does not know kept as XML in its place.
#include "ooxml/drawing/NonVisual.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/ShapeStyle.h"
#include "ooxml/drawing/TextBody.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/vml/TxbxContent.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace OOX {
namespace Logic {

// wps:cNvSpPr. The shape locks are kept as XML until they are modelled.
class CConnectionNonVisualShapeProps : public CSchemaElement<CConnectionNonVisualShapeProps>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wps;
    static constexpr const wchar_t* kLocalName = L"cNvSpPr";
    static constexpr EElementType kType = et_Logic_ConnectionNonVisualShapeProps;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"txBox", &CConnectionNonVisualShapeProps::m_oTxBox);
        v.Unknown(&CConnectionNonVisualShapeProps::m_arrUnknown);
        v.Child(ENamespace::A, L"extLst", &CConnectionNonVisualShapeProps::m_oExtLst);
    }
    // Whether the shape is a text box (false when not said).
    bool IsTextBox() const { return m_oTxBox.IsInit() && m_oTxBox->GetValue() == SimpleTypes::onoffTrue; }

    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oTxBox;
    std::vector<CRawElement> m_arrUnknown; // a:spLocks and the like, as read
    NSCommon::nullable<Drawing::COfficeArtExtensionList> m_oExtLst;
};

// wps:cNvCnPr: a connector's locks and the shapes it connects, kept as XML.
class CConnectionNonVisualConnShapeProps : public CSchemaElement<CConnectionNonVisualConnShapeProps>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wps;
    static constexpr const wchar_t* kLocalName = L"cNvCnPr";
    static constexpr EElementType kType = et_Logic_ConnectionNonVisualConnShapeProps;
    template <class V> static void Schema(V& v)
    {
        v.Unknown(&CConnectionNonVisualConnShapeProps::m_arrUnknown);
        v.Child(ENamespace::A, L"extLst", &CConnectionNonVisualConnShapeProps::m_oExtLst);
    }
    std::vector<CRawElement> m_arrUnknown; // a:cxnSpLocks, a:stCxn, a:endCxn, as read
    NSCommon::nullable<Drawing::COfficeArtExtensionList> m_oExtLst;
};

// wps:txbx: the text box of a shape, holding block content.
class CTextBody : public CSchemaElement<CTextBody>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wps;
    static constexpr const wchar_t* kLocalName = L"txbx";
    static constexpr EElementType kType = et_Logic_TextBody;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CTextBody::m_oId);
        v.Child(ENamespace::W, L"txbxContent", &CTextBody::m_oTxbxContent);
        v.Unknown(&CTextBody::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oId;
    NSCommon::nullable<CTxbxContent> m_oTxbxContent;
    std::vector<CRawElement> m_arrUnknown; // wps:extLst and the like
};

// wps:linkedTxbx: the shape continues the text of another text box.
class CLinkedTextBox : public CSchemaElement<CLinkedTextBox>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wps;
    static constexpr const wchar_t* kLocalName = L"linkedTxbx";
    static constexpr EElementType kType = et_wps_linkedTxbx;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CLinkedTextBox::m_oId);
        v.Attribute(ENamespace::None, L"seq", &CLinkedTextBox::m_oSeq);
        v.Unknown(&CLinkedTextBox::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oId;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oSeq;
    std::vector<CRawElement> m_arrUnknown;
};

// wps:wsp
class CShape : public CSchemaElement<CShape>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wps;
    static constexpr const wchar_t* kLocalName = L"wsp";
    static constexpr EElementType kType = et_Logic_Shape;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"normalEastAsianFlow", &CShape::m_oNormalEastAsianFlow);
        v.Child(ENamespace::Wps, L"cNvPr", &CShape::m_oCNvPr);
        v.Child(ENamespace::Wps, L"cNvSpPr", &CShape::m_oCNvSpPr);
        v.Child(ENamespace::Wps, L"cNvCnPr", &CShape::m_oCNvCnPr);
        v.Child(ENamespace::Wps, L"spPr", &CShape::m_oSpPr);
        v.Child(ENamespace::Wps, L"style", &CShape::m_oStyle);
        v.Unknown(&CShape::m_arrUnknown); // wps:extLst stands here
        v.Child(ENamespace::Wps, L"txbx", &CShape::m_oTxbx);
        v.Child(ENamespace::Wps, L"linkedTxbx", &CShape::m_oLinkedTxbx);
        v.Child(ENamespace::Wps, L"bodyPr", &CShape::m_oBodyPr);
    }

    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oNormalEastAsianFlow;
    NSCommon::nullable<Drawing::CWpsNonVisualDrawingProps> m_oCNvPr;
    NSCommon::nullable<CConnectionNonVisualShapeProps> m_oCNvSpPr;
    NSCommon::nullable<CConnectionNonVisualConnShapeProps> m_oCNvCnPr;
    NSCommon::nullable<Drawing::CWpsShapeProperties> m_oSpPr;
    NSCommon::nullable<Drawing::CWpsShapeStyle> m_oStyle;
    std::vector<CRawElement> m_arrUnknown;
    NSCommon::nullable<CTextBody> m_oTxbx;
    NSCommon::nullable<CLinkedTextBox> m_oLinkedTxbx;
    NSCommon::nullable<Drawing::CWpsTextBodyProperties> m_oBodyPr;
};

// wpg:cNvGrpSpPr. The group locks are kept as XML until they are modelled.
class CNonVisualGroupShapeDrawingProps : public CSchemaElement<CNonVisualGroupShapeDrawingProps>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wpg;
    static constexpr const wchar_t* kLocalName = L"cNvGrpSpPr";
    static constexpr EElementType kType = et_Logic_NonVisualGroupShapeDrawingProps;
    template <class V> static void Schema(V& v)
    {
        v.Unknown(&CNonVisualGroupShapeDrawingProps::m_arrUnknown);
        v.Child(ENamespace::A, L"extLst", &CNonVisualGroupShapeDrawingProps::m_oExtLst);
    }
    std::vector<CRawElement> m_arrUnknown; // a:grpSpLocks, as read
    NSCommon::nullable<Drawing::COfficeArtExtensionList> m_oExtLst;
};

using CWpgNonVisualDrawingProps = Drawing::CNonVisualDrawingPropsT<ENamespace::Wpg, et_wpg_cNvPr>;

// One kind of member of a group or canvas: its element name and the
// function that reads it.
struct ShapeMemberRow
{
    ENamespace ns;
    const wchar_t* local;
    std::unique_ptr<WritingElement> (*make)(XmlUtils::CXmlLiteReader& reader);
};

// The member the reader stands on, read by its row, or kept as XML (never
// null, but for an element whose prefix nothing binds, which cannot be
// written back and is left out).
std::unique_ptr<WritingElement> ReadShapeMember(XmlUtils::CXmlLiteReader& reader, const XmlName& name,
                                                const ShapeMemberRow* rows, std::size_t count);

// A deep copy of members, each read again from its XML by the rows.
ElementList CopyShapeMembers(const ElementList& members, const ShapeMemberRow* rows, std::size_t count);

// The members of a group, and of a canvas.
const ShapeMemberRow* GroupMemberRows(std::size_t& count);
const ShapeMemberRow* CanvasMemberRows(std::size_t& count);

// Whether a container declares its own prefix on its start tag, for a
// namespace the roots of parts do not declare (Derived::kDeclaresPrefix).
template <class Derived, class = void> struct DeclaresOwnPrefix : std::false_type
{
};
template <class Derived>
struct DeclaresOwnPrefix<Derived, std::void_t<decltype(Derived::kDeclaresPrefix)>>
    : std::bool_constant<Derived::kDeclaresPrefix>
{
};

// A group or a canvas: the children Derived's schema names first (its
// non-visual and group properties), then its members in document order,
// then its own extension list (in Derived's namespace). Derived gives its
// name (kNamespace, kLocalName), its type code (kType), the schema of the
// children before the members, and MemberRows().
template <class Derived> class CShapeContainer : public WritingElementWithChilds<WritingElement>
{
public:
    CShapeContainer() = default;
    // The members are copied through their XML text, which holds everything
    // they hold; Derived copies the rest.
    CShapeContainer(const CShapeContainer& other)
        : WritingElementWithChilds<WritingElement>(), m_oExtLst(other.m_oExtLst)
    {
        items = CopyMembers(other.items);
    }
    CShapeContainer& operator=(const CShapeContainer& other)
    {
        if (this != &other) {
            ElementList copy = CopyMembers(other.items);
            items.swap(copy);
            m_oExtLst = other.m_oExtLst;
        }
        return *this;
    }
    ~CShapeContainer() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ReadSchemaAttributes(reader, self);
        std::size_t count = 0;
        const ShapeMemberRow* rows = Derived::MemberRows(count);
        ForEachChildElement(reader, [&](const XmlName& name) {
            if (ReadSchemaChild(reader, self, name))
                return;
            if (name.Is(Derived::kNamespace, L"extLst")) {
                m_oExtLst = reader;
                return;
            }
            if (auto member = ReadShapeMember(reader, name, rows, count))
                items.push_back(std::move(member));
        });
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        const Derived& self = static_cast<const Derived&>(*this);
        const std::wstring name = QualifiedName(Derived::kNamespace, Derived::kLocalName);
        out += L'<';
        out += name;
        if constexpr (DeclaresOwnPrefix<Derived>::value)
            WriteAttributeAfterBlank(out, L"xmlns:" + std::wstring(ConventionalPrefix(Derived::kNamespace)),
                                     NamespaceUri(Derived::kNamespace));
        WriteSchemaAttributes(out, self);
        out += L'>';
        WriteSchemaChildren(out, self);
        for (const auto& item : items)
            if (item)
                item->WriteXml(out);
        if (m_oExtLst.IsInit())
            m_oExtLst->WriteXml(out);
        out += L"</";
        out += name;
        out += L'>';
    }
    EElementType getType() const override { return Derived::kType; }
    void ClearItems() override
    {
        items.clear();
        ClearSchema(static_cast<Derived&>(*this));
        m_oExtLst.reset();
    }

    NSCommon::nullable<CRawElement> m_oExtLst;

private:
    static ElementList CopyMembers(const ElementList& members)
    {
        std::size_t count = 0;
        const ShapeMemberRow* rows = Derived::MemberRows(count);
        return CopyShapeMembers(members, rows, count);
    }
};

namespace ShapeName {
inline constexpr wchar_t kWgp[] = L"wgp";
inline constexpr wchar_t kGrpSp[] = L"grpSp";
} // namespace ShapeName

// wpg:wgp (a group in a drawing) and wpg:grpSp (a group in a group): shapes,
// pictures, graphic frames and nested groups.
template <const wchar_t* Name, EElementType Type>
class CGroupShapeT : public CShapeContainer<CGroupShapeT<Name, Type>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wpg;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Wpg, L"cNvPr", &CGroupShapeT::m_oCNvPr);
        v.Child(ENamespace::Wpg, L"cNvGrpSpPr", &CGroupShapeT::m_oCNvGrpSpPr);
        v.Child(ENamespace::Wpg, L"grpSpPr", &CGroupShapeT::m_oGrpSpPr);
    }
    static const ShapeMemberRow* MemberRows(std::size_t& count) { return GroupMemberRows(count); }

    NSCommon::nullable<CWpgNonVisualDrawingProps> m_oCNvPr;
    NSCommon::nullable<CNonVisualGroupShapeDrawingProps> m_oCNvGrpSpPr;
    NSCommon::nullable<Drawing::CWpgGroupShapeProperties> m_oGrpSpPr;
};

using CGroupShape = CGroupShapeT<ShapeName::kWgp, et_Logic_GroupShape>;
using CNestedGroupShape = CGroupShapeT<ShapeName::kGrpSp, et_wpg_grpSp>;

// wpc:wpc: a drawing canvas with its background, its outline and its
// shapes, pictures, groups and graphic frames.
class CLockedCanvas : public CShapeContainer<CLockedCanvas>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Wpc;
    static constexpr const wchar_t* kLocalName = L"wpc";
    static constexpr EElementType kType = et_Logic_LockedCanvas;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Wpc, L"bg", &CLockedCanvas::m_oBg);
        v.Child(ENamespace::Wpc, L"whole", &CLockedCanvas::m_oWhole);
    }
    static const ShapeMemberRow* MemberRows(std::size_t& count) { return CanvasMemberRows(count); }

    NSCommon::nullable<Drawing::CBackgroundFormatting> m_oBg;
    NSCommon::nullable<Drawing::CWholeE2oFormatting> m_oWhole;
};

using CDrawingCanvas = CLockedCanvas;

} // namespace Logic

// A locked canvas (lc:lockedCanvas), the graphic object of a DrawingML
// canvas: a group of plain DrawingML shapes (a:sp) and pictures.
namespace Drawing {

// a:nvGrpSpPr of a locked canvas and dsp:nvGrpSpPr of a diagram drawing:
// the group's properties (CNvPr) and locks, which stay XML until modelled.
template <ENamespace Ns, EElementType Type, class CNvPr>
class CGroupShapeNonVisualT : public CSchemaElement<CGroupShapeNonVisualT<Ns, Type, CNvPr>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"nvGrpSpPr";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Child(Ns, L"cNvPr", &CGroupShapeNonVisualT::m_oCNvPr);
        v.Child(Ns, L"cNvGrpSpPr", &CGroupShapeNonVisualT::m_oCNvGrpSpPr);
        v.Unknown(&CGroupShapeNonVisualT::m_arrUnknown);
    }
    NSCommon::nullable<CNvPr> m_oCNvPr;
    NSCommon::nullable<Logic::CRawElement> m_oCNvGrpSpPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CGroupShapeNonVisual =
    CGroupShapeNonVisualT<ENamespace::A, et_Drawing_GroupShapeNonVisual, CShapeNonVisualDrawingProps>;

// a:txSp: the text of a shape in a locked canvas.
class CTxSp : public CSchemaElement<CTxSp>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"txSp";
    static constexpr EElementType kType = et_Drawing_TxSp;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"txBody", &CTxSp::m_oTxBody);
        v.Unknown(&CTxSp::m_arrUnknown); // a:useSpRect or a:xfrm, a:extLst
    }
    NSCommon::nullable<CTxBody> m_oTxBody;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:sp of a locked canvas. Its non-visual properties stay XML until
// modelled.
class CShape : public CSchemaElement<CShape>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"sp";
    static constexpr EElementType kType = et_Drawing_Shape;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"nvSpPr", &CShape::m_oNvSpPr);
        v.Child(ENamespace::A, L"spPr", &CShape::m_oSpPr);
        v.Child(ENamespace::A, L"txSp", &CShape::m_oTxSp);
        v.Child(ENamespace::A, L"style", &CShape::m_oStyle);
        v.Unknown(&CShape::m_arrUnknown); // a:extLst
    }
    NSCommon::nullable<Logic::CRawElement> m_oNvSpPr;
    NSCommon::nullable<CShapeProperties> m_oSpPr;
    NSCommon::nullable<CTxSp> m_oTxSp;
    NSCommon::nullable<CShapeStyle> m_oStyle;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The members of a locked canvas.
const Logic::ShapeMemberRow* LockedCanvasMemberRows(std::size_t& count);

// lc:lockedCanvas, written with the declaration of its prefix, which the
// roots of parts do not declare. Connectors, graphic frames and nested
// groups stay XML in their place.
class CLockedCanvas : public Logic::CShapeContainer<CLockedCanvas>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Lc;
    static constexpr const wchar_t* kLocalName = L"lockedCanvas";
    static constexpr EElementType kType = et_Drawing_LockedCanvas;
    static constexpr bool kDeclaresPrefix = true;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"nvGrpSpPr", &CLockedCanvas::m_oNvGrpSpPr);
        v.Child(ENamespace::A, L"grpSpPr", &CLockedCanvas::m_oGrpSpPr);
    }
    static const Logic::ShapeMemberRow* MemberRows(std::size_t& count)
    {
        return LockedCanvasMemberRows(count);
    }

    NSCommon::nullable<CGroupShapeNonVisual> m_oNvGrpSpPr;
    NSCommon::nullable<CGroupShapeProperties> m_oGrpSpPr;
};

} // namespace Drawing
} // namespace OOX
