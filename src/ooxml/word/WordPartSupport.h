#pragma once
// What the element classes of the numbering, styles, notes and comments parts
// share beyond their schema (ooxml/types/ElementSchema.h): the attributes a
// class does not name (extension attributes of later versions such as
// w15:restartNumberingAfterBreak or w16cid:durableId) are kept as read and
// written back after the named ones, each with the declaration of its prefix.
#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/WritingElement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace WordPart {

template <class T> using List = std::vector<std::unique_ptr<T>>;

// The long hexadecimal number of these parts: one reader for every such
// value (short forms accepted, eight digits written).
using CLongHex = SimpleTypes::CLongHexNumber;

using CLongHexValue = ComplexTypes::Word::CValAttribute<CLongHex>;

// An attribute the class does not name, kept as read.
struct CKeptAttribute
{
    std::wstring prefix; // empty for an attribute in no namespace
    std::wstring local;
    std::wstring uri;
    std::wstring value;
};

namespace Detail {

// Whether a schema has an attribute row of a name.
struct AttributeRowOf
{
    const XmlName& name;
    bool found = false;

    template <class M, class C> void Attribute(ENamespace ns, const wchar_t* local, M C::*, unsigned = 0)
    {
        found = found || name.Is(ns, local);
    }
    template <class... A> void Child(A&&...) {}
    template <class... A> void Children(A&&...) {}
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}
};

} // namespace Detail

// Adds the attributes of the element the reader stands on that Self's schema
// does not name; the reader is back on the element afterwards.
template <class Self>
void KeepUnknownAttributes(XmlUtils::CXmlLiteReader& reader, std::vector<CKeptAttribute>& kept)
{
    // The reader stands on each attribute while the callback runs.
    ForEachAttribute(reader, [&](const XmlName& name, const std::wstring& value) {
        Detail::AttributeRowOf row{name};
        Self::Schema(row);
        if (row.found)
            return;
        const std::wstring qualified = reader.GetNodeName();
        const std::size_t colon = qualified.find(L':');
        kept.push_back(
            CKeptAttribute{colon == std::wstring::npos ? std::wstring() : qualified.substr(0, colon),
                           reader.GetNodeLocalName(), reader.GetNamespaceURI(), value});
    });
}

// Writes kept attributes, each prefix declared on the element itself (the
// part's root need not bind it): " xmlns:p="uri" p:name="value"".
inline void WriteKeptAttributes(XmlUtils::CXmlSink& out, const std::vector<CKeptAttribute>& attributes)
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

// The base of an element class of these parts: its schema, plus the
// attributes the schema does not name.
template <class Derived> class CPartElement : public CSchemaElement<Derived>
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ReadSchemaAttributes(reader, self);
        KeepUnknownAttributes<Derived>(reader, m_arrUnknownAttributes);
        ReadSchemaChildren(reader, self);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        const Derived& self = static_cast<const Derived&>(*this);
        const std::wstring name = Logic::QualifiedName(Derived::kNamespace, Derived::kLocalName);
        out += L"<" + name;
        WriteSchemaAttributes(out, self);
        WriteKeptAttributes(out, m_arrUnknownAttributes);
        const std::size_t open = out.size();
        out += L'>';
        WriteSchemaChildren(out, self);
        if (out.size() == open + 1) {
            out.Truncate(open);
            out += L"/>";
            return;
        }
        out += L"</";
        out += name;
        out += L'>';
    }

    std::vector<CKeptAttribute> m_arrUnknownAttributes;
};

} // namespace WordPart
} // namespace OOX
