#pragma once
// The styles part of the model into the styles section: the document
// defaults (when the part has them) merged over the format's own defaults,
// then every style that has an identifier with its links, flags and property
// sets. A style without a name gets a generated one, unique in the part, so
// it keeps a name the reader can write.
#include "editor_binary/document/ParagraphPropertiesWriter.h"
#include "editor_binary/document/TablePropertiesWriter.h"

#include <set>
#include <string>

namespace OOX {
class CStyle;
namespace Logic {
class CTableStyleProperties;
}
namespace Word {
class CStyles;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CStylesWriter : public CBinaryItemWriter
{
public:
    explicit CStylesWriter(CBinaryStreamWriter& stream)
        : CBinaryItemWriter(stream), m_oParagraphWriter(stream), m_oTableWriter(stream)
    {
    }

    // The writer of the styles' paragraph and run properties (theme fonts).
    CParagraphPropertiesWriter& ParagraphWriter() { return m_oParagraphWriter; }

    // The body of the styles section.
    void Write(const OOX::Word::CStyles& styles);

private:
    void WriteDefaults(const OOX::Word::CStyles& styles);
    void WriteStyle(const OOX::CStyle& style);
    void WriteCondition(const OOX::Logic::CTableStyleProperties& condition);
    // The table, row and cell properties of a style or a conditional format
    // as items of the three types given.
    void WriteTableSets(const NSCommon::nullable<OOX::Logic::CTableProperty>& table,
                        const NSCommon::nullable<OOX::Logic::CTableRowProperties>& row,
                        const NSCommon::nullable<OOX::Logic::CTableCellProperties>& cell, uint8_t tableType,
                        uint8_t rowType, uint8_t cellType);
    std::wstring GeneratedName();

    CParagraphPropertiesWriter m_oParagraphWriter;
    CTablePropertiesWriter m_oTableWriter;
    // The names in use and the counter of generated ones.
    std::set<std::wstring> m_arrNames;
    int32_t m_lGeneratedNames = 0;
};

} // namespace Document
} // namespace NSEditorBinary
