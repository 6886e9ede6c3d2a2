#pragma once
// A drawing in the text (w:drawing): one frame, inline (wp:inline, flowing
// with the text like a character) or anchored (wp:anchor, floating, with its
// position, wrapping, stacking and relative size), and the graphic it shows
// (a:graphic). The graphic's data holds its objects in document order:
// pictures, chart and diagram references, word-processing shapes, groups
// and canvases (whose text boxes hold block content, hence this library);
// an object the model does not know stays as XML in its place.
//
// Everything is read in place from the reader it stands on. Attributes are
// kept only when read and written as read; unknown children kept.
#include "ooxml/drawing/NonVisual.h"
#include "ooxml/drawing/Picture.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"

#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// The text of the element the reader stands on (nested elements skipped).
std::wstring ReadFrameText(XmlUtils::CXmlLiteReader& reader);
void WriteFrameText(XmlUtils::CXmlSink& out, ENamespace ns, const wchar_t* name, const std::wstring& text);

// An element holding one value as its text: wp:posOffset, wp:align,
// wp14:pctPosHOffset, wp14:pctWidth, ... The text is kept as read, so a
// position written by a newer producer is not rounded or lost.
template <ENamespace Ns, const wchar_t* Name, EElementType Type> class CFrameText : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override { m_sText = ReadFrameText(reader); }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteFrameText(out, Ns, Name, m_sText); }
    EElementType getType() const override { return Type; }

    std::wstring m_sText;
};

namespace FrameName {
inline constexpr wchar_t kPosOffset[] = L"posOffset";
inline constexpr wchar_t kAlign[] = L"align";
inline constexpr wchar_t kPctPosHOffset[] = L"pctPosHOffset";
inline constexpr wchar_t kPctPosVOffset[] = L"pctPosVOffset";
inline constexpr wchar_t kPctWidth[] = L"pctWidth";
inline constexpr wchar_t kPctHeight[] = L"pctHeight";
inline constexpr wchar_t kPositionH[] = L"positionH";
inline constexpr wchar_t kPositionV[] = L"positionV";
inline constexpr wchar_t kSizeRelH[] = L"sizeRelH";
inline constexpr wchar_t kSizeRelV[] = L"sizeRelV";
inline constexpr wchar_t kWrapTight[] = L"wrapTight";
inline constexpr wchar_t kWrapThrough[] = L"wrapThrough";
} // namespace FrameName

using CPosOffset = CFrameText<ENamespace::WP, FrameName::kPosOffset, et_wp_posOffset>;
using CPosAlign = CFrameText<ENamespace::WP, FrameName::kAlign, et_wp_align>;
using CPctPosHOffset = CFrameText<ENamespace::WP14, FrameName::kPctPosHOffset, et_wp14_pctPosHOffset>;
using CPctPosVOffset = CFrameText<ENamespace::WP14, FrameName::kPctPosVOffset, et_wp14_pctPosVOffset>;
using CPctWidth = CFrameText<ENamespace::WP14, FrameName::kPctWidth, et_wp14_pctWidth>;
using CPctHeight = CFrameText<ENamespace::WP14, FrameName::kPctHeight, et_wp14_pctHeight>;

// wp:positionH and wp:positionV: an alignment, an offset in EMU or (Word
// 2010) a percentage offset, relative to RelFrom.
template <const wchar_t* Name, EElementType Type, class RelFrom, class PctOffset>
class CPosition : public CSchemaElement<CPosition<Name, Type, RelFrom, PctOffset>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"relativeFrom", &CPosition::m_oRelativeFrom);
        v.Child(ENamespace::WP, L"align", &CPosition::m_oAlign);
        v.Child(ENamespace::WP, L"posOffset", &CPosition::m_oPosOffset);
        v.Child(PctOffset::kNamespace, PctOffset::kLocalName, &CPosition::m_oPctOffset);
        v.Unknown(&CPosition::m_arrUnknown);
    }
    // True when the position is an alignment rather than an offset.
    bool IsAlign() const { return m_oAlign.IsInit(); }

    NSCommon::nullable<RelFrom> m_oRelativeFrom;
    NSCommon::nullable<CPosAlign> m_oAlign;
    NSCommon::nullable<CPosOffset> m_oPosOffset;
    NSCommon::nullable<PctOffset> m_oPctOffset;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CPosH = CPosition<FrameName::kPositionH, et_Drawing_PosH, SimpleTypes::CRelFromH, CPctPosHOffset>;
using CPosV = CPosition<FrameName::kPositionV, et_Drawing_PosV, SimpleTypes::CRelFromV, CPctPosVOffset>;

// wp14:sizeRelH and wp14:sizeRelV: a width or height in thousandths of a
// percent of what RelFrom names.
template <const wchar_t* Name, EElementType Type, class RelFrom, class Pct>
class CSizeRel : public CSchemaElement<CSizeRel<Name, Type, RelFrom, Pct>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP14;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"relativeFrom", &CSizeRel::m_oRelativeFrom);
        v.Child(ENamespace::WP14, Pct::kLocalName, &CSizeRel::m_oPct);
        v.Unknown(&CSizeRel::m_arrUnknown);
    }
    NSCommon::nullable<RelFrom> m_oRelativeFrom;
    NSCommon::nullable<Pct> m_oPct;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CSizeRelH = CSizeRel<FrameName::kSizeRelH, et_Drawing_SizeRelH, SimpleTypes::CSizeRelFromH, CPctWidth>;
using CSizeRelV = CSizeRel<FrameName::kSizeRelV, et_Drawing_SizeRelV, SimpleTypes::CSizeRelFromV, CPctHeight>;

// wp:effectExtent: how far effects (shadows, glow) reach beyond the extent.
class CEffectExtent : public CSchemaElement<CEffectExtent>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"effectExtent";
    static constexpr EElementType kType = et_Drawing_EffectExtent;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"l", &CEffectExtent::m_oL);
        v.Attribute(ENamespace::None, L"t", &CEffectExtent::m_oT);
        v.Attribute(ENamespace::None, L"r", &CEffectExtent::m_oR);
        v.Attribute(ENamespace::None, L"b", &CEffectExtent::m_oB);
        v.Unknown(&CEffectExtent::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oL, m_oT, m_oR, m_oB;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:wrapPolygon: the outline text flows around, from its start point.
class CWrapPath : public CSchemaElement<CWrapPath>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"wrapPolygon";
    static constexpr EElementType kType = et_Drawing_WrapPolygon;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"edited", &CWrapPath::m_oEdited);
        v.Child(ENamespace::WP, L"start", &CWrapPath::m_oStart);
        v.Children(ENamespace::WP, L"lineTo", &CWrapPath::m_arrLineTo);
        v.Unknown(&CWrapPath::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oEdited;
    NSCommon::nullable<ComplexTypes::Drawing::CPoint2D> m_oStart;
    std::vector<ComplexTypes::Drawing::CPoint2D> m_arrLineTo;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:wrapNone
class CWrapNone : public CSchemaElement<CWrapNone>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"wrapNone";
    static constexpr EElementType kType = et_Drawing_WrapNone;
    template <class V> static void Schema(V& v) { v.Unknown(&CWrapNone::m_arrUnknown); }
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:wrapSquare
class CWrapSquare : public CSchemaElement<CWrapSquare>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"wrapSquare";
    static constexpr EElementType kType = et_Drawing_WrapSquare;
    template <class V> static void Schema(V& v)
    {
        using C = CWrapSquare;
        v.Attribute(ENamespace::None, L"wrapText", &C::m_oWrapText);
        v.Attribute(ENamespace::None, L"distT", &C::m_oDistT);
        v.Attribute(ENamespace::None, L"distB", &C::m_oDistB);
        v.Attribute(ENamespace::None, L"distL", &C::m_oDistL);
        v.Attribute(ENamespace::None, L"distR", &C::m_oDistR);
        v.Child(ENamespace::WP, L"effectExtent", &C::m_oEffectExtent);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CWrapText> m_oWrapText;
    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oDistT, m_oDistB, m_oDistL, m_oDistR;
    NSCommon::nullable<CEffectExtent> m_oEffectExtent;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:wrapTight and wp:wrapThrough: text flows up to (or into) a polygon.
template <const wchar_t* Name, EElementType Type>
class CWrapPolygonal : public CSchemaElement<CWrapPolygonal<Name, Type>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CWrapPolygonal;
        v.Attribute(ENamespace::None, L"wrapText", &C::m_oWrapText);
        v.Attribute(ENamespace::None, L"distL", &C::m_oDistL);
        v.Attribute(ENamespace::None, L"distR", &C::m_oDistR);
        v.Child(ENamespace::WP, L"wrapPolygon", &C::m_oWrapPolygon);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CWrapText> m_oWrapText;
    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oDistL, m_oDistR;
    NSCommon::nullable<CWrapPath> m_oWrapPolygon;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CWrapTight = CWrapPolygonal<FrameName::kWrapTight, et_Drawing_WrapTight>;
using CWrapThrough = CWrapPolygonal<FrameName::kWrapThrough, et_Drawing_WrapThrough>;

// wp:wrapTopAndBottom
class CWrapTopBottom : public CSchemaElement<CWrapTopBottom>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"wrapTopAndBottom";
    static constexpr EElementType kType = et_Drawing_WrapTopBottom;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"distT", &CWrapTopBottom::m_oDistT);
        v.Attribute(ENamespace::None, L"distB", &CWrapTopBottom::m_oDistB);
        v.Child(ENamespace::WP, L"effectExtent", &CWrapTopBottom::m_oEffectExtent);
        v.Unknown(&CWrapTopBottom::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oDistT, m_oDistB;
    NSCommon::nullable<CEffectExtent> m_oEffectExtent;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:graphicData: the objects of a graphic, in document order, each as its
// class (pictures, charts, diagrams, shapes, groups, canvases) or kept as
// XML; uri says what kind of object the data holds.
class CGraphicData : public WritingElementWithChilds<WritingElement>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"graphicData";
    static constexpr EElementType kType = et_Drawing_GraphicData;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"uri", &CGraphicData::m_sUri);
    }

    CGraphicData() = default;
    CGraphicData(const CGraphicData& other);
    CGraphicData& operator=(const CGraphicData& other);
    ~CGraphicData() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }
    void ClearItems() override;

    // The first object of a class, or null.
    template <class T> const T* Find() const
    {
        for (const auto& item : items)
            if (item && item->getType() == T::kType)
                return static_cast<const T*>(item.get());
        return nullptr;
    }

    NSCommon::nullable_string m_sUri;
};

// a:graphic, written with the declaration of its prefix
class CGraphic : public CSchemaElement<CGraphic>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"graphic";
    static constexpr EElementType kType = et_Drawing_Graphic;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"graphicData", &CGraphic::m_oGraphicData);
        v.Unknown(&CGraphic::m_arrUnknown);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteDeclaringPrefix(out, *this); }
    NSCommon::nullable<CGraphicData> m_oGraphicData;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The rows an inline and an anchored frame share after their own: size,
// effect reach, wrapping (anchor only), the object's properties, its graphic.
template <class C, class V> void FrameRows(V& v)
{
    v.Child(ENamespace::WP, L"extent", &C::m_oExtent);
    v.Child(ENamespace::WP, L"effectExtent", &C::m_oEffectExtent);
    if constexpr (C::kType == et_Drawing_Anchor) {
        v.Child(ENamespace::WP, L"wrapNone", &C::m_oWrapNone);
        v.Child(ENamespace::WP, L"wrapSquare", &C::m_oWrapSquare);
        v.Child(ENamespace::WP, L"wrapTight", &C::m_oWrapTight);
        v.Child(ENamespace::WP, L"wrapThrough", &C::m_oWrapThrough);
        v.Child(ENamespace::WP, L"wrapTopAndBottom", &C::m_oWrapTopAndBottom);
    }
    v.Child(ENamespace::WP, L"docPr", &C::m_oDocPr);
    v.Child(ENamespace::WP, L"cNvGraphicFramePr", &C::m_oCNvGraphicFramePr);
    v.Child(ENamespace::A, L"graphic", &C::m_oGraphic);
}

// wp:inline
class CInline : public CSchemaElement<CInline>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"inline";
    static constexpr EElementType kType = et_Drawing_Inline;
    template <class V> static void Schema(V& v)
    {
        using C = CInline;
        v.Attribute(ENamespace::None, L"distT", &C::m_oDistT);
        v.Attribute(ENamespace::None, L"distB", &C::m_oDistB);
        v.Attribute(ENamespace::None, L"distL", &C::m_oDistL);
        v.Attribute(ENamespace::None, L"distR", &C::m_oDistR);
        v.Attribute(ENamespace::WP14, L"anchorId", &C::m_oAnchorId);
        v.Attribute(ENamespace::WP14, L"editId", &C::m_oEditId);
        FrameRows<C>(v);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oDistT, m_oDistB, m_oDistL, m_oDistR;
    // Word 2010 ids of the object, as read.
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oAnchorId, m_oEditId;
    NSCommon::nullable<ComplexTypes::Drawing::CPositiveSize2D> m_oExtent;
    NSCommon::nullable<CEffectExtent> m_oEffectExtent;
    NSCommon::nullable<CNonVisualDrawingProps> m_oDocPr;
    NSCommon::nullable<CNonVisualGraphicFrameProperties> m_oCNvGraphicFramePr;
    NSCommon::nullable<CGraphic> m_oGraphic;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:anchor
class CAnchor : public CSchemaElement<CAnchor>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"anchor";
    static constexpr EElementType kType = et_Drawing_Anchor;
    template <class V> static void Schema(V& v)
    {
        using C = CAnchor;
        v.Attribute(ENamespace::None, L"distT", &C::m_oDistT);
        v.Attribute(ENamespace::None, L"distB", &C::m_oDistB);
        v.Attribute(ENamespace::None, L"distL", &C::m_oDistL);
        v.Attribute(ENamespace::None, L"distR", &C::m_oDistR);
        v.Attribute(ENamespace::None, L"simplePos", &C::m_oSimplePosUsed);
        v.Attribute(ENamespace::None, L"relativeHeight", &C::m_oRelativeHeight);
        v.Attribute(ENamespace::None, L"behindDoc", &C::m_oBehindDoc);
        v.Attribute(ENamespace::None, L"locked", &C::m_oLocked);
        v.Attribute(ENamespace::None, L"layoutInCell", &C::m_oLayoutInCell);
        v.Attribute(ENamespace::None, L"hidden", &C::m_oHidden);
        v.Attribute(ENamespace::None, L"allowOverlap", &C::m_oAllowOverlap);
        v.Attribute(ENamespace::WP14, L"anchorId", &C::m_oAnchorId);
        v.Attribute(ENamespace::WP14, L"editId", &C::m_oEditId);
        v.Child(ENamespace::WP, L"simplePos", &C::m_oSimplePos);
        v.Child(ENamespace::WP, L"positionH", &C::m_oPositionH);
        v.Child(ENamespace::WP, L"positionV", &C::m_oPositionV);
        FrameRows<C>(v);
        v.Child(ENamespace::WP14, L"sizeRelH", &C::m_oSizeRelH);
        v.Child(ENamespace::WP14, L"sizeRelV", &C::m_oSizeRelV);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oDistT, m_oDistB, m_oDistL, m_oDistR;
    // Word 2010 ids of the object, as read.
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oAnchorId, m_oEditId;
    NSCommon::nullable<ComplexTypes::Drawing::CPositiveSize2D> m_oExtent;
    NSCommon::nullable<CEffectExtent> m_oEffectExtent;
    NSCommon::nullable<CNonVisualDrawingProps> m_oDocPr;
    NSCommon::nullable<CNonVisualGraphicFrameProperties> m_oCNvGraphicFramePr;
    NSCommon::nullable<CGraphic> m_oGraphic;
    std::vector<Logic::CRawElement> m_arrUnknown;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oSimplePosUsed, m_oBehindDoc, m_oLocked, m_oLayoutInCell,
        m_oHidden, m_oAllowOverlap;
    // The stacking order; the full unsigned range is kept.
    NSCommon::nullable<SimpleTypes::CWrapDistance> m_oRelativeHeight;
    NSCommon::nullable<ComplexTypes::Drawing::CPoint2D> m_oSimplePos;
    NSCommon::nullable<CPosH> m_oPositionH;
    NSCommon::nullable<CPosV> m_oPositionV;
    NSCommon::nullable<CWrapNone> m_oWrapNone;
    NSCommon::nullable<CWrapSquare> m_oWrapSquare;
    NSCommon::nullable<CWrapTight> m_oWrapTight;
    NSCommon::nullable<CWrapThrough> m_oWrapThrough;
    NSCommon::nullable<CWrapTopBottom> m_oWrapTopAndBottom;
    NSCommon::nullable<CSizeRelH> m_oSizeRelH;
    NSCommon::nullable<CSizeRelV> m_oSizeRelV;
};

} // namespace Drawing

namespace Logic {

// While a scope lives, the drawings read on its thread keep the ids of
// their properties (wp:docPr) unique: a drawing whose id a drawing read
// before already holds, or that has none, takes the next id above every id
// seen. Readers of a whole package open one, so the written document holds
// each id once (producers that copy drawings often repeat them).
class CDrawingIdScope
{
public:
    struct State;

    CDrawingIdScope();
    // Goes on from the ids another scope has seen (Seen), on a copy of them:
    // a part read after its package's scope ended gets ids unique in the
    // package, the same however often it is read.
    explicit CDrawingIdScope(const std::shared_ptr<const State>& seen);
    ~CDrawingIdScope();
    CDrawingIdScope(const CDrawingIdScope&) = delete;
    CDrawingIdScope& operator=(const CDrawingIdScope&) = delete;

    // The ids of the scope open on this thread, as they stand and as they
    // will grow while it lives; null when none is open.
    static std::shared_ptr<const State> Seen();

private:
    std::shared_ptr<State> m_pState;
    CDrawingIdScope* m_pOuter; // the scope this one hides, restored when it ends
};

// w:drawing
class CDrawing : public CSchemaElement<CDrawing>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"drawing";
    static constexpr EElementType kType = et_Logic_Drawing;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::WP, L"inline", &CDrawing::m_oInline);
        v.Child(ENamespace::WP, L"anchor", &CDrawing::m_oAnchor);
        v.Unknown(&CDrawing::m_arrUnknown);
    }
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;

    bool IsAnchor() const { return m_oAnchor.IsInit(); }
    // The properties (id, name, alternative text) of the frame, or null.
    Drawing::CNonVisualDrawingProps* DocPr();

    NSCommon::nullable<Drawing::CInline> m_oInline;
    NSCommon::nullable<Drawing::CAnchor> m_oAnchor;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
