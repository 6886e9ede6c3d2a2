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
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/TableBorders.h"
#include "ooxml/word/TableCellProperties.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TableProperty.h"
#include "ooxml/word/TablePropertyChange.h"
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
    std::wstring ToString() const override
    {
        std::wstring out;
        WriteValue(out, L"w:w", m_oW);
        return out;
    }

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
class CTblGrid : public WritingElement
{
public:
    CTblGrid();
    explicit CTblGrid(XmlUtils::CXmlLiteReader& reader);
    explicit CTblGrid(const XmlUtils::CXmlNode& node);
    CTblGrid(const CTblGrid& other);
    CTblGrid& operator=(const CTblGrid& other);
    ~CTblGrid() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(548); }

    bool m_bInRevision = false;
    std::vector<ComplexTypes::Word::CTblGridCol> m_arrGridCol;
    NSCommon::nullable<CTblGridChange> m_oTblGridChange;
};

// w:tblGridChange: the revision id and the grid as it was.
class CTblGridChange : public WritingElement
{
public:
    CTblGridChange();
    explicit CTblGridChange(XmlUtils::CXmlLiteReader& reader);
    explicit CTblGridChange(const XmlUtils::CXmlNode& node);
    CTblGridChange(const CTblGridChange&) = default;
    CTblGridChange& operator=(const CTblGridChange&) = default;
    ~CTblGridChange() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(549); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<CTblGrid> m_oTblGrid; // always held
};

// w:tblPrEx: table properties that differ for one row. Children are read
// and written like those of the table properties (unknown ones kept as XML).
class CTblPrEx : public WritingElement
{
public:
    static constexpr const wchar_t* ElementLocal = L"tblPrEx";
    static constexpr const wchar_t* ChangeLocal = L"tblPrExChange";
    static constexpr int TypeCode = 552;
    static constexpr int ChangeTypeCode = 553;

    CTblPrEx();
    explicit CTblPrEx(XmlUtils::CXmlLiteReader& reader);
    explicit CTblPrEx(const XmlUtils::CXmlNode& node);
    CTblPrEx(const CTblPrEx&);
    CTblPrEx& operator=(const CTblPrEx&);
    ~CTblPrEx() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    void SetInChange(bool inChange) { m_bInRevision = inChange; }

    // The modelled children other than the revision record, in schema order.
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"tblW", self.m_oTblW);
        f(L"jc", self.m_oJc);
        f(L"tblCellSpacing", self.m_oTblCellSpacing);
        f(L"tblInd", self.m_oTblInd);
        f(L"tblBorders", self.m_oTblBorders);
        f(L"shd", self.m_oShd);
        f(L"tblLayout", self.m_oTblLayout);
        f(L"tblCellMar", self.m_oTblCellMar);
        f(L"tblLook", self.m_oTblLook);
    }

    bool m_bInRevision = false;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblInd;
    NSCommon::nullable<CTblBorders> m_oTblBorders;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
    NSCommon::nullable<ComplexTypes::Word::CTblLayoutType> m_oTblLayout;
    NSCommon::nullable<CTblCellMar> m_oTblCellMar;
    NSCommon::nullable<ComplexTypes::Word::CTblLook> m_oTblLook;
    NSCommon::nullable<CTablePropertiesChange<CTblPrEx>> m_oTblPrExChange;
    std::vector<std::wstring> m_arrUnknown;
};

using CTblPrExChange = CTablePropertiesChange<CTblPrEx>;

// w:tc.
class CTc : public WritingElementWithChilds<WritingElement>
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CTc)
    CTc(const CTc& other);
    CTc& operator=(const CTc& other);

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(555); }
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
    DORVEX_FLOW_CONSTRUCTORS(CTr)
    CTr(const CTr& other);
    CTr& operator=(const CTr& other);

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(561); }
    void ClearItems() override;

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"rsidRPr", m_oRsidRPr);
        f(ENamespace::W, L"rsidR", m_oRsidR);
        f(ENamespace::W, L"rsidDel", m_oRsidDel);
        f(ENamespace::W, L"rsidTr", m_oRsidTr);
        f(ENamespace::W14, L"paraId", m_oParaId);
        f(ENamespace::W14, L"textId", m_oTextId);
    }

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

// w:tbl.
class CTbl : public WritingElementWithChilds<WritingElement>
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CTbl)
    CTbl(const CTbl& other);
    CTbl& operator=(const CTbl& other);

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(545); }
    void ClearItems() override;

    int32_t m_nCountRow = 0; // direct w:tr children read
    NSCommon::nullable<CTblGrid> m_oTblGrid;
    CTableProperty* m_pTableProperties = nullptr; // owned by items
};

} // namespace Logic
} // namespace OOX
