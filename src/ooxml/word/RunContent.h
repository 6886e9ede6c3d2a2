#pragma once
// The content of a run (w:r): text, deleted text and field instructions,
// breaks, tabs, symbols, note and comment references and the empty marker
// elements. Field characters and form fields are in Field.h; what a run holds
// that the flow model does not model (drawings, ruby) is kept as raw XML
// (ElementXml.h); VML pictures, objects and content parts are RunObjects.h.
//
// The attribute-only elements are their schema (ElementSchema.h); children
// the schema does not allow are kept and written back all the same. Text is
// held plain and escaped once when written.
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/WordEnums.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

#define DORVEX_FLOW_CONSTRUCTORS(Class)                                                                      \
    Class() = default;                                                                                       \
    explicit Class(XmlUtils::CXmlLiteReader& reader)                                                         \
    {                                                                                                        \
        this->fromXML(reader);                                                                               \
    }                                                                                                        \
    explicit Class(const XmlUtils::CXmlNode& node)                                                           \
    {                                                                                                        \
        this->fromXML(node);                                                                                 \
    }

// The local names of the classes that share one layout under several names
// (a template argument needs a name with linkage).
namespace FlowName {
inline constexpr wchar_t kAnnotationRef[] = L"annotationRef";
inline constexpr wchar_t kContinuationSeparator[] = L"continuationSeparator";
inline constexpr wchar_t kCr[] = L"cr";
inline constexpr wchar_t kDayLong[] = L"dayLong";
inline constexpr wchar_t kDayShort[] = L"dayShort";
inline constexpr wchar_t kEndnoteRef[] = L"endnoteRef";
inline constexpr wchar_t kFootnoteRef[] = L"footnoteRef";
inline constexpr wchar_t kLastRenderedPageBreak[] = L"lastRenderedPageBreak";
inline constexpr wchar_t kMonthLong[] = L"monthLong";
inline constexpr wchar_t kMonthShort[] = L"monthShort";
inline constexpr wchar_t kNoBreakHyphen[] = L"noBreakHyphen";
inline constexpr wchar_t kPgNum[] = L"pgNum";
inline constexpr wchar_t kSeparator[] = L"separator";
inline constexpr wchar_t kSoftHyphen[] = L"softHyphen";
inline constexpr wchar_t kTab[] = L"tab";
inline constexpr wchar_t kYearLong[] = L"yearLong";
inline constexpr wchar_t kYearShort[] = L"yearShort";
inline constexpr wchar_t kFootnoteReference[] = L"footnoteReference";
inline constexpr wchar_t kEndnoteReference[] = L"endnoteReference";
inline constexpr wchar_t kText[] = L"t";
inline constexpr wchar_t kDelText[] = L"delText";
inline constexpr wchar_t kInstrText[] = L"instrText";
inline constexpr wchar_t kDelInstrText[] = L"delInstrText";
} // namespace FlowName

// The name and type code of an element of the main namespace.
template <EElementType Type, const wchar_t* Name> struct CMainName
{
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
};

// The revision attributes (author, date, id and the user id "qxuserid"
// without prefix) of a revision container or a start marker.
template <class V, class C> void RevisionMarkRows(V& v)
{
    v.Attribute(ENamespace::W, L"id", &C::m_oId);
    v.Attribute(ENamespace::W, L"author", &C::m_sAuthor);
    v.Attribute(ENamespace::W, L"date", &C::m_oDate);
    v.Attribute(ENamespace::None, L"qxuserid", &C::m_sUserId);
}

// Elements that stand for themselves and carry nothing.
template <EElementType Type, const wchar_t* Name>
class CEmptyElement : public CSchemaElement<CEmptyElement<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v) { v.Unknown(&CEmptyElement::m_arrUnknown); }

    std::vector<CRawElement> m_arrUnknown;
};

using CAnnotationRef = CEmptyElement<et_Logic_AnnotationRef, FlowName::kAnnotationRef>;
using CContinuationSeparator =
    CEmptyElement<et_Logic_ContinuationSeparator, FlowName::kContinuationSeparator>;
using CCr = CEmptyElement<et_Logic_Cr, FlowName::kCr>;
using CDayLong = CEmptyElement<et_Logic_DayLong, FlowName::kDayLong>;
using CDayShort = CEmptyElement<et_Logic_DayShort, FlowName::kDayShort>;
using CEndnoteRef = CEmptyElement<et_Logic_EndnoteRef, FlowName::kEndnoteRef>;
using CFootnoteRef = CEmptyElement<et_Logic_FootnoteRef, FlowName::kFootnoteRef>;
using CLastRenderedPageBreak =
    CEmptyElement<et_Logic_LastRenderedPageBreak, FlowName::kLastRenderedPageBreak>;
using CMonthLong = CEmptyElement<et_Logic_MonthLong, FlowName::kMonthLong>;
using CMonthShort = CEmptyElement<et_Logic_MonthShort, FlowName::kMonthShort>;
using CNoBreakHyphen = CEmptyElement<et_Logic_NoBreakHyphen, FlowName::kNoBreakHyphen>;
using CPgNum = CEmptyElement<et_Logic_PgNum, FlowName::kPgNum>;
using CSeparator = CEmptyElement<et_Logic_Separator, FlowName::kSeparator>;
using CSoftHyphen = CEmptyElement<et_Logic_SoftHyphen, FlowName::kSoftHyphen>;
using CTab = CEmptyElement<et_Logic_Tab, FlowName::kTab>;
using CYearLong = CEmptyElement<et_Logic_YearLong, FlowName::kYearLong>;
using CYearShort = CEmptyElement<et_Logic_YearShort, FlowName::kYearShort>;

// w:br. Type and clear are kept only when present: an absent type is a
// text-wrapping break that clears nothing.
class CBr : public CSchemaElement<CBr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"br";
    static constexpr EElementType kType = et_Logic_Br;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"type", &CBr::m_oType);
        v.Attribute(ENamespace::W, L"clear", &CBr::m_oClear);
        v.Unknown(&CBr::m_arrUnknown);
    }
    SimpleTypes::EBrType GetBreakType() const
    {
        return m_oType.IsInit() ? m_oType->GetValue() : SimpleTypes::brtypeTextWrapping;
    }

    NSCommon::nullable<SimpleTypes::CBrType> m_oType;
    NSCommon::nullable<SimpleTypes::CBrClear> m_oClear;
    std::vector<CRawElement> m_arrUnknown;
};

// w:sym: a character of a symbol font.
class CSym : public CSchemaElement<CSym>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sym";
    static constexpr EElementType kType = et_Logic_Sym;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"font", &CSym::m_sFont);
        v.Attribute(ENamespace::W, L"char", &CSym::m_oChar);
        v.Unknown(&CSym::m_arrUnknown);
    }

    NSCommon::nullable_string m_sFont;
    NSCommon::nullable<SimpleTypes::CShortHexNumber> m_oChar;
    std::vector<CRawElement> m_arrUnknown;
};

// w:ptab: an absolute-position tab.
class CPTab : public CSchemaElement<CPTab>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"ptab";
    static constexpr EElementType kType = et_Logic_PTab;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"alignment", &CPTab::m_oAlignment);
        v.Attribute(ENamespace::W, L"relativeTo", &CPTab::m_oRelativeTo);
        v.Attribute(ENamespace::W, L"leader", &CPTab::m_oLeader);
        v.Unknown(&CPTab::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CPTabAlignment> m_oAlignment;
    NSCommon::nullable<SimpleTypes::CPTabRelativeTo> m_oRelativeTo;
    NSCommon::nullable<SimpleTypes::CPTabLeader> m_oLeader;
    std::vector<CRawElement> m_arrUnknown;
};

// w:commentReference: where a comment is anchored.
class CCommentReference : public CSchemaElement<CCommentReference>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"commentReference";
    static constexpr EElementType kType = et_Logic_CommentReference;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CCommentReference::m_oId);
        v.Unknown(&CCommentReference::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    std::vector<CRawElement> m_arrUnknown;
};

// w:footnoteReference and w:endnoteReference: one layout under two names.
template <EElementType Type, const wchar_t* Name>
class CNoteReference : public CSchemaElement<CNoteReference<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"customMarkFollows", &CNoteReference::m_oCustomMarkFollows);
        v.Attribute(ENamespace::W, L"id", &CNoteReference::m_oId);
        v.Unknown(&CNoteReference::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oCustomMarkFollows;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    std::vector<CRawElement> m_arrUnknown;
};

using CFootnoteReference = CNoteReference<et_Logic_FootnoteReference, FlowName::kFootnoteReference>;
using CEndnoteReference = CNoteReference<et_Logic_EndnoteReference, FlowName::kEndnoteReference>;

// w:t, w:delText, w:instrText, w:delInstrText: one layout under four names.
// The text is kept exactly as the reader delivers it (entities resolved,
// nothing trimmed), whatever xml:space says. Mixed content: hand-written.
template <EElementType Type, const wchar_t* Name> class CTextElement : public WritingElement
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
            do {
                // The xml prefix is bound by XML itself and cannot be rebound.
                if (reader.GetNameUtf8View() == "xml:space")
                    m_oSpace = reader.GetNodeValue();
            } while (reader.MoveToNextAttribute());
            reader.MoveToElement();
        }
        m_sText.clear();
        if (!reader.IsEmptyElement()) {
            const int depth = reader.GetDepth();
            // Text up to the end tag; a child element (not allowed here) is
            // passed over.
            while (reader.ReadNextNode()) {
                const int type = reader.GetNodeType();
                if (type == XmlUtils::XmlNodeType_EndElement && reader.GetDepth() <= depth)
                    break;
                if (type == XmlUtils::XmlNodeType_Text || type == XmlUtils::XmlNodeType_CDATA ||
                    type == XmlUtils::XmlNodeType_Whitespace ||
                    type == XmlUtils::XmlNodeType_SignificantWhitespace)
                    reader.AppendNodeValue(m_sText);
                else if (type == XmlUtils::XmlNodeType_Element)
                    SkipElement(reader);
            }
        }
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        out += L"<w:";
        out += Name;
        if (m_oSpace.IsInit())
            WriteAttributeAfterBlank(out, L"xml:space", m_oSpace->ToString());
        out += L'>';
        out.WriteEscaped(m_sText);
        out += L"</w:";
        out += Name;
        out += L'>';
    }
    EElementType getType() const override { return Type; }

    NSCommon::nullable<SimpleTypes::CXmlSpace> m_oSpace;
    std::wstring m_sText; // plain text
};

using CText = CTextElement<et_Logic_Text, FlowName::kText>;
using CDelText = CTextElement<et_Logic_DelText, FlowName::kDelText>;
using CInstrText = CTextElement<et_Logic_InstrText, FlowName::kInstrText>;
using CDelInstrText = CTextElement<et_Logic_DelInstrText, FlowName::kDelInstrText>;

} // namespace Logic
} // namespace OOX
