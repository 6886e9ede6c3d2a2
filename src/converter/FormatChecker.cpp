#include "converter/FormatChecker.h"

#include "converter/DriverFiles.h"
#include "converter/FormatId.h"

#include "common/ArchiveHelper.h"
#include "common/CompoundStorage.h"

#include <vector>

namespace NSConverter {

namespace {

// Detection reads at most this much of one entry; the parts it searches are small.
constexpr std::size_t kMaxDetectEntryBytes = 4u << 20;
constexpr std::size_t kLeadingBytes = 4096;

bool StreamHasBytes(NSCommon::CompoundStorage& storage, const char* name)
{
    NSCommon::CompoundStream stream(storage, name);
    if (!stream.isValid())
        return false;
    char head[10];
    return stream.read(head, sizeof(head)) > 0;
}

int32_t DetectCompound(const std::wstring& path)
{
    NSCommon::CompoundStorage storage(path);
    if (!storage.open(false, false))
        return 0;
    const bool hasDataSpaces = !storage.entries("DataSpaces").empty();
    if (!hasDataSpaces && StreamHasBytes(storage, "WordDocument"))
        return Format::Doc;
    if (StreamHasBytes(storage, "Workbook") || StreamHasBytes(storage, "Book") ||
        StreamHasBytes(storage, "WORKBOOK"))
        return Format::Xls;
    if (StreamHasBytes(storage, "PowerPoint Document"))
        return Format::Ppt;
    // Writers other than the office suites may leave out the DataSpaces
    // storage; the two streams of the protected package are what decryption reads.
    if (hasDataSpaces ||
        (StreamHasBytes(storage, "EncryptionInfo") && StreamHasBytes(storage, "EncryptedPackage")))
        return Format::EncryptedPackage;
    return 0;
}

bool ReadEntry(CArchiveHelper& archive, const std::wstring& path, const wchar_t* name, std::size_t maxBytes,
               std::string& out)
{
    std::vector<uint8_t> buffer;
    std::size_t length = maxBytes;
    if (archive.ReadEntryToBuffer(path, name, buffer, length) != 0)
        return false;
    if (length > buffer.size())
        length = buffer.size();
    out.assign(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}

int32_t DetectZipPackage(const std::wstring& path)
{
    CArchiveHelper archive;
    if (archive.IsZipArchive(path) != 0)
        return 0;
    std::string entry;
    if (ReadEntry(archive, path, L"[Content_Types].xml", kMaxDetectEntryBytes, entry)) {
        if (const int32_t format = NSFormatDetect::FromContentTypes(entry))
            return format;
    }
    if (ReadEntry(archive, path, L"mimetype", kMaxDetectEntryBytes, entry)) {
        if (const int32_t format = NSFormatDetect::FromOdfMimetype(entry))
            return format;
    } else if (ReadEntry(archive, path, L"META-INF/manifest.xml", kMaxDetectEntryBytes, entry)) {
        if (const int32_t format = NSFormatDetect::FromOdfManifest(entry))
            return format;
    }
    if (ReadEntry(archive, path, L"Editor.bin", 128, entry)) {
        if (const int32_t format = NSFormatDetect::FromEditorContainerHead(entry))
            return format;
    }
    if (ReadEntry(archive, path, L"_rels/.rels", kMaxDetectEntryBytes, entry) &&
        NSFormatDetect::IsXpsRootRelationships(entry))
        return Format::Xps;
    return 0;
}

} // namespace

bool CFileFormatChecker::CheckFile(const std::wstring& path)
{
    m_bByExtension = false;
    m_unreadable = nullptr;
    // Only regular files have a format; a folder or a device never settles one.
    std::string head;
    if (!Files::ReadHead(path, kLeadingBytes, head))
        return false;

    if (const int32_t format = DetectCompound(path)) {
        m_nFileType = format;
        return true;
    }
    // A compound file is never plain text, whatever its streams and its name.
    if (NSFormatDetect::IsCompoundFileHead(head))
        return Unreadable(
            "a compound file that holds no document, workbook or presentation that a reader takes");
    if (const int32_t format = DetectZipPackage(path)) {
        m_nFileType = format;
        return true;
    }
    if (const int32_t format = NSFormatDetect::FromLeadingBytes(head)) {
        m_nFileType = format;
        return true;
    }
    if (NSFormatDetect::IsEarlyWordProcessingHead(head))
        return Unreadable("an early binary word-processing document (header DB A5), which no reader takes");
    if (NSFormatDetect::HasBinaryFormatExtension(path))
        return Unreadable(head.empty() ? "the file is empty, which is no document of its extension"
                                       : "the content is not of the kind its extension names");
    m_nFileType = NSFormatDetect::FromExtension(path);
    m_bByExtension = true;
    return true;
}

bool CFileFormatChecker::Unreadable(const char* reason)
{
    m_nFileType = 0;
    m_unreadable = reason;
    return true;
}

} // namespace NSConverter
