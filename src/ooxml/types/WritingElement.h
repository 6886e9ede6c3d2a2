#pragma once
// Bases of the Office Open XML element model and the small vocabulary every
// element reader and writer shares.
//
// Every element class derives from OOX::WritingElement; a class that keeps an
// ordered list of children of several classes derives from
// OOX::WritingElementWithChilds<T>. An element owns everything it holds: its
// optional members (NSCommon::nullable), its lists and their children.
//
// Reading. An element reads itself either from the pull reader standing on
// its start tag (and leaves the reader on its end tag, or still on the start
// tag when the element is empty, so that the parent's walk goes on with the
// next sibling) or from a node of the XML tree. Names are matched by what
// they mean, namespace and local name, not by the prefix a producer chose:
// "ns0:pgSz" with ns0 bound to the WordprocessingML namespace is w:pgSz, and
// the Strict namespaces read as their Transitional twins.
//
// Writing. The model holds plain text; WriteXml writes the element into the
// one UTF-8 sink (XmlUtils::CXmlSink) with the conventional prefixes, every
// value escaped exactly once; toXML is the same as wide text. Children are
// written in the order of the ECMA-376 schema, whatever the order of the
// members or of the input.
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "common/XmlWriter.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OOX {

// The element-type code each element reports through getType: one number per
// element name, 0 for none. Other subsystems store and compare these numbers,
// so they bind. The enumerators are defined with the table of codes
// (ooxml/types/ElementType.h); code names a code by its enumerator only.
enum EElementType : int;

class WritingElement
{
public:
    WritingElement() = default;
    virtual ~WritingElement() = default;

    // Fills the element from the pull reader standing on its start tag. The
    // base reads nothing (an element with no content to keep).
    virtual void fromXML(XmlUtils::CXmlLiteReader& reader);
    // Fills the element from a node of the XML tree: the node goes through
    // the pull reader, so both entries give the same element.
    virtual void fromXML(const XmlUtils::CXmlNode& node);
    // Writes the element as XML, in schema order, values escaped. A class
    // overrides this or toXML; each falls back on the other.
    virtual void WriteXml(XmlUtils::CXmlSink& out) const;
    // The element as XML text.
    virtual std::wstring toXML() const;
    virtual EElementType getType() const;

protected:
    // Only the classes that other subsystems copy offer copies (deep ones);
    // copying through the base would slice.
    WritingElement(const WritingElement&) = default;
    WritingElement& operator=(const WritingElement&) = default;
};

// An element whose children of several names form one ordered list. The
// list owns its children; code that walks it tells them apart by getType.
template <class T = WritingElement> class WritingElementWithChilds : public WritingElement
{
public:
    WritingElementWithChilds() = default;
    WritingElementWithChilds(const WritingElementWithChilds&) = delete;
    WritingElementWithChilds& operator=(const WritingElementWithChilds&) = delete;
    ~WritingElementWithChilds() override = default;

    // Deletes every child (null entries are allowed) and empties the list,
    // keeping its capacity.
    virtual void ClearItems() { items.clear(); }

    std::vector<std::unique_ptr<T>> items;
};

// ---------------------------------------------------------------- namespaces

// The namespaces the model knows: every one it reads, writes or meets in
// the parts it keeps. Strict URIs map to their Transitional twin; None is "no
// namespace" (an attribute without prefix); Other is any namespace the
// registry does not know (elements in it are kept by their URI).
enum class ENamespace : int {
    None = 0,
    Other,
    W,        // WordprocessingML main
    R,        // relationships of the office document
    A,        // DrawingML main
    WP,       // DrawingML in WordprocessingML
    Pic,      // DrawingML picture
    M,        // Office math
    MC,       // markup compatibility
    W14,      // Word 2010 extensions
    V,        // VML
    O,        // Office drawing extensions of VML
    W10,      // Word extensions of VML
    W15,      // Word 2012 extensions
    W16,      // Word 2018 extensions
    W16Cex,   // Word 2018 comment extensions
    W16Cid,   // Word 2016 comment ids
    W16SdtDh, // Word 2020 content-control data hash
    W16Se,    // Word 2015 symbol extensions
    Wpc,      // Word 2010 drawing canvas
    Wpg,      // Word 2010 drawing group
    Wpi,      // Word 2010 ink
    Wps,      // Word 2010 drawing shape
    WP14,     // Word 2010 DrawingML extensions
    Wne,      // Word 2006 (customizations)
    A14,      // DrawingML 2010 extensions
    Cx,       // chart extensions (2014)
    Aink,     // ink (2016)
    Am3d,     // 3D models (2017)
    C,        // DrawingML chart
    Dgm,      // DrawingML diagram
    Dsp,      // diagram drawing (2008)
    Lc,       // DrawingML locked canvas
    B,        // bibliography
    Sl,       // schema library
    Ds,       // custom XML data properties
    Wx,       // Word 2003 auxiliary hints
    X,        // SpreadsheetML main
};

// One row of the namespace registry.
struct NamespaceInfo
{
    ENamespace ns;
    std::wstring_view prefix;       // the conventional prefix the model writes
    std::wstring_view transitional; // the URI the model writes
    std::wstring_view strict;       // empty when the namespace has no Strict form
    bool modelled;                  // the model reads its elements (others are only kept)
};

// The registry rows, in the order producers declare them on a part's root.
struct NamespaceRows
{
    const NamespaceInfo* first;
    const NamespaceInfo* last;
    const NamespaceInfo* begin() const { return first; }
    const NamespaceInfo* end() const { return last; }
};
NamespaceRows NamespaceRegistry();

// The namespace of a URI as the reader reports it (empty: None).
ENamespace NamespaceFromUri(std::wstring_view uri);
// The same on UTF-8 text (the reader's own), without a conversion.
ENamespace NamespaceFromUtf8Uri(std::string_view uri);
// The prefix the model writes for a namespace ("w", "r", ...; empty for None
// and Other).
std::wstring_view ConventionalPrefix(ENamespace ns);
// The Transitional URI of a namespace (empty for None and Other).
std::wstring_view NamespaceUri(ENamespace ns);
// The namespace a conventional prefix stands for (Other when unknown).
ENamespace NamespaceFromConventionalPrefix(std::wstring_view prefix);
// True for a namespace whose elements the model reads (as opposed to one it
// knows by name but only keeps): what a markup-compatibility choice may
// require.
bool IsModelledNamespace(ENamespace ns);
// Appends " xmlns:p="uri"" for each namespace, in the order given: the
// declarations of a part's root start tag.
void AppendNamespaceDeclarations(std::wstring& out, std::initializer_list<ENamespace> namespaces);
void AppendNamespaceDeclarations(XmlUtils::CXmlSink& out, std::initializer_list<ENamespace> namespaces);
// The same for every namespace of the registry: a root under which any
// conventional prefix may be used.
void AppendNamespaceDeclarations(std::wstring& out);
void AppendNamespaceDeclarations(XmlUtils::CXmlSink& out);

// A name as it means: namespace and local name.
struct XmlName
{
    ENamespace ns = ENamespace::None;
    std::wstring local;

    bool Is(ENamespace space, std::wstring_view name) const { return ns == space && local == name; }
    // The schema rows name children by literals: the namespace is compared
    // first, so most rows cost no length count.
    bool Is(ENamespace space, const wchar_t* name) const { return ns == space && local.compare(name) == 0; }
};

// The name of the reader's current element or attribute.
XmlName ReaderName(const XmlUtils::CXmlLiteReader& reader);

// The same name as the reader holds it, compared without decoding: the local
// name is libxml2's UTF-8 text, valid until the reader moves on. For the
// readers that match every element and attribute against a list of names.
struct XmlNameView
{
    ENamespace ns = ENamespace::None;
    std::string_view local;

    bool Is(ENamespace space, std::wstring_view name) const { return ns == space && SameLocalName(name); }
    bool Is(ENamespace space, const wchar_t* name) const { return ns == space && SameLocalName(name); }
    bool SameLocalName(std::wstring_view name) const;
    bool SameLocalName(const wchar_t* name) const;
    XmlName Decoded() const;
};
XmlNameView ReaderNameView(const XmlUtils::CXmlLiteReader& reader);

// True when the reader stands on an xmlns or xmlns:p attribute.
bool IsNamespaceDeclaration(const XmlUtils::CXmlLiteReader& reader);

// Calls onAttribute(const XmlNameView&) for each attribute of the element the
// reader stands on, in document order (namespace declarations are not
// passed), with the reader on the attribute: the name as the reader holds it,
// the value read by the call if it wants it. Then moves the reader back to
// the element. Nothing happens without an open document.
template <class F> void ForEachAttributeView(XmlUtils::CXmlLiteReader& reader, F&& onAttribute)
{
    if (!reader.IsOpen() || reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return;
    do {
        if (IsNamespaceDeclaration(reader))
            continue;
        const XmlNameView name = ReaderNameView(reader);
        if (name.local.empty())
            break;
        onAttribute(name);
    } while (reader.MoveToNextAttribute());
    reader.MoveToElement();
}

// The same walk with the name and the value decoded: onAttribute(const
// XmlName&, const std::wstring& value).
template <class F> void ForEachAttribute(XmlUtils::CXmlLiteReader& reader, F&& onAttribute)
{
    ForEachAttributeView(
        reader, [&](const XmlNameView& name) { onAttribute(name.Decoded(), reader.GetNodeValue()); });
}

// Names of a node mean what the reader resolved when it built the tree, as on
// the pull road (declarations on ancestors in scope, Strict read as
// Transitional). A node made by hand has no resolved names: its names are
// resolved through declarations on the node itself (and, for a child, its
// parent) and, failing those, the conventional prefixes.
XmlName NodeName(const XmlUtils::CXmlNode& node);
// The value of the node's attribute with that meaning, if present (of one
// name written twice under two prefixes bound to one namespace, the later).
bool GetNodeAttribute(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local,
                      std::wstring& value);
// The first child with that meaning (an invalid handle when there is none),
// and all of them in document order.
XmlUtils::CXmlNode GetChildNode(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local);
std::vector<XmlUtils::CXmlNode> GetChildNodes(const XmlUtils::CXmlNode& node, ENamespace ns,
                                              std::wstring_view local);

// ------------------------------------------------------------------- writing

// An attribute value escaped by the one escaper (NSCommon::EscapeXmlText,
// attribute form).
std::wstring EscapeAttributeValue(std::wstring_view value);
// Appends name="value" and one blank (the form of the attribute texts of the
// complex types, which the element writer puts between its name and "/>").
void WriteAttribute(std::wstring& out, std::wstring_view name, std::wstring_view value);
// The same with the name given by its meaning: "w:val" for (W, "val"), "x"
// for (None, "x").
void WriteAttribute(std::wstring& out, ENamespace ns, std::wstring_view local, std::wstring_view value);
// Appends one blank and name="value" (the form used inside a start tag that
// the writer closes itself).
void WriteAttributeAfterBlank(std::wstring& out, std::wstring_view name, std::wstring_view value);
inline void WriteAttributeAfterBlank(XmlUtils::CXmlSink& out, std::wstring_view name, std::wstring_view value)
{
    out.WriteAttribute(name, value);
}

// A name the model writes: the conventional prefix of its namespace (none for
// None), ":" and the local name. Writers put it into the sink as it is,
// without building the qualified name as text.
struct WrittenName
{
    ENamespace ns = ENamespace::None;
    std::wstring_view local;
};
void AppendName(XmlUtils::CXmlSink& out, const WrittenName& name);
inline void AppendName(XmlUtils::CXmlSink& out, std::wstring_view qualifiedName)
{
    out += qualifiedName;
}
// One blank and name="value", the value escaped.
void WriteAttributeAfterBlank(XmlUtils::CXmlSink& out, const WrittenName& name, std::wstring_view value);
// name="value" and one blank (the complex types' attribute text, written
// straight into the sink).
void WriteAttribute(XmlUtils::CXmlSink& out, ENamespace ns, std::wstring_view local, std::wstring_view value);

} // namespace OOX
