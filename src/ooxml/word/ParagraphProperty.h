#pragma once
// Paragraph properties (w:pPr): the formatting of a paragraph, of a style, of
// a table-style condition and of the document defaults; and their tracked
// revision (w:pPrChange), which keeps the previous properties.
//
// One optional member per child, listed once in Schema in the order of the
// ECMA-376 schema (w:pStyle first; w:rPr, w:sectPr and w:pPrChange last).
// Children the schema does not name are kept as their XML text and written
// back after the paragraph-level children.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/ParagraphElements.h"
#include "ooxml/word/ParagraphValues.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/RunValueElements.h"
#include "ooxml/word/SectPr.h"
#include "ooxml/word/TableLook.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CParagraphProperty : public CSchemaElement<CParagraphProperty>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"pPr";
    static constexpr EElementType kType = et_Logic_ParagraphProperty;
    static constexpr const wchar_t* kChangeLocalName = L"pPrChange";
    static constexpr EElementType kChangeType = et_Logic_PPrChange;

    CParagraphProperty();
    CParagraphProperty(const CParagraphProperty& other);
    // An exact deep copy: members the source lacks are cleared. Safe when
    // the source is this object or owned by it.
    CParagraphProperty& operator=(const CParagraphProperty& other);
    CParagraphProperty(CParagraphProperty&& other) noexcept;
    CParagraphProperty& operator=(CParagraphProperty&& other) noexcept;
    ~CParagraphProperty() override;

    template <class V> static void Schema(V& v)
    {
        using P = CParagraphProperty;
        v.Child(ENamespace::W, L"pStyle", &P::m_oPStyle);
        v.Child(ENamespace::W, L"keepNext", &P::m_oKeepNext);
        v.Child(ENamespace::W, L"keepLines", &P::m_oKeepLines);
        v.Child(ENamespace::W, L"pageBreakBefore", &P::m_oPageBreakBefore);
        v.Child(ENamespace::W, L"framePr", &P::m_oFramePr);
        v.Child(ENamespace::W, L"widowControl", &P::m_oWidowControl);
        v.Child(ENamespace::W, L"numPr", &P::m_oNumPr);
        v.Child(ENamespace::W, L"suppressLineNumbers", &P::m_oSuppressLineNumbers);
        v.Child(ENamespace::W, L"pBdr", &P::m_oPBdr);
        v.Child(ENamespace::W, L"shd", &P::m_oShd);
        v.Child(ENamespace::W, L"tabs", &P::m_oTabs);
        v.Child(ENamespace::W, L"suppressAutoHyphens", &P::m_oSuppressAutoHyphens);
        v.Child(ENamespace::W, L"kinsoku", &P::m_oKinsoku);
        v.Child(ENamespace::W, L"wordWrap", &P::m_oWordWrap);
        v.Child(ENamespace::W, L"overflowPunct", &P::m_oOverflowPunct);
        v.Child(ENamespace::W, L"topLinePunct", &P::m_oTopLinePunct);
        v.Child(ENamespace::W, L"autoSpaceDE", &P::m_oAutoSpaceDE);
        v.Child(ENamespace::W, L"autoSpaceDN", &P::m_oAutoSpaceDN);
        v.Child(ENamespace::W, L"bidi", &P::m_oBidi);
        v.Child(ENamespace::W, L"adjustRightInd", &P::m_oAdjustRightInd);
        v.Child(ENamespace::W, L"snapToGrid", &P::m_oSnapToGrid);
        v.Child(ENamespace::W, L"spacing", &P::m_oSpacing);
        v.Child(ENamespace::W, L"ind", &P::m_oInd);
        v.Child(ENamespace::W, L"contextualSpacing", &P::m_oContextualSpacing);
        v.Child(ENamespace::W, L"mirrorIndents", &P::m_oMirrorIndents);
        v.Child(ENamespace::W, L"suppressOverlap", &P::m_oSuppressOverlap);
        v.Child(ENamespace::W, L"jc", &P::m_oJc);
        v.Child(ENamespace::W, L"textDirection", &P::m_oTextDirection);
        v.Child(ENamespace::W, L"textAlignment", &P::m_oTextAlignment);
        v.Child(ENamespace::W, L"textboxTightWrap", &P::m_oTextboxTightWrap);
        v.Child(ENamespace::W, L"outlineLvl", &P::m_oOutlineLvl);
        v.Child(ENamespace::W, L"divId", &P::m_oDivID);
        v.Child(ENamespace::W, L"cnfStyle", &P::m_oCnfStyle);
        v.Unknown(&P::m_arrExtensions, kNoMerge);
        v.Child(ENamespace::W, L"rPr", &P::m_oRPr, kNotInRevision | kMergeWhole);
        v.Child(ENamespace::W, L"sectPr", &P::m_oSectPr, kNotInRevision | kMergeWhole);
        v.Child(ENamespace::W, L"pPrChange", &P::m_oPPrChange, kNotInRevision | kMergeWhole);
    }

    // Member by member, the second's value where it has one; indentation,
    // spacing and borders attribute by attribute (side by side). Every other
    // member is taken whole (the mark's run properties, the tab stops, the
    // numbering reference); kept unknown children are not merged. The result
    // is never a revision's inner set.
    static CParagraphProperty Merge(const CParagraphProperty& first, const CParagraphProperty& second);

    // True in the inner set of a w:pPrChange: it neither reads nor writes the
    // mark's run properties, section properties or a revision of its own.
    bool inRevision = false;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAdjustRightInd;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAutoSpaceDE;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAutoSpaceDN;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oBidi;
    NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oContextualSpacing;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDivID;
    NSCommon::nullable<ComplexTypes::Word::CFramePr> m_oFramePr;
    NSCommon::nullable<ComplexTypes::Word::CInd> m_oInd;
    NSCommon::nullable<ComplexTypes::Word::CJc> m_oJc;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oKeepLines;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oKeepNext;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oKinsoku;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oMirrorIndents;
    NSCommon::nullable<CNumPr> m_oNumPr;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oOutlineLvl;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oOverflowPunct;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oPageBreakBefore;
    NSCommon::nullable<CPBdr> m_oPBdr;
    NSCommon::nullable<CPropertyChange<CParagraphProperty>> m_oPPrChange;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oPStyle;
    NSCommon::nullable<CRunProperty> m_oRPr;
    NSCommon::nullable<CSectionProperty> m_oSectPr;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSnapToGrid;
    NSCommon::nullable<ComplexTypes::Word::CSpacing> m_oSpacing;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSuppressAutoHyphens;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSuppressLineNumbers;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSuppressOverlap;
    NSCommon::nullable<CTabs> m_oTabs;
    NSCommon::nullable<ComplexTypes::Word::CTextAlignment> m_oTextAlignment;
    NSCommon::nullable<ComplexTypes::Word::CTextboxTightWrap> m_oTextboxTightWrap;
    NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTopLinePunct;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oWidowControl;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oWordWrap;
    // Children the schema does not name, every occurrence in document order.
    std::vector<CRawElement> m_arrExtensions;
};

using CPPrChange = CPropertyChange<CParagraphProperty>;

} // namespace Logic
} // namespace OOX
