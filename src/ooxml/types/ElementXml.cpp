#include "ooxml/types/ElementXml.h"

#include "common/WideString.h"

#include <map>
#include <utility>

namespace OOX {
namespace Logic {

namespace {

std::wstring_view PrefixOf(std::wstring_view qualifiedName)
{
    const std::size_t colon = qualifiedName.find(L':');
    return colon == std::wstring_view::npos ? std::wstring_view() : qualifiedName.substr(0, colon);
}

// The reader gives a namespace name with each "&" as the text "&#38;" (the
// form the parser stores it in); the name itself has "&".
std::wstring NamespaceText(std::wstring text)
{
    static const std::wstring kStored = L"&#38;";
    for (std::size_t at = text.find(kStored); at != std::wstring::npos; at = text.find(kStored, at + 1))
        text.replace(at, kStored.size(), L"&");
    return text;
}

// Rebuilds one element and its subtree from the reader, noting which prefixes
// its names use that no declaration inside it binds.
class OuterXmlCapture
{
public:
    explicit OuterXmlCapture(XmlUtils::CXmlLiteReader& reader) : m_reader(reader) {}

    std::wstring Run()
    {
        if (m_reader.GetNodeType() != XmlUtils::XmlNodeType_Element)
            return std::wstring();
        const int depth = m_reader.GetDepth();
        const bool empty = StartTag();
        if (!empty) {
            while (m_reader.ReadNextNode()) {
                const int type = m_reader.GetNodeType();
                if (type == XmlUtils::XmlNodeType_Element) {
                    StartTag();
                } else if (type == XmlUtils::XmlNodeType_Text || type == XmlUtils::XmlNodeType_Whitespace ||
                           type == XmlUtils::XmlNodeType_SignificantWhitespace) {
                    m_out +=
                        NSCommon::EscapeXmlText(m_reader.GetNodeValue(), NSCommon::XmlEscapeContext::Text);
                } else if (type == XmlUtils::XmlNodeType_CDATA) {
                    // A parsed section cannot hold "]]>", so it goes back as it came.
                    m_out += L"<![CDATA[";
                    m_out += m_reader.GetNodeValue();
                    m_out += L"]]>";
                } else if (type == XmlUtils::XmlNodeType_Comment) {
                    m_out += L"<!--";
                    m_out += m_reader.GetNodeValue();
                    m_out += L"-->";
                } else if (type == XmlUtils::XmlNodeType_EndElement) {
                    CloseInnermost();
                    if (m_reader.GetDepth() <= depth)
                        break;
                }
            }
            // A reader fault ends the loop inside the element: what is open is
            // closed, so the kept text stays balanced.
            while (!m_open.empty())
                CloseInnermost();
        }
        std::wstring declarations;
        for (const auto& [prefix, uri] : m_needed) {
            declarations += prefix.empty() ? L" xmlns" : L" xmlns:" + prefix;
            declarations += L"=\"";
            declarations += NSCommon::EscapeXmlText(uri, NSCommon::XmlEscapeContext::Attribute);
            declarations += L'"';
        }
        m_out.insert(m_rootNameEnd, declarations);
        return m_out;
    }

private:
    void CloseInnermost()
    {
        if (m_open.empty())
            return;
        m_out += L"</";
        m_out += m_open.back();
        m_out += L'>';
        m_open.pop_back();
        m_scopes.pop_back();
    }

    bool Declared(std::wstring_view prefix) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope)
            for (const auto& p : *scope)
                if (p == prefix)
                    return true;
        return false;
    }

    void Note(std::wstring_view qualifiedName, const std::wstring& uri, bool element)
    {
        const std::wstring prefix(PrefixOf(qualifiedName));
        if (prefix == L"xml" || prefix == L"xmlns" || uri.empty())
            return;
        if (prefix.empty() && !element)
            return;
        if (!Declared(prefix) && m_needed.find(prefix) == m_needed.end())
            m_needed.emplace(prefix, uri);
    }

    // Writes the start tag; true for an empty element.
    bool StartTag()
    {
        const std::wstring name = m_reader.GetNodeName();
        const std::wstring uri = NamespaceText(m_reader.GetNamespaceURI());
        const bool empty = m_reader.IsEmptyElement();
        m_out += L'<';
        m_out += name;
        if (m_rootNameEnd == std::wstring::npos)
            m_rootNameEnd = m_out.size();
        std::vector<std::wstring> declared;
        std::vector<std::pair<std::wstring, std::wstring>> attributeNames;
        if (m_reader.GetAttributesCount() > 0 && m_reader.MoveToFirstAttribute()) {
            do {
                const std::wstring attribute = m_reader.GetNodeName();
                if (attribute.empty())
                    break;
                const bool declaration = IsNamespaceDeclaration(m_reader);
                if (declaration)
                    declared.push_back(attribute == L"xmlns" ? std::wstring() : attribute.substr(6));
                else
                    attributeNames.emplace_back(attribute, NamespaceText(m_reader.GetNamespaceURI()));
                m_out += L' ';
                m_out += attribute;
                m_out += L"=\"";
                const std::wstring value = m_reader.GetNodeValue();
                m_out += NSCommon::EscapeXmlText(declaration ? NamespaceText(value) : value,
                                                 NSCommon::XmlEscapeContext::Attribute);
                m_out += L'"';
            } while (m_reader.MoveToNextAttribute());
            m_reader.MoveToElement();
        }
        m_scopes.push_back(std::move(declared));
        Note(name, uri, true);
        for (const auto& [attribute, attributeUri] : attributeNames)
            Note(attribute, attributeUri, false);
        if (empty) {
            m_out += L"/>";
            m_scopes.pop_back();
        } else {
            m_out += L'>';
            m_open.push_back(name);
        }
        return empty;
    }

    XmlUtils::CXmlLiteReader& m_reader;
    std::wstring m_out;
    std::size_t m_rootNameEnd = std::wstring::npos;
    std::vector<std::vector<std::wstring>> m_scopes;
    std::vector<std::wstring> m_open;
    std::map<std::wstring, std::wstring> m_needed;
};

// The root around a node or text read through the pull reader declares
// every registered prefix, as a part's root would.
const std::wstring& WrapperStart()
{
    static const std::wstring start = [] {
        std::wstring xml = L"<root";
        AppendNamespaceDeclarations(xml);
        xml += L'>';
        return xml;
    }();
    return start;
}

} // namespace

std::wstring CaptureOuterXml(XmlUtils::CXmlLiteReader& reader)
{
    return OuterXmlCapture(reader).Run();
}

void CollectOuterXml(XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local,
                     std::vector<std::wstring>& list)
{
    while (reader.ReadNextElement()) {
        if (!ReaderNameView(reader).Is(ns, local))
            continue;
        std::wstring xml = CaptureOuterXml(reader);
        if (!xml.empty())
            list.push_back(std::move(xml));
    }
}

std::wstring_view WellKnownNamespaceUri(std::wstring_view prefix)
{
    return NamespaceUri(NamespaceFromConventionalPrefix(prefix));
}

void ReadXmlThroughReader(const std::wstring& xml, const std::function<void(XmlUtils::CXmlLiteReader&)>& read)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(WrapperStart() + xml + L"</root>"))
        return;
    if (!reader.ReadNextElement() || reader.IsEmptyElement() || !reader.ReadNextChildAtDepth(0))
        return;
    read(reader);
}

void ReadNodeThroughReader(const XmlUtils::CXmlNode& node,
                           const std::function<void(XmlUtils::CXmlLiteReader&)>& read)
{
    if (!node.IsValid())
        return;
    ReadXmlThroughReader(node.GetXml(), read);
}

void SkipElement(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.GetNodeType() == XmlUtils::XmlNodeType_Element && !reader.IsEmptyElement())
        reader.SkipToElementEnd(reader.GetDepth());
}

std::wstring QualifiedName(ENamespace ns, std::wstring_view local)
{
    std::wstring name(ConventionalPrefix(ns));
    if (!name.empty())
        name += L':';
    name += local;
    return name;
}

void CRawElement::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_oName = ReaderName(reader);
    m_sXml = CaptureOuterXml(reader);
}

void CRawElement::fromXML(const XmlUtils::CXmlNode& node)
{
    m_oName = XmlName();
    m_sXml.clear();
    ReadNodeThroughReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

} // namespace Logic
} // namespace OOX

namespace OOX {

void WritingElement::fromXML(const XmlUtils::CXmlNode& node)
{
    Logic::ReadNodeThroughReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

} // namespace OOX
