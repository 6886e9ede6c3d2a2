#include "ooxml/word/BodyXml.h"

#include <map>
#include <utility>

namespace OOX {
namespace Logic {

namespace {

struct PrefixRow
{
    std::wstring_view prefix;
    std::wstring_view uri;
};

// Prefixes word-processing producers bind on the document root; the first
// group is also declared around a node read through the pull reader.
constexpr PrefixRow kWellKnownPrefixes[] = {
    {L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
    {L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {L"o", L"urn:schemas-microsoft-com:office:office"},
    {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {L"v", L"urn:schemas-microsoft-com:vml"},
    {L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
    {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {L"w10", L"urn:schemas-microsoft-com:office:word"},
    {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml"},
    {L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml"},
    {L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
    {L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
    {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
    {L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
    {L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {L"a14", L"http://schemas.microsoft.com/office/drawing/2010/main"},
    {L"w16se", L"http://schemas.microsoft.com/office/word/2015/wordml/symex"},
    {L"w16cid", L"http://schemas.microsoft.com/office/word/2016/wordml/cid"},
    {L"w16", L"http://schemas.microsoft.com/office/word/2018/wordml"},
    {L"w16cex", L"http://schemas.microsoft.com/office/word/2018/wordml/cex"},
    {L"w16sdtdh", L"http://schemas.microsoft.com/office/word/2020/wordml/sdtdatahash"},
    {L"cx", L"http://schemas.microsoft.com/office/drawing/2014/chartex"},
    {L"aink", L"http://schemas.microsoft.com/office/drawing/2016/ink"},
    {L"am3d", L"http://schemas.microsoft.com/office/drawing/2017/model3d"},
};
constexpr std::size_t kNodeWrapperPrefixes = 18; // wpc .. pic

std::wstring_view PrefixOf(std::wstring_view qualifiedName)
{
    const std::size_t colon = qualifiedName.find(L':');
    return colon == std::wstring_view::npos ? std::wstring_view() : qualifiedName.substr(0, colon);
}

std::wstring Escape(std::wstring_view text)
{
    return EscapeAttributeValue(text);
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
                } else if (type == XmlUtils::XmlNodeType_Text || type == XmlUtils::XmlNodeType_CDATA ||
                           type == XmlUtils::XmlNodeType_Whitespace ||
                           type == XmlUtils::XmlNodeType_SignificantWhitespace) {
                    m_out += Escape(m_reader.GetNodeValue());
                } else if (type == XmlUtils::XmlNodeType_EndElement) {
                    m_out += L"</";
                    m_out += m_reader.GetNodeName();
                    m_out += L'>';
                    if (!m_scopes.empty())
                        m_scopes.pop_back();
                    if (m_reader.GetDepth() <= depth)
                        break;
                }
            }
        }
        std::wstring declarations;
        for (const auto& [prefix, uri] : m_needed) {
            declarations += prefix.empty() ? L" xmlns" : L" xmlns:" + prefix;
            declarations += L"=\"";
            declarations += Escape(uri);
            declarations += L'"';
        }
        m_out.insert(m_rootNameEnd, declarations);
        return m_out;
    }

private:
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
        const std::wstring uri = m_reader.GetNamespaceURI();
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
                if (IsNamespaceDeclaration(m_reader))
                    declared.push_back(attribute == L"xmlns" ? std::wstring() : attribute.substr(6));
                else
                    attributeNames.emplace_back(attribute, m_reader.GetNamespaceURI());
                m_out += L' ';
                m_out += attribute;
                m_out += L"=\"";
                m_out += Escape(m_reader.GetNodeValue());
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
        }
        return empty;
    }

    XmlUtils::CXmlLiteReader& m_reader;
    std::wstring m_out;
    std::size_t m_rootNameEnd = std::wstring::npos;
    std::vector<std::vector<std::wstring>> m_scopes;
    std::map<std::wstring, std::wstring> m_needed;
};

std::wstring WrapperStart()
{
    std::wstring xml = L"<root";
    for (std::size_t i = 0; i < kNodeWrapperPrefixes; ++i) {
        xml += L" xmlns:";
        xml += kWellKnownPrefixes[i].prefix;
        xml += L"=\"";
        xml += kWellKnownPrefixes[i].uri;
        xml += L'"';
    }
    xml += L'>';
    return xml;
}

} // namespace

std::wstring CaptureOuterXml(XmlUtils::CXmlLiteReader& reader)
{
    return OuterXmlCapture(reader).Run();
}

std::wstring_view WellKnownNamespaceUri(std::wstring_view prefix)
{
    for (const auto& row : kWellKnownPrefixes)
        if (row.prefix == prefix)
            return row.uri;
    return {};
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
