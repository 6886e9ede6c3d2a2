#pragma once
// Reading attributes into element members, the same way for both roads: the
// pull reader standing on the element's start tag and a node of the tree.
//
// An attribute is found by what its name means (namespace and local name),
// so "x:val" with x bound to the WordprocessingML namespace is w:val, and an
// attribute under a prefix the class does not expect for it is not. A found
// value reaches its member through the member's own parsing: an optional
// member gets a new value (even from an empty or unparsable text: the
// attribute was there), an in-place member parses it in place. Nothing is
// trimmed, unescaped or reported.
//
// A class lists its attributes once, as ForEachMember(f) calling
// f(namespace, local name, member) per attribute, and reads them with
// ReadAttributesByMeaning from either source.
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WritingElement.h"

#include <string>
#include <string_view>

namespace OOX {

// The tree-side reader of one attribute: true when the node has it (the
// member is then set); an absent attribute leaves the member as it was.
template <class M>
bool ReadAttributeBase(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local, M& member)
{
    std::wstring value;
    if (!GetNodeAttribute(node, ns, local, value))
        return false;
    ComplexTypes::SetFromText(member, value);
    return true;
}

// The pull-reader side: sets the member when the attribute the reader
// reported (name, value) is the one asked for.
template <class M>
bool ReadAttributeIf(const XmlName& name, const std::wstring& value, ENamespace ns, std::wstring_view local,
                     M& member)
{
    if (!name.Is(ns, local))
        return false;
    ComplexTypes::SetFromText(member, value);
    return true;
}

// Every attribute the list names, from the element the reader stands on; the
// reader is back on the element afterwards. When one attribute stands twice
// under two prefixes bound to one namespace, the later one wins.
template <class ForEachMember>
void ReadAttributesByMeaning(XmlUtils::CXmlLiteReader& reader, ForEachMember&& members)
{
    ForEachAttribute(reader, [&members](const XmlName& name, const std::wstring& value) {
        members([&](ENamespace ns, const wchar_t* local, auto& member) {
            ReadAttributeIf(name, value, ns, local, member);
        });
    });
}

// Every attribute the list names, from the node, in the list's order.
template <class ForEachMember>
void ReadAttributesByMeaning(const XmlUtils::CXmlNode& node, ForEachMember&& members)
{
    members([&node](ENamespace ns, const wchar_t* local, auto& member) {
        ReadAttributeBase(node, ns, local, member);
    });
}

} // namespace OOX
