// Table blocks back to w:tbl, written in place as their items come. Each
// cell's content is read by a reader of its own, which shares the stream,
// the package and the output but has table state of its own, so a nested
// table changes neither the grid nor the shading of the table around it.
#include "editor_binary/document/DocumentContentReader.h"
#include "editor_binary/document/TableRecords.h"
#include "ooxml/word/DocxPackageWriter.h"

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

} // namespace

int CDocumentContentReader::ReadTable(int32_t length)
{
    // An empty block is a table without rows, which has no element.
    if (length == 0)
        return kRecordRead;
    m_oTable.ClearTable();
    m_sOutput += L"<w:tbl>";
    const int result =
        m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadTableItem(t, l); });
    m_sOutput += L"</w:tbl>";
    m_oTable.ClearTable();
    return result;
}

int CDocumentContentReader::ReadTableItem(uint8_t type, int32_t length)
{
    switch (static_cast<TableType>(type)) {
    case TableType::Properties:
        // A fault inside the properties cuts them short, not the table.
        m_oTable.ReadTblPr(length, m_sOutput,
                           m_oPackage.m_editorVersion < CTablePropertiesReader::kFixedLayoutDefaultBelow);
        return kRecordRead;
    case TableType::Grid: {
        m_sOutput += L"<w:tblGrid>";
        const int result = m_oTable.ReadGrid(length, m_sOutput);
        m_sOutput += L"</w:tblGrid>";
        return result;
    }
    case TableType::Content:
        return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) {
            if (t != Type(TableContentType::Row))
                return kRecordSkip;
            m_sOutput += L"<w:tr>";
            const int result =
                m_oReader.ReadRecordsLoop(l, [this](uint8_t rt, int32_t rl) { return ReadRowItem(rt, rl); });
            m_sOutput += L"</w:tr>";
            return result;
        });
    default:
        return kRecordSkip;
    }
}

int CDocumentContentReader::ReadRowItem(uint8_t type, int32_t length)
{
    switch (static_cast<RowType>(type)) {
    case RowType::Properties:
        m_sOutput += L"<w:trPr>";
        m_oTable.ReadTrPr(length, m_sOutput);
        m_sOutput += L"</w:trPr>";
        return kRecordRead;
    case RowType::Content:
        return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) {
            if (t != Type(RowContentType::Cell))
                return kRecordSkip;
            m_sOutput += L"<w:tc>";
            const int result =
                m_oReader.ReadRecordsLoop(l, [this](uint8_t ct, int32_t cl) { return ReadCellItem(ct, cl); });
            m_sOutput += L"</w:tc>";
            return result;
        });
    default:
        return kRecordSkip;
    }
}

int CDocumentContentReader::ReadCellItem(uint8_t type, int32_t length)
{
    switch (static_cast<CellType>(type)) {
    case CellType::Properties: {
        m_sOutput += L"<w:tcPr>";
        const std::wstring& shading = m_oTable.TableShading();
        m_oTable.ReadTcPr(length, m_sOutput, shading.empty() ? nullptr : &shading);
        m_sOutput += L"</w:tcPr>";
        return kRecordRead;
    }
    case CellType::Content: {
        CDocumentContentReader cell(m_oReader, m_oPackage, m_sOutput);
        cell.SetComments(m_pComments);
        const int result = m_oReader.ReadRecordsLoop(
            length, [&cell](uint8_t t, int32_t l) { return cell.ReadDocumentContent(t, l); });
        // Every cell ends with a paragraph.
        if (cell.m_eLastBlock != LastBlock::Paragraph)
            m_sOutput += L"<w:p />";
        return result;
    }
    default:
        return kRecordSkip;
    }
}

} // namespace Document
} // namespace NSEditorBinary
