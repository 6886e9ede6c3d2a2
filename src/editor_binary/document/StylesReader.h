#pragma once
// The styles section back to the styles part: the document defaults and one
// w:style per style record. A style is collected whole before it is written,
// so its children follow the schema whatever the order of its records; so
// do the children of its conditional formats. Texts from the stream are
// escaped once, when collected.
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/document/TableRecordsReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

struct CStyleRecord
{
    // Escaped.
    std::wstring id, name, basedOn, next;
    uint8_t kind = 3;
    bool isDefault = false;
    std::optional<bool> qFormat, hidden, semiHidden, unhideWhenUsed;
    std::optional<int32_t> uiPriority;
    // Whole elements, except the paragraph, row and cell properties, which
    // are the children of w:pPr, w:trPr and w:tcPr.
    std::wstring runProperties, paragraphProperties, tableProperties, rowProperties, cellProperties;
    // Whole w:tblStylePr elements, in the order read.
    std::vector<std::wstring> conditions;

    // Appends the w:style element; nothing without an identifier.
    void Write(std::wstring& out) const;
};

class CBinaryStyleTableReader
{
public:
    CBinaryStyleTableReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package);

    // The callback of the styles section's items.
    int ReadItem(uint8_t type, int32_t length);

private:
    int ReadStyle(uint8_t type, int32_t length);
    int ReadStyleItem(uint8_t type, int32_t length, CStyleRecord& style);
    int ReadCondition(uint8_t type, int32_t length, CStyleRecord& style);
    std::wstring ReadEscapedString(int32_t length);

    CRecordReader& m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
    CPropertyRecordsReader m_oProperties;
    // Never given a grid: widths skipped before and after a row in a style
    // are only written when stored.
    CTablePropertiesReader m_oTable;
};

} // namespace Document
} // namespace NSEditorBinary
