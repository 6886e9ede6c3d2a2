#pragma once
// The paragraph (w:p) and the inline containers that group paragraph content
// without being paragraphs: hyperlinks, smart tags, custom XML, and the
// bidirectional embedding and override wrappers. Each reads its content with
// the flow table (BodyContent.h) and writes it back in document order.
//
// The paragraph properties (ParagraphProperty.h) are written first, wherever
// they stood (a second w:pPr replaces the first).
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/RunProperty.h"

#include <string>

namespace OOX {
namespace Logic {

class CRun;

class CParagraph : public CFlowContainer<CParagraph, 505>
{
public:
    using DirectBase = CFlowContainer<CParagraph, 505>;
    static constexpr const wchar_t* kName = L"p";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CParagraph)

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"rsidRPr", m_oRsidRPr);
        f(ENamespace::W, L"rsidR", m_oRsidR);
        f(ENamespace::W, L"rsidDel", m_oRsidDel);
        f(ENamespace::W, L"rsidP", m_oRsidP);
        f(ENamespace::W, L"rsidRDefault", m_oRsidRDefault);
        f(ENamespace::W14, L"paraId", m_oParaId);
        f(ENamespace::W14, L"textId", m_oTextId);
    }

    bool ReadOwnChild(XmlUtils::CXmlLiteReader& reader);
    void WriteOwnChildren(std::wstring& out) const;
    void ResetOwnChildren() { m_oParagraphProperty.reset(); }

    // Appends a run holding the plain text in a w:t with xml:space="preserve"
    // (and a copy of the run properties, when given), or a run holding one
    // w:tab. Returns the new run.
    CRun& AppendTextRun(const std::wstring& text, const CRunProperty* runProperties = nullptr);
    // The same with the run properties given as w:rPr XML text (none when
    // empty).
    CRun& AppendTextRun(const std::wstring& text, const std::wstring& runPropertiesXml);
    CRun& AppendTabRun();

    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRPr;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidR;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidDel;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidP;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRDefault;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oParaId;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oTextId;
    NSCommon::nullable<CParagraphProperty> m_oParagraphProperty; // w:pPr
};

// w:hyperlink: a link to a relationship target (r:id) or a bookmark
// (w:anchor). The relationship id is kept as read and not resolved here.
class CHyperlink : public CFlowContainer<CHyperlink, 485>
{
public:
    using DirectBase = CFlowContainer<CHyperlink, 485>;
    static constexpr const wchar_t* kName = L"hyperlink";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CHyperlink)

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"tgtFrame", m_sTgtFrame);
        f(ENamespace::W, L"tooltip", m_sTooltip);
        f(ENamespace::W, L"docLocation", m_sDocLocation);
        f(ENamespace::W, L"history", m_oHistory);
        f(ENamespace::W, L"anchor", m_sAnchor);
        f(ENamespace::R, L"id", m_oId);
    }

    NSCommon::nullable_string m_sTgtFrame;
    NSCommon::nullable_string m_sTooltip;
    NSCommon::nullable_string m_sDocLocation;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oHistory;
    NSCommon::nullable_string m_sAnchor;
    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
};

// w:smartTag and w:customXml (inline or around blocks): semantic wrappers
// named by an element and a namespace URI; their property child is kept as
// raw XML at its place.
template <class Derived, int Code> class CSemanticWrapper : public CFlowContainer<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"uri", m_sUri);
        f(ENamespace::W, L"element", m_sElement);
    }

    NSCommon::nullable_string m_sUri;
    NSCommon::nullable_string m_sElement;
};

class CSmartTag : public CSemanticWrapper<CSmartTag, 535>
{
public:
    using DirectBase = CSemanticWrapper<CSmartTag, 535>;
    static constexpr const wchar_t* kName = L"smartTag";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CSmartTag)
};

class CCustomXml : public CSemanticWrapper<CCustomXml, et_Logic_CustomXml>
{
public:
    using DirectBase = CSemanticWrapper<CCustomXml, et_Logic_CustomXml>;
    static constexpr const wchar_t* kName = L"customXml";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CCustomXml)
};

// w:dir (embedding) and w:bdo (override): w:val "ltr" or "rtl", kept as read.
template <class Derived, int Code> class CDirectionWrapper : public CFlowContainer<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"val", m_sVal); }

    NSCommon::nullable_string m_sVal;
};

class CDir : public CDirectionWrapper<CDir, 528>
{
public:
    using DirectBase = CDirectionWrapper<CDir, 528>;
    static constexpr const wchar_t* kName = L"dir";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CDir)
};

class CBdo : public CDirectionWrapper<CBdo, 425>
{
public:
    using DirectBase = CDirectionWrapper<CBdo, 425>;
    static constexpr const wchar_t* kName = L"bdo";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CBdo)
};

} // namespace Logic
} // namespace OOX
