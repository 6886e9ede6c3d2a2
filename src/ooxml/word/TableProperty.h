#pragma once
// w:tblPr, the properties of one table (also of table styles and of their
// conditional formats), and its revision record w:tblPrChange.
//
// Reading replaces the members the input names and keeps the others; a
// repeated child leaves the last. Children are written in schema order;
// children the model does not know (w14 extensions and the like) are kept
// with the declarations they need and written back before the revision
// record. Copies are deep; assignment to itself is harmless.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/TableBorders.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TablePropertyValues.h"

#include <vector>

namespace OOX {
namespace Logic {

class CTableProperty : public CSchemaElement<CTableProperty>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tblPr";
    static constexpr EElementType kType = et_Logic_TableProperty;
    static constexpr const wchar_t* kChangeLocalName = L"tblPrChange";
    static constexpr EElementType kChangeType = et_Logic_TblPrChange;

    template <class V> static void Schema(V& v)
    {
        using P = CTableProperty;
        v.Child(ENamespace::W, L"tblStyle", &P::m_oTblStyle);
        v.Child(ENamespace::W, L"tblpPr", &P::m_oTblpPr);
        v.Child(ENamespace::W, L"tblOverlap", &P::m_oTblOverlap);
        v.Child(ENamespace::W, L"bidiVisual", &P::m_oBidiVisual);
        v.Child(ENamespace::W, L"tblStyleRowBandSize", &P::m_oTblStyleRowBandSize);
        v.Child(ENamespace::W, L"tblStyleColBandSize", &P::m_oTblStyleColBandSize);
        v.Child(ENamespace::W, L"tblW", &P::m_oTblW);
        v.Child(ENamespace::W, L"jc", &P::m_oJc);
        v.Child(ENamespace::W, L"tblCellSpacing", &P::m_oTblCellSpacing);
        v.Child(ENamespace::W, L"tblInd", &P::m_oTblInd);
        v.Child(ENamespace::W, L"tblBorders", &P::m_oTblBorders);
        v.Child(ENamespace::W, L"shd", &P::m_oShade);
        v.Child(ENamespace::W, L"tblLayout", &P::m_oTblLayout);
        v.Child(ENamespace::W, L"tblCellMar", &P::m_oTblCellMar);
        v.Child(ENamespace::W, L"tblLook", &P::m_oTblLook);
        v.Child(ENamespace::W, L"tblCaption", &P::m_oTblCaption);
        v.Child(ENamespace::W, L"tblDescription", &P::m_oTblDescription);
        v.Unknown(&P::m_arrUnknown);
        v.Child(ENamespace::W, L"tblPrChange", &P::m_oTblPrChange, kNotInRevision);
    }

    // True only in the set a w:tblPrChange holds: it neither reads nor
    // writes a nested revision record.
    bool inRevision = false;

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
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oTblStyle;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleColBandSize;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleRowBandSize;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    // Children the schema does not name, every occurrence in document order.
    std::vector<CRawElement> m_arrUnknown;
    // Declared last: a copy or move assigns it last, so a set assigned from
    // the inner set of its own record reads all of it before the record goes.
    NSCommon::nullable<CPropertyChange<CTableProperty>> m_oTblPrChange;
};

using CTblPrChange = CPropertyChange<CTableProperty>;

} // namespace Logic
} // namespace OOX
