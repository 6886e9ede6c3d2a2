#pragma once
// Document-content records back to WordprocessingML: blocks, paragraphs,
// paragraph content, runs and run content, turned into text as they are read
// and appended to one output (the body of the document), so the output
// follows the stream. Hyperlinks, simple fields and tracked changes collect
// their content in buffers of their own and are written when their record
// ends; they nest, bounded by the record reader's one depth counter.
//
// Every text from the stream is escaped once, here, by the common escaper;
// characters XML 1.0 forbids become blanks. Records whose readers this build
// does not have yet (properties, tables, section properties, drawings,
// objects) are refused as unsupported rather than dropped.
#include "editor_binary/document/DocumentFraming.h"

#include <string>

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CDocumentContentReader
{
public:
    CDocumentContentReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package,
                           std::wstring& output)
        : m_oReader(reader), m_oPackage(package), m_sOutput(output)
    {
    }

    // The callback of a story's blocks (a section's items).
    int ReadDocumentContent(uint8_t type, int32_t length);

private:
    int ReadParagraph(uint8_t type, int32_t length);
    int ReadParagraphContent(uint8_t type, int32_t length);
    int ReadRun(uint8_t type, int32_t length);
    int ReadRunContent(uint8_t type, int32_t length);
    int ReadHyperlink(int32_t length);
    int ReadFldSimple(int32_t length);
    int ReadRevision(const wchar_t* element, int32_t length);
    // Paragraph content of length bytes into buffer instead of the current output.
    int ReadContentInto(std::wstring& buffer, int32_t length);

    // Where paragraph and run content goes: the innermost open buffer, else
    // the output.
    std::wstring& Current() { return m_pNested != nullptr ? *m_pNested : m_sOutput; }
    std::wstring ReadEscapedString(int32_t length);
    void WriteFieldRun(const wchar_t* fieldCharType);

    CRecordReader& m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
    std::wstring& m_sOutput;
    std::wstring* m_pNested = nullptr;
    // The run properties element of the current run, repeated by the runs a
    // field record opens; empty until run properties are read.
    std::wstring m_sRunProperties;
};

} // namespace Document
} // namespace NSEditorBinary
