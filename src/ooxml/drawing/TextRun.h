#pragma once
// DrawingML text runs: the character properties (a:rPr, a:defRPr,
// a:endParaRPr) with their outline, fill, effects, highlight, fonts and
// hyperlinks; the fonts (a:latin, a:ea, a:cs, a:sym, a:buFont); the text of
// a run (a:t), runs (a:r) and line breaks (a:br). Attributes are kept only
// when read and written as read; children in schema order.
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingTextTypes.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kLatin[] = L"latin";
inline constexpr wchar_t kEa[] = L"ea";
inline constexpr wchar_t kCs[] = L"cs";
inline constexpr wchar_t kSym[] = L"sym";
inline constexpr wchar_t kBuFont[] = L"buFont";
inline constexpr wchar_t kHlinkClick[] = L"hlinkClick";
inline constexpr wchar_t kHlinkHover[] = L"hlinkHover";
inline constexpr wchar_t kHlinkMouseOver[] = L"hlinkMouseOver";
inline constexpr wchar_t kHighlight[] = L"highlight";
inline constexpr wchar_t kRPr[] = L"rPr";
inline constexpr wchar_t kDefRPr[] = L"defRPr";
inline constexpr wchar_t kEndParaRPr[] = L"endParaRPr";
} // namespace DrawingName

// a:latin, a:ea, a:cs, a:sym and a:buFont
template <EElementType Type, const wchar_t* Name>
class CTextFontT : public CSchemaElement<CTextFontT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"typeface", &CTextFontT::m_sTypeface);
        v.Attribute(ENamespace::None, L"panose", &CTextFontT::m_sPanose);
        v.Attribute(ENamespace::None, L"pitchFamily", &CTextFontT::m_oPitchFamily);
        v.Attribute(ENamespace::None, L"charset", &CTextFontT::m_oCharset);
        v.Unknown(&CTextFontT::m_arrUnknown);
    }
    NSCommon::nullable_string m_sTypeface;
    // Ten bytes in hexadecimal, kept as written.
    NSCommon::nullable_string m_sPanose;
    NSCommon::nullable<SimpleTypes::CTextFontByte> m_oPitchFamily, m_oCharset;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CLatinFont = CTextFontT<et_a_latin, DrawingName::kLatin>;
using CEastAsianFont = CTextFontT<et_a_ea, DrawingName::kEa>;
using CComplexScriptFont = CTextFontT<et_a_cs, DrawingName::kCs>;
using CSymbolFont = CTextFontT<et_a_sym, DrawingName::kSym>;
using CBulletFont = CTextFontT<et_a_buFont, DrawingName::kBuFont>;

// a:snd: a sound kept in the package (r:embed) under its name.
class CEmbeddedWAVAudioFile : public CSchemaElement<CEmbeddedWAVAudioFile>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"snd";
    static constexpr EElementType kType = et_Drawing_EmbeddedWAVAudioFile;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::R, L"embed", &CEmbeddedWAVAudioFile::m_sEmbed);
        v.Attribute(ENamespace::None, L"name", &CEmbeddedWAVAudioFile::m_sName);
        v.Attribute(ENamespace::None, L"builtIn", &CEmbeddedWAVAudioFile::m_oBuiltIn);
        v.Unknown(&CEmbeddedWAVAudioFile::m_arrUnknown);
    }
    NSCommon::nullable_string m_sEmbed, m_sName;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oBuiltIn;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:hlinkClick, a:hlinkHover and a:hlinkMouseOver: the target is a
// relationship of the part.
template <EElementType Type, const wchar_t* Name>
class CHyperlinkT : public CSchemaElement<CHyperlinkT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CHyperlinkT;
        v.Attribute(ENamespace::R, L"id", &C::m_sId);
        v.Attribute(ENamespace::None, L"invalidUrl", &C::m_sInvalidUrl);
        v.Attribute(ENamespace::None, L"action", &C::m_sAction);
        v.Attribute(ENamespace::None, L"tgtFrame", &C::m_sTgtFrame);
        v.Attribute(ENamespace::None, L"tooltip", &C::m_sTooltip);
        v.Attribute(ENamespace::None, L"history", &C::m_oHistory);
        v.Attribute(ENamespace::None, L"highlightClick", &C::m_oHighlightClick);
        v.Attribute(ENamespace::None, L"endSnd", &C::m_oEndSnd);
        v.Child(ENamespace::A, L"snd", &C::m_oSnd);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable_string m_sId, m_sInvalidUrl, m_sAction, m_sTgtFrame, m_sTooltip;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oHistory, m_oHighlightClick, m_oEndSnd;
    NSCommon::nullable<CEmbeddedWAVAudioFile> m_oSnd;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CHyperlink = CHyperlinkT<et_a_hlinkClick, DrawingName::kHlinkClick>;
using CHyperlinkHover = CHyperlinkT<et_a_hlinkHover, DrawingName::kHlinkHover>;
using CHyperlinkMouseOver = CHyperlinkT<et_a_hlinkMouseOver, DrawingName::kHlinkMouseOver>;

using CHighlightColor = CColorHolder<et_a_highlight, DrawingName::kHighlight>;

// a:rPr, a:defRPr and a:endParaRPr. The rarely written underline line and
// fill choices and a:rtl are kept as their XML in their places.
template <EElementType Type, const wchar_t* Name>
class CTextCharacterPropertiesT : public CSchemaElement<CTextCharacterPropertiesT<Type, Name>>,
                                  public CDrawingName<Type, Name>,
                                  public CFillChoice
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CTextCharacterPropertiesT;
        v.Attribute(ENamespace::None, L"kumimoji", &C::m_oKumimoji);
        v.Attribute(ENamespace::None, L"lang", &C::m_sLang);
        v.Attribute(ENamespace::None, L"altLang", &C::m_sAltLang);
        v.Attribute(ENamespace::None, L"sz", &C::m_oSz);
        v.Attribute(ENamespace::None, L"b", &C::m_oB);
        v.Attribute(ENamespace::None, L"i", &C::m_oI);
        v.Attribute(ENamespace::None, L"u", &C::m_oU);
        v.Attribute(ENamespace::None, L"strike", &C::m_oStrike);
        v.Attribute(ENamespace::None, L"kern", &C::m_oKern);
        v.Attribute(ENamespace::None, L"cap", &C::m_oCap);
        v.Attribute(ENamespace::None, L"spc", &C::m_oSpc);
        v.Attribute(ENamespace::None, L"normalizeH", &C::m_oNormalizeH);
        v.Attribute(ENamespace::None, L"baseline", &C::m_oBaseline);
        v.Attribute(ENamespace::None, L"noProof", &C::m_oNoProof);
        v.Attribute(ENamespace::None, L"dirty", &C::m_oDirty);
        v.Attribute(ENamespace::None, L"err", &C::m_oErr);
        v.Attribute(ENamespace::None, L"smtClean", &C::m_oSmtClean);
        v.Attribute(ENamespace::None, L"smtId", &C::m_sSmtId);
        v.Attribute(ENamespace::None, L"bmk", &C::m_sBmk);
        v.Child(ENamespace::A, L"ln", &C::m_oLn);
        FillChoiceRows<C>(v);
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Child(ENamespace::A, L"highlight", &C::m_oHighlight);
        v.Child(ENamespace::A, L"uLnTx", &C::m_oULnTx);
        v.Child(ENamespace::A, L"uLn", &C::m_oULn);
        v.Child(ENamespace::A, L"uFillTx", &C::m_oUFillTx);
        v.Child(ENamespace::A, L"uFill", &C::m_oUFill);
        v.Child(ENamespace::A, L"latin", &C::m_oLatin);
        v.Child(ENamespace::A, L"ea", &C::m_oEa);
        v.Child(ENamespace::A, L"cs", &C::m_oCs);
        v.Child(ENamespace::A, L"sym", &C::m_oSym);
        v.Child(ENamespace::A, L"hlinkClick", &C::m_oHlinkClick);
        v.Child(ENamespace::A, L"hlinkMouseOver", &C::m_oHlinkMouseOver);
        v.Child(ENamespace::A, L"rtl", &C::m_oRtl);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oKumimoji;
    NSCommon::nullable_string m_sLang, m_sAltLang;
    NSCommon::nullable<SimpleTypes::CTextFontSize> m_oSz;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oB, m_oI;
    NSCommon::nullable<SimpleTypes::CTextUnderlineType> m_oU;
    NSCommon::nullable<SimpleTypes::CTextStrikeType> m_oStrike;
    NSCommon::nullable<SimpleTypes::CTextNonNegativePoint> m_oKern;
    NSCommon::nullable<SimpleTypes::CTextCapsType> m_oCap;
    NSCommon::nullable<SimpleTypes::CTextPoint> m_oSpc;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oNormalizeH;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oBaseline;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oNoProof, m_oDirty, m_oErr, m_oSmtClean;
    NSCommon::nullable_string m_sSmtId, m_sBmk;
    NSCommon::nullable<CLineProperties> m_oLn;
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    NSCommon::nullable<CHighlightColor> m_oHighlight;
    NSCommon::nullable<Logic::CRawElement> m_oULnTx, m_oULn, m_oUFillTx, m_oUFill;
    NSCommon::nullable<CLatinFont> m_oLatin;
    NSCommon::nullable<CEastAsianFont> m_oEa;
    NSCommon::nullable<CComplexScriptFont> m_oCs;
    NSCommon::nullable<CSymbolFont> m_oSym;
    NSCommon::nullable<CHyperlink> m_oHlinkClick;
    NSCommon::nullable<CHyperlinkMouseOver> m_oHlinkMouseOver;
    NSCommon::nullable<Logic::CRawElement> m_oRtl;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CRunProperty = CTextCharacterPropertiesT<et_Drawing_RunProperty, DrawingName::kRPr>;
using CDefaultRunProperty = CTextCharacterPropertiesT<et_a_defRPr, DrawingName::kDefRPr>;
using CEndParagraphRunProperty = CTextCharacterPropertiesT<et_a_endParaRPr, DrawingName::kEndParaRPr>;

// a:t: the characters of a run or field, kept as read, spaces included.
class CText : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"t";
    static constexpr EElementType kType = et_Drawing_Text;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }

    std::wstring m_sText;
    // xml:space, when given.
    NSCommon::nullable_string m_sSpace;
};

// a:r
class CRun : public CSchemaElement<CRun>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"r";
    static constexpr EElementType kType = et_Drawing_Run;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"rPr", &CRun::m_oRPr);
        v.Child(ENamespace::A, L"t", &CRun::m_oT);
        v.Unknown(&CRun::m_arrUnknown);
    }
    NSCommon::nullable<CRunProperty> m_oRPr;
    NSCommon::nullable<CText> m_oT;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:br
class CTextLineBreak : public CSchemaElement<CTextLineBreak>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"br";
    static constexpr EElementType kType = et_Drawing_TextLineBreak;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"rPr", &CTextLineBreak::m_oRPr);
        v.Unknown(&CTextLineBreak::m_arrUnknown);
    }
    NSCommon::nullable<CRunProperty> m_oRPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
