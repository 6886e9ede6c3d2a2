#pragma once
// The small vocabulary the property elements share: walking the children of
// the element the reader stands on, and writing one optional child (an
// attribute-only value as <name attributes/>, an element through its own
// toXML), and the revision record of a property set (w:pPrChange,
// w:rPrChange): its attributes and the set as it was before the change.
#include "common/XmlLiteReader.h"
#include "ooxml/types/AttributeRead.h"
#include "ooxml/types/ComplexTypes.h"
#include "common/Nullable.h"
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

// The revision record's attributes and every inner property element (named
// innerLocal) into the existing inner set; a second one adds to the first.
template <class Change, class Inner>
void ReadPropertyChange(XmlUtils::CXmlLiteReader& reader, Change& change, NSCommon::nullable<Inner>& inner,
                        const wchar_t* innerLocal)
{
    ReadAttributesByMeaning(reader, [&change](auto&& f) { change.ForEachMember(f); });
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, innerLocal) && inner.IsInit())
            inner->fromXML(reader);
    });
}

// The same from a node named changeLocal (any other node is left alone).
template <class Change, class Inner>
void ReadPropertyChange(const XmlUtils::CXmlNode& node, Change& change, NSCommon::nullable<Inner>& inner,
                        const wchar_t* changeLocal, const wchar_t* innerLocal)
{
    if (!NodeName(node).Is(ENamespace::W, changeLocal))
        return;
    ReadAttributesByMeaning(node, [&change](auto&& f) { change.ForEachMember(f); });
    const XmlUtils::CXmlNode child = GetChildNode(node, ENamespace::W, innerLocal);
    if (child.IsValid() && inner.IsInit())
        inner->fromXML(child);
}

template <class Change, class Inner>
std::wstring WritePropertyChange(const Change& change, const NSCommon::nullable<Inner>& inner,
                                 const wchar_t* changeLocal)
{
    std::wstring out = L"<w:";
    out += changeLocal;
    out += L' ';
    const_cast<Change&>(change).ForEachMember([&out](ENamespace ns, const wchar_t* local, const auto& member) {
        if (member.IsInit())
            WriteAttribute(out, QualifiedName(ns, local), ValueText(*member));
    });
    out += L'>';
    if (inner.IsInit())
        out += inner->toXML();
    out += L"</w:";
    out += changeLocal;
    out += L'>';
    return out;
}

} // namespace Logic
} // namespace OOX
