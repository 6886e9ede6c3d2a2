#pragma once
// Packing folders into zip archives and unpacking them, reading single
// entries for format detection, and one-shot zlib inflation. Every result is
// 0 for success and 1 for failure.
#include "common/ArchiveReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Progress: the first value is always 0, the second runs from 0 to 1,000,000;
// setting *cancel to nonzero stops the running operation, which then fails.
using ArchiveProgressCallback = std::function<void(int, int, short* cancel)>;

// Date and time written into every entry. Fixed, so that the same folder
// always packs into the same bytes.
struct CZipDateTime
{
    int year = 1980; // 1980 to 2107
    int month = 1;   // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Writes one zip archive entry by entry, under a temporary name beside the
// archive that Commit renames into place: a writer dropped before Commit, or
// any failure on the way, leaves no archive behind. An entry's bytes either
// come from a file or are streamed through Write between OpenEntry and
// CloseEntry, deflated as they come. After the first failure every call fails.
class CZipPackageWriter
{
public:
    CZipPackageWriter();
    ~CZipPackageWriter();
    CZipPackageWriter(const CZipPackageWriter&) = delete;
    CZipPackageWriter& operator=(const CZipPackageWriter&) = delete;

    // level: 0 to 9, -1 for zlib's default; strategy: a zlib strategy.
    void SetCompression(int level, int strategy);
    void SetEntryDateTime(const CZipDateTime& when) { m_entryTime = when; }

    bool Create(const std::wstring& archive);
    bool CreateNative(const std::string& nativeArchive);
    // The regular file at nativePath as the entry entryName (UTF-8, "/"
    // between folders).
    bool AddFile(const std::string& entryName, const std::string& nativePath);
    // sizeBound: the most bytes the entry will get; at 4 GiB or more the entry
    // is written in the 64-bit format. Below, an entry that reaches 4 GiB fails
    // rather than being written with wrong sizes.
    bool OpenEntry(const std::string& entryName, uint64_t sizeBound);
    bool Write(const void* data, std::size_t size);
    bool CloseEntry();
    // Writes the central directory and puts the archive in place.
    bool Commit();

private:
    struct CState; // the temporary file and minizip's writer on it
    bool Fail();

    std::unique_ptr<CState> m_state;
    bool m_entryOpen = false;
    bool m_entryZip64 = false;
    uint64_t m_entryBytes = 0;
    bool m_failed = false;
    int m_level = -1;
    int m_strategy = 0;
    CZipDateTime m_entryTime;
};

// Writes the bytes of one streamed entry into an open CZipPackageWriter entry;
// false fails the packing.
using ZipEntryProducer = std::function<bool(CZipPackageWriter& entry)>;

class CArchiveHelper
{
public:
    explicit CArchiveHelper(ArchiveProgressCallback progress = nullptr);

    void SetLimits(const NSCommon::CArchiveLimits& limits) { m_limits = limits; }
    const NSCommon::CArchiveLimits& GetLimits() const { return m_limits; }
    void SetEntryDateTime(const CZipDateTime& when) { m_entryTime = when; }

    // Packs a folder (every file below it, entries sorted by name, no folder
    // entries) or a single file (one entry named after it) into the archive,
    // deflated at level (-1: zlib's default). The archive is written under a
    // temporary name and renamed at the end, so a failure leaves none behind.
    int PackFolderOrFile(const std::wstring& source, const std::wstring& archive, short level = -1);

    // Packs a folder as PackFolderOrFile does, except that the entry named
    // entryName takes its bytes from produce, at its place in name order
    // (a file of that name in the folder is left out). sizeBound: as for
    // CZipPackageWriter::OpenEntry. strategy: a zlib strategy.
    int PackFolderWithEntry(const std::wstring& folder, const std::wstring& archive,
                            const std::string& entryName, uint64_t sizeBound, const ZipEntryProducer& produce,
                            int level = -1, int strategy = 0);

    // Unpacks every entry below folder, which must exist. password may be
    // null. With withoutPaths > 0 every file lands directly in folder. An
    // archive whose entries share data or declare more than the limits allow
    // fails before anything is written; any entry that cannot be unpacked
    // safely and whole fails the call, the entries before it staying written.
    // Whatever has an entry's name already must be a regular file with no
    // other name: a link, a FIFO or a device fails the call untouched.
    int UnpackToFolder(const std::wstring& archive, const std::wstring& folder,
                       const wchar_t* password = nullptr, short withoutPaths = 0);

    // 0 when the file opens as a zip archive with a readable central directory.
    int IsZipArchive(const std::wstring& path);

    // Reads the entry whose name equals entryName exactly. length: in, the most
    // bytes wanted (0: the whole entry); out, the bytes put in buffer. 1 when
    // the archive does not open, has no such entry, or the entry is damaged or
    // larger than the in-memory cap.
    int ReadEntryToBuffer(const std::wstring& archive, const std::wstring& entryName,
                          std::vector<uint8_t>& buffer, std::size_t& length);

    // One complete zlib stream (RFC 1950) inflated into output of capacity
    // outputLength; outputLength becomes the bytes produced. 1 on a stream that
    // ends early, is corrupt, or does not fit.
    static int InflateBuffer(uint8_t* output, std::size_t& outputLength, const uint8_t* input,
                             std::size_t inputLength);

private:
    int PackFolder(const std::string& folder, const std::string& archive, int level,
                   const std::string* streamedEntry = nullptr, uint64_t sizeBound = 0,
                   const ZipEntryProducer* produce = nullptr, int strategy = 0);
    int PackFile(const std::string& file, const std::string& archive, int level);
    bool ExtractAllEntries(NSCommon::CZipReader& reader, int folderFd, bool withoutPaths,
                           const char* password);
    bool ReportProgress(int value);

    ArchiveProgressCallback m_progress;
    NSCommon::CArchiveLimits m_limits;
    CZipDateTime m_entryTime;
};
