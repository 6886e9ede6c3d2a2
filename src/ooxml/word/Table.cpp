#include "ooxml/word/Table.h"

#include "ooxml/word/Paragraph.h"
#include "ooxml/word/Sdt.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace OOX {
namespace Logic {

namespace {

// Wrappers nested deeper than this are not searched for cells.
constexpr int kMaxCellWrapperDepth = 64;

// Gives the cell its start column, or the cells a row-level content control
// or custom-XML element holds theirs; returns the column after them.
int32_t PlaceCells(WritingElement& item, int32_t column, int depth)
{
    if (auto* cell = dynamic_cast<CTc*>(&item)) {
        cell->m_nStartColumn = column;
        return std::min(kMaxGridColumns, column + cell->GetGridSpan());
    }
    if (depth >= kMaxCellWrapperDepth)
        return column;
    auto placeAll = [&](auto& items) {
        for (auto& inner : items)
            if (inner)
                column = PlaceCells(*inner, column, depth + 1);
    };
    if (auto* control = dynamic_cast<CSdt*>(&item)) {
        if (control->m_oSdtContent.IsInit())
            placeAll(control->m_oSdtContent->items);
    } else if (auto* custom = dynamic_cast<CCustomXml*>(&item)) {
        placeAll(custom->items);
    }
    return column;
}

// Puts a newly read property set into the list; an earlier set of the same
// element (pointed at by current) leaves the list, so one set stays.
template <class P> void KeepLastProperties(ElementList& items, P*& current, std::unique_ptr<P> properties)
{
    if (current != nullptr) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [current](const auto& item) { return item.get() == current; });
        if (found != items.end())
            items.erase(found);
    }
    current = properties.get();
    items.push_back(std::move(properties));
}

// The list's items other than the given ones, in list order.
void WriteItemsExcept(XmlUtils::CXmlSink& out, const ElementList& items, const WritingElement* a,
                      const WritingElement* b = nullptr)
{
    for (const auto& item : items)
        if (item && item.get() != a && item.get() != b)
            item->WriteXml(out);
}

} // namespace

// ---------------------------------------------------------------------- cell

CTc::CTc(const CTc& other) : WritingElementWithChilds<WritingElement>()
{
    *this = other;
}

// Deep copies go through the XML text, which is complete before anything is
// replaced, so assigning a cell to itself or to one of its children is safe.
CTc& CTc::operator=(const CTc& other)
{
    if (this == &other)
        return *this;
    const std::wstring xml = other.toXML();
    const int32_t startColumn = other.m_nStartColumn;
    ClearItems();
    ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
    m_nStartColumn = startColumn;
    return *this;
}

void CTc::ClearItems()
{
    m_pTableCellProperties = nullptr;
    m_nStartColumn = 0;
    ClearSchema(*this);
    WritingElementWithChilds<WritingElement>::ClearItems();
}

void CTc::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaAttributes(reader, *this);
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, CTableCellProperties::kLocalName))
            KeepLastProperties(items, m_pTableCellProperties,
                               NSCommon::MakeFrom<CTableCellProperties>(reader));
        else
            items.push_back(CreateFlowContent(reader));
    });
}

void CTc::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:tc";
    WriteSchemaAttributes(out, *this);
    out += L'>';
    if (m_pTableCellProperties != nullptr)
        m_pTableCellProperties->WriteXml(out);
    WriteItemsExcept(out, items, m_pTableCellProperties);
    out += L"</w:tc>";
}

int32_t CTc::GetGridSpan() const
{
    if (m_pTableCellProperties == nullptr || !m_pTableCellProperties->m_oGridSpan.IsInit() ||
        !m_pTableCellProperties->m_oGridSpan->m_oVal.IsInit())
        return 1;
    const int32_t span = m_pTableCellProperties->m_oGridSpan->m_oVal->GetValue();
    return std::clamp<int32_t>(span, 1, kMaxGridSpan);
}

// ----------------------------------------------------------------------- row

CTr::CTr(const CTr& other) : WritingElementWithChilds<WritingElement>()
{
    *this = other;
}

CTr& CTr::operator=(const CTr& other)
{
    if (this != &other)
        ReplaceThroughXml(*this, other);
    return *this;
}

void CTr::ClearItems()
{
    m_pTableRowProperties = nullptr;
    m_pTblPrEx = nullptr;
    m_nCountCell = 0;
    ClearSchema(*this);
    WritingElementWithChilds<WritingElement>::ClearItems();
}

void CTr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaAttributes(reader, *this);
    int32_t column = 0;
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, CTableRowProperties::kLocalName)) {
            KeepLastProperties(items, m_pTableRowProperties, NSCommon::MakeFrom<CTableRowProperties>(reader));
        } else if (name.Is(ENamespace::W, CTblPrEx::kLocalName)) {
            KeepLastProperties(items, m_pTblPrEx, NSCommon::MakeFrom<CTblPrEx>(reader));
        } else {
            // Cells, also those inside row-level content controls and
            // custom-XML elements, take the grid columns in document order.
            std::unique_ptr<WritingElement> item;
            if (name.Is(ENamespace::W, CTc::kLocalName))
                item = NSCommon::MakeFrom<CTc>(reader);
            else
                item = CreateFlowContent(reader);
            if (item)
                column = PlaceCells(*item, column, 0);
            items.push_back(std::move(item));
        }
    });
    m_nCountCell = column;
}

void CTr::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:tr";
    WriteSchemaAttributes(out, *this);
    out += L'>';
    if (m_pTblPrEx != nullptr)
        m_pTblPrEx->WriteXml(out);
    if (m_pTableRowProperties != nullptr)
        m_pTableRowProperties->WriteXml(out);
    WriteItemsExcept(out, items, m_pTblPrEx, m_pTableRowProperties);
    out += L"</w:tr>";
}

// --------------------------------------------------------------------- table

CTbl::CTbl(const CTbl& other) : WritingElementWithChilds<WritingElement>()
{
    *this = other;
}

CTbl& CTbl::operator=(const CTbl& other)
{
    if (this != &other)
        ReplaceThroughXml(*this, other);
    return *this;
}

void CTbl::ClearItems()
{
    m_oTblGrid.reset();
    m_pTableProperties = nullptr;
    m_nCountRow = 0;
    WritingElementWithChilds<WritingElement>::ClearItems();
}

void CTbl::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, CTableProperty::kLocalName)) {
            KeepLastProperties(items, m_pTableProperties, NSCommon::MakeFrom<CTableProperty>(reader));
        } else if (name.Is(ENamespace::W, CTblGrid::kLocalName)) {
            m_oTblGrid = reader;
        } else if (name.Is(ENamespace::W, CTr::kLocalName)) {
            items.push_back(NSCommon::MakeFrom<CTr>(reader));
            if (m_nCountRow < INT32_MAX)
                ++m_nCountRow;
        } else {
            items.push_back(CreateFlowContent(reader));
        }
    });
}

void CTbl::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:tbl>";
    if (m_pTableProperties != nullptr)
        m_pTableProperties->WriteXml(out);
    if (m_oTblGrid.IsInit())
        m_oTblGrid->WriteXml(out);
    WriteItemsExcept(out, items, m_pTableProperties);
    out += L"</w:tbl>";
}

} // namespace Logic
} // namespace OOX
