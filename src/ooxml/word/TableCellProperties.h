#pragma once
// w:tcPr, the properties of one table cell, its header list w:headers and
// its revision record w:tcPrChange. Reading, copying and the keeping of
// unknown children work as for the table properties. Children are written in
// schema order: the cell properties proper, then the cell revision marks
// (w:cellIns, w:cellDel, w:cellMerge) and the revision record. w:hmerge and
// w:vmerge are read as w:hMerge and w:vMerge.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/TableBorders.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TablePropertyChange.h"
#include "ooxml/word/TablePropertyValues.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// w:headers: the identifiers of the header cells of a cell, in order.
class CHeaders : public WritingElement
{
public:
    static constexpr int TypeCode = 484;

    CHeaders() = default;
    explicit CHeaders(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CHeaders(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CHeaders(const CHeaders&) = default;
    CHeaders& operator=(const CHeaders&) = default;
    ~CHeaders() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    std::vector<ComplexTypes::Word::CString_> m_arrHeaders;
};

class CTableCellProperties : public WritingElement
{
public:
    static constexpr const wchar_t* ElementLocal = L"tcPr";
    static constexpr const wchar_t* ChangeLocal = L"tcPrChange";
    static constexpr int TypeCode = 558;
    static constexpr int ChangeTypeCode = 559;

    CTableCellProperties();
    explicit CTableCellProperties(XmlUtils::CXmlLiteReader& reader);
    explicit CTableCellProperties(const XmlUtils::CXmlNode& node);
    CTableCellProperties(const CTableCellProperties& other);
    // An exact deep copy, safe when the source is owned by this object (the
    // inner set of its own revision record).
    CTableCellProperties& operator=(const CTableCellProperties& other);
    CTableCellProperties(CTableCellProperties&& other) noexcept;
    CTableCellProperties& operator=(CTableCellProperties&& other) noexcept;
    ~CTableCellProperties() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    void SetInChange(bool inChange) { inTcPrChange = inChange; }

    // The cell properties proper, in schema order.
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"cnfStyle", self.m_oCnfStyle);
        f(L"tcW", self.m_oTcW);
        f(L"gridSpan", self.m_oGridSpan);
        f(L"hMerge", self.m_oHMerge);
        f(L"vMerge", self.m_oVMerge);
        f(L"tcBorders", self.m_oTcBorders);
        f(L"shd", self.m_oShd);
        f(L"noWrap", self.m_oNoWrap);
        f(L"tcMar", self.m_oTcMar);
        f(L"textDirection", self.m_oTextDirection);
        f(L"tcFitText", self.m_oTcFitText);
        f(L"vAlign", self.m_oVAlign);
        f(L"hideMark", self.m_oHideMark);
        f(L"headers", self.m_oHeaders);
    }
    // The cell revision marks that follow them.
    template <class Self, class F> static void ForEachMarkOf(Self& self, F&& f)
    {
        f(L"cellIns", self.m_oCellIns);
        f(L"cellDel", self.m_oCellDel);
        f(L"cellMerge", self.m_oCellMerge);
    }

    bool inTcPrChange = false;

    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oCellDel;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oCellIns;
    NSCommon::nullable<ComplexTypes::Word::CCellMergeTrackChange> m_oCellMerge;
    NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridSpan;
    NSCommon::nullable<CHeaders> m_oHeaders;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oHideMark;
    NSCommon::nullable<ComplexTypes::Word::CHMerge> m_oHMerge;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oNoWrap;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
    NSCommon::nullable<CTcBorders> m_oTcBorders;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTcFitText;
    NSCommon::nullable<CTcMar> m_oTcMar;
    NSCommon::nullable<CTablePropertiesChange<CTableCellProperties>> m_oTcPrChange;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTcW;
    NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
    NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
    NSCommon::nullable<ComplexTypes::Word::CVMerge> m_oVMerge;
    std::vector<std::wstring> m_arrUnknown;
};

using CTcPrChange = CTablePropertiesChange<CTableCellProperties>;

} // namespace Logic
} // namespace OOX
