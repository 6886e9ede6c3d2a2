// Tables of a story into table blocks. Rows whose cells all continue a
// vertical merge carry nothing of their own and are not written: the
// editor counts a table's rows by the cells that start in them.
#include "editor_binary/document/DocumentContentWriter.h"
#include "editor_binary/document/TablePropertiesWriter.h"
#include "editor_binary/document/TableRecords.h"
#include "ooxml/word/Table.h"

namespace NSEditorBinary {
namespace Document {

using namespace OOX;
using namespace OOX::Logic;

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

// Calls f for every element of kind type in items, wrappers opened in place.
template <class F> void ForEach(const ElementList& items, EElementType type, F&& f)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        if (item->getType() == type)
            f(*item);
        else if (const ElementList* content = WrappedContent(*item))
            ForEach(*content, type, f);
    }
}

bool ContinuesMerge(const CTc& cell)
{
    const CTableCellProperties* properties = cell.m_pTableCellProperties;
    return properties != nullptr && properties->m_oVMerge.IsInit() &&
           properties->m_oVMerge->m_oVal.IsInit() &&
           properties->m_oVMerge->m_oVal->GetValue() == SimpleTypes::mergeContinue;
}

// A row is written when some cell of it is more than the continuation of
// a vertical merge.
bool IsWritten(const CTr& row)
{
    bool written = false;
    ForEach(row.items, et_Logic_Tc, [&written](const WritingElement& cell) {
        written = written || !ContinuesMerge(static_cast<const CTc&>(cell));
    });
    return written;
}

} // namespace

void CDocumentContentWriter::WriteTable(const CTbl& table)
{
    std::vector<const CTr*> rows;
    ForEach(table.items, et_Logic_Tr, [&rows](const WritingElement& row) {
        if (IsWritten(static_cast<const CTr&>(row)))
            rows.push_back(&static_cast<const CTr&>(row));
    });
    // An empty block stands for a table without a row that has a cell.
    if (rows.empty())
        return;
    CTablePropertiesWriter properties(m_oStream);
    if (table.m_pTableProperties != nullptr) {
        const int32_t at = WriteItemStart(Type(TableType::Properties));
        properties.WriteTblPr(*table.m_pTableProperties);
        WriteItemEnd(at);
    }
    if (table.m_oTblGrid.IsInit()) {
        const int32_t at = WriteItemStart(Type(TableType::Grid));
        properties.WriteGrid(*table.m_oTblGrid);
        WriteItemEnd(at);
    }
    const int32_t content = WriteItemStart(Type(TableType::Content));
    for (const CTr* row : rows) {
        const int32_t rowAt = WriteItemStart(Type(TableContentType::Row));
        if (row->m_pTableRowProperties != nullptr) {
            const int32_t at = WriteItemStart(Type(RowType::Properties));
            properties.WriteTrPr(*row->m_pTableRowProperties);
            WriteItemEnd(at);
        }
        const int32_t cells = WriteItemStart(Type(RowType::Content));
        ForEach(row->items, et_Logic_Tc, [&](const WritingElement& element) {
            const auto& cell = static_cast<const CTc&>(element);
            const int32_t cellAt = WriteItemStart(Type(RowContentType::Cell));
            if (cell.m_pTableCellProperties != nullptr) {
                const int32_t at = WriteItemStart(Type(CellType::Properties));
                properties.WriteTcPr(*cell.m_pTableCellProperties);
                WriteItemEnd(at);
            }
            const int32_t cellContent = WriteItemStart(Type(CellType::Content));
            CDocumentContentWriter writer(m_oStream, m_pPart);
            writer.SetSkippedComments(m_pSkippedComments);
            writer.WriteDocumentContent(cell.items);
            if (!writer.GetStatus().ok() && m_oStatus.ok())
                m_oStatus = writer.GetStatus();
            WriteItemEnd(cellContent);
            WriteItemEnd(cellAt);
        });
        WriteItemEnd(cells);
        WriteItemEnd(rowAt);
    }
    WriteItemEnd(content);
}

} // namespace Document
} // namespace NSEditorBinary
