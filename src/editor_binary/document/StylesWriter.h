#pragma once
// The styles part of the model into the styles section: the document
// defaults (when the part has them) merged over the format's own defaults,
// then every style that has an identifier with its links, flags and property
// sets. A style without a name gets a generated one, unique in the part, so
// it keeps a name the reader can write.
#include "editor_binary/document/ParagraphPropertiesWriter.h"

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
        : CBinaryItemWriter(stream), m_oParagraphWriter(stream)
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
    std::wstring GeneratedName();

    CParagraphPropertiesWriter m_oParagraphWriter;
    // The names in use and the counter of generated ones.
    std::set<std::wstring> m_arrNames;
    int32_t m_lGeneratedNames = 0;
};

} // namespace Document
} // namespace NSEditorBinary
