#pragma once
// The section properties of a word-processing document (w:sectPr), held by
// the paragraph that ends a section and by the body for the last one, and
// their tracked revision (w:sectPrChange), which keeps the previous
// properties as an inner section.
//
// The inner section of a revision is marked (inRevision): the schema gives
// it no header or footer references and no nested revision, so it neither
// reads nor writes them. Children the schema does not name (extension
// children such as w15:footnoteColumns) are kept and written back after
// w:printerSettings.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/SectionElements.h"

#include <vector>

namespace OOX {
namespace Logic {

// w:sectPr
class CSectionProperty : public CSchemaElement<CSectionProperty>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sectPr";
    static constexpr EElementType kType = et_Logic_SectionProperty;
    static constexpr const wchar_t* kChangeLocalName = L"sectPrChange";
    static constexpr EElementType kChangeType = et_Logic_SectPrChange;

    CSectionProperty();
    CSectionProperty(const CSectionProperty& other);
    CSectionProperty(CSectionProperty&& other) noexcept;
    // The copy is complete before anything is replaced, so a section may be
    // assigned from a section it holds (the inner one of its revision).
    CSectionProperty& operator=(const CSectionProperty& other);
    CSectionProperty& operator=(CSectionProperty&& other) noexcept;
    ~CSectionProperty() override;

    template <class V> static void Schema(V& v)
    {
        using C = CSectionProperty;
        v.Attribute(ENamespace::W, L"rsidRPr", &C::m_oRsidRPr);
        v.Attribute(ENamespace::W, L"rsidDel", &C::m_oRsidDel);
        v.Attribute(ENamespace::W, L"rsidR", &C::m_oRsidR);
        v.Attribute(ENamespace::W, L"rsidSect", &C::m_oRsidSect);
        // Header and footer references may interleave in the source; each
        // kind keeps its own order, headers are written first.
        v.Children(ENamespace::W, L"headerReference", &C::m_oHeaderReferences, kNotInRevision);
        v.Children(ENamespace::W, L"footerReference", &C::m_oFooterReferences, kNotInRevision);
        v.Child(ENamespace::W, L"footnotePr", &C::m_oFootnotePr);
        v.Child(ENamespace::W, L"endnotePr", &C::m_oEndnotePr);
        v.Child(ENamespace::W, L"type", &C::m_oType);
        v.Child(ENamespace::W, L"pgSz", &C::m_oPgSz);
        v.Child(ENamespace::W, L"pgMar", &C::m_oPgMar);
        v.Child(ENamespace::W, L"paperSrc", &C::m_oPaperSrc);
        v.Child(ENamespace::W, L"pgBorders", &C::m_oPgBorders);
        v.Child(ENamespace::W, L"lnNumType", &C::m_oLnNumType);
        v.Child(ENamespace::W, L"pgNumType", &C::m_oPgNumType);
        v.Child(ENamespace::W, L"cols", &C::m_oCols);
        v.Child(ENamespace::W, L"formProt", &C::m_oFormProt);
        v.Child(ENamespace::W, L"vAlign", &C::m_oVAlign);
        v.Child(ENamespace::W, L"noEndnote", &C::m_oNoEndnote);
        v.Child(ENamespace::W, L"titlePg", &C::m_oTitlePg);
        v.Child(ENamespace::W, L"textDirection", &C::m_oTextDirection);
        v.Child(ENamespace::W, L"bidi", &C::m_oBidi);
        v.Child(ENamespace::W, L"rtlGutter", &C::m_oRtlGutter);
        v.Child(ENamespace::W, L"docGrid", &C::m_oDocGrid);
        v.Child(ENamespace::W, L"printerSettings", &C::m_oPrinterSettings);
        v.Unknown(&C::m_arrUnknown);
        v.Child(ENamespace::W, L"sectPrChange", &C::m_oSectPrChange, kNotInRevision);
    }

    bool inRevision = false; // the inner section of a revision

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
    NSCommon::nullable<CPropertyChange<CSectionProperty>> m_oSectPrChange;
    NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTitlePg;
    NSCommon::nullable<ComplexTypes::Word::CSectType> m_oType;
    NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
    // Children the schema does not name, every occurrence in document order.
    std::vector<CRawElement> m_arrUnknown;
};

// w:sectPrChange
using CSectPrChange = CPropertyChange<CSectionProperty>;

} // namespace Logic
} // namespace OOX
