#include "editor_binary/document/DocumentWriter.h"

#include "common/WideString.h"
#include "editor_binary/document/CommentsWriter.h"
#include "editor_binary/document/DocumentContentWriter.h"
#include "editor_binary/document/NumberingWriter.h"
#include "editor_binary/document/StylesWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/package/FileType.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <set>

namespace NSEditorBinary {
namespace Document {

namespace {

// Sections whose writers are still to come: the part is announced with an
// empty body, never with made-up content.
void EmptyBody() {}

// Stories whose sections have no writer yet. A document that has them is
// refused: writing it without them would lose their text behind a success.
NSCommon::Status RefuseUnwrittenStories(const OOX::CDocx& docx)
{
    const auto refuse = [](const char* where, const char* what) {
        return NSCommon::Status(NSCommon::StatusCode::Unsupported, where,
                                std::string(what) + " this build does not write to the document binary");
    };
    for (const auto& entry : docx.m_pDocument->GetContainer()) {
        if (!entry.second.IsInit())
            continue;
        const OOX::FileType type = entry.second->type();
        if (type == OOX::FileTypes::Header || type == OOX::FileTypes::Footer)
            return refuse("word/document.xml", "headers and footers");
    }
    return NSCommon::Status::Ok();
}

} // namespace

NSCommon::Status CBinaryDocumentWriter::WriteDocument(const std::wstring& docxFolder)
{
    OOX::CDocx docx;
    if (!docx.Read(OOX::CFilePath(docxFolder))) {
        NSCommon::Status failure = docx.ReadStatus();
        return failure.In(NSCommon::WideToUtf8(docxFolder));
    }
    return WriteDocument(docx);
}

NSCommon::Status CBinaryDocumentWriter::WriteDocument(const OOX::CDocx& docx)
{
    if (docx.m_pDocument == nullptr)
        return NSCommon::Status(NSCommon::StatusCode::NoMainDocument);
    NSCommon::Status refused = RefuseUnwrittenStories(docx);
    if (!refused.ok())
        return refused;

    CDocumentContentWriter body(m_oStream, docx.m_pDocument);
    // Replies travel inside their comment: the body marks only the comment.
    std::set<int32_t> replyIds;
    body.SetSkippedComments(&replyIds);
    WriteMainTableStart();
    if (docx.m_pSettings != nullptr)
        WriteSection(MainTableType::Settings, EmptyBody);
    // A comments part without comments gets no section: an empty section
    // reads back as nothing, and leaving it out keeps a converted document
    // converting to the same binary.
    if (docx.m_pComments != nullptr && !docx.m_pComments->m_arrComments.empty()) {
        CCommentsWriter comments(m_oStream);
        WriteSection(MainTableType::Comments, [&] {
            comments.Write(*docx.m_pComments, docx.m_pCommentsExt, docx.m_pPeople, replyIds);
        });
    }
    const std::optional<CThemeFonts> themeFonts = FindThemeFonts(docx.m_pDocument);
    if (docx.m_pStyles != nullptr) {
        CStylesWriter styles(m_oStream);
        if (themeFonts)
            styles.ParagraphWriter().RunWriter().SetThemeFonts(*themeFonts);
        WriteSection(MainTableType::Style, [&] { styles.Write(*docx.m_pStyles); });
    }
    if (docx.m_pNumbering != nullptr) {
        CNumberingWriter numbering(m_oStream);
        if (themeFonts)
            numbering.ParagraphWriter().RunWriter().SetThemeFonts(*themeFonts);
        WriteSection(MainTableType::Numbering, [&] { numbering.Write(*docx.m_pNumbering); });
    }
    // The final section's properties join the body with their writer.
    WriteSection(MainTableType::Document, [&] { body.WriteDocumentContent(docx.m_pDocument->m_arrItems); });
    WriteSection(MainTableType::HdrFtr, EmptyBody);
    WriteMainTableEnd();

    if (!body.GetStatus().ok()) {
        m_oStream.Clear();
        NSCommon::Status failure = body.GetStatus();
        return failure.In("word/document.xml");
    }
    if (!m_oStream.IsOk())
        return NSCommon::Status(NSCommon::StatusCode::TooLarge, std::string(),
                                StreamStatusText(m_oStream.GetStatus()));
    return NSCommon::Status::Ok();
}

void CBinaryDocumentWriter::WriteMainTableStart()
{
    m_lTableStart = m_oStream.GetPosition();
    m_lEntryCount = 0;
    // The whole table area is written once as zeros, so the bytes between the
    // last entry and the first section are the same on every run.
    m_oStream.WriteZero(kMainTableSize);
    m_oStream.SetPosition(m_lTableStart);
    m_lDataPosition = m_lTableStart + kMainTableSize;

    m_oStream.WriteBYTE(0); // the entry count, patched at the end
    const int32_t cursor = BeginEntry(MainTableType::Signature);
    m_oStream.WriteBYTE(0);
    m_oStream.WriteBYTE(static_cast<uint8_t>(PropertyLengthKind::Long));
    m_oStream.WriteLONG(kFormatVersion);
    EndEntry(cursor);
}

void CBinaryDocumentWriter::WriteMainTableEnd()
{
    // Image map and theme records join this section with their writers.
    WriteSection(MainTableType::Other, EmptyBody);
    const int32_t end = m_lDataPosition;
    m_oStream.SetPosition(m_lTableStart);
    m_oStream.WriteBYTE(static_cast<uint8_t>(m_lEntryCount));
    m_oStream.SetPosition(end);
}

int32_t CBinaryDocumentWriter::BeginEntry(MainTableType type)
{
    m_oStream.WriteBYTE(static_cast<uint8_t>(type));
    m_oStream.WriteLONG(m_lDataPosition);
    const int32_t cursor = m_oStream.GetPosition();
    m_oStream.SetPosition(m_lDataPosition);
    return cursor;
}

void CBinaryDocumentWriter::EndEntry(int32_t cursor)
{
    m_lDataPosition = m_oStream.GetPosition();
    ++m_lEntryCount;
    m_oStream.SetPosition(cursor);
}

NSCommon::Status ConvertDocxToBinary(const std::wstring& binaryPath, const std::wstring& docxFolder)
{
    CBinaryStreamWriter stream;
    CBinaryDocumentWriter writer(stream);
    NSCommon::Status status = writer.WriteDocument(docxFolder);
    if (!status.ok())
        return status;
    if (!WriteEditorBinaryFile(binaryPath, EditorBinaryKind::Document, stream))
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::WideToUtf8(binaryPath));
    return status;
}

} // namespace Document
} // namespace NSEditorBinary
