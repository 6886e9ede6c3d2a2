#pragma once
// The revision record of a property set (w:pPrChange, w:rPrChange,
// w:sectPrChange, w:tblPrChange, w:trPrChange, w:tcPrChange,
// w:tblPrExChange): who changed it, when, its id, and the set as it was
// before. One class serves them all; the set names its record through
// kChangeLocalName and kChangeType.
//
// The inner set exists from construction on and is marked inRevision, so it
// neither reads nor writes a record of its own (nor the other rows its
// schema marks kNotInRevision).
#include "common/Nullable.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/Numbers.h"

#include <string>

namespace OOX {
namespace Logic {

template <class Inner> class CPropertyChange : public CSchemaElement<CPropertyChange<Inner>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Inner::kChangeLocalName;
    static constexpr EElementType kType = Inner::kChangeType;

    CPropertyChange() { m_pProperties.Init().inRevision = true; }

    template <class V> static void Schema(V& v)
    {
        using C = CPropertyChange;
        v.Attribute(ENamespace::W, L"id", &C::m_oId);
        v.Attribute(ENamespace::W, L"author", &C::m_sAuthor);
        v.Attribute(ENamespace::W, L"date", &C::m_oDate);
        v.Attribute(ENamespace::None, L"qxuserid", &C::m_sUserId);
        v.Child(ENamespace::W, Inner::kLocalName, &C::m_pProperties, kRevisionInner);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable<Inner> m_pProperties;
};

} // namespace Logic
} // namespace OOX
