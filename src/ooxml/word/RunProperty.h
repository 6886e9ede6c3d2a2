#pragma once
// Run properties (w:rPr): the character formatting of a run, of a paragraph
// mark, of a style, of the document defaults and of a numbering level; and
// their tracked revision (w:rPrChange), which keeps the previous formatting.
//
// One optional member per child. Children are written in the order of the
// schema (the paragraph-mark revisions w:ins, w:del, w:moveFrom, w:moveTo
// first, w:rPrChange last), whatever the order read. Children of other
// namespaces (the Word 2010 text effects w14:textOutline, w14:textFill,
// w14:glow, w14:ligatures and the like) are kept as their XML text and written
// back after the WordprocessingML children, in the order of their own schema.
#include "ooxml/types/ElementType.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/BodyXml.h"
#include "ooxml/word/RunValueElements.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CRPrChange;

class CRunProperty : public WritingElement
{
public:
    CRunProperty();
    explicit CRunProperty(XmlUtils::CXmlLiteReader& reader);
    explicit CRunProperty(const XmlUtils::CXmlNode& node);
    CRunProperty(const CRunProperty& other);
    // An exact deep copy: members the source lacks are cleared. Safe when
    // the source is this object or owned by it.
    CRunProperty& operator=(const CRunProperty& other);
    CRunProperty(CRunProperty&& other) noexcept;
    CRunProperty& operator=(CRunProperty&& other) noexcept;
    ~CRunProperty() override;

    // Adds what the element holds; a member whose child is absent keeps its
    // value. A repeated child: the last one from the pull reader, the first
    // one from a node.
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_RunProperty; }

    // Member by member, the second's value where it has one (a member is
    // taken whole, so w:rFonts are not combined font by font). The revision
    // and the kept text effects are not merged; the result is never a
    // revision's inner set.
    static CRunProperty Merge(const CRunProperty& first, const CRunProperty& second);

    // The WordprocessingML children in writing order:
    // f(namespace, local name, pointer to member). w:rPrChange and the kept
    // extension children are not listed.
    template <class F> static void ForEachChild(F&& f);

    // True in the inner set of a w:rPrChange: it neither reads nor writes a
    // revision of its own.
    bool inRPrChange = false;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oBold;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oBoldCs;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBdr;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oCaps;
    NSCommon::nullable<ComplexTypes::Word::CColor> m_oColor;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oCs;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oDel;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oDStrike;
    NSCommon::nullable<ComplexTypes::Word::CEastAsianLayout> m_oEastAsianLayout;
    NSCommon::nullable<ComplexTypes::Word::CTextEffect> m_oEffect;
    NSCommon::nullable<ComplexTypes::Word::CEm> m_oEm;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oEmboss;
    NSCommon::nullable<ComplexTypes::Word::CFitText> m_oFitText;
    NSCommon::nullable<ComplexTypes::Word::CHighlight> m_oHighlight;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oItalic;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oItalicCs;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oImprint;
    NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oKern;
    NSCommon::nullable<ComplexTypes::Word::CLanguage> m_oLang;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oMoveFrom;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oMoveTo;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oNoProof;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oOMath; // w:oMath (also read as m:oMath)
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oOutline;
    NSCommon::nullable<ComplexTypes::Word::CSignedHpsMeasure> m_oPosition;
    NSCommon::nullable<ComplexTypes::Word::CFonts> m_oRFonts;
    NSCommon::nullable<CRPrChange> m_oRPrChange;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oRStyle; // also read from w:pStyle
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oRtL;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oShadow;
    NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSmallCaps;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSnapToGrid;
    NSCommon::nullable<ComplexTypes::Word::CSignedTwipsMeasure> m_oSpacing;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSpecVanish;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oStrike;
    NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSz;
    NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSzCs;
    NSCommon::nullable<ComplexTypes::Word::CUnderline> m_oU;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oVanish;
    NSCommon::nullable<ComplexTypes::Word::CVerticalAlignRun> m_oVertAlign;
    NSCommon::nullable<ComplexTypes::Word::CTextScale> m_oW;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oWebHidden;

    // w14:textOutline and w14:textFill as their XML text (declarations of
    // every prefix they use included).
    NSCommon::nullable_string m_sTextOutline;
    NSCommon::nullable_string m_sTextFill;
    // Every other child of another namespace, each occurrence in document
    // order.
    std::vector<CRawElement> m_arrExtensions;

private:
    void KeepExtension(const XmlName& name, std::wstring xml);
};

class CRPrChange : public WritingElement
{
public:
    // Each constructor starts with an empty inner set marked as a revision's.
    CRPrChange();
    explicit CRPrChange(XmlUtils::CXmlLiteReader& reader);
    explicit CRPrChange(const XmlUtils::CXmlNode& node);
    CRPrChange(const CRPrChange& other);
    CRPrChange& operator=(const CRPrChange& other);
    CRPrChange(CRPrChange&& other) noexcept;
    CRPrChange& operator=(CRPrChange&& other) noexcept;
    ~CRPrChange() override;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_RPrChange; }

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
    NSCommon::nullable<CRunProperty> m_pRunPr;
};

template <class F> void CRunProperty::ForEachChild(F&& f)
{
    using ENS = ENamespace;
    f(ENS::W, L"ins", &CRunProperty::m_oIns);
    f(ENS::W, L"del", &CRunProperty::m_oDel);
    f(ENS::W, L"moveFrom", &CRunProperty::m_oMoveFrom);
    f(ENS::W, L"moveTo", &CRunProperty::m_oMoveTo);
    f(ENS::W, L"rStyle", &CRunProperty::m_oRStyle);
    f(ENS::W, L"rFonts", &CRunProperty::m_oRFonts);
    f(ENS::W, L"b", &CRunProperty::m_oBold);
    f(ENS::W, L"bCs", &CRunProperty::m_oBoldCs);
    f(ENS::W, L"i", &CRunProperty::m_oItalic);
    f(ENS::W, L"iCs", &CRunProperty::m_oItalicCs);
    f(ENS::W, L"caps", &CRunProperty::m_oCaps);
    f(ENS::W, L"smallCaps", &CRunProperty::m_oSmallCaps);
    f(ENS::W, L"strike", &CRunProperty::m_oStrike);
    f(ENS::W, L"dstrike", &CRunProperty::m_oDStrike);
    f(ENS::W, L"outline", &CRunProperty::m_oOutline);
    f(ENS::W, L"shadow", &CRunProperty::m_oShadow);
    f(ENS::W, L"emboss", &CRunProperty::m_oEmboss);
    f(ENS::W, L"imprint", &CRunProperty::m_oImprint);
    f(ENS::W, L"noProof", &CRunProperty::m_oNoProof);
    f(ENS::W, L"snapToGrid", &CRunProperty::m_oSnapToGrid);
    f(ENS::W, L"vanish", &CRunProperty::m_oVanish);
    f(ENS::W, L"webHidden", &CRunProperty::m_oWebHidden);
    f(ENS::W, L"color", &CRunProperty::m_oColor);
    f(ENS::W, L"spacing", &CRunProperty::m_oSpacing);
    f(ENS::W, L"w", &CRunProperty::m_oW);
    f(ENS::W, L"kern", &CRunProperty::m_oKern);
    f(ENS::W, L"position", &CRunProperty::m_oPosition);
    f(ENS::W, L"sz", &CRunProperty::m_oSz);
    f(ENS::W, L"szCs", &CRunProperty::m_oSzCs);
    f(ENS::W, L"highlight", &CRunProperty::m_oHighlight);
    f(ENS::W, L"u", &CRunProperty::m_oU);
    f(ENS::W, L"effect", &CRunProperty::m_oEffect);
    f(ENS::W, L"bdr", &CRunProperty::m_oBdr);
    f(ENS::W, L"shd", &CRunProperty::m_oShd);
    f(ENS::W, L"fitText", &CRunProperty::m_oFitText);
    f(ENS::W, L"vertAlign", &CRunProperty::m_oVertAlign);
    f(ENS::W, L"rtl", &CRunProperty::m_oRtL);
    f(ENS::W, L"cs", &CRunProperty::m_oCs);
    f(ENS::W, L"em", &CRunProperty::m_oEm);
    f(ENS::W, L"lang", &CRunProperty::m_oLang);
    f(ENS::W, L"eastAsianLayout", &CRunProperty::m_oEastAsianLayout);
    f(ENS::W, L"specVanish", &CRunProperty::m_oSpecVanish);
    f(ENS::W, L"oMath", &CRunProperty::m_oOMath);
}

} // namespace Logic
} // namespace OOX
