#pragma once
// Table, row and cell properties of the model into their lists (an item
// list for the table, property lists for rows and cells), and the table
// grid; for document tables and for table styles. Each writes the body of
// its list, without the enclosing header. Table properties the format has
// no record for (bidiVisual, caption, description, overlap; a row's
// cnfStyle, divId and hidden; a cell's cnfStyle, headers and hMerge) are
// not written.
#include "editor_binary/document/PropertyValueWriter.h"

namespace ComplexTypes {
namespace Word {
class CTblWidth;
}
} // namespace ComplexTypes

namespace OOX {
namespace Logic {
class CTableProperty;
class CTableRowProperties;
class CTableCellProperties;
class CTblGrid;
} // namespace Logic
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CTablePropertiesWriter
{
public:
    explicit CTablePropertiesWriter(CBinaryStreamWriter& stream) : m_oWriter(stream) {}

    void WriteTblPr(const OOX::Logic::CTableProperty& properties);
    void WriteTrPr(const OOX::Logic::CTableRowProperties& properties);
    void WriteTcPr(const OOX::Logic::CTableCellProperties& properties);
    // Every grid column, one without a width as 0 so that none is lost,
    // then the grid's change.
    void WriteGrid(const OOX::Logic::CTblGrid& grid);

    // A width as an item or a property of type; nothing unless it has both
    // a type and a value.
    void WriteWidthItem(uint8_t type, const ComplexTypes::Word::CTblWidth& width);
    void WriteWidthProperty(uint8_t type, const ComplexTypes::Word::CTblWidth& width);

private:
    void WriteWidthMembers(const ComplexTypes::Word::CTblWidth& width);

    CPropertyWriter m_oWriter;
};

} // namespace Document
} // namespace NSEditorBinary
