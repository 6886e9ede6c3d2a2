#include "editor_binary/document/DocumentWriter.h"

#include "common/ProcessEnd.h"
#include "common/WideString.h"
#include "editor_binary/document/CommentsWriter.h"
#include "editor_binary/document/DocumentContentWriter.h"
#include "editor_binary/document/NumberingWriter.h"
#include "editor_binary/document/SectionPropertiesWriter.h"
#include "editor_binary/document/SettingsWriter.h"
#include "editor_binary/document/StylesWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/package/FileType.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/Styles.h"

#include <set>

namespace NSEditorBinary {
namespace Document {

namespace {

// Sections whose writers are still to come: the part is announced with an
// empty body, never with made-up content.
void EmptyBody() {}

bool SetsSectionItems(const OOX::Logic::CSectionProperty& s)
{
    return s.m_oPgSz.IsInit() || s.m_oPgMar.IsInit() || s.m_oTitlePg.IsInit() || s.m_oType.IsInit() ||
           !s.m_oHeaderReferences.empty() || !s.m_oFooterReferences.empty() || s.m_oPgNumType.IsInit() ||
           s.m_oSectPrChange.IsInit() || s.m_oCols.IsInit() || s.m_oPgBorders.IsInit();
}

} // namespace

NSCommon::Status CBinaryDocumentWriter::WriteDocument(const std::wstring& docxFolder)
{
    auto docx = std::make_unique<OOX::CDocx>();
    if (!docx->Read(OOX::CFilePath(docxFolder))) {
        NSCommon::Status failure = docx->ReadStatus();
        return failure.In(NSCommon::WideToUtf8(docxFolder));
    }
    NSCommon::Status written = WriteDocument(*docx);
    // The model is given up, not taken apart, by a process that ends after
    // the conversion.
    NSCommon::ReleaseLargeObject(std::move(docx));
    return written;
}

NSCommon::Status CBinaryDocumentWriter::WriteDocument(const OOX::CDocx& docx)
{
    if (docx.m_pDocument == nullptr)
        return NSCommon::Status(NSCommon::StatusCode::NoMainDocument);
    // Every section carries the even-and-odd-headers setting; headers and
    // footers are collected as the sections refer to them.
    const bool evenAndOdd = docx.m_pSettings != nullptr && docx.m_pSettings->m_oEvenAndOddHeaders.IsInit() &&
                            docx.m_pSettings->m_oEvenAndOddHeaders->m_oVal.ToBool();
    CHeaderFooterWriter headersFooters(m_oStream, docx.m_pDocument);
    CSectionPropertiesWriter sections(m_oStream, &headersFooters, evenAndOdd);
    CDocumentContentWriter body(m_oStream, docx.m_pDocument);
    body.SetSectionWriter(&sections);
    // Replies travel inside their comment: the body marks only the comment.
    std::set<int32_t> replyIds;
    body.SetSkippedComments(&replyIds);
    WriteMainTableStart();
    if (docx.m_pSettings != nullptr)
        WriteSection(MainTableType::Settings, [&] { CSettingsWriter(m_oStream).Write(*docx.m_pSettings); });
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
    WriteSection(MainTableType::Document, [&] {
        body.WriteDocumentContent(docx.m_pDocument->m_arrItems);
        // A last section that sets nothing the binary keeps gives the same
        // page as no section record; leaving it out keeps a document
        // converted back converting to the same binary.
        const auto& last = docx.m_pDocument->m_oSectPr;
        if (last.IsInit() && (evenAndOdd || SetsSectionItems(*last))) {
            const int32_t at = body.WriteItemStart(static_cast<uint8_t>(BlockType::SectPr));
            sections.Write(*docx.m_pDocument->m_oSectPr);
            body.WriteItemEnd(at);
        }
    });
    // Right after the body, whose sections filled the lists.
    WriteSection(MainTableType::HdrFtr, [&] { headersFooters.Write(&replyIds); });
    WriteMainTableEnd();

    if (!body.GetStatus().ok()) {
        m_oStream.Clear();
        NSCommon::Status failure = body.GetStatus();
        return failure.In("word/document.xml");
    }
    if (!headersFooters.GetStatus().ok()) {
        m_oStream.Clear();
        return headersFooters.GetStatus();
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
