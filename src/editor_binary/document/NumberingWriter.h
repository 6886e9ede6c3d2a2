#pragma once
// The numbering part of the model into the numbering section: abstract
// numberings with their levels (format, alignment, level text, restart,
// start, suffix, paragraph style and the level's paragraph and run
// properties), then the instances that name an abstract numbering. The
// format keeps no level overrides of instances, no picture bullets and no
// legal numbering; the reader numbers the levels by their position.
#include "editor_binary/document/ParagraphPropertiesWriter.h"

#include <string_view>

namespace OOX {
namespace Numbering {
class CLvl;
}
namespace Word {
class CNumbering;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CNumberingWriter : public CBinaryItemWriter
{
public:
    explicit CNumberingWriter(CBinaryStreamWriter& stream)
        : CBinaryItemWriter(stream), m_oProperties(stream), m_oParagraphWriter(stream)
    {
    }

    // The writer of the levels' paragraph and run properties (theme fonts).
    CParagraphPropertiesWriter& ParagraphWriter() { return m_oParagraphWriter; }

    // The body of the numbering section.
    void Write(const OOX::Word::CNumbering& numbering);

private:
    void WriteLevel(const OOX::Numbering::CLvl& level);
    // "%1." as a level-number piece 0 and a literal piece ".".
    void WriteLevelText(std::wstring_view text);

    CPropertyWriter m_oProperties;
    CParagraphPropertiesWriter m_oParagraphWriter;
};

} // namespace Document
} // namespace NSEditorBinary
