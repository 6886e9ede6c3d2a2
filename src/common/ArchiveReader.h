#pragma once
// Reading zip archives from untrusted sources. Nothing a header says is taken
// on trust: entry names are checked before they become paths, and the bytes
// actually produced are counted against caps on the total, the entry count
// and the compression ratio.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSCommon {

// Caps on what one archive may make us read or write. The defaults are far
// above any real office document and stop zip bombs.
struct CArchiveLimits
{
    uint64_t maxTotalBytes = 4ull << 30; // unpacked bytes of one extraction
    uint32_t maxEntries = 100000;        // entries of one archive
    // Deflate cannot pass about 1,030 : 1; an entry of more than the floor
    // that comes near it is all but certainly a bomb.
    uint32_t maxCompressionRatio = 1000;       // unpacked : packed bytes of one entry
    uint64_t ratioCheckFloor = 256u << 20;     // an entry is checked for its ratio only past this size
    uint64_t maxEntryBufferBytes = 1ull << 30; // one entry read into memory
    // Many entries that each stay under the ratio floor still add up: the
    // unpacked total may not pass this many times the archive's own size, or
    // the floor when that is larger (and never maxTotalBytes).
    uint32_t maxTotalRatio = 250;          // unpacked bytes : archive bytes
    uint64_t totalRatioFloor = 256u << 20; // unpacked bytes always allowed
};

struct CZipEntryInfo
{
    std::wstring name;             // decoded: UTF-8 when flagged, code page 437 otherwise
    bool hasZeroByte = false;      // the stored name holds a zero byte (never a valid path)
    bool isFolder = false;         // the name ends in "/" or "\"
    bool encrypted = false;        // general-purpose bit 0
    uint32_t dosDateTime = 0;      // MS-DOS date (high word) and time (low word)
    uint64_t compressedSize = 0;   // as declared, clamped to the archive's size
    uint64_t uncompressedSize = 0; // as declared; only ever used as an upper bound
};

// Splits an entry name into path segments that stay below the destination:
// "/" and "\" both separate, empty and "." segments are dropped. False for an
// absolute name (leading separator), a drive prefix ("C:"), a ".." segment, a
// zero character, or a name with no segment left.
bool SplitSafeEntryName(const std::wstring& name, std::vector<std::wstring>& segments);

// One open archive, positioned on one entry at a time.
class CZipReader
{
public:
    CZipReader();
    ~CZipReader();
    CZipReader(const CZipReader&) = delete;
    CZipReader& operator=(const CZipReader&) = delete;

    void SetLimits(const CArchiveLimits& limits) { m_limits = limits; }
    const CArchiveLimits& GetLimits() const { return m_limits; }

    // The archive needs a readable central directory. A second open closes the
    // first archive.
    bool OpenFile(const std::wstring& path);
    // The bytes must stay alive and unchanged until Close.
    bool OpenMemory(const uint8_t* data, std::size_t size);
    bool IsOpen() const { return m_zip != nullptr; }
    void Close();

    // The declared number of entries; false when it is above the entry cap.
    bool EntryCountWithinLimit(uint64_t* count = nullptr) const;

    // Moves to the first / next entry. False at the end, on a damaged
    // directory, or past the entry cap.
    bool GoToFirstEntry();
    bool GoToNextEntry();
    // True when the last move failed only because the entries ran out.
    bool ReachedEnd() const { return m_reachedEnd; }
    bool GetCurrentEntry(CZipEntryInfo& info) const;

    // Streams the current entry into sink in blocks of up to 8,192 bytes.
    // maxBytes > 0 stops cleanly after that many bytes (no CRC check then);
    // maxBytes == 0 reads the whole entry, which must end exactly at its
    // declared size with a matching CRC. Fails when the sink returns false,
    // on corrupt data, or a cap. The password is used for encrypted entries
    // only; the system's minizip has no decryption, so those always fail.
    bool ReadCurrentEntry(const std::function<bool(const uint8_t*, std::size_t)>& sink, uint64_t maxBytes = 0,
                          const char* password = nullptr);

    // Unpacked bytes produced by this reader since it was opened.
    uint64_t TotalBytesRead() const { return m_totalRead; }
    // The most unpacked bytes this archive may produce: its size times the
    // total ratio, at least the floor, at most the total cap.
    uint64_t TotalBytesBound() const;

    // Walks the whole directory before anything is unpacked. False when the
    // data of two entries overlap (one stream claimed by several headers is a
    // bomb), a local header cannot be read, or the declared sizes add up to
    // more than TotalBytesBound. Move to the first entry afterwards.
    bool CheckEntryLayout();

private:
    struct IoState;
    bool OpenWith(std::unique_ptr<IoState> io, const void* path);
    void* m_zip = nullptr;
    std::unique_ptr<IoState> m_io;
    uint64_t m_archiveSize = 0;
    uint64_t m_totalRead = 0;
    uint64_t m_entryIndex = 0;
    bool m_reachedEnd = false;
    CArchiveLimits m_limits;
};

} // namespace NSCommon
