#include "ooxml/drawing/ElementList.h"

namespace OOX {
namespace Drawing {

const ChoiceRow* FindChoice(const ChoiceRow* rows, std::size_t count, const XmlName& name)
{
    if (name.ns != ENamespace::A)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i)
        if (name.local == rows[i].local)
            return &rows[i];
    return nullptr;
}

void ReadChoice(XmlUtils::CXmlLiteReader& reader, const ChoiceRow* row, Logic::ElementList& list)
{
    if (row != nullptr) {
        list.push_back(row->make(reader));
        return;
    }
    auto kept = std::make_unique<Logic::CRawElement>(reader);
    if (!kept->m_sXml.empty()) // a prefix nothing binds could not be written back
        list.push_back(std::move(kept));
}

void WriteList(std::wstring& out, const Logic::ElementList& list)
{
    for (const auto& item : list)
        if (item)
            out += item->toXML();
}

void WriteElement(std::wstring& out, std::wstring_view name, const std::wstring& attributes,
                  const std::wstring& children)
{
    out += L'<';
    out += name;
    out += attributes;
    if (children.empty()) {
        out += L"/>";
        return;
    }
    out += L'>';
    out += children;
    out += L"</";
    out += name;
    out += L'>';
}

} // namespace Drawing
} // namespace OOX
