#pragma once
// Shared pieces of the text-flow model: the keeper of elements the model does
// not (yet) know, the one way every class reads from a node of the tree, and
// the attribute writers of classes that list their attributes once.
//
// Elements the flow model does not model (tables and content controls until
// their slice lands, drawings, VML pictures, embedded objects, math, ruby,
// unknown extension elements) are kept as their complete XML text and written
// back unchanged, with declarations for every prefix they use that was bound
// outside them, so the text stands on its own wherever it is written.
#include "common/Nullable.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/WritingElement.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OOX {
namespace Logic {

using ElementList = std::vector<std::unique_ptr<WritingElement>>;

// The element the reader stands on as XML text, rebuilt from the reader
// (attributes and text escaped, CDATA sections and comments kept as they
// were, processing instructions left out), with declarations added on its
// start tag for the prefixes it uses that were bound outside it, so the text
// stands on its own. The reader ends on the element's end tag (on
// the start tag of an empty element).
std::wstring CaptureOuterXml(XmlUtils::CXmlLiteReader& reader);
// Reads on to the end and appends the outer XML (as CaptureOuterXml) of every
// element of that name, in document order; the subtree of one is passed over.
void CollectOuterXml(XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local,
                     std::vector<std::wstring>& list);

// The Transitional URI the namespace registry binds to a conventional prefix
// (empty when the registry does not know the prefix).
std::wstring_view WellKnownNamespaceUri(std::wstring_view prefix);

// Reads a node through the pull reader: the node is written as XML under a
// root that declares the conventional prefixes and read back with the pull
// reader, which stands on the node's element when `read` runs. One road for
// both sources, so nothing the pull reader keeps is lost on the node road.
void ReadNodeThroughReader(const XmlUtils::CXmlNode& node,
                           const std::function<void(XmlUtils::CXmlLiteReader&)>& read);
// The same for XML text holding one element (used by deep copies).
void ReadXmlThroughReader(const std::wstring& xml,
                          const std::function<void(XmlUtils::CXmlLiteReader&)>& read);

// The deep copy of containers whose XML text holds everything they hold:
// the text is complete before anything is cleared, so a source that is the
// target or one of its children is safe.
template <class T> void ReplaceThroughXml(T& self, const T& other)
{
    const std::wstring xml = other.toXML();
    self.ClearItems();
    ReadXmlThroughReader(xml, [&self](XmlUtils::CXmlLiteReader& reader) { self.fromXML(reader); });
}

// The one walker of the children of the element the reader stands on: calls
// onChild(const XmlName&) for each child element (or onChild() with the
// reader on the child); whatever a call leaves unread is passed over by the
// walk, which stops at the end of the element or at a reader fault.
template <class F> void ForEachChildElementOnReader(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild();
}
template <class F> void ForEachChildElement(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    ForEachChildElementOnReader(reader, [&] { onChild(ReaderName(reader)); });
}

// Calls onChild(const XmlName&, const CXmlNode&) for each child element node.
template <class F> void ForEachChildNode(const XmlUtils::CXmlNode& node, F&& onChild)
{
    XmlUtils::CXmlNodeList children;
    if (!node.GetChilds(children))
        return;
    for (std::size_t i = 0; i < children.GetCount(); ++i) {
        const XmlUtils::CXmlNode child = children[i];
        onChild(NodeName(child), child);
    }
}

// Passes over the rest of the element the reader stands on.
void SkipElement(XmlUtils::CXmlLiteReader& reader);

// "w:val" for (W, "val"), "qxuserid" for (None, "qxuserid").
std::wstring QualifiedName(ENamespace ns, std::wstring_view local);

// An attribute value's text, as the complex types write it.
template <class T> decltype(auto) ValueText(const T& value)
{
    return ComplexTypes::AttributeText(value);
}

// Writes " name="value"" for every held member of an object that lists its
// attributes with ForEachMember.
template <class Out, class T> void WriteMemberAttributes(Out& out, const T& object)
{
    const_cast<T&>(object).ForEachMember([&out](ENamespace ns, const wchar_t* local, const auto& member) {
        if (member.IsInit())
            WriteAttributeAfterBlank(out, QualifiedName(ns, local), ValueText(*member));
    });
}

// Empties every member an object lists with ForEachMember.
template <class T> void ResetMembers(T& object)
{
    object.ForEachMember([](ENamespace, const wchar_t*, auto& member) { member.reset(); });
}

// An element kept as its XML text.
class CRawElement : public WritingElement
{
public:
    CRawElement() = default;
    explicit CRawElement(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CRawElement(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CRawElement(const CRawElement&) = default;
    CRawElement& operator=(const CRawElement&) = default;
    ~CRawElement() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override { out += m_sXml; }
    std::wstring toXML() const override { return m_sXml; }
    EElementType getType() const override { return et_Logic_RawElement; }

    // What the element is, for code that looks for one kind of kept element.
    bool Is(ENamespace ns, std::wstring_view local) const { return m_oName.Is(ns, local); }

    XmlName m_oName;
    std::wstring m_sXml;
};

} // namespace Logic
} // namespace OOX
