#include "common/XmlNode.h"

#include "common/NumberText.h"
#include "common/WideString.h"

#include <climits>

namespace XmlUtils {

// ---------------------------------------------------------- CXmlNamespaceTable

const std::wstring& CXmlNamespaceTable::Get(uint32_t index) const
{
    return index < m_uris.size() ? m_uris[index] : m_uris[0];
}

uint32_t CXmlNamespaceTable::Add(std::wstring uri)
{
    m_uris.push_back(std::move(uri));
    return static_cast<uint32_t>(m_uris.size() - 1);
}

// ------------------------------------------------------------- CXmlDOMDocument

namespace {

// Where the reported local name starts in the qualified name. libxml2 reports
// the part after the prefix, or the whole name when the prefix is bound
// nowhere; anything else is taken as a whole name.
template <class Text> uint32_t LocalStart(const Text& qualified, const Text& local)
{
    if (local.size() > qualified.size() || local.empty())
        return 0;
    const size_t start = qualified.size() - local.size();
    return qualified.compare(start, local.size(), local) == 0 ? static_cast<uint32_t>(start) : 0;
}

} // namespace

uint32_t CXmlDOMDocument::InternNamespaceUri()
{
    std::wstring uri = GetNamespaceURI();
    if (uri.empty())
        return 0;
    const auto found = m_namespaceLookup.find(uri);
    if (found != m_namespaceLookup.end())
        return found->second;
    const uint32_t index = m_namespaces->Add(uri);
    m_namespaceLookup.emplace(std::move(uri), index);
    return index;
}

void CXmlDOMDocument::AddElement()
{
    auto node = std::make_shared<CXmlNodeBase>();
    CXmlNodeBase* raw = node.get();
    if (m_open.empty()) {
        if (!m_root)
            m_root = node;
    } else {
        m_open.back()->m_children.push_back(node);
    }
    raw->m_name = GetNodeName();
    raw->m_namespaces = m_namespaces;
    raw->m_namespaceIndex = InternNamespaceUri();
    raw->m_localStart = LocalStart(raw->m_name, GetNodeLocalName());
    if (GetAttributesCount() > 0 && MoveToFirstAttribute()) {
        do {
            std::string name = GetNameUtf8();
            if (name.empty())
                break;
            CXmlAttributeName meaning;
            meaning.namespaceIndex = InternNamespaceUri();
            meaning.localStart = LocalStart(name, NSCommon::WideToUtf8(GetNodeLocalName()));
            meaning.name = name;
            // A well-formed element has each name once.
            if (raw->m_attributes.emplace(std::move(name), GetValueUtf8()).second)
                raw->m_attributeNames.push_back(std::move(meaning));
        } while (MoveToNextAttribute());
        MoveToElement();
    }
    // An empty element has no end tag to close it.
    if (!IsEmptyElement())
        m_open.push_back(raw);
}

std::shared_ptr<CXmlNodeBase> CXmlDOMDocument::Build()
{
    m_root.reset();
    m_open.clear();
    m_namespaces = std::make_shared<CXmlNamespaceTable>();
    m_namespaceLookup.clear();
    if (!ReadNextElement())
        return nullptr;
    AddElement();
    const int depth = GetDepth();
    bool complete = m_open.empty(); // an empty root is complete at once
    while (!complete && ReadNextNode()) {
        const int type = GetNodeType();
        const int nodeDepth = GetDepth();
        if (type == -1 || nodeDepth < depth)
            break;
        switch (type) {
        case XmlNodeType_Element:
            AddElement();
            break;
        case XmlNodeType_Text:
        case XmlNodeType_Whitespace:
        case XmlNodeType_SignificantWhitespace:
            if (!m_open.empty())
                m_open.back()->m_text += GetNodeValue();
            break;
        case XmlNodeType_EndElement:
            if (!m_open.empty())
                m_open.pop_back();
            break;
        default:
            break; // comments, processing instructions, CDATA, entity references
        }
        if (type == XmlNodeType_EndElement && nodeDepth == depth) {
            complete = true;
            break;
        }
    }
    m_open.clear();
    m_namespaceLookup.clear();
    // Whatever follows the root is read too, so that a broken document fails
    // whatever the place of its fault: libxml2 parses ahead in chunks, and a
    // fault after the root could otherwise cut the tree short or not,
    // depending on the chunk it falls in.
    if (complete)
        while (ReadNextNode()) {
        }
    // A document cut short or broken is a failed load, not a smaller tree.
    if (!complete || HasError())
        m_root.reset();
    return m_root;
}

// ----------------------------------------------------------------- CXmlNodeBase

namespace {

bool IsNamespaceDeclaration(const std::string& name)
{
    return name == "xmlns" || name.rfind("xmlns:", 0) == 0;
}

// The prefix a declaration binds: empty for the default namespace.
std::string DeclaredPrefix(const std::string& name)
{
    return name.size() > 5 ? name.substr(6) : std::string();
}

// Prefixes (empty for the default namespace) used in a subtree without a
// declaration inside it, with the URI the reader bound them to where the
// subtree stood. Such a binding comes from outside the subtree, so it is the
// same wherever the prefix is used in it.
class CInheritedNamespaces
{
public:
    std::map<std::string, uint32_t> m_needed;

    void Walk(const CXmlNodeBase& node)
    {
        if (!node.m_namespaces)
            return; // a node made by hand has no resolved names to declare
        const size_t scope = m_declared.size();
        for (const auto& attribute : node.m_attributes)
            if (IsNamespaceDeclaration(attribute.first))
                m_declared.push_back(DeclaredPrefix(attribute.first));
        const std::string name = NSCommon::WideToUtf8(node.m_name);
        Use(name, node.m_localStart, node.m_namespaceIndex, true);
        for (const CXmlAttributeName& attribute : node.m_attributeNames)
            if (!IsNamespaceDeclaration(attribute.name) && node.m_attributes.count(attribute.name) != 0)
                Use(attribute.name, attribute.localStart, attribute.namespaceIndex, false);
        for (const auto& child : node.m_children)
            if (child)
                Walk(*child);
        m_declared.resize(scope);
    }

private:
    void Use(const std::string& name, uint32_t localStart, uint32_t namespaceIndex, bool element)
    {
        // No URI: no namespace at all, or a prefix bound nowhere, which no
        // declaration of ours could mend.
        if (namespaceIndex == 0)
            return;
        std::string prefix;
        if (localStart > 0 && localStart <= name.size())
            prefix = name.substr(0, localStart - 1);
        else if (name.find(':') != std::string::npos)
            return;
        // An unprefixed attribute is in no namespace; "xml" is bound by XML.
        if ((prefix.empty() && !element) || prefix == "xml")
            return;
        for (const std::string& declared : m_declared)
            if (declared == prefix)
                return;
        m_needed.emplace(std::move(prefix), namespaceIndex);
    }

    std::vector<std::string> m_declared; // declarations in scope inside the subtree
};

} // namespace

void CXmlNodeBase::GetXml(CStringWriter& writer) const
{
    CInheritedNamespaces inherited;
    inherited.Walk(*this);
    WriteXml(writer, inherited.m_needed);
}

void CXmlNodeBase::WriteXml(CStringWriter& writer, const std::map<std::string, uint32_t>& inherited) const
{
    writer.AddChar(L'<');
    writer.WriteEncodeXmlString(m_name);
    for (const auto& [prefix, index] : inherited) {
        writer.WriteString(prefix.empty() ? L" xmlns" : L" xmlns:");
        writer.WriteEncodeXmlString(NSCommon::Utf8ToWide(prefix));
        writer.WriteString(L"=\"", 2);
        writer.WriteEncodeXmlString(m_namespaces->Get(index));
        writer.AddChar(L'"');
    }
    for (const auto& attribute : m_attributes) {
        writer.AddChar(L' ');
        writer.WriteEncodeXmlString(NSCommon::Utf8ToWide(attribute.first));
        writer.WriteString(L"=\"", 2);
        writer.WriteEncodeXmlString(NSCommon::Utf8ToWide(attribute.second));
        writer.AddChar(L'"');
    }
    if (m_children.empty() && m_text.empty()) {
        writer.WriteString(L"/>", 2); // the form the pull reader captures
        return;
    }
    writer.AddChar(L'>');
    static const std::map<std::string, uint32_t> none;
    for (const auto& child : m_children)
        if (child)
            child->WriteXml(writer, none);
    writer.WriteEncodeXmlString(m_text, NSCommon::XmlEscapeContext::Text);
    writer.WriteString(L"</", 2);
    writer.WriteEncodeXmlString(m_name);
    writer.AddChar(L'>');
}

// --------------------------------------------------------------------- CXmlNode

namespace {
template <class Load> bool LoadTree(std::shared_ptr<CXmlNodeBase>& node, Load&& load)
{
    node.reset();
    CXmlDOMDocument document;
    if (!load(document))
        return false;
    node = document.Build();
    return node != nullptr;
}
} // namespace

bool CXmlNode::FromXmlFile(const std::wstring& path)
{
    return LoadTree(m_node, [&](CXmlDOMDocument& d) { return d.FromFile(path); });
}

bool CXmlNode::FromXmlString(const std::wstring& xml)
{
    return LoadTree(m_node, [&](CXmlDOMDocument& d) { return d.FromString(xml); });
}

bool CXmlNode::FromXmlBytes(const char* data, size_t size)
{
    return LoadTree(m_node, [&](CXmlDOMDocument& d) { return d.FromBytes(data, size); });
}

std::wstring CXmlNode::GetName() const
{
    return m_node ? m_node->m_name : std::wstring();
}

std::wstring CXmlNode::GetNamespaceURI() const
{
    return m_node && m_node->m_namespaces ? m_node->m_namespaces->Get(m_node->m_namespaceIndex)
                                          : std::wstring();
}

std::wstring CXmlNode::GetLocalName() const
{
    if (!m_node)
        return std::wstring();
    const size_t start = m_node->m_localStart < m_node->m_name.size() ? m_node->m_localStart : 0;
    return m_node->m_name.substr(start);
}

std::wstring CXmlNode::GetText() const
{
    return m_node ? m_node->m_text : std::wstring();
}

std::wstring CXmlNode::GetTextDefault(const std::wstring& fallback) const
{
    return m_node && !m_node->m_text.empty() ? m_node->m_text : fallback;
}

bool CXmlNode::GetTextIfExist(std::wstring& out) const
{
    if (!m_node || m_node->m_text.empty())
        return false;
    out = m_node->m_text;
    return true;
}

const std::string* CXmlNode::FindAttribute(const std::wstring& name) const
{
    if (!m_node)
        return nullptr;
    const auto found = m_node->m_attributes.find(NSCommon::WideToUtf8(name));
    return found == m_node->m_attributes.end() ? nullptr : &found->second;
}

std::wstring CXmlNode::GetAttribute(const std::wstring& name, const std::wstring& fallback) const
{
    const std::string* value = FindAttribute(name);
    return value ? NSCommon::Utf8ToWide(*value) : fallback;
}

bool CXmlNode::GetAttributeIfExist(const std::wstring& name, std::wstring& out) const
{
    const std::string* value = FindAttribute(name);
    if (!value)
        return false;
    out = NSCommon::Utf8ToWide(*value);
    return true;
}

int32_t CXmlNode::GetAttributeInt(const std::wstring& name, int32_t fallback) const
{
    const std::string* value = FindAttribute(name);
    if (!value || value->empty())
        return fallback;
    return static_cast<int32_t>(NSCommon::ParseInteger(std::string_view(*value), INT32_MIN, INT32_MAX));
}

std::wstring CXmlNode::GetAttributeOrText(const std::wstring& name, const std::wstring& fallback) const
{
    if (const std::string* value = FindAttribute(name))
        return NSCommon::Utf8ToWide(*value);
    return GetTextDefault(fallback);
}

bool CXmlNode::HasAttribute(const std::wstring& name) const
{
    return FindAttribute(name) != nullptr;
}

bool CXmlNode::GetNode(const std::wstring& name, CXmlNode& out) const
{
    if (!m_node)
        return false;
    for (const auto& child : m_node->m_children) {
        if (child->m_name == name) {
            out.m_node = child;
            return true;
        }
    }
    return false;
}

CXmlNode CXmlNode::ReadNode(const std::wstring& name) const
{
    CXmlNode found;
    GetNode(name, found);
    return found;
}

CXmlNode CXmlNode::ReadNodeNoNS(const std::wstring& localName) const
{
    if (m_node)
        for (const auto& child : m_node->m_children)
            if (XmlUtils::GetLocalName(child->m_name) == localName)
                return CXmlNode(child);
    return CXmlNode();
}

bool CXmlNode::GetNodes(const std::wstring& name, CXmlNodeList& out) const
{
    out.Clear();
    if (!m_node)
        return false;
    const bool all = name == L"*";
    for (const auto& child : m_node->m_children)
        if (all || child->m_name == name)
            out.Add(CXmlNode(child));
    return out.GetCount() > 0;
}

bool CXmlNode::GetChilds(CXmlNodeList& out) const
{
    if (!m_node)
        return false;
    for (const auto& child : m_node->m_children)
        out.Add(CXmlNode(child));
    return !m_node->m_children.empty();
}

std::wstring CXmlNode::ReadValueString(const std::wstring& name) const
{
    return ReadNode(name).GetText();
}

int32_t CXmlNode::ReadValueInt(const std::wstring& name, int32_t fallback) const
{
    const CXmlNode child = ReadNode(name);
    if (!child.IsValid() || child.m_node->m_text.empty())
        return fallback;
    return GetInteger(child.m_node->m_text);
}

std::wstring CXmlNode::GetXml(const std::wstring& fallback) const
{
    if (!m_node)
        return fallback;
    CStringWriter writer;
    m_node->GetXml(writer);
    return writer.GetData();
}

bool CXmlNodeList::GetAt(int index, CXmlNode& out) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_nodes.size())
        return false;
    out = m_nodes[static_cast<size_t>(index)];
    return true;
}

void ReadNodeAttribute(const CXmlNode& node, const std::wstring& name, std::wstring& out)
{
    node.GetAttributeIfExist(name, out);
}

} // namespace XmlUtils
