#include "editor_binary/document/DocumentReader.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "editor_binary/document/CommentsReader.h"
#include "editor_binary/document/DocumentContentReader.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/HeaderFooterReader.h"
#include "editor_binary/document/NumberingReader.h"
#include "editor_binary/document/SectionPropertiesReader.h"
#include "editor_binary/document/SettingsReader.h"
#include "editor_binary/document/StylesReader.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <utility>
#include <vector>

namespace NSEditorBinary {
namespace Document {

namespace {

NSCommon::Status StatusOfRead(int result, int32_t offset)
{
    const auto code =
        result == kReadUnsupported ? NSCommon::StatusCode::Unsupported : NSCommon::StatusCode::BadFormat;
    const char* detail =
        result == kReadUnsupported ? "a record this build does not read yet" : ReadResultText(result);
    NSCommon::Status status(code, std::string(), detail);
    if (offset >= 0)
        status.AtOffset(offset);
    return status;
}

} // namespace

template <class Callback> int CBinaryFileReader::ReadSectionAt(int32_t offset, Callback&& callback)
{
    if (offset < 0 || m_oReader.Stream().Seek(offset) != 0)
        return m_oReader.Fail(kReadCut, offset);
    return m_oReader.ReadSection(callback);
}

int CBinaryFileReader::ReadMainTable()
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    if (!stream.CanRead(1))
        return m_oReader.Fail(kReadCut);
    const int count = stream.GetUChar();

    // Types kept once (a later entry replaces an earlier one); -1 when absent.
    int32_t other = -1, settings = -1, styles = -1, comments = -1, document = -1;
    std::vector<std::pair<uint8_t, int32_t>> listed;
    for (int i = 0; i < count; ++i) {
        if (!stream.CanRead(5))
            return m_oReader.Fail(kReadCut);
        const uint8_t type = stream.GetUChar();
        const int32_t offset = stream.GetLong();
        switch (static_cast<MainTableType>(type)) {
        case MainTableType::Other:
            other = offset;
            break;
        case MainTableType::Settings:
            settings = offset;
            break;
        case MainTableType::Style:
            styles = offset;
            break;
        case MainTableType::Comments:
            comments = offset;
            break;
        case MainTableType::Document:
            document = offset;
            break;
        default:
            listed.emplace_back(type, offset);
            break;
        }
    }

    const auto readOther = [this](uint8_t type, int32_t length) { return ReadOther(type, length); };
    int result = kRecordRead;
    if (other >= 0 && (result = ReadSectionAt(other, readOther)) != kRecordRead)
        return result;
    // The settings are written once the body's section says whether even
    // pages have headers of their own.
    CSettingsRecord settingsRecord;
    if (settings >= 0) {
        result = ReadSectionAt(settings, [this, &settingsRecord](uint8_t type, int32_t length) {
            return ReadSettingsItem(m_oReader, type, length, settingsRecord);
        });
        if (result != kRecordRead)
            return result;
    } else {
        settingsRecord.SetDefaults();
    }
    if (styles >= 0) {
        CBinaryStyleTableReader stylesReader(m_oReader, m_oPackage);
        result = ReadSectionAt(styles, [&stylesReader](uint8_t type, int32_t length) {
            return stylesReader.ReadItem(type, length);
        });
        if (result != kRecordRead)
            return result;
    }
    // Comments come before any content that marks them.
    CCommentsStore store;
    if (comments >= 0) {
        CBinaryCommentsTableReader commentsReader(m_oReader, store);
        result = ReadSectionAt(comments, [&commentsReader](uint8_t type, int32_t length) {
            return commentsReader.ReadItem(type, length);
        });
        if (result != kRecordRead)
            return result;
    }
    CHeaderFooterReader headersFooters(m_oReader, m_oPackage, store.Empty() ? nullptr : &store);
    for (const auto& entry : listed) {
        const auto type = static_cast<MainTableType>(entry.first);
        if (type == MainTableType::HdrFtr) {
            result = ReadSectionAt(entry.second, [&headersFooters](uint8_t t, int32_t length) {
                return headersFooters.ReadSection(t, length);
            });
        } else if (type == MainTableType::Numbering) {
            // Several numbering sections add to the same part.
            CBinaryNumberingTableReader numbering(m_oReader, m_oPackage);
            result = ReadSectionAt(entry.second, [&numbering](uint8_t t, int32_t length) {
                return numbering.ReadItem(t, length);
            });
            numbering.Write();
        } else {
            continue; // the signature and types this format does not define
        }
        if (result != kRecordRead)
            return result;
    }
    RelateHeadersAndFooters(m_oPackage);
    if (document >= 0) {
        // The package writer holds the fixed relationships of the main
        // document; numbering, headers, footers and comments add theirs when
        // they have content, hyperlinks as the body is read.
        CDocumentContentReader body(m_oReader, m_oPackage, m_oPackage.m_document.m_body);
        if (!store.Empty())
            body.SetComments(&store);
        // A body without a section record keeps a section without children,
        // which its writer leaves out again.
        CSectionPropertiesRecord section;
        bool hasSection = false;
        body.SetFinalSection(&section);
        result = ReadSectionAt(document, [&body, &hasSection](uint8_t type, int32_t length) {
            hasSection = hasSection || type == static_cast<uint8_t>(BlockType::SectPr);
            return body.ReadDocumentContent(type, length);
        });
        if (result != kRecordRead)
            return result;
        if (hasSection)
            m_oPackage.m_document.m_sectionProperties = section.ToXml();
        settingsRecord.evenAndOddHeaders = section.evenAndOddHeaders.value_or(false);
    }
    m_oPackage.m_settings.AddSetting(settingsRecord.ToXml());
    // In this order: writing the comments numbers the paragraphs the
    // extended entries refer to.
    m_oPackage.m_comments.m_comments = store.WriteComments();
    m_oPackage.m_comments.m_commentsExtended = store.WriteCommentsExtended();
    m_oPackage.m_comments.m_people = store.WritePeople();
    return kRecordRead;
}

int CBinaryFileReader::ReadOther(uint8_t type, int32_t)
{
    switch (static_cast<OtherType>(type)) {
    case OtherType::ImageMap:
    case OtherType::ThemeRecord:
        return kReadUnsupported;
    default:
        // The embedded-fonts marker is empty, and other types are not ours.
        return kRecordSkip;
    }
}

bool CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themePath, std::wstring& mediaFolder,
                       std::wstring& embeddingsFolder)
{
    const std::wstring word = docxFolder + L"/word";
    bool ok = true;
    for (const std::wstring& folder : {docxFolder + L"/_rels", word, word + L"/_rels", word + L"/media",
                                       word + L"/embeddings", word + L"/theme", word + L"/theme/_rels"})
        ok = NSCommon::EnsureDirectory(folder) && ok;
    themePath = word + L"/theme/theme1.xml";
    mediaFolder = word + L"/media";
    embeddingsFolder = word + L"/embeddings";
    return ok;
}

NSCommon::Status ReadDocumentBinary(const uint8_t* data, int32_t size, OOX::Word::CDocxPackageWriter& package)
{
    CBinaryStreamReader stream;
    if (size > 0)
        stream.Init(data, 0, size);
    CBinaryFileReader reader(stream, package);
    const int result = reader.ReadMainTable();
    if (result != kRecordRead)
        return StatusOfRead(result, reader.FailureOffset());
    return NSCommon::Status::Ok();
}

NSCommon::Status ConvertBinaryToDocx(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                     const std::wstring& fontFolder)
{
    const std::string where = NSCommon::WideToUtf8(binaryPath);
    std::vector<unsigned char> file;
    if (!NSCommon::ReadAllBytes(binaryPath, file))
        return NSCommon::Status(NSCommon::StatusCode::CannotRead, where);
    CDecodedEditorBinary binary;
    const BinaryHeadStatus head =
        DecodeEditorBinary(EditorBinaryKind::Document, file.data(), file.size(), binary);
    if (head != BinaryHeadStatus::Ok)
        return NSCommon::Status(NSCommon::StatusCode::BadFormat, where, BinaryHeadStatusText(head));

    std::wstring themePath, mediaFolder, embeddingsFolder;
    if (!CreateDocxFolders(docxFolder, themePath, mediaFolder, embeddingsFolder))
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::WideToUtf8(docxFolder));

    OOX::Word::CDocxPackageWriter package(docxFolder, fontFolder, binary.packageVersion);
    package.m_editorVersion = binary.packageVersion;
    NSCommon::Status status =
        ReadDocumentBinary(binary.data.data(), static_cast<int32_t>(binary.data.size()), package);
    if (!status.ok())
        return status.In(where);
    if (!package.WritePackage())
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::WideToUtf8(docxFolder));
    return status;
}

} // namespace Document
} // namespace NSEditorBinary
