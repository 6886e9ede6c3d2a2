#pragma once
// w:tblPr, the properties of one table (also of table styles and of their
// conditional formats), and its revision record w:tblPrChange.
//
// Reading replaces the members the input names and keeps the others; from the
// pull reader a repeated child leaves the last, from a node the first.
// Children are written in schema order; children the model does not know
// (w14 extensions and the like) are kept as XML and written back before the
// revision record. Copies are deep; assignment to itself is harmless.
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

class CTableProperty : public WritingElement
{
public:
    static constexpr const wchar_t* ElementLocal = L"tblPr";
    static constexpr const wchar_t* ChangeLocal = L"tblPrChange";
    static constexpr int TypeCode = 550;
    static constexpr int ChangeTypeCode = 551;

    CTableProperty();
    explicit CTableProperty(XmlUtils::CXmlLiteReader& reader);
    explicit CTableProperty(const XmlUtils::CXmlNode& node);
    CTableProperty(const CTableProperty& other);
    // An exact deep copy, safe when the source is owned by this object (the
    // inner set of its own revision record).
    CTableProperty& operator=(const CTableProperty& other);
    CTableProperty(CTableProperty&& other) noexcept;
    CTableProperty& operator=(CTableProperty&& other) noexcept;
    ~CTableProperty() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    void SetInChange(bool inChange) { inTblPrChange = inChange; }

    // The modelled children other than the revision record, in schema order.
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"tblStyle", self.m_oTblStyle);
        f(L"tblpPr", self.m_oTblpPr);
        f(L"tblOverlap", self.m_oTblOverlap);
        f(L"bidiVisual", self.m_oBidiVisual);
        f(L"tblStyleRowBandSize", self.m_oTblStyleRowBandSize);
        f(L"tblStyleColBandSize", self.m_oTblStyleColBandSize);
        f(L"tblW", self.m_oTblW);
        f(L"jc", self.m_oJc);
        f(L"tblCellSpacing", self.m_oTblCellSpacing);
        f(L"tblInd", self.m_oTblInd);
        f(L"tblBorders", self.m_oTblBorders);
        f(L"shd", self.m_oShade);
        f(L"tblLayout", self.m_oTblLayout);
        f(L"tblCellMar", self.m_oTblCellMar);
        f(L"tblLook", self.m_oTblLook);
        f(L"tblCaption", self.m_oTblCaption);
        f(L"tblDescription", self.m_oTblDescription);
    }

    // True only in the set a w:tblPrChange holds: it neither reads nor
    // writes a nested revision record.
    bool inTblPrChange = false;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oBidiVisual;
    NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShade;
    NSCommon::nullable<CTblBorders> m_oTblBorders;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oTblCaption;
    NSCommon::nullable<CTblCellMar> m_oTblCellMar;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oTblDescription;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblInd;
    NSCommon::nullable<ComplexTypes::Word::CTblLayoutType> m_oTblLayout;
    NSCommon::nullable<ComplexTypes::Word::CTblLook> m_oTblLook;
    NSCommon::nullable<ComplexTypes::Word::CTblOverlap> m_oTblOverlap;
    NSCommon::nullable<ComplexTypes::Word::CTblPPr> m_oTblpPr;
    NSCommon::nullable<CTablePropertiesChange<CTableProperty>> m_oTblPrChange;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oTblStyle;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleColBandSize;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleRowBandSize;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    // Children the model does not know, each as standalone XML text.
    std::vector<std::wstring> m_arrUnknown;
};

using CTblPrChange = CTablePropertiesChange<CTableProperty>;

} // namespace Logic
} // namespace OOX
