#pragma once
// w:trPr, the properties of one table row, and its revision record
// w:trPrChange. Reading, copying and the keeping of unknown children work as
// for the table properties. Children are written in schema order: the row
// properties proper, then the insertion and deletion marks and the revision
// record.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TablePropertyChange.h"
#include "ooxml/word/TablePropertyValues.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CTableRowProperties : public WritingElement
{
public:
    static constexpr const wchar_t* ElementLocal = L"trPr";
    static constexpr const wchar_t* ChangeLocal = L"trPrChange";
    static constexpr int TypeCode = 562;
    static constexpr int ChangeTypeCode = 563;

    CTableRowProperties();
    explicit CTableRowProperties(XmlUtils::CXmlLiteReader& reader);
    explicit CTableRowProperties(const XmlUtils::CXmlNode& node);
    CTableRowProperties(const CTableRowProperties& other);
    // An exact deep copy, safe when the source is owned by this object (the
    // inner set of its own revision record).
    CTableRowProperties& operator=(const CTableRowProperties& other);
    CTableRowProperties(CTableRowProperties&& other) noexcept;
    CTableRowProperties& operator=(CTableRowProperties&& other) noexcept;
    ~CTableRowProperties() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    void SetInChange(bool inChange) { inTrPrChange = inChange; }

    // The row properties proper, in schema order.
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"cnfStyle", self.m_oCnfStyle);
        f(L"divId", self.m_oDivId);
        f(L"gridBefore", self.m_oGridBefore);
        f(L"gridAfter", self.m_oGridAfter);
        f(L"wBefore", self.m_oWBefore);
        f(L"wAfter", self.m_oWAfter);
        f(L"cantSplit", self.m_oCantSplit);
        f(L"trHeight", self.m_oTblHeight);
        f(L"tblHeader", self.m_oTblHeader);
        f(L"tblCellSpacing", self.m_oTblCellSpacing);
        f(L"jc", self.m_oJc);
        f(L"hidden", self.m_oHidden);
    }
    // The revision marks that follow them.
    template <class Self, class F> static void ForEachMarkOf(Self& self, F&& f)
    {
        f(L"ins", self.m_oIns);
        f(L"del", self.m_oDel);
    }

    bool inTrPrChange = false;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oCantSplit;
    NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oDel;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDivId;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridAfter;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridBefore;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oHidden;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
    NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTblHeader;
    NSCommon::nullable<ComplexTypes::Word::CHeight> m_oTblHeight;
    NSCommon::nullable<CTablePropertiesChange<CTableRowProperties>> m_oTrPrChange;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWAfter;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWBefore;
    std::vector<std::wstring> m_arrUnknown;
};

using CTrPrChange = CTablePropertiesChange<CTableRowProperties>;

} // namespace Logic
} // namespace OOX
