#pragma once
// w:tcPr, the properties of one table cell, its header list w:headers and
// its revision record w:tcPrChange. Reading, copying and the keeping of
// unknown children work as for the table properties. Children are written in
// schema order: the cell properties proper, the children the model does not
// know, then the cell revision marks (w:cellIns, w:cellDel, w:cellMerge) and
// the revision record. w:hmerge and w:vmerge are read as w:hMerge and
// w:vMerge.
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

// w:headers: the identifiers of the header cells of a cell, in order.
class CHeaders : public CSchemaElement<CHeaders>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"headers";
    static constexpr EElementType kType = et_Logic_Headers;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"header", &CHeaders::m_arrHeaders);
        v.Unknown(&CHeaders::m_arrUnknown);
    }

    std::vector<ComplexTypes::Word::CString_> m_arrHeaders;
    std::vector<CRawElement> m_arrUnknown;
};

class CTableCellProperties : public CSchemaElement<CTableCellProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tcPr";
    static constexpr EElementType kType = et_Logic_TableCellProperties;
    static constexpr const wchar_t* kChangeLocalName = L"tcPrChange";
    static constexpr EElementType kChangeType = et_Logic_TcPrChange;

    template <class V> static void Schema(V& v)
    {
        using P = CTableCellProperties;
        v.Child(ENamespace::W, L"cnfStyle", &P::m_oCnfStyle);
        v.Child(ENamespace::W, L"tcW", &P::m_oTcW);
        v.Child(ENamespace::W, L"gridSpan", &P::m_oGridSpan);
        v.Child(ENamespace::W, L"hMerge", &P::m_oHMerge);
        v.Child(ENamespace::W, L"hmerge", &P::m_oHMerge, kReadOnly);
        v.Child(ENamespace::W, L"vMerge", &P::m_oVMerge);
        v.Child(ENamespace::W, L"vmerge", &P::m_oVMerge, kReadOnly);
        v.Child(ENamespace::W, L"tcBorders", &P::m_oTcBorders);
        v.Child(ENamespace::W, L"shd", &P::m_oShd);
        v.Child(ENamespace::W, L"noWrap", &P::m_oNoWrap);
        v.Child(ENamespace::W, L"tcMar", &P::m_oTcMar);
        v.Child(ENamespace::W, L"textDirection", &P::m_oTextDirection);
        v.Child(ENamespace::W, L"tcFitText", &P::m_oTcFitText);
        v.Child(ENamespace::W, L"vAlign", &P::m_oVAlign);
        v.Child(ENamespace::W, L"hideMark", &P::m_oHideMark);
        v.Child(ENamespace::W, L"headers", &P::m_oHeaders);
        v.Unknown(&P::m_arrUnknown);
        v.Child(ENamespace::W, L"cellIns", &P::m_oCellIns);
        v.Child(ENamespace::W, L"cellDel", &P::m_oCellDel);
        v.Child(ENamespace::W, L"cellMerge", &P::m_oCellMerge);
        v.Child(ENamespace::W, L"tcPrChange", &P::m_oTcPrChange, kNotInRevision);
    }

    // True only in the set a w:tcPrChange holds.
    bool inRevision = false;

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
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTcW;
    NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
    NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
    NSCommon::nullable<ComplexTypes::Word::CVMerge> m_oVMerge;
    // Children the schema does not name, every occurrence in document order.
    std::vector<CRawElement> m_arrUnknown;
    // Declared last: a copy or move assigns it last, so a set assigned from
    // the inner set of its own record reads all of it before the record goes.
    NSCommon::nullable<CPropertyChange<CTableCellProperties>> m_oTcPrChange;
};

using CTcPrChange = CPropertyChange<CTableCellProperties>;

} // namespace Logic
} // namespace OOX
