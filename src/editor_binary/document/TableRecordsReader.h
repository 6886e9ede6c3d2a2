#pragma once
// Table, row and cell properties and the table grid read from the document
// binary back to WordprocessingML, for document tables and table styles.
// Each list is collected into slots (a later record of a kind replaces an
// earlier one) and written in the order of the schema, whatever order the
// records came in. Texts from the stream are escaped once, when written.
//
// The reader keeps what one table shares across its rows: the widths of the
// grid columns (rows that skip columns before or after without a stored
// width take the width of those columns) and the table's shading, which
// cells with properties but no shading of their own receive.
#include "editor_binary/document/DocumentFraming.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NSEditorBinary {
namespace Document {

// A width: a length in millimetres wins over a type with a value.
struct CWidthRecord
{
    std::optional<uint8_t> type;
    std::optional<double> mm;
    std::optional<int32_t> value;

    // Appends <name w:w=".." w:type=".."/>; nothing without a length or a
    // type and value.
    void Write(std::wstring& out, const wchar_t* name) const;
};

class CTablePropertiesReader
{
public:
    explicit CTablePropertiesReader(CRecordReader& reader) : m_oReader(reader) {}

    // A table-properties item list of length bytes; appends the whole
    // w:tblPr element. With layoutDefault set (a document table of a file
    // of an old version) a list without a layout, and the former list of
    // its change, get the fixed layout those files meant.
    int ReadTblPr(int32_t length, std::wstring& out, bool layoutDefault);
    // A row-properties list; appends the children of w:trPr.
    int ReadTrPr(int32_t length, std::wstring& out);
    // A cell-properties list; appends the children of w:tcPr. A cell without
    // a shading record of its own takes inheritedShading when given.
    int ReadTcPr(int32_t length, std::wstring& out, const std::wstring* inheritedShading);
    // A grid list; appends the children of w:tblGrid and keeps the widths.
    int ReadGrid(int32_t length, std::wstring& out);

    // The shading of the current table's properties; empty when none.
    const std::wstring& TableShading() const { return m_sTableShading; }
    // Forgets the grid and the shading (a table begins or ends).
    void ClearTable()
    {
        m_arrGridSums.clear();
        m_sTableShading.clear();
    }

    // Files of versions before this one meant a fixed layout when they
    // named none.
    static constexpr int kFixedLayoutDefaultBelow = 4;

private:
    int ReadTblPrItems(int32_t length, std::vector<std::wstring>& slots, bool layoutDefault);
    int ReadGridBeforeAfter(int32_t length, bool after, std::wstring& count, std::wstring& width);

    CRecordReader& m_oReader;
    // The width of the first n + 1 grid columns at n, in millimetres, so a
    // row's skipped columns cost the same however many there are.
    std::vector<double> m_arrGridSums;
    std::wstring m_sTableShading;
};

} // namespace Document
} // namespace NSEditorBinary
