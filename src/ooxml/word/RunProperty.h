#pragma once
// Run properties (w:rPr): the character formatting of a run, of a paragraph
// mark, of a style, of the document defaults and of a numbering level; and
// their tracked revision (w:rPrChange), which keeps the previous formatting.
//
// One optional member per child, listed once in Schema in the order of the
// schema (the paragraph-mark revisions w:ins, w:del, w:moveFrom, w:moveTo
// first, w:rPrChange last). Children it does not name (the Word 2010 text
// effects w14:glow, w14:textOutline, w14:ligatures and the rest) are kept as
// their XML text, in document order, after the WordprocessingML children.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/PropertyChange.h"
#include "ooxml/word/RunValueElements.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

class CRunProperty : public CSchemaElement<CRunProperty>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"rPr";
    static constexpr EElementType kType = et_Logic_RunProperty;
    static constexpr const wchar_t* kChangeLocalName = L"rPrChange";
    static constexpr EElementType kChangeType = et_Logic_RPrChange;

    CRunProperty();
    CRunProperty(const CRunProperty& other);
    // An exact deep copy: members the source lacks are cleared. Safe when
    // the source is this object or owned by it.
    CRunProperty& operator=(const CRunProperty& other);
    CRunProperty(CRunProperty&& other) noexcept;
    CRunProperty& operator=(CRunProperty&& other) noexcept;
    ~CRunProperty() override;

    template <class V> static void Schema(V& v)
    {
        using R = CRunProperty;
        v.Child(ENamespace::W, L"ins", &R::m_oIns);
        v.Child(ENamespace::W, L"del", &R::m_oDel);
        v.Child(ENamespace::W, L"moveFrom", &R::m_oMoveFrom);
        v.Child(ENamespace::W, L"moveTo", &R::m_oMoveTo);
        v.Child(ENamespace::W, L"rStyle", &R::m_oRStyle);
        v.Child(ENamespace::W, L"rFonts", &R::m_oRFonts);
        v.Child(ENamespace::W, L"b", &R::m_oBold);
        v.Child(ENamespace::W, L"bCs", &R::m_oBoldCs);
        v.Child(ENamespace::W, L"i", &R::m_oItalic);
        v.Child(ENamespace::W, L"iCs", &R::m_oItalicCs);
        v.Child(ENamespace::W, L"caps", &R::m_oCaps);
        v.Child(ENamespace::W, L"smallCaps", &R::m_oSmallCaps);
        v.Child(ENamespace::W, L"strike", &R::m_oStrike);
        v.Child(ENamespace::W, L"dstrike", &R::m_oDStrike);
        v.Child(ENamespace::W, L"outline", &R::m_oOutline);
        v.Child(ENamespace::W, L"shadow", &R::m_oShadow);
        v.Child(ENamespace::W, L"emboss", &R::m_oEmboss);
        v.Child(ENamespace::W, L"imprint", &R::m_oImprint);
        v.Child(ENamespace::W, L"noProof", &R::m_oNoProof);
        v.Child(ENamespace::W, L"snapToGrid", &R::m_oSnapToGrid);
        v.Child(ENamespace::W, L"vanish", &R::m_oVanish);
        v.Child(ENamespace::W, L"webHidden", &R::m_oWebHidden);
        v.Child(ENamespace::W, L"color", &R::m_oColor);
        v.Child(ENamespace::W, L"spacing", &R::m_oSpacing);
        v.Child(ENamespace::W, L"w", &R::m_oW);
        v.Child(ENamespace::W, L"kern", &R::m_oKern);
        v.Child(ENamespace::W, L"position", &R::m_oPosition);
        v.Child(ENamespace::W, L"sz", &R::m_oSz);
        v.Child(ENamespace::W, L"szCs", &R::m_oSzCs);
        v.Child(ENamespace::W, L"highlight", &R::m_oHighlight);
        v.Child(ENamespace::W, L"u", &R::m_oU);
        v.Child(ENamespace::W, L"effect", &R::m_oEffect);
        v.Child(ENamespace::W, L"bdr", &R::m_oBdr);
        v.Child(ENamespace::W, L"shd", &R::m_oShd);
        v.Child(ENamespace::W, L"fitText", &R::m_oFitText);
        v.Child(ENamespace::W, L"vertAlign", &R::m_oVertAlign);
        v.Child(ENamespace::W, L"rtl", &R::m_oRtL);
        v.Child(ENamespace::W, L"cs", &R::m_oCs);
        v.Child(ENamespace::W, L"em", &R::m_oEm);
        v.Child(ENamespace::W, L"lang", &R::m_oLang);
        v.Child(ENamespace::W, L"eastAsianLayout", &R::m_oEastAsianLayout);
        v.Child(ENamespace::W, L"specVanish", &R::m_oSpecVanish);
        v.Child(ENamespace::W, L"oMath", &R::m_oOMath);
        // A style given as w:pStyle counts only while no w:rStyle was read;
        // some producers write oMath in the math namespace.
        v.Child(ENamespace::W, L"pStyle", &R::m_oRStyle, kReadOnly | kIfUnset);
        v.Child(ENamespace::M, L"oMath", &R::m_oOMath, kReadOnly);
        v.Unknown(&R::m_arrExtensions, kNoMerge, &ExtensionRank);
        v.Child(ENamespace::W, L"rPrChange", &R::m_oRPrChange, kNotInRevision | kNoMerge);
    }

    // Member by member, the second's value where it has one (a member is
    // taken whole, so w:rFonts are not combined font by font). The revision
    // and the kept text effects are not merged; the result is never a
    // revision's inner set.
    static CRunProperty Merge(const CRunProperty& first, const CRunProperty& second);

    // True when the set holds nothing: no member, no kept child, and it is
    // no revision's inner set.
    bool IsEmpty() const;
    // The one empty set that holders of an empty w:rPr share (see
    // NSCommon::nullable): LibreOffice writes one in nearly every run, and a
    // set of its own costs some 400 bytes a run.
    static const CRunProperty* SharedEmpty();

    // The Word 2010 run effects in the order of their own schema (Word
    // rejects them out of order), anything else after them.
    static int ExtensionRank(const XmlName& name);

    // True in the inner set of a w:rPrChange: it neither reads nor writes a
    // revision of its own.
    bool inRevision = false;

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
    NSCommon::nullable<CPropertyChange<CRunProperty>> m_oRPrChange;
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

    // Every child the schema does not name (the Word 2010 text effects
    // among them), as its XML text, each occurrence in document order.
    std::vector<CRawElement> m_arrExtensions;
};

using CRPrChange = CPropertyChange<CRunProperty>;

} // namespace Logic
} // namespace OOX
