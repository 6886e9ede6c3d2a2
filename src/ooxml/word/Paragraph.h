#pragma once
// The paragraph (w:p) and the inline containers that group paragraph content
// without being paragraphs: hyperlinks, smart tags, custom XML, and the
// bidirectional embedding and override wrappers. Each reads its attributes
// and w:pPr through its schema and its content with the flow table
// (BodyContent.h), and writes the content back in document order.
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

class CParagraph : public CFlowContainer<CParagraph>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"p";
    static constexpr EElementType kType = et_Logic_Paragraph;
    template <class V> static void Schema(V& v)
    {
        using C = CParagraph;
        v.Attribute(ENamespace::W, L"rsidRPr", &C::m_oRsidRPr);
        v.Attribute(ENamespace::W, L"rsidR", &C::m_oRsidR);
        v.Attribute(ENamespace::W, L"rsidDel", &C::m_oRsidDel);
        v.Attribute(ENamespace::W, L"rsidP", &C::m_oRsidP);
        v.Attribute(ENamespace::W, L"rsidRDefault", &C::m_oRsidRDefault);
        v.Attribute(ENamespace::W14, L"paraId", &C::m_oParaId);
        v.Attribute(ENamespace::W14, L"textId", &C::m_oTextId);
        v.Child(ENamespace::W, L"pPr", &C::m_oParagraphProperty);
    }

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
class CHyperlink : public CFlowContainer<CHyperlink>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"hyperlink";
    static constexpr EElementType kType = et_Logic_Hyperlink;
    template <class V> static void Schema(V& v)
    {
        using C = CHyperlink;
        v.Attribute(ENamespace::W, L"tgtFrame", &C::m_sTgtFrame);
        v.Attribute(ENamespace::W, L"tooltip", &C::m_sTooltip);
        v.Attribute(ENamespace::W, L"docLocation", &C::m_sDocLocation);
        v.Attribute(ENamespace::W, L"history", &C::m_oHistory);
        v.Attribute(ENamespace::W, L"anchor", &C::m_sAnchor);
        v.Attribute(ENamespace::R, L"id", &C::m_oId);
    }

    NSCommon::nullable_string m_sTgtFrame;
    NSCommon::nullable_string m_sTooltip;
    NSCommon::nullable_string m_sDocLocation;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oHistory;
    NSCommon::nullable_string m_sAnchor;
    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
};

namespace FlowName {
inline constexpr wchar_t kSmartTag[] = L"smartTag";
inline constexpr wchar_t kCustomXml[] = L"customXml";
inline constexpr wchar_t kDir[] = L"dir";
inline constexpr wchar_t kBdo[] = L"bdo";
} // namespace FlowName

// w:smartTag and w:customXml (inline or around blocks): semantic wrappers
// named by an element and a namespace URI; their property child is kept as
// raw XML at its place.
template <EElementType Type, const wchar_t* Name>
class CSemanticWrapper : public CFlowContainer<CSemanticWrapper<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"uri", &CSemanticWrapper::m_sUri);
        v.Attribute(ENamespace::W, L"element", &CSemanticWrapper::m_sElement);
    }

    NSCommon::nullable_string m_sUri;
    NSCommon::nullable_string m_sElement;
};

using CSmartTag = CSemanticWrapper<et_Logic_SmartTag, FlowName::kSmartTag>;
using CCustomXml = CSemanticWrapper<et_Logic_CustomXml, FlowName::kCustomXml>;

// w:dir (embedding) and w:bdo (override): w:val "ltr" or "rtl", kept as read.
template <EElementType Type, const wchar_t* Name>
class CDirectionWrapper : public CFlowContainer<CDirectionWrapper<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"val", &CDirectionWrapper::m_sVal);
    }

    NSCommon::nullable_string m_sVal;
};

using CDir = CDirectionWrapper<et_Logic_Dir, FlowName::kDir>;
using CBdo = CDirectionWrapper<et_Logic_Bdo, FlowName::kBdo>;

} // namespace Logic
} // namespace OOX
