#pragma once
// Children of paragraph properties that hold children of their own: the
// numbering reference (w:numPr), the tab stops (w:tabs) and the paragraph
// borders (w:pBdr). Each is its schema; unknown children are kept.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/ParagraphValues.h"
#include "ooxml/word/SectionComplexTypes.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// w:numPr: level, numbering instance and the tracked insertion of the
// numbering.
class CNumPr : public CSchemaElement<CNumPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"numPr";
    static constexpr EElementType kType = et_Logic_NumPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"ilvl", &CNumPr::m_oIlvl);
        v.Child(ENamespace::W, L"numId", &CNumPr::m_oNumID);
        v.Child(ENamespace::W, L"ins", &CNumPr::m_oIns);
        v.Unknown(&CNumPr::m_arrUnknown);
    }

    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oIlvl;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumID;
    std::vector<CRawElement> m_arrUnknown;
};

// w:tabs: the tab stops in document order, neither sorted nor merged.
// Reading appends to the stops already held.
class CTabs : public CSchemaElement<CTabs>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tabs";
    static constexpr EElementType kType = et_Logic_Tabs;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"tab", &CTabs::m_arrTabs);
        v.Unknown(&CTabs::m_arrUnknown);
    }

    std::vector<ComplexTypes::Word::CTabStop> m_arrTabs;
    std::vector<CRawElement> m_arrUnknown;
};

// w:pBdr: one border per side. Newer producers name the sides start and
// end; they are the left and right sides of a left-to-right paragraph, as in
// w:ind, and read as such while the older name is not given.
class CPBdr : public CSchemaElement<CPBdr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"pBdr";
    static constexpr EElementType kType = et_Logic_PBdr;
    template <class V> static void Schema(V& v)
    {
        using C = CPBdr;
        v.Child(ENamespace::W, L"top", &C::m_oTop);
        v.Child(ENamespace::W, L"left", &C::m_oLeft);
        v.Child(ENamespace::W, L"start", &C::m_oLeft, kReadOnly | kIfUnset);
        v.Child(ENamespace::W, L"bottom", &C::m_oBottom);
        v.Child(ENamespace::W, L"right", &C::m_oRight);
        v.Child(ENamespace::W, L"end", &C::m_oRight, kReadOnly | kIfUnset);
        v.Child(ENamespace::W, L"between", &C::m_oBetween);
        v.Child(ENamespace::W, L"bar", &C::m_oBar);
        v.Unknown(&C::m_arrUnknown);
    }

    // Side by side: the second's border where it has one, taken whole.
    static CPBdr Merge(const CPBdr& first, const CPBdr& second) { return MergeSchema(first, second); }

    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBar;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBetween;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBottom;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oLeft;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oRight;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTop;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
