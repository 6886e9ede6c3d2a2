#pragma once
// w:trPr, the properties of one table row, and its revision record
// w:trPrChange. Reading, copying and the keeping of unknown children work as
// for the table properties. Children are written in schema order: the row
// properties proper, the children the model does not know, then the
// insertion and deletion marks and the revision record.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/TableLook.h"
#include "ooxml/word/TablePropertyValues.h"

#include <vector>

namespace OOX {
namespace Logic {

class CTableRowProperties : public CSchemaElement<CTableRowProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"trPr";
    static constexpr EElementType kType = et_Logic_TableRowProperties;
    static constexpr const wchar_t* kChangeLocalName = L"trPrChange";
    static constexpr EElementType kChangeType = et_Logic_TrPrChange;

    template <class V> static void Schema(V& v)
    {
        using P = CTableRowProperties;
        v.Child(ENamespace::W, L"cnfStyle", &P::m_oCnfStyle);
        v.Child(ENamespace::W, L"divId", &P::m_oDivId);
        v.Child(ENamespace::W, L"gridBefore", &P::m_oGridBefore);
        v.Child(ENamespace::W, L"gridAfter", &P::m_oGridAfter);
        v.Child(ENamespace::W, L"wBefore", &P::m_oWBefore);
        v.Child(ENamespace::W, L"wAfter", &P::m_oWAfter);
        v.Child(ENamespace::W, L"cantSplit", &P::m_oCantSplit);
        v.Child(ENamespace::W, L"trHeight", &P::m_oTblHeight);
        v.Child(ENamespace::W, L"tblHeader", &P::m_oTblHeader);
        v.Child(ENamespace::W, L"tblCellSpacing", &P::m_oTblCellSpacing);
        v.Child(ENamespace::W, L"jc", &P::m_oJc);
        v.Child(ENamespace::W, L"hidden", &P::m_oHidden);
        v.Unknown(&P::m_arrUnknown);
        // The marks are kept in a revision's inner set too, as they always
        // were: nothing read is dropped.
        v.Child(ENamespace::W, L"ins", &P::m_oIns);
        v.Child(ENamespace::W, L"del", &P::m_oDel);
        v.Child(ENamespace::W, L"trPrChange", &P::m_oTrPrChange, kNotInRevision);
    }

    // True only in the set a w:trPrChange holds.
    bool inRevision = false;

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
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWAfter;
    NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWBefore;
    // Children the schema does not name, every occurrence in document order.
    std::vector<CRawElement> m_arrUnknown;
    // Declared last: a copy or move assigns it last, so a set assigned from
    // the inner set of its own record reads all of it before the record goes.
    NSCommon::nullable<CPropertyChange<CTableRowProperties>> m_oTrPrChange;
};

using CTrPrChange = CPropertyChange<CTableRowProperties>;

} // namespace Logic
} // namespace OOX
