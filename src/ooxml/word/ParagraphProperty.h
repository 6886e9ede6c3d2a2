#pragma once
// Paragraph properties (w:pPr): the formatting of a paragraph, of a style, of
// a table-style condition and of the document defaults; and their tracked
// revision (w:pPrChange), which keeps the previous properties.
//
// One optional member per child. Children are written in the order of the
// schema (w:pStyle first; w:rPr, w:sectPr and w:pPrChange last), whatever
// the order read. Children of other namespaces are kept as their XML text
// and written back after the paragraph-level children.
#include "ooxml/word/SectPr.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/BodyXml.h"
#include "ooxml/word/ParagraphElements.h"
#include "ooxml/word/ParagraphValues.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/RunValueElements.h"
#include "ooxml/word/TableLook.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CPPrChange;

class CParagraphProperty : public WritingElement
{
public:
    CParagraphProperty();
    explicit CParagraphProperty(XmlUtils::CXmlLiteReader& reader);
    explicit CParagraphProperty(const XmlUtils::CXmlNode& node);
    CParagraphProperty(const CParagraphProperty& other);
    // An exact deep copy: members the source lacks are cleared. Safe when
    // the source is this object or owned by it.
    CParagraphProperty& operator=(const CParagraphProperty& other);
    CParagraphProperty(CParagraphProperty&& other) noexcept;
    CParagraphProperty& operator=(CParagraphProperty&& other) noexcept;
    ~CParagraphProperty() override;

    // Adds what the element holds; a member whose child is absent keeps its
    // value. A repeated child: the last one from the pull reader, the first
    // one from a node.
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_ParagraphProperty; }

    // Member by member, the second's value where it has one; indentation,
    // spacing and borders attribute by attribute (side by side). Every other
    // member is taken whole (the mark's run properties, the tab stops, the
    // numbering reference). The result is never a revision's inner set.
    static CParagraphProperty Merge(const CParagraphProperty& first, const CParagraphProperty& second);

    // The paragraph-level children in writing order: f(local name in the
    // WordprocessingML namespace, pointer to member). w:rPr, w:sectPr and
    // w:pPrChange are not listed.
    template <class F> static void ForEachChild(F&& f);

    // True in the inner set of a w:pPrChange: it neither reads nor writes the
    // mark's run properties, section properties or a revision of its own.
    bool inPPrChange = false;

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
    NSCommon::nullable<CPPrChange> m_oPPrChange;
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

    // Children of other namespaces, every occurrence in document order.
    std::vector<CRawElement> m_arrExtensions;
};

class CPPrChange : public WritingElement
{
public:
    // Each constructor starts with an empty inner set marked as a revision's.
    CPPrChange();
    explicit CPPrChange(XmlUtils::CXmlLiteReader& reader);
    explicit CPPrChange(const XmlUtils::CXmlNode& node);
    CPPrChange(const CPPrChange& other);
    CPPrChange& operator=(const CPPrChange& other);
    CPPrChange(CPPrChange&& other) noexcept;
    CPPrChange& operator=(CPPrChange&& other) noexcept;
    ~CPPrChange() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_PPrChange; }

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
    NSCommon::nullable<CParagraphProperty> m_pParPr;
};

template <class F> void CParagraphProperty::ForEachChild(F&& f)
{
    using P = CParagraphProperty;
    f(L"pStyle", &P::m_oPStyle);
    f(L"keepNext", &P::m_oKeepNext);
    f(L"keepLines", &P::m_oKeepLines);
    f(L"pageBreakBefore", &P::m_oPageBreakBefore);
    f(L"framePr", &P::m_oFramePr);
    f(L"widowControl", &P::m_oWidowControl);
    f(L"numPr", &P::m_oNumPr);
    f(L"suppressLineNumbers", &P::m_oSuppressLineNumbers);
    f(L"pBdr", &P::m_oPBdr);
    f(L"shd", &P::m_oShd);
    f(L"tabs", &P::m_oTabs);
    f(L"suppressAutoHyphens", &P::m_oSuppressAutoHyphens);
    f(L"kinsoku", &P::m_oKinsoku);
    f(L"wordWrap", &P::m_oWordWrap);
    f(L"overflowPunct", &P::m_oOverflowPunct);
    f(L"topLinePunct", &P::m_oTopLinePunct);
    f(L"autoSpaceDE", &P::m_oAutoSpaceDE);
    f(L"autoSpaceDN", &P::m_oAutoSpaceDN);
    f(L"bidi", &P::m_oBidi);
    f(L"adjustRightInd", &P::m_oAdjustRightInd);
    f(L"snapToGrid", &P::m_oSnapToGrid);
    f(L"spacing", &P::m_oSpacing);
    f(L"ind", &P::m_oInd);
    f(L"contextualSpacing", &P::m_oContextualSpacing);
    f(L"mirrorIndents", &P::m_oMirrorIndents);
    f(L"suppressOverlap", &P::m_oSuppressOverlap);
    f(L"jc", &P::m_oJc);
    f(L"textDirection", &P::m_oTextDirection);
    f(L"textAlignment", &P::m_oTextAlignment);
    f(L"textboxTightWrap", &P::m_oTextboxTightWrap);
    f(L"outlineLvl", &P::m_oOutlineLvl);
    f(L"divId", &P::m_oDivID);
    f(L"cnfStyle", &P::m_oCnfStyle);
}

} // namespace Logic
} // namespace OOX
