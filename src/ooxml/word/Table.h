#pragma once
// Tables of WordprocessingML: the table (w:tbl) with its grid (w:tblGrid,
// w:gridCol, the grid revision w:tblGridChange), its rows (w:tr) with their
// table-level property exceptions (w:tblPrEx, w:tblPrExChange) and its cells
// (w:tc), which hold paragraphs and nested tables.
//
// Table, row and cell keep their children in one ordered list, so range
// markers, revisions, content controls and whatever the model does not know
// (kept as XML) stay in their places. The property set of each (w:tblPr,
// w:trPr, w:tcPr) is in that list too and is also pointed at; when one
// element holds several, the last one read is kept and the earlier ones are
// dropped. Writing follows the schema: w:tblPr, w:tblGrid, then the rows;
// w:tblPrEx, w:trPr, then the cells; w:tcPr, then the blocks.
//
// While reading, the table counts its rows, the row adds up the grid columns
// its cells span (also the cells of row-level content controls and custom-XML
// elements) and tells each cell the grid column it starts at. A span is
// taken within 1..kMaxGridSpan and the column counter stops at
// kMaxGridColumns, so no input makes a negative or huge grid index.
//
// Both sources are read through the pull reader (a node is re-read as text),
// so the two roads give the same model. Copies are deep (through the XML
// text); assigning an element to itself leaves it unchanged.
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/TableBorders.h"
#include "ooxml/word/TableCellProperties.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TableProperty.h"
#include "ooxml/word/TablePropertyValues.h"
#include "ooxml/word/TableRowProperties.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ComplexTypes {
namespace Word {

// w:gridCol: the width of one grid column.
class CTblGridCol : public CAttributeSet<CTblGridCol>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTblGridCol)
    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::W, L"w", m_oW); }

    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
};

} // namespace Word
} // namespace ComplexTypes

namespace OOX {
namespace Logic {

// Bounds of the grid arithmetic (far beyond any real table).
constexpr int32_t kMaxGridSpan = 1000;
constexpr int32_t kMaxGridColumns = 65535;

class CTblGridChange;

// w:tblGrid. The grid held by a w:tblGridChange (the grid before the change)
// neither reads nor writes a change of its own.
class CTblGrid : public CSchemaElement<CTblGrid>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tblGrid";
    static constexpr EElementType kType = et_Logic_TblGrid;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"gridCol", &CTblGrid::m_arrGridCol);
        v.Unknown(&CTblGrid::m_arrUnknown);
        v.Child(ENamespace::W, L"tblGridChange", &CTblGrid::m_oTblGridChange, kNotInRevision);
    }

    bool inRevision = false;
    std::vector<ComplexTypes::Word::CTblGridCol> m_arrGridCol;
    std::vector<CRawElement> m_arrUnknown;
    NSCommon::nullable<CTblGridChange> m_oTblGridChange;
};

// w:tblGridChange: the revision id and the grid as it was.
class CTblGridChange : public CSchemaElement<CTblGridChange>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tblGridChange";
    static constexpr EElementType kType = et_Logic_TblGridChange;

    CTblGridChange() { m_oTblGrid.Init().inRevision = true; }

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CTblGridChange::m_oId);
        v.Child(ENamespace::W, L"tblGrid", &CTblGridChange::m_oTblGrid, kRevisionInner);
        v.Unknown(&CTblGridChange::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<CTblGrid> m_oTblGrid; // always held
    std::vector<CRawElement> m_arrUnknown;
};

// w:tblPrEx: table properties that differ for one row, and their revision
// record w:tblPrExChange. Read, written and copied like the table
// properties (unknown children kept).
class CTblPrEx : public CSchemaElement<CTblPrEx>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tblPrEx";
    static constexpr EElementType kType = et_Logic_TblPrEx;
    static constexpr const wchar_t* kChangeLocalName = L"tblPrExChange";
    static constexpr EElementType kChangeType = et_Logic_TblPrExChange;

    template <class V> static void Schema(V& v)
    {
        using P = CTblPrEx;
        v.Child(ENamespace::W, L"tblW", &P::m_oTblW);
        v.Child(ENamespace::W, L"jc", &P::m_oJc);
        v.Child(ENamespace::W, L"tblCellSpacing", &P::m_oTblCellSpacing);
        v.Child(ENamespace::W, L"tblInd", &P::m_oTblInd);
        v.Child(ENamespace::W, L"tblBorders", &P::m_oTblBorders);
        v.Child(ENamespace::W, L"shd", &P::m_oShd);
        v.Child(ENamespace::W, L"tblLayout", &P::m_oTblLayout);
        v.Child(ENamespace::W, L"tblCellMar", &P::m_oTblCellMar);
        v.Child(ENamespace::W, L"tblLook", &P::m_oTblLook);
        v.Unknown(&P::m_arrUnknown);
        v.Child(ENamespace::W, L"tblPrExChange", &P::m_oTblPrExChange, kNotInRevision);
    }

    // True only in the set a w:tblPrExChange holds.
    bool inRevision = false;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblInd;
    NSCommon::nullable<CTblBorders> m_oTblBorders;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
    NSCommon::nullable<ComplexTypes::Word::CTblLayoutType> m_oTblLayout;
    NSCommon::nullable<CTblCellMar> m_oTblCellMar;
    NSCommon::nullable<ComplexTypes::Word::CTblLook> m_oTblLook;
    std::vector<CRawElement> m_arrUnknown;
    // Declared last: a copy or move assigns it last, so a set assigned from
    // the inner set of its own record reads all of it before the record goes.
    NSCommon::nullable<CPropertyChange<CTblPrEx>> m_oTblPrExChange;
};

using CTblPrExChange = CPropertyChange<CTblPrEx>;

// w:tc.
class CTc : public WritingElementWithChilds<WritingElement>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tc";
    static constexpr EElementType kType = et_Logic_Tc;

    CTc() = default;
    CTc(const CTc& other);
    CTc& operator=(const CTc& other);

    // The attributes; the content is a choice list, read by hand.
    template <class V> static void Schema(V& v) { v.Attribute(ENamespace::W, L"id", &CTc::m_sId); }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }
    void ClearItems() override;

    // The grid columns the cell spans by its w:gridSpan, within
    // 1..kMaxGridSpan.
    int32_t GetGridSpan() const;

    int32_t m_nStartColumn = 0; // set by the row that reads the cell
    NSCommon::nullable_string m_sId;
    CTableCellProperties* m_pTableCellProperties = nullptr; // owned by items
};

// w:tr.
class CTr : public WritingElementWithChilds<WritingElement>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tr";
    static constexpr EElementType kType = et_Logic_Tr;

    CTr() = default;
    CTr(const CTr& other);
    CTr& operator=(const CTr& other);

    // The attributes; the content is a choice list, read by hand.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"rsidRPr", &CTr::m_oRsidRPr);
        v.Attribute(ENamespace::W, L"rsidR", &CTr::m_oRsidR);
        v.Attribute(ENamespace::W, L"rsidDel", &CTr::m_oRsidDel);
        v.Attribute(ENamespace::W, L"rsidTr", &CTr::m_oRsidTr);
        v.Attribute(ENamespace::W14, L"paraId", &CTr::m_oParaId);
        v.Attribute(ENamespace::W14, L"textId", &CTr::m_oTextId);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }
    void ClearItems() override;

    // Grid columns spanned by the row's cells, those inside row-level content
    // controls and custom-XML elements included (within kMaxGridColumns).
    int32_t m_nCountCell = 0;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRPr;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidR;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidDel;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidTr;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oParaId;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oTextId;
    CTableRowProperties* m_pTableRowProperties = nullptr; // owned by items
    CTblPrEx* m_pTblPrEx = nullptr;                       // owned by items
};

// w:tbl. It has no attributes; its content is a choice list, read by hand.
class CTbl : public WritingElementWithChilds<WritingElement>
{
public:
    CTbl() = default;
    CTbl(const CTbl& other);
    CTbl& operator=(const CTbl& other);

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return et_Logic_Tbl; }
    void ClearItems() override;

    int32_t m_nCountRow = 0; // direct w:tr children read
    NSCommon::nullable<CTblGrid> m_oTblGrid;
    CTableProperty* m_pTableProperties = nullptr; // owned by items
};

} // namespace Logic
} // namespace OOX
