#pragma once
// Read-only tree of XML elements for the parts of the program that prefer
// random access over a forward read. A node keeps its qualified name, its
// attributes (UTF-8, ordered by name), its child elements in document order
// and one text made of all its direct text content (indentation included).
//
// A node built from a document also keeps what its names mean, as the reader
// resolved them: the namespace URI and local name of the element and of each
// attribute, with declarations on ancestors in scope. So a reader of the tree
// can match names by meaning without a link to the parent. The URIs of one
// document are stored once, in a table every node of it shares.
//
// Nodes are shared: a handle on a child keeps that subtree alive after the
// rest of the tree is gone. A tree belongs to one thread.
#include "common/XmlLiteReader.h"
#include "common/XmlWriter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace XmlUtils {

// The distinct namespace URIs of one document; index 0 is "no namespace".
class CXmlNamespaceTable
{
public:
    CXmlNamespaceTable() : m_uris(1) {}
    // The URI at that index; empty for 0 and for an index out of range.
    const std::wstring& Get(uint32_t index) const;
    uint32_t Add(std::wstring uri);
    size_t GetCount() const { return m_uris.size(); }

private:
    std::vector<std::wstring> m_uris;
};

// What an attribute name means, kept in document order beside the map of
// values.
struct CXmlAttributeName
{
    std::string name;        // UTF-8, qualified as written: the key in m_attributes
    uint32_t namespaceIndex; // in the document's table
    uint32_t localStart;     // the local name is name from here on
};

// One attribute as the node's walk yields it. The views are valid while the
// node is. A namespace declaration is an attribute too: its URI is
// "http://www.w3.org/2000/xmlns/" (local name "xmlns" or its prefix).
struct CXmlAttributeView
{
    std::string_view name;          // UTF-8, qualified as written
    std::wstring_view namespaceUri; // empty for none
    std::string_view localName;     // UTF-8
    std::string_view value;         // UTF-8
};

class CXmlNodeBase
{
public:
    std::wstring m_name;                             // qualified name as written
    std::map<std::string, std::string> m_attributes; // UTF-8 name -> UTF-8 value, by byte order of the name
    std::vector<std::shared_ptr<CXmlNodeBase>> m_children;
    std::wstring m_text;

    // Null for a node made by hand: its names were never resolved.
    std::shared_ptr<const CXmlNamespaceTable> m_namespaces;
    uint32_t m_namespaceIndex = 0; // in m_namespaces
    uint32_t m_localStart = 0;     // the local name is m_name from here on
    std::vector<CXmlAttributeName> m_attributeNames;

    // The subtree as XML text that stands on its own: its root also declares
    // the prefixes (and the default namespace) the subtree uses but inherits
    // from ancestors, with the URIs they had there.
    void GetXml(CStringWriter& writer) const;

private:
    void WriteXml(CStringWriter& writer, const std::map<std::string, uint32_t>& inherited) const;
};

class CXmlNodeList;

class CXmlNode
{
public:
    CXmlNode() = default;
    explicit CXmlNode(std::shared_ptr<CXmlNodeBase> node) : m_node(std::move(node)) {}

    // Loads the whole document; the handle then refers to its root element.
    // False, with the handle left empty, when the file cannot be read, holds
    // no element, or is not well-formed up to the root's end tag.
    bool FromXmlFile(const std::wstring& path);
    bool FromXmlString(const std::wstring& xml);
    // The same for bytes whose encoding libxml2 detects (a part read from a
    // package).
    bool FromXmlBytes(const char* data, size_t size);

    bool IsValid() const { return m_node != nullptr; }
    void Clear() { m_node.reset(); }

    std::wstring GetName() const;
    // What the name means, as the reader resolved it: the namespace URI bound
    // to its prefix where the element stands (empty for none, and for a
    // prefix declared nowhere) and the name without prefix.
    std::wstring GetNamespaceURI() const;
    std::wstring GetLocalName() const;
    // False for a node made by hand, whose names were never resolved (its
    // URIs read as empty and its local names as the whole names).
    bool HasNamespaceInfo() const { return m_node && m_node->m_namespaces; }
    std::wstring GetText() const;
    std::wstring GetTextDefault(const std::wstring& fallback) const;
    bool GetTextIfExist(std::wstring& out) const;

    // The value when the attribute exists, even when it is empty.
    std::wstring GetAttribute(const std::wstring& name, const std::wstring& fallback = std::wstring()) const;
    bool GetAttributeIfExist(const std::wstring& name, std::wstring& out) const;
    // Decimal reading (blanks, sign, digits up to the first other character,
    // saturating at the 32-bit limits) of a present, non-empty value.
    int32_t GetAttributeInt(const std::wstring& name, int32_t fallback = 0) const;
    std::wstring GetAttributeOrText(const std::wstring& name,
                                    const std::wstring& fallback = std::wstring()) const;
    bool HasAttribute(const std::wstring& name) const;
    // Calls onAttribute(const CXmlAttributeView&) for each attribute in
    // document order, namespace declarations included.
    template <class F> void ForEachAttribute(F&& onAttribute) const;

    // The first child with exactly this qualified name.
    bool GetNode(const std::wstring& name, CXmlNode& out) const;
    CXmlNode ReadNode(const std::wstring& name) const;
    CXmlNode ReadNodeByName(const std::wstring& name) const { return ReadNode(name); }
    // The first child whose name without prefix is this.
    CXmlNode ReadNodeNoNS(const std::wstring& localName) const;
    // Replaces the list with the children of that name ("*" for all).
    bool GetNodes(const std::wstring& name, CXmlNodeList& out) const;
    // Appends all children.
    bool GetChilds(CXmlNodeList& out) const;

    std::wstring ReadValueString(const std::wstring& name) const;
    int32_t ReadValueInt(const std::wstring& name, int32_t fallback = 0) const;

    // The node and its subtree as XML: attributes by name, every element with
    // start and end tag, each element's text after its children. The root
    // declares the namespaces the subtree inherits from its ancestors (before
    // its own attributes), so the text reads alone with the same meaning.
    std::wstring GetXml(const std::wstring& fallback = std::wstring()) const;

private:
    const std::string* FindAttribute(const std::wstring& name) const;
    std::shared_ptr<CXmlNodeBase> m_node;
};

template <class F> void CXmlNode::ForEachAttribute(F&& onAttribute) const
{
    if (!m_node)
        return;
    const CXmlNodeBase& node = *m_node;
    if (!node.m_namespaces) {
        for (const auto& [name, value] : node.m_attributes)
            onAttribute(CXmlAttributeView{name, std::wstring_view(), name, value});
        return;
    }
    for (const CXmlAttributeName& attribute : node.m_attributeNames) {
        // A value removed from the map after the build is gone.
        const auto found = node.m_attributes.find(attribute.name);
        if (found == node.m_attributes.end())
            continue;
        const std::string_view name = attribute.name;
        onAttribute(CXmlAttributeView{
            name, node.m_namespaces->Get(attribute.namespaceIndex),
            name.substr(attribute.localStart < name.size() ? attribute.localStart : 0), found->second});
    }
}

class CXmlNodeList
{
public:
    size_t GetCount() const { return m_nodes.size(); }
    // False for an index out of range (out untouched).
    bool GetAt(int index, CXmlNode& out) const;
    const CXmlNode& operator[](size_t index) const { return m_nodes[index]; }
    std::vector<CXmlNode>::const_iterator begin() const { return m_nodes.begin(); }
    std::vector<CXmlNode>::const_iterator end() const { return m_nodes.end(); }
    void Clear() { m_nodes.clear(); }
    void Add(const CXmlNode& node) { m_nodes.push_back(node); }

private:
    std::vector<CXmlNode> m_nodes;
};

// Builds a tree from a loaded reader in one pass.
class CXmlDOMDocument : public CXmlLiteReader
{
public:
    // The root, or none when the input holds no element or is not
    // well-formed up to the root's end tag.
    std::shared_ptr<CXmlNodeBase> Build();

private:
    void AddElement();
    uint32_t InternNamespaceUri();
    std::shared_ptr<CXmlNodeBase> m_root;
    std::vector<CXmlNodeBase*> m_open; // elements whose end tag is still to come
    std::shared_ptr<CXmlNamespaceTable> m_namespaces;
    std::unordered_map<std::wstring, uint32_t> m_namespaceLookup; // while building only
};

// The out text receives the attribute's value when the node has it.
void ReadNodeAttribute(const CXmlNode& node, const std::wstring& name, std::wstring& out);

// The optional text is set to the attribute's value when the node has it;
// otherwise it keeps what it held.
template <class OptionalText>
void ReadNodeAttributeOptional(const CXmlNode& node, const std::wstring& name, OptionalText& out)
{
    std::wstring value;
    if (node.GetAttributeIfExist(name, value))
        out = value;
}

} // namespace XmlUtils
