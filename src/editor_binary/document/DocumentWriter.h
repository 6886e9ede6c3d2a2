#pragma once
// DOCX to the document binary: the package is loaded into the model, the main
// table is written at the start of the stream and one section follows per
// present part, in the order the reader expects (settings, comments, styles,
// numbering, document, headers and footers, other). Each section's body comes
// from the writer of that part. Headers and footers are written as the
// sections refer to them.
#include "common/Status.h"
#include "editor_binary/document/DocumentFraming.h"

#include <string>

namespace OOX {
class CDocx;
}

namespace NSEditorBinary {
namespace Document {

class CBinaryDocumentWriter : public CBinaryItemWriter
{
public:
    explicit CBinaryDocumentWriter(CBinaryStreamWriter& stream) : CBinaryItemWriter(stream) {}

    // Loads the unpacked package in docxFolder and writes the whole stream.
    // A package without a main document, or one the loader refuses, is a
    // failure and leaves the stream empty.
    NSCommon::Status WriteDocument(const std::wstring& docxFolder);
    // The same for a package already loaded.
    NSCommon::Status WriteDocument(const OOX::CDocx& docx);

    // Starts the table at the current position and writes the signature section.
    void WriteMainTableStart();
    // One table entry and its section: a LONG length and what body writes.
    template <class Body> void WriteSection(MainTableType type, Body&& body)
    {
        const int32_t cursor = BeginEntry(type);
        const int32_t lengthAt = WriteItemWithLengthStart();
        body();
        WriteItemEnd(lengthAt);
        EndEntry(cursor);
    }
    // Writes the Other section and the entry count; the stream ends after it.
    void WriteMainTableEnd();

private:
    int32_t BeginEntry(MainTableType type);
    void EndEntry(int32_t cursor);

    int32_t m_lTableStart = 0;
    int32_t m_lDataPosition = 0;
    int32_t m_lEntryCount = 0;
};

// The whole direction: the package folder to the file form of the binary at
// binaryPath (head and base64). Nothing is created when anything fails.
NSCommon::Status ConvertDocxToBinary(const std::wstring& binaryPath, const std::wstring& docxFolder);

} // namespace Document
} // namespace NSEditorBinary
