#pragma once
// The small vocabulary the property elements share: walking the children of
// the element the reader stands on, and writing one optional child (an
// attribute-only value as <name attributes/>, an element through its own
// toXML).
#include "common/XmlLiteReader.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/Nullable.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/BodyXml.h"

#include <cstddef>
#include <string>
#include <type_traits>

namespace OOX {
namespace Logic {

// Calls onChild(const XmlName&) for each child element of the element the
// reader stands on; whatever a call leaves unread is passed over by the walk.
template <class F> void ForEachChildElement(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild(ReaderName(reader));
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

template <class T> void WriteChild(std::wstring& out, ENamespace ns, const wchar_t* local, const NSCommon::nullable<T>& member)
{
    if (!member.IsInit())
        return;
    if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value) {
        out += L'<';
        out += QualifiedName(ns, local);
        out += L' ';
        out += member->ToString();
        out += L"/>";
    } else {
        out += member->toXML();
    }
}

} // namespace Logic
} // namespace OOX
