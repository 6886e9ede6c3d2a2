#pragma once
// The ordered child lists of DrawingML elements whose children are a choice
// of many names in any order and number (effect containers, a picture's
// effects, a duotone's two colours): one list in document order, children of
// known names as their classes, any other child kept as its XML.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace OOX {
namespace Drawing {

using ElementFactory = std::unique_ptr<WritingElement> (*)(XmlUtils::CXmlLiteReader& reader);

// One name of the choice (in the DrawingML namespace) and its class.
struct ChoiceRow
{
    const wchar_t* local;
    ElementFactory make;
};

// A table of rows.
struct ChoiceRows
{
    const ChoiceRow* rows;
    std::size_t count;
};

template <class T> std::unique_ptr<WritingElement> MakeChoice(XmlUtils::CXmlLiteReader& reader)
{
    return SchemaDetail::ReadNew<T>(reader);
}

// The row of a DrawingML child name, or null.
const ChoiceRow* FindChoice(const ChoiceRow* rows, std::size_t count, const XmlName& name);

// Reads the child the reader stands on into the list: through its row when
// one names it, else kept as XML.
void ReadChoice(XmlUtils::CXmlLiteReader& reader, const ChoiceRow* row, Logic::ElementList& list);

// Appends the XML of every child, in list order.
void WriteList(std::wstring& out, const Logic::ElementList& list);

// <name attributes>children</name>, or <name attributes/> without children.
void WriteElement(std::wstring& out, std::wstring_view name, const std::wstring& attributes,
                  const std::wstring& children);

// The deep copy of an element that holds a list: read again from its XML.
template <class T> void CopyThroughXml(T& self, const T& other)
{
    if (&self == &other)
        return;
    const std::wstring xml = other.toXML();
    self.Clear();
    Logic::ReadXmlThroughReader(xml, [&self](XmlUtils::CXmlLiteReader& reader) { self.fromXML(reader); });
}

} // namespace Drawing
} // namespace OOX
