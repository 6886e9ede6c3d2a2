#pragma once
// The content tables of the text flow: which class each child element of a
// run, and of a paragraph, an inline container or the body, becomes. A child
// is matched by its namespace and local name; one the model does not know is
// kept as raw XML in its place, so nothing a document holds between the
// modelled elements is lost.
//
// The flow table serves paragraphs, the inline containers (hyperlinks, simple
// fields, smart tags, custom XML, bidirectional wrappers), the revision
// containers and the body alike: a container that, against the schema, holds
// a paragraph or a run keeps it all the same.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/RunContent.h"

#include <memory>
#include <string>
#include <type_traits>

namespace OOX {
namespace Logic {

enum class EContentLevel { Run, Flow };

// The object for the child element the reader stands on (never null for an
// element); the object reads the child to its end.
std::unique_ptr<WritingElement> CreateRunContent(XmlUtils::CXmlLiteReader& reader);
std::unique_ptr<WritingElement> CreateFlowContent(XmlUtils::CXmlLiteReader& reader);

// Appends an object for every child element of the element the reader stands
// on; the reader ends on that element's end tag.
void ReadContent(XmlUtils::CXmlLiteReader& reader, EContentLevel level, ElementList& items);
// Each item's XML in list order (null entries are passed over).
void WriteContent(XmlUtils::CXmlSink& out, const ElementList& items);
// A deep copy of content, made through its XML text.
ElementList CopyContent(const ElementList& items, EContentLevel level);

// Whether a child row of a schema names a child.
template <class Name = XmlName> struct CSchemaRowNames
{
    const Name& name;
    bool found = false;
    template <class... A> void Attribute(A&&...) {}
    template <class M> void Child(ENamespace ns, const wchar_t* local, M, unsigned = 0)
    {
        found = found || name.Is(ns, local);
    }
    template <class M> void Children(ENamespace ns, const wchar_t* local, M, unsigned = 0)
    {
        found = found || name.Is(ns, local);
    }
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}
};

// Reads the child the reader stands on into the row of C's schema that
// names it; false (nothing read) when no child row does. For classes that
// walk their children by hand because some of them are not rows.
template <class C, class Name = XmlName>
bool ReadSchemaChild(XmlUtils::CXmlLiteReader& reader, C& self, const Name& name)
{
    CSchemaRowNames<Name> rows{name};
    C::Schema(rows);
    if (!rows.found)
        return false;
    SchemaDetail::ChildReader<C, Name> reading(self, reader, name);
    C::Schema(reading);
    return true;
}

// A container of flow (or run) content. Derived gives its name (kNamespace,
// kLocalName), its type code (kType) and a schema of its attributes and of
// the children it holds apart (w:pPr, w:rPr), which are written before the
// content wherever they stood. Every other child is content, kept in
// document order; what the content tables do not know is kept there as raw
// XML, so the schema has no row for unknown children. A container whose
// content has a table of its own hides CreateContent.
template <class Derived, EContentLevel Level = EContentLevel::Flow>
class CFlowContainer : public WritingElementWithChilds<WritingElement>
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ReadSchemaAttributes(reader, self);
        // Names are matched as the reader holds them; reading a child
        // invalidates its name, so a class whose content table wants the
        // name decoded gets a copy.
        ForEachChildElementOnReader(reader, [&] {
            const XmlNameView name = ReaderNameView(reader);
            if (ReadSchemaChild(reader, self, name))
                return;
            if constexpr (std::is_invocable<decltype(&Derived::CreateContent), XmlUtils::CXmlLiteReader&,
                                            const XmlNameView&>::value)
                items.push_back(Derived::CreateContent(reader, name));
            else
                items.push_back(Derived::CreateContent(reader, name.Decoded()));
        });
        // The list is complete: room grown for more children would stay
        // unused for the life of the document.
        items.shrink_to_fit();
    }
    static std::unique_ptr<WritingElement> CreateContent(XmlUtils::CXmlLiteReader& reader, const XmlNameView&)
    {
        return Level == EContentLevel::Run ? CreateRunContent(reader) : CreateFlowContent(reader);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        const Derived& self = static_cast<const Derived&>(*this);
        const WrittenName name{Derived::kNamespace, Derived::kLocalName};
        out += L'<';
        AppendName(out, name);
        WriteSchemaAttributes(out, self);
        out += L'>';
        WriteSchemaChildren(out, self);
        WriteContent(out, items);
        out += L"</";
        AppendName(out, name);
        out += L'>';
    }
    EElementType getType() const override { return Derived::kType; }

protected:
    CFlowContainer() = default;
    // The members of Derived copy themselves; the content is copied through
    // its XML text, which holds everything it holds and is complete before
    // anything is replaced (so a source inside the target is safe).
    CFlowContainer(const CFlowContainer& other) : WritingElementWithChilds<WritingElement>()
    {
        items = CopyContent(other.items, Level);
    }
    CFlowContainer& operator=(const CFlowContainer& other)
    {
        if (this != &other) {
            ElementList copy = CopyContent(other.items, Level);
            items.swap(copy);
        }
        return *this;
    }
};

} // namespace Logic
} // namespace OOX
