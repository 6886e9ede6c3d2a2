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
#include "ooxml/word/BodyXml.h"
#include "ooxml/word/RunContent.h"

#include <memory>
#include <string>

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
void WriteContent(std::wstring& out, const ElementList& items);

// A container of flow (or run) content with attributes listed by Derived's
// ForEachMember and its element named by Derived::kName (main namespace).
// Derived may read children of its own (ReadOwnChild returns true for them),
// write them before the content (WriteOwnChildren) and empty them
// (ResetOwnChildren).
template <class Derived, int Code, EContentLevel Level = EContentLevel::Flow>
class CFlowContainer : public WritingElementWithChilds<WritingElement>
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ComplexTypes::ReadReaderAttributes(reader, self);
        if (reader.IsEmptyElement())
            return;
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            if (self.ReadOwnChild(reader))
                continue;
            items.push_back(Level == EContentLevel::Run ? CreateRunContent(reader)
                                                        : CreateFlowContent(reader));
        }
    }
    void fromXML(const XmlUtils::CXmlNode& node) override
    {
        ReadNodeThroughReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
    }
    std::wstring toXML() const override
    {
        const Derived& self = static_cast<const Derived&>(*this);
        std::wstring out = L"<w:";
        out += Derived::kName;
        WriteMemberAttributes(out, self);
        out += L'>';
        self.WriteOwnChildren(out);
        WriteContent(out, items);
        out += L"</w:";
        out += Derived::kName;
        out += L'>';
        return out;
    }
    EElementType getType() const override { return ElementTypeCode(Code); }

    bool ReadOwnChild(XmlUtils::CXmlLiteReader&) { return false; }
    void WriteOwnChildren(std::wstring&) const {}
    void ResetOwnChildren() {}

protected:
    CFlowContainer() = default;

    // Deep copies go through the XML text, which holds everything the
    // object holds; the text is complete before anything is replaced, so
    // assigning an object to itself or to one of its children is safe.
    void CopyFrom(const Derived& other)
    {
        const std::wstring xml = other.toXML();
        Derived& self = static_cast<Derived&>(*this);
        ClearItems();
        ResetMembers(self);
        self.ResetOwnChildren();
        ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
    }
};

// Class declares DirectBase, its direct base.
#define DORVEX_FLOW_CONTAINER_CONSTRUCTORS(Class)                                                            \
    DORVEX_FLOW_CONSTRUCTORS(Class)                                                                          \
    Class(const Class& other) : DirectBase()                                                                 \
    {                                                                                                        \
        this->CopyFrom(other);                                                                               \
    }                                                                                                        \
    Class& operator=(const Class& other)                                                                     \
    {                                                                                                        \
        if (this != &other)                                                                                  \
            this->CopyFrom(other);                                                                           \
        return *this;                                                                                        \
    }

} // namespace Logic
} // namespace OOX
