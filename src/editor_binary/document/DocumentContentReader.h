#pragma once
// Document-content records back to WordprocessingML: blocks, paragraphs,
// paragraph content, runs and run content, turned into text as they are read
// and appended to one output (the body of the document), so the output
// follows the stream. Hyperlinks, simple fields and tracked changes collect
// their content in buffers of their own and are written when their record
// ends; they nest, bounded by the record reader's one depth counter.
//
// Every text from the stream is escaped once, here, by the common escaper;
// characters XML 1.0 forbids become blanks. Paragraph and run properties go
// through the property readers and stand first in their element whatever
// their place in the stream; a section ending the story goes to its record.
// Records whose readers this build does not have yet (drawings, objects) are
// refused as unsupported rather than dropped. Tables are read in place, each
// cell's content by a reader of its own.
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/document/TableRecordsReader.h"

#include <string>

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CCommentsStore;
struct CSectionPropertiesRecord;

class CDocumentContentReader
{
public:
    CDocumentContentReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package,
                           std::wstring& output);

    // The comments that marks and references name; without them none are
    // written.
    void SetComments(CCommentsStore* comments) { m_pComments = comments; }
    // Where the section at the end of the story goes; without it the
    // section is passed over (headers and footers have none).
    void SetFinalSection(CSectionPropertiesRecord* section) { m_pFinalSection = section; }
    // For stories whose part has no relationships of its own here (headers
    // and footers): content that needs one, a hyperlink's address, is
    // refused rather than related from the wrong part.
    void SetOwnsNoRelationships() { m_bNoRelationships = true; }

    // The callback of a story's blocks (a section's items).
    int ReadDocumentContent(uint8_t type, int32_t length);

private:
    int ReadTable(int32_t length);
    int ReadTableItem(uint8_t type, int32_t length);
    int ReadRowItem(uint8_t type, int32_t length);
    int ReadCellItem(uint8_t type, int32_t length);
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

    // Properties of length bytes inserted at position of the current output
    // (right after the start tag); only the first record of a kind counts.
    int ReadParagraphPropertiesAt(std::size_t position, int32_t length);
    int ReadRunPropertiesAt(std::size_t position, int32_t length);

    CRecordReader& m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
    // Where the properties of the open paragraph and run go; npos once
    // they were read.
    std::size_t m_nParagraphPropertiesAt = std::wstring::npos;
    std::size_t m_nRunPropertiesAt = std::wstring::npos;
    std::wstring& m_sOutput;
    std::wstring* m_pNested = nullptr;
    CPropertyRecordsReader m_oProperties;
    CCommentsStore* m_pComments = nullptr;
    CSectionPropertiesRecord* m_pFinalSection = nullptr;
    bool m_bNoRelationships = false;
    // The grid and shading of the table being read.
    CTablePropertiesReader m_oTable;
    // The kind of the last block read: a cell must end with a paragraph.
    enum class LastBlock : uint8_t { None, Paragraph, Table };
    LastBlock m_eLastBlock = LastBlock::None;
    // The run properties element of the current run, repeated by the runs a
    // field record opens; empty until run properties are read.
    std::wstring m_sRunProperties;
};

} // namespace Document
} // namespace NSEditorBinary
