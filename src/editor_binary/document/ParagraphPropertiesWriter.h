#pragma once
// Paragraph properties (w:pPr) of the model into a paragraph-properties
// list: for paragraphs, styles, numbering levels and table styles. The
// paragraph mark's run properties go through the run-properties writer, the
// section a paragraph ends through the section writer of its story.
#include "editor_binary/document/PropertyValueWriter.h"
#include "editor_binary/document/RunPropertiesWriter.h"

namespace ComplexTypes {
namespace Word {
class CFramePr;
class CSpacing;
} // namespace Word
} // namespace ComplexTypes

namespace OOX {
namespace Logic {
class CParagraphProperty;
}
} // namespace OOX

namespace SimpleTypes {
enum EJc : int32_t;
}

namespace NSEditorBinary {
namespace Document {

class CSectionPropertiesWriter;

// The format's alignment code, for paragraphs and numbering levels alike.
uint8_t JcCode(SimpleTypes::EJc jc);

class CParagraphPropertiesWriter
{
public:
    explicit CParagraphPropertiesWriter(CBinaryStreamWriter& stream) : m_oWriter(stream), m_oRunWriter(stream)
    {
    }

    // The properties of one list, without the enclosing header.
    void Write(const OOX::Logic::CParagraphProperty& properties);
    // The run-properties writer it uses, for runs of the same story.
    CRunPropertiesWriter& RunWriter() { return m_oRunWriter; }
    // Where the section a paragraph ends is written; without one (styles,
    // headers and footers) it is not written.
    void SetSectionWriter(CSectionPropertiesWriter* sections) { m_pSections = sections; }

private:
    void WriteSpacing(const ComplexTypes::Word::CSpacing& spacing);
    void WriteFrame(const ComplexTypes::Word::CFramePr& frame);

    CPropertyWriter m_oWriter;
    CRunPropertiesWriter m_oRunWriter;
    CSectionPropertiesWriter* m_pSections = nullptr;
};

} // namespace Document
} // namespace NSEditorBinary
