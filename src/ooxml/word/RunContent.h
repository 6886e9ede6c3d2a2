#pragma once
// The content of a run (w:r): text, deleted text and field instructions,
// breaks, tabs, symbols, note and comment references and the empty marker
// elements. Field characters and form fields are in Field.h; what a run holds
// that the flow model does not model (drawings, VML pictures, objects, ruby)
// is kept as raw XML (BodyXml.h).
//
// Every class reads from the pull reader standing on its start tag and leaves
// it on the element's last node; a node of the tree is read the same way.
// Text is held plain and escaped once when written.
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/WordEnums.h"
#include "ooxml/word/BodyXml.h"

#include <string>
#include <type_traits>
#include <utility>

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

// An element of the main namespace that carries attributes only. Derived
// lists its attributes with ForEachMember and names its element in kName.
template <class T, class = void> struct HasDisplacedByCustomXml : std::false_type
{
};
template <class T>
struct HasDisplacedByCustomXml<T, std::void_t<decltype(std::declval<T&>().m_oDisplacedByCustomXml)>>
    : std::true_type
{
};

// w:displacedByCustomXml as some files (and some descriptions of the schema)
// spell it, with a lower-case "b": read into the same member, written in the
// schema's spelling. The schema's spelling wins when both are given.
template <class Member> struct CDisplacedSpelling
{
    Member& member;
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"displacedbyCustomXml", member); }
};

template <class Derived, int Code> class CAttributeElement : public WritingElement
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        if constexpr (HasDisplacedByCustomXml<Derived>::value) {
            CDisplacedSpelling<decltype(self.m_oDisplacedByCustomXml)> other{self.m_oDisplacedByCustomXml};
            ComplexTypes::ReadReaderAttributes(reader, other);
        }
        ComplexTypes::ReadReaderAttributes(reader, self);
        SkipElement(reader);
    }
    void fromXML(const XmlUtils::CXmlNode& node) override
    {
        Derived& self = static_cast<Derived&>(*this);
        if constexpr (HasDisplacedByCustomXml<Derived>::value) {
            CDisplacedSpelling<decltype(self.m_oDisplacedByCustomXml)> other{self.m_oDisplacedByCustomXml};
            ComplexTypes::ReadNodeAttributes(node, other);
        }
        ComplexTypes::ReadNodeAttributes(node, self);
    }
    std::wstring toXML() const override
    {
        std::wstring out = L"<w:";
        out += Derived::kName;
        WriteMemberAttributes(out, static_cast<const Derived&>(*this));
        out += L"/>";
        return out;
    }
    EElementType getType() const override { return ElementTypeCode(Code); }

protected:
    CAttributeElement() = default;
    CAttributeElement(const CAttributeElement&) = default;
    CAttributeElement& operator=(const CAttributeElement&) = default;
};

// Elements that stand for themselves and carry nothing.
#define DORVEX_EMPTY_ELEMENT(Class, Code, Name)                                                              \
    class Class : public CAttributeElement<Class, Code>                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const wchar_t* kName = Name;                                                        \
        DORVEX_FLOW_CONSTRUCTORS(Class)                                                                      \
        template <class F> void ForEachMember(F&&) {}                                                        \
    };

DORVEX_EMPTY_ELEMENT(CAnnotationRef, 421, L"annotationRef")
DORVEX_EMPTY_ELEMENT(CContinuationSeparator, 443, L"continuationSeparator")
DORVEX_EMPTY_ELEMENT(CCr, 453, L"cr")
DORVEX_EMPTY_ELEMENT(CDayLong, 455, L"dayLong")
DORVEX_EMPTY_ELEMENT(CDayShort, 456, L"dayShort")
DORVEX_EMPTY_ELEMENT(CEndnoteRef, 471, L"endnoteRef")
DORVEX_EMPTY_ELEMENT(CFootnoteRef, 479, L"footnoteRef")
DORVEX_EMPTY_ELEMENT(CLastRenderedPageBreak, 489, L"lastRenderedPageBreak")
DORVEX_EMPTY_ELEMENT(CMonthLong, 492, L"monthLong")
DORVEX_EMPTY_ELEMENT(CMonthShort, 493, L"monthShort")
DORVEX_EMPTY_ELEMENT(CNoBreakHyphen, 503, L"noBreakHyphen")
DORVEX_EMPTY_ELEMENT(CPgNum, 510, L"pgNum")
DORVEX_EMPTY_ELEMENT(CSeparator, 533, L"separator")
DORVEX_EMPTY_ELEMENT(CSoftHyphen, 537, L"softHyphen")
DORVEX_EMPTY_ELEMENT(CTab, 543, L"tab")
DORVEX_EMPTY_ELEMENT(CYearLong, 566, L"yearLong")
DORVEX_EMPTY_ELEMENT(CYearShort, 567, L"yearShort")

// w:br. Type and clear are kept only when present: an absent type is a
// text-wrapping break that clears nothing.
class CBr : public CAttributeElement<CBr, 428>
{
public:
    static constexpr const wchar_t* kName = L"br";
    DORVEX_FLOW_CONSTRUCTORS(CBr)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"type", m_oType);
        f(ENamespace::W, L"clear", m_oClear);
    }
    SimpleTypes::EBrType GetBreakType() const
    {
        return m_oType.IsInit() ? m_oType->GetValue() : SimpleTypes::brtypeTextWrapping;
    }

    NSCommon::nullable<SimpleTypes::CBrType> m_oType;
    NSCommon::nullable<SimpleTypes::CBrClear> m_oClear;
};

// w:sym: a character of a symbol font.
class CSym : public CAttributeElement<CSym, 541>
{
public:
    static constexpr const wchar_t* kName = L"sym";
    DORVEX_FLOW_CONSTRUCTORS(CSym)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"font", m_sFont);
        f(ENamespace::W, L"char", m_oChar);
    }

    NSCommon::nullable_string m_sFont;
    NSCommon::nullable<SimpleTypes::CShortHexNumber> m_oChar;
};

// w:ptab: an absolute-position tab.
class CPTab : public CAttributeElement<CPTab, 517>
{
public:
    static constexpr const wchar_t* kName = L"ptab";
    DORVEX_FLOW_CONSTRUCTORS(CPTab)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"alignment", m_oAlignment);
        f(ENamespace::W, L"relativeTo", m_oRelativeTo);
        f(ENamespace::W, L"leader", m_oLeader);
    }

    NSCommon::nullable<SimpleTypes::CPTabAlignment> m_oAlignment;
    NSCommon::nullable<SimpleTypes::CPTabRelativeTo> m_oRelativeTo;
    NSCommon::nullable<SimpleTypes::CPTabLeader> m_oLeader;
};

// w:commentReference: where a comment is anchored.
class CCommentReference : public CAttributeElement<CCommentReference, 439>
{
public:
    static constexpr const wchar_t* kName = L"commentReference";
    DORVEX_FLOW_CONSTRUCTORS(CCommentReference)
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"id", m_oId); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
};

// w:footnoteReference and w:endnoteReference: one layout under two names.
template <class Derived, int Code> class CNoteReference : public CAttributeElement<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"customMarkFollows", m_oCustomMarkFollows);
        f(ENamespace::W, L"id", m_oId);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oCustomMarkFollows;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
};

class CFootnoteReference : public CNoteReference<CFootnoteReference, 480>
{
public:
    static constexpr const wchar_t* kName = L"footnoteReference";
    DORVEX_FLOW_CONSTRUCTORS(CFootnoteReference)
};

class CEndnoteReference : public CNoteReference<CEndnoteReference, 472>
{
public:
    static constexpr const wchar_t* kName = L"endnoteReference";
    DORVEX_FLOW_CONSTRUCTORS(CEndnoteReference)
};

// w:t, w:delText, w:instrText, w:delInstrText: one layout under four names.
// The text is kept exactly as the reader delivers it (entities resolved,
// nothing trimmed), whatever xml:space says.
template <class Derived, int Code> class CTextElement : public WritingElement
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
            do {
                // The xml prefix is bound by XML itself and cannot be rebound.
                if (reader.GetNodeName() == L"xml:space")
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
                    m_sText += reader.GetNodeValue();
                else if (type == XmlUtils::XmlNodeType_Element)
                    SkipElement(reader);
            }
        }
    }
    void fromXML(const XmlUtils::CXmlNode& node) override
    {
        m_oSpace.reset();
        m_sText.clear();
        ReadNodeThroughReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
    }
    std::wstring toXML() const override
    {
        std::wstring out = L"<w:";
        out += Derived::kName;
        if (m_oSpace.IsInit())
            WriteAttributeAfterBlank(out, L"xml:space", m_oSpace->ToString());
        out += L'>';
        out += EscapeAttributeValue(m_sText);
        out += L"</w:";
        out += Derived::kName;
        out += L'>';
        return out;
    }
    EElementType getType() const override { return ElementTypeCode(Code); }

    NSCommon::nullable<SimpleTypes::CXmlSpace> m_oSpace;
    std::wstring m_sText; // plain text

protected:
    CTextElement() = default;
    CTextElement(const CTextElement&) = default;
    CTextElement& operator=(const CTextElement&) = default;
};

class CText : public CTextElement<CText, 542>
{
public:
    static constexpr const wchar_t* kName = L"t";
    DORVEX_FLOW_CONSTRUCTORS(CText)
};

class CDelText : public CTextElement<CDelText, 460>
{
public:
    static constexpr const wchar_t* kName = L"delText";
    DORVEX_FLOW_CONSTRUCTORS(CDelText)
};

class CInstrText : public CTextElement<CInstrText, 487>
{
public:
    static constexpr const wchar_t* kName = L"instrText";
    DORVEX_FLOW_CONSTRUCTORS(CInstrText)
};

class CDelInstrText : public CTextElement<CDelInstrText, 459>
{
public:
    static constexpr const wchar_t* kName = L"delInstrText";
    DORVEX_FLOW_CONSTRUCTORS(CDelInstrText)
};

} // namespace Logic
} // namespace OOX
