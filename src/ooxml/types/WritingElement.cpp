#include "ooxml/types/WritingElement.h"

#include "common/WideString.h"

#include <cstdint>

namespace OOX {

void WritingElement::fromXML(XmlUtils::CXmlLiteReader&) {}

EElementType WritingElement::getType() const
{
    return ElementTypeCode(0);
}

// ---------------------------------------------------------------- namespaces

namespace {

struct NamespaceRow
{
    ENamespace ns;
    std::wstring_view prefix;
    std::wstring_view transitional;
    std::wstring_view strict; // empty when the namespace has no Strict form
};

constexpr NamespaceRow kNamespaces[] = {
    {ENamespace::W, L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
     L"http://purl.oclc.org/ooxml/wordprocessingml/main"},
    {ENamespace::R, L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
     L"http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {ENamespace::A, L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main",
     L"http://purl.oclc.org/ooxml/drawingml/main"},
    {ENamespace::WP, L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
     L"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
    {ENamespace::Pic, L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture",
     L"http://purl.oclc.org/ooxml/drawingml/picture"},
    {ENamespace::M, L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math",
     L"http://purl.oclc.org/ooxml/officeDocument/math"},
    {ENamespace::MC, L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006", L""},
    {ENamespace::W14, L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml", L""},
    {ENamespace::V, L"v", L"urn:schemas-microsoft-com:vml", L""},
    {ENamespace::O, L"o", L"urn:schemas-microsoft-com:office:office", L""},
    {ENamespace::W10, L"w10", L"urn:schemas-microsoft-com:office:word", L""},
};

constexpr std::wstring_view kXmlnsUri = L"http://www.w3.org/2000/xmlns/";

std::wstring_view PrefixOf(const std::wstring& qualifiedName, std::wstring_view& local)
{
    const std::size_t colon = qualifiedName.find(L':');
    if (colon == std::wstring::npos) {
        local = qualifiedName;
        return {};
    }
    local = std::wstring_view(qualifiedName).substr(colon + 1);
    return std::wstring_view(qualifiedName).substr(0, colon);
}

// What follows resolves names of nodes made by hand, whose names were never
// resolved by the reader: through declarations on the node itself (and its
// parent), else the conventional prefixes.

// Declared on the node itself: "xmlns:p" (or "xmlns" for the empty prefix).
bool DeclaredUri(const XmlUtils::CXmlNode& node, std::wstring_view prefix, std::wstring& uri)
{
    std::wstring attribute = L"xmlns";
    if (!prefix.empty()) {
        attribute += L':';
        attribute += prefix;
    }
    return node.GetAttributeIfExist(attribute, uri);
}

// An element prefix, resolved on the node, then on its parent, then by
// convention. An element without prefix is in the default namespace when one
// is declared there, else in none.
ENamespace ResolveElementPrefix(std::wstring_view prefix, const XmlUtils::CXmlNode& node,
                                const XmlUtils::CXmlNode* parent)
{
    std::wstring uri;
    if (DeclaredUri(node, prefix, uri) || (parent != nullptr && DeclaredUri(*parent, prefix, uri)))
        return NamespaceFromUri(uri);
    return prefix.empty() ? ENamespace::None : NamespaceFromConventionalPrefix(prefix);
}

bool GetUnresolvedNodeAttribute(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local,
                                std::wstring& value)
{
    if (ns == ENamespace::None)
        return node.GetAttributeIfExist(std::wstring(local), value);
    const std::wstring_view prefix = ConventionalPrefix(ns);
    if (prefix.empty())
        return false;
    // A node that binds the conventional prefix to another namespace means
    // something else by it.
    std::wstring uri;
    if (DeclaredUri(node, prefix, uri) && NamespaceFromUri(uri) != ns)
        return false;
    std::wstring qualified(prefix);
    qualified += L':';
    qualified += local;
    return node.GetAttributeIfExist(qualified, value);
}

XmlName NodeNameIn(const XmlUtils::CXmlNode& node, const XmlUtils::CXmlNode* parent)
{
    XmlName name;
    if (node.HasNamespaceInfo()) {
        name.ns = NamespaceFromUri(node.GetNamespaceURI());
        name.local = node.GetLocalName();
        return name;
    }
    const std::wstring qualified = node.GetName();
    std::wstring_view local;
    const std::wstring_view prefix = PrefixOf(qualified, local);
    name.ns = ResolveElementPrefix(prefix, node, parent);
    name.local = std::wstring(local);
    return name;
}

} // namespace

ENamespace NamespaceFromUri(std::wstring_view uri)
{
    if (uri.empty())
        return ENamespace::None;
    for (const auto& row : kNamespaces)
        if (uri == row.transitional || (!row.strict.empty() && uri == row.strict))
            return row.ns;
    return ENamespace::Other;
}

namespace {

// The table's URIs are ASCII, so a UTF-8 URI equals one exactly when its
// bytes equal the characters.
bool SameUri(std::string_view utf8, std::wstring_view uri)
{
    if (utf8.size() != uri.size())
        return false;
    for (std::size_t i = 0; i < uri.size(); ++i)
        if (static_cast<unsigned char>(utf8[i]) != static_cast<std::uint32_t>(uri[i]))
            return false;
    return true;
}

// NamespaceFromUri on the reader's own UTF-8 text: no conversion per element.
ENamespace NamespaceFromUtf8Uri(std::string_view uri)
{
    if (uri.empty())
        return ENamespace::None;
    for (const auto& row : kNamespaces)
        if (SameUri(uri, row.transitional) || (!row.strict.empty() && SameUri(uri, row.strict)))
            return row.ns;
    return ENamespace::Other;
}

} // namespace

std::wstring_view ConventionalPrefix(ENamespace ns)
{
    for (const auto& row : kNamespaces)
        if (row.ns == ns)
            return row.prefix;
    return {};
}

ENamespace NamespaceFromConventionalPrefix(std::wstring_view prefix)
{
    for (const auto& row : kNamespaces)
        if (row.prefix == prefix)
            return row.ns;
    return ENamespace::Other;
}

XmlName ReaderName(const XmlUtils::CXmlLiteReader& reader)
{
    XmlName name;
    name.ns = NamespaceFromUtf8Uri(reader.GetNamespaceUriView());
    name.local = reader.GetNodeLocalName();
    return name;
}

bool IsNamespaceDeclaration(const XmlUtils::CXmlLiteReader& reader)
{
    return SameUri(reader.GetNamespaceUriView(), kXmlnsUri);
}

XmlName NodeName(const XmlUtils::CXmlNode& node)
{
    return NodeNameIn(node, nullptr);
}

bool GetNodeAttribute(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local,
                      std::wstring& value)
{
    if (!node.IsValid())
        return false;
    if (!node.HasNamespaceInfo())
        return GetUnresolvedNodeAttribute(node, ns, local, value);
    const std::string localUtf8 = NSCommon::WideToUtf8(local);
    bool found = false;
    // As on the pull road: declarations are no attributes, and of one name
    // written twice under two prefixes bound to one namespace the later wins.
    node.ForEachAttribute([&](const XmlUtils::CXmlAttributeView& attribute) {
        if (attribute.localName != localUtf8 || attribute.namespaceUri == kXmlnsUri ||
            NamespaceFromUri(attribute.namespaceUri) != ns)
            return;
        value = NSCommon::Utf8ToWide(attribute.value);
        found = true;
    });
    return found;
}

std::vector<XmlUtils::CXmlNode> GetChildNodes(const XmlUtils::CXmlNode& node, ENamespace ns,
                                              std::wstring_view local)
{
    std::vector<XmlUtils::CXmlNode> found;
    XmlUtils::CXmlNodeList children;
    if (!node.IsValid() || !node.GetNodes(L"*", children))
        return found;
    for (const XmlUtils::CXmlNode& child : children)
        if (NodeNameIn(child, &node).Is(ns, local))
            found.push_back(child);
    return found;
}

XmlUtils::CXmlNode GetChildNode(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local)
{
    XmlUtils::CXmlNodeList children;
    if (node.IsValid() && node.GetNodes(L"*", children))
        for (const XmlUtils::CXmlNode& child : children)
            if (NodeNameIn(child, &node).Is(ns, local))
                return child;
    return XmlUtils::CXmlNode();
}

// ------------------------------------------------------------------- writing

std::wstring EscapeAttributeValue(std::wstring_view value)
{
    return NSCommon::EscapeXmlText(value);
}

void WriteAttribute(std::wstring& out, std::wstring_view name, std::wstring_view value)
{
    out += name;
    out += L"=\"";
    out += EscapeAttributeValue(value);
    out += L"\" ";
}

void WriteAttributeAfterBlank(std::wstring& out, std::wstring_view name, std::wstring_view value)
{
    out += L' ';
    out += name;
    out += L"=\"";
    out += EscapeAttributeValue(value);
    out += L'"';
}

} // namespace OOX
