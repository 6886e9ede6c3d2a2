#pragma once
// Attribute-only complex types of WordprocessingML beside those of
// ComplexTypes.h, built the same way (one attribute list drives both readers).
#include "ooxml/types/ComplexTypes.h"

namespace ComplexTypes {
namespace Word {

// A child that only refers to a relationship of the part (w:headerReference
// and the like keep more; this is the bare r:id).
class CRel : public CAttributeSet<CRel>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CRel)
    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::R, L"id", m_oId); }

    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
};

} // namespace Word
} // namespace ComplexTypes
