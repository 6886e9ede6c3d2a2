#pragma once
// What the table, row and cell property sets share: the reading of their
// children by meaning, the writing of one child, and the keeping of children
// the model does not know (w14 and other extensions) as XML text that is
// written back unchanged.
//
// A property set lists its modelled children once, in schema order, as a
// static ForEachChildOf(self, f) calling f(local name, member); the readers
// and the writer below walk that list.
#include "ooxml/word/SectionElements.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WritingElement.h"

#include <string>
#include <type_traits>
#include <vector>

namespace OOX {
namespace Logic {

// The child the reader stands on as XML text, read to its end, with the
// namespace declarations of every prefix it uses, so the text stands on its
// own wherever it is written. Empty when the input breaks inside the child.
std::wstring ReadTablePropertyRawChild(XmlUtils::CXmlLiteReader& reader);
// The same for a node of the tree; empty when the node uses a prefix that is
// neither declared in it nor one of the conventional Word prefixes (its
// namespace cannot be known, and an undeclared prefix would break the part).
std::wstring TablePropertyRawChild(const XmlUtils::CXmlNode& node);

// "<w:name attributes/>" for a complex type, the element's own XML for an
// element; nothing when the member is empty.
template <class T>
void WriteTablePropertyChild(std::wstring& out, const wchar_t* local, const NSCommon::nullable<T>& member)
{
    if (!member.IsInit())
        return;
    if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value) {
        out += L"<w:";
        out += local;
        out += L' ';
        out += member->ToString();
        out += L"/>";
    } else {
        out += member->toXML();
    }
}

// Reads the child the reader stands on into the member of that name; false
// when the set models no child of that name.
template <class P>
bool ReadTablePropertyChild(XmlUtils::CXmlLiteReader& reader, const XmlName& name, P& props)
{
    if (name.ns != ENamespace::W)
        return false;
    bool matched = false;
    P::ForEachChildOf(props, [&](const wchar_t* local, auto& member) {
        if (!matched && name.local == local) {
            member = reader;
            matched = true;
        }
    });
    return matched;
}

// The first child node of each modelled name fills its member.
template <class P> void ReadTablePropertyChildNodes(const XmlUtils::CXmlNode& node, P& props)
{
    P::ForEachChildOf(props, [&node](const wchar_t* local, auto& member) {
        ReadChildNode(node, ENamespace::W, local, member);
    });
}

// True when the set models a child of that name (aliases and the revision
// record are the caller's).
template <class P> bool IsTablePropertyChildName(const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return false;
    bool known = false;
    P probe;
    P::ForEachChildOf(probe, [&](const wchar_t* local, auto&) { known = known || name.local == local; });
    return known;
}

// Every child node that isOwn does not claim, kept as XML text.
template <class IsOwn>
void KeepUnknownChildNodes(const XmlUtils::CXmlNode& node, std::vector<std::wstring>& raw, IsOwn&& isOwn)
{
    XmlUtils::CXmlNodeList children;
    if (!node.GetChilds(children))
        return;
    for (std::size_t i = 0; i < children.GetCount(); ++i) {
        const XmlUtils::CXmlNode& child = children[i];
        if (isOwn(NodeName(child)))
            continue;
        std::wstring xml = TablePropertyRawChild(child);
        if (!xml.empty())
            raw.push_back(std::move(xml));
    }
}

inline void KeepUnknownChild(XmlUtils::CXmlLiteReader& reader, std::vector<std::wstring>& raw)
{
    std::wstring xml = ReadTablePropertyRawChild(reader);
    if (!xml.empty())
        raw.push_back(std::move(xml));
}

} // namespace Logic
} // namespace OOX
