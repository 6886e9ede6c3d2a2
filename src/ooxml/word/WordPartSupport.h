#pragma once
// What the element classes of the numbering, styles, notes and comments parts
// share. A class lists its attributes once with ForEachMember(f) and its
// modelled children once, in schema order, with a static ForEachChildOf(self,
// f) calling f(local name in the main namespace, member); a member is an
// optional value or a list. The reader, the writer and the deep copy below
// walk those lists, so reading and writing cannot disagree on a name.
//
// Children the model does not know (extension elements of later versions) are
// kept as XML text with the namespace declarations they need and written
// back after the modelled children.
#include "ooxml/types/ComplexTypes.h"
#include "common/Nullable.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/BodyXml.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace OOX {
namespace WordPart {

template <class T> using List = std::vector<std::unique_ptr<T>>;

// The long hexadecimal number of these parts: one reader for every such
// value (short forms accepted, eight digits written).
using CLongHex = SimpleTypes::CLongHexNumber;

using CLongHexValue = ComplexTypes::Word::CValAttribute<CLongHex>;

// A child of an attribute-only type is written "<w:name attributes/>".
template <class T> void WriteChildValue(std::wstring& out, const wchar_t* local, const T& value)
{
    if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value) {
        out += L"<w:";
        out += local;
        out += L' ';
        out += value.ToString();
        out += L"/>";
    } else {
        out += value.toXML();
    }
}

template <class T>
void WriteChild(std::wstring& out, const wchar_t* local, const NSCommon::nullable<T>& member)
{
    if (member.IsInit())
        WriteChildValue(out, local, *member);
}

template <class T> void WriteChild(std::wstring& out, const wchar_t* local, const List<T>& list)
{
    for (const auto& item : list)
        if (item)
            WriteChildValue(out, local, *item);
}

// The child the reader stands on into a single member (the last occurrence
// wins) or appended to a list.
template <class T> void TakeChild(XmlUtils::CXmlLiteReader& reader, NSCommon::nullable<T>& member)
{
    member = reader;
}

template <class T> void TakeChild(XmlUtils::CXmlLiteReader& reader, List<T>& list)
{
    list.push_back(std::make_unique<T>(reader));
}

// Reads the child the reader stands on into the member of its name; false
// when the class models no child of that name.
template <class Self> bool ReadKnownChild(XmlUtils::CXmlLiteReader& reader, const XmlName& name, Self& self)
{
    if (name.ns != ENamespace::W)
        return false;
    bool matched = false;
    Self::ForEachChildOf(self, [&](const wchar_t* local, auto& member) {
        if (!matched && name.local == local) {
            TakeChild(reader, member);
            matched = true;
        }
    });
    return matched;
}

template <class Self> void WriteKnownChildren(std::wstring& out, const Self& self)
{
    Self::ForEachChildOf(
        self, [&out](const wchar_t* local, const auto& member) { WriteChild(out, local, member); });
}

// An attribute the class does not model (an extension attribute such as
// w15:restartNumberingAfterBreak or w16cid:durableId), kept as read.
struct CKeptAttribute
{
    std::wstring prefix; // empty for an attribute in no namespace
    std::wstring local;
    std::wstring uri;
    std::wstring value;
};

template <class T, class = void> struct KeepsAttributes : std::false_type
{
};
template <class T>
struct KeepsAttributes<T, std::void_t<decltype(std::declval<T&>().m_arrUnknownAttributes)>> : std::true_type
{
};

// Adds the attributes of the element the reader stands on that Self does not
// list with ForEachMember; the reader is back on the element afterwards.
template <class Self> void KeepUnknownAttributes(XmlUtils::CXmlLiteReader& reader, Self& self)
{
    // The reader stands on each attribute while the callback runs.
    ForEachAttribute(reader, [&](const XmlName& name, const std::wstring& value) {
        bool modelled = false;
        self.ForEachMember(
            [&](ENamespace ns, const wchar_t* local, auto&) { modelled = modelled || name.Is(ns, local); });
        if (modelled)
            return;
        const std::wstring qualified = reader.GetNodeName();
        const std::size_t colon = qualified.find(L':');
        self.m_arrUnknownAttributes.push_back(
            CKeptAttribute{colon == std::wstring::npos ? std::wstring() : qualified.substr(0, colon),
                           reader.GetNodeLocalName(), reader.GetNamespaceURI(), value});
    });
}

// Writes kept attributes, each prefix declared on the element itself (the
// part's root need not bind it): " xmlns:p="uri" p:name="value"".
inline void WriteKeptAttributes(std::wstring& out, const std::vector<CKeptAttribute>& attributes)
{
    std::vector<std::wstring> declared;
    for (const CKeptAttribute& attribute : attributes) {
        const ENamespace ns = NamespaceFromUri(attribute.uri);
        std::wstring prefix = attribute.prefix;
        if (ns != ENamespace::None && ns != ENamespace::Other)
            prefix = std::wstring(ConventionalPrefix(ns));
        if (prefix.empty() != attribute.uri.empty() || prefix == L"xmlns")
            continue; // a name that could not be written back with its meaning
        const bool bound = prefix.empty() || prefix == L"xml" || ns == ENamespace::W ||
                           std::find(declared.begin(), declared.end(), prefix) != declared.end();
        if (!bound) {
            WriteAttributeAfterBlank(out, L"xmlns:" + prefix, attribute.uri);
            declared.push_back(prefix);
        }
        WriteAttributeAfterBlank(out, prefix.empty() ? attribute.local : prefix + L':' + attribute.local,
                                 attribute.value);
    }
}

// Reads attributes and children of the element the reader stands on; the
// reader ends on its end tag. Self has m_arrUnknown for children it does not
// model, and may have m_arrUnknownAttributes for attributes it does not.
template <class Self> void ReadElement(XmlUtils::CXmlLiteReader& reader, Self& self)
{
    if (!reader.IsOpen())
        return;
    ComplexTypes::ReadReaderAttributes(reader, self);
    if constexpr (KeepsAttributes<Self>::value)
        KeepUnknownAttributes(reader, self);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (ReadKnownChild(reader, name, self))
            continue;
        std::wstring xml = Logic::CaptureOuterXml(reader);
        if (!xml.empty())
            self.m_arrUnknown.push_back(std::move(xml));
    }
}

// "<qualifiedName attributes>children unknown</qualifiedName>".
template <class Self> std::wstring WriteElement(const wchar_t* qualifiedName, const Self& self)
{
    std::wstring out = L"<";
    out += qualifiedName;
    Logic::WriteMemberAttributes(out, self);
    if constexpr (KeepsAttributes<Self>::value)
        WriteKeptAttributes(out, self.m_arrUnknownAttributes);
    out += L'>';
    WriteKnownChildren(out, self);
    for (const std::wstring& xml : self.m_arrUnknown)
        out += xml;
    out += L"</";
    out += qualifiedName;
    out += L'>';
    return out;
}

// A node is read through the pull reader, one road for both sources; a node
// of another name leaves the object as it is.
template <class Self>
void ReadElementNode(const XmlUtils::CXmlNode& node, ENamespace ns, const wchar_t* local, Self& self)
{
    if (!node.IsValid() || !NodeName(node).Is(ns, local))
        return;
    Logic::ReadNodeThroughReader(node, [&self](XmlUtils::CXmlLiteReader& reader) { self.fromXML(reader); });
}

// Deep copy through the XML text, which holds everything the object holds.
// The copy is complete before anything is replaced, so assigning an object to
// itself or to one of its own children is safe.
template <class Self> void CopyThroughXml(Self& self, const Self& other)
{
    const std::wstring xml = other.toXML();
    Self fresh;
    Logic::ReadXmlThroughReader(xml, [&fresh](XmlUtils::CXmlLiteReader& reader) { fresh.fromXML(reader); });
    self = std::move(fresh);
}

} // namespace WordPart
} // namespace OOX

// Constructors and copies of an element class of these parts.
#define DORVEX_PART_ELEMENT_CONSTRUCTORS(Class)                                                              \
    Class() = default;                                                                                       \
    explicit Class(XmlUtils::CXmlLiteReader& reader)                                                         \
    {                                                                                                        \
        fromXML(reader);                                                                                     \
    }                                                                                                        \
    explicit Class(const XmlUtils::CXmlNode& node)                                                           \
    {                                                                                                        \
        fromXML(node);                                                                                       \
    }                                                                                                        \
    Class(const Class& other) : WritingElement()                                                             \
    {                                                                                                        \
        OOX::WordPart::CopyThroughXml(*this, other);                                                         \
    }                                                                                                        \
    Class& operator=(const Class& other)                                                                     \
    {                                                                                                        \
        if (this != &other)                                                                                  \
            OOX::WordPart::CopyThroughXml(*this, other);                                                     \
        return *this;                                                                                        \
    }                                                                                                        \
    Class(Class&&) noexcept = default;                                                                       \
    Class& operator=(Class&&) noexcept = default;                                                            \
    ~Class() override = default;
