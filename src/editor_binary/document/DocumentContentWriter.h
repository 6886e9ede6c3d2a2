#pragma once
// The block content of one story (the document body, table cells, later headers and
// text boxes) into document-content records: paragraphs, their content, runs
// and run content. One writer per story: complex fields may span the story's
// paragraphs but never leave it.
//
// Content whose records come from writers this build does not have yet
// (drawings, objects) and content the format cannot carry
// (footnote and endnote references, ruby) is refused: the writer notes the
// first such element and the caller fails the conversion, so nothing is
// dropped behind a success. Marks without text (bookmarks, proofing and
// permission marks, range markers) are left out, as the format has no
// records for them. Paragraph, run and section properties go through their
// writers.
#include "common/Status.h"
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/ParagraphPropertiesWriter.h"
#include "ooxml/types/ElementXml.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OOX {
class IFileContainer;
namespace Logic {
class CFldChar;
class CHyperlink;
class CTbl;
class CParagraph;
class CRun;
} // namespace Logic
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// What kind of field an instruction starts: a table of contents wins over a
// hyperlink (so "HYPERLINK \l _Toc12" is a table-of-contents entry).
enum class FieldKind : uint8_t { Other = 0, TableOfContents = 1, Hyperlink = 2 };
FieldKind FieldKindOf(const std::wstring& instruction);

// The content of a wrapper that only groups what it holds (smart tags,
// custom XML, direction wrappers, content controls, alternate content), or
// null when the element is none of them or holds nothing.
const OOX::Logic::ElementList* WrappedContent(const OOX::WritingElement& element);

// The Latin fonts of the theme of part; none without a theme with fonts.
std::optional<CThemeFonts> FindThemeFonts(const OOX::IFileContainer* part);

class CDocumentContentWriter : public CBinaryItemWriter
{
public:
    // part holds the story's relationships (hyperlink targets); may be null.
    // Run fonts given by theme take the fonts of the part's theme.
    CDocumentContentWriter(CBinaryStreamWriter& stream, const OOX::IFileContainer* part);

    void WriteDocumentContent(const OOX::Logic::ElementList& blocks);
    void WriteParagraph(const OOX::Logic::CParagraph& paragraph);
    // The body of a table block: properties, grid and rows, each cell's
    // content by a writer of its own.
    void WriteTable(const OOX::Logic::CTbl& table);
    void WriteParagraphContent(const OOX::Logic::ElementList& items);
    void WriteRun(const OOX::Logic::CRun& run);
    // A run as records of another type with the body of a run (the runs
    // between the equations of a math paragraph).
    void WriteRunAs(uint8_t type, const OOX::Logic::CRun& run);

    // Where the sections that paragraphs end are written; null in stories
    // that have no sections (headers and footers).
    void SetSectionWriter(CSectionPropertiesWriter* sections)
    {
        m_oParagraphProperties.SetSectionWriter(sections);
    }

    // Comments whose marks and references are not written (replies, which
    // travel inside the comment they answer); may be null.
    void SetSkippedComments(const std::set<int32_t>* ids) { m_pSkippedComments = ids; }
    bool SkipsComment(int32_t id) const
    {
        return m_pSkippedComments != nullptr && m_pSkippedComments->count(id) != 0;
    }

    // Ok, or Unsupported naming the first element that was refused.
    const NSCommon::Status& GetStatus() const { return m_oStatus; }

private:
    void WriteRunPiece(const OOX::Logic::CRun& run, std::size_t start, std::size_t end);
    void WriteRunContent(const OOX::Logic::ElementList& items, std::size_t start, std::size_t end);
    void WriteRunElement(const OOX::WritingElement& element);
    void WriteHyperlink(const OOX::Logic::CHyperlink& hyperlink);
    void WriteFieldChar(const OOX::Logic::CFldChar& fieldChar);
    void WriteFieldBegin();
    void WriteStringRecord(uint8_t type, const std::wstring& text);
    void WriteEmptyRecord(uint8_t type);
    void Refuse(const std::wstring& element);

    const OOX::IFileContainer* m_pPart;
    CParagraphPropertiesWriter m_oParagraphProperties;
    const std::set<int32_t>* m_pSkippedComments = nullptr;
    // Open complex fields, innermost last.
    std::vector<FieldKind> m_arrFields;
    // The instruction gathered between a field's begin and separate characters.
    std::wstring m_sInstruction;
    enum class FieldState { Begin, Separate, End };
    FieldState m_eFieldState = FieldState::End;
    uint8_t m_nRunType = static_cast<uint8_t>(ParagraphContentType::Run);
    NSCommon::Status m_oStatus;
};

} // namespace Document
} // namespace NSEditorBinary
