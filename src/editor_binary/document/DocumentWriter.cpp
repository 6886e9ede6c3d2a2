#include "editor_binary/document/DocumentWriter.h"

#include "common/WideString.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"

namespace NSEditorBinary {
namespace Document {

namespace {

// Sections whose writers are still to come: the part is announced with an
// empty body, never with made-up content.
void EmptyBody() {}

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
    // The body's content has no writer yet: refusing is better than an
    // empty document reported as a success.
    for (const auto& item : docx.m_pDocument->m_arrItems)
        if (item)
            return NSCommon::Status(NSCommon::StatusCode::Unsupported, "word/document.xml",
                                    "body content this build does not write yet");

    WriteMainTableStart();
    if (docx.m_pSettings != nullptr)
        WriteSection(MainTableType::Settings, EmptyBody);
    if (docx.m_pComments != nullptr)
        WriteSection(MainTableType::Comments, EmptyBody);
    if (docx.m_pStyles != nullptr)
        WriteSection(MainTableType::Style, EmptyBody);
    if (docx.m_pNumbering != nullptr)
        WriteSection(MainTableType::Numbering, EmptyBody);
    WriteSection(MainTableType::Document, EmptyBody);
    WriteSection(MainTableType::HdrFtr, EmptyBody);
    WriteMainTableEnd();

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
