#pragma once
// The section properties of a word-processing document (w:sectPr), held by
// the paragraph that ends a section and by the body for the last one, and
// their tracked revision (w:sectPrChange), which keeps the previous
// properties as an inner section.
//
// The inner section of a revision is marked (m_bSectPrChange): the schema
// gives it no header or footer references and no nested revision, so it
// neither reads nor writes them.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/SectionElements.h"
#include "ooxml/types/WritingElement.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CSectionProperty;

// w:sectPrChange
class CSectPrChange : public WritingElement
{
public:
    static constexpr int TypeCode = 532;

    // Each constructor starts with an empty, marked inner section.
    CSectPrChange();
    explicit CSectPrChange(XmlUtils::CXmlLiteReader& reader);
    explicit CSectPrChange(const XmlUtils::CXmlNode& node);
    CSectPrChange(const CSectPrChange& other);
    CSectPrChange(CSectPrChange&& other) noexcept;
    CSectPrChange& operator=(const CSectPrChange& other);
    CSectPrChange& operator=(CSectPrChange&& other) noexcept;
    ~CSectPrChange() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"author", m_sAuthor);
        f(ENamespace::W, L"date", m_oDate);
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::None, L"qxuserid", m_sUserId);
    }

    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable<CSectionProperty> m_oSectPr;

private:
    void MarkInnerSection();
};

// w:sectPr
class CSectionProperty : public WritingElement
{
public:
    static constexpr int TypeCode = 531;

    CSectionProperty();
    explicit CSectionProperty(XmlUtils::CXmlLiteReader& reader);
    explicit CSectionProperty(const XmlUtils::CXmlNode& node);
    CSectionProperty(const CSectionProperty& other);
    CSectionProperty(CSectionProperty&& other) noexcept;
    // The copy is complete before anything is replaced, so a section may be
    // assigned from a section it holds (the inner one of its revision).
    CSectionProperty& operator=(const CSectionProperty& other);
    CSectionProperty& operator=(CSectionProperty&& other) noexcept;
    ~CSectionProperty() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    // Reads nothing unless the node is a w:sectPr.
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"rsidDel", m_oRsidDel);
        f(ENamespace::W, L"rsidR", m_oRsidR);
        f(ENamespace::W, L"rsidRPr", m_oRsidRPr);
        f(ENamespace::W, L"rsidSect", m_oRsidSect);
    }

    bool m_bSectPrChange = false; // the inner section of a revision

    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidDel;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidR;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRPr;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidSect;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oBidi;
    NSCommon::nullable<CColumns> m_oCols;
    NSCommon::nullable<ComplexTypes::Word::CDocGrid> m_oDocGrid;
    NSCommon::nullable<CEdnProps> m_oEndnotePr;
    std::vector<ComplexTypes::Word::CHdrFtrRef> m_oFooterReferences; // in document order
    NSCommon::nullable<CFtnProps> m_oFootnotePr;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oFormProt;
    std::vector<ComplexTypes::Word::CHdrFtrRef> m_oHeaderReferences; // in document order
    NSCommon::nullable<ComplexTypes::Word::CLineNumber> m_oLnNumType;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oNoEndnote;
    NSCommon::nullable<ComplexTypes::Word::CPaperSource> m_oPaperSrc;
    NSCommon::nullable<CPageBorders> m_oPgBorders;
    NSCommon::nullable<ComplexTypes::Word::CPageMar> m_oPgMar;
    NSCommon::nullable<ComplexTypes::Word::CPageNumber> m_oPgNumType;
    NSCommon::nullable<ComplexTypes::Word::CPageSz> m_oPgSz;
    NSCommon::nullable<ComplexTypes::Word::CRel> m_oPrinterSettings;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oRtlGutter;
    NSCommon::nullable<CSectPrChange> m_oSectPrChange;
    NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTitlePg;
    NSCommon::nullable<ComplexTypes::Word::CSectType> m_oType;
    NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
};

} // namespace Logic
} // namespace OOX
