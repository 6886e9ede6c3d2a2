#include "common/ArchiveReader.h"

#include "common/ArchiveCodePage.h"
#include "common/NativePath.h"
#include "common/WideString.h"

#include <unzip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace NSCommon {

namespace {

constexpr unsigned kUtf8NameFlag = 0x800; // general-purpose bit 11
constexpr std::size_t kBlockSize = 8192;

unzFile AsZip(void* p)
{
    return static_cast<unzFile>(p);
}

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

} // namespace

// minizip reads through these callbacks, from a memory block or through its
// own stdio functions. minizip takes a short read for a zero byte unless the
// error callback reports it, so a truncated archive would be read as garbage:
// every short read is remembered and reported.
struct CZipReader::IoState
{
    zlib_filefunc64_def file{};    // minizip's stdio functions, for archives on disk
    const uint8_t* data = nullptr; // the memory block, or null for a file
    std::size_t size = 0;
    std::size_t pos = 0;
    bool shortRead = false;

    static IoState* Of(voidpf opaque) { return static_cast<IoState*>(opaque); }

    static voidpf ZCALLBACK Open(voidpf opaque, const void* path, int mode)
    {
        IoState* io = Of(opaque);
        if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
            return nullptr;
        return io->data ? opaque : io->file.zopen64_file(io->file.opaque, path, mode);
    }
    static uLong ZCALLBACK Read(voidpf opaque, voidpf stream, void* buf, uLong size)
    {
        IoState* io = Of(opaque);
        uLong n = 0;
        if (io->data) {
            n = static_cast<uLong>(std::min<std::size_t>(size, io->size - io->pos));
            if (n > 0)
                std::memcpy(buf, io->data + io->pos, n);
            io->pos += n;
        } else {
            n = io->file.zread_file(io->file.opaque, stream, buf, size);
        }
        if (n < size)
            io->shortRead = true;
        return n;
    }
    static uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T ZCALLBACK Tell(voidpf opaque, voidpf stream)
    {
        IoState* io = Of(opaque);
        return io->data ? io->pos : io->file.ztell64_file(io->file.opaque, stream);
    }
    static long ZCALLBACK Seek(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin)
    {
        IoState* io = Of(opaque);
        if (!io->data)
            return io->file.zseek64_file(io->file.opaque, stream, offset, origin);
        uint64_t base = 0;
        switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            base = 0;
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            base = io->pos;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            base = io->size;
            break;
        default:
            return -1;
        }
        if (offset > io->size || base + offset > io->size)
            return -1;
        io->pos = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static int ZCALLBACK Close(voidpf opaque, voidpf stream)
    {
        IoState* io = Of(opaque);
        return io->data ? 0 : io->file.zclose_file(io->file.opaque, stream);
    }
    static int ZCALLBACK Error(voidpf opaque, voidpf stream)
    {
        IoState* io = Of(opaque);
        if (io->shortRead)
            return 1;
        return io->data ? 0 : io->file.zerror_file(io->file.opaque, stream);
    }
};

bool SplitSafeEntryName(const std::wstring& name, std::vector<std::wstring>& segments)
{
    segments.clear();
    if (name.empty() || name[0] == L'/' || name[0] == L'\\')
        return false;
    if (name.size() >= 2 && name[1] == L':' && IsAsciiLetter(name[0]))
        return false;
    std::wstring segment;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const wchar_t c = i < name.size() ? name[i] : L'/';
        if (c == 0)
            return false;
        if (c != L'/' && c != L'\\') {
            segment.push_back(c);
            continue;
        }
        if (segment == L"..")
            return false;
        if (!segment.empty() && segment != L".")
            segments.push_back(segment);
        segment.clear();
    }
    return !segments.empty();
}

CZipReader::CZipReader() = default;

CZipReader::~CZipReader()
{
    Close();
}

void CZipReader::Close()
{
    if (m_zip) {
        unzCloseCurrentFile(AsZip(m_zip)); // harmless when no entry is open
        unzClose(AsZip(m_zip));
    }
    m_zip = nullptr;
    m_io.reset();
    m_archiveSize = 0;
    m_totalRead = 0;
    m_entryIndex = 0;
    m_reachedEnd = false;
}

bool CZipReader::OpenWith(std::unique_ptr<IoState> io, const void* path)
{
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = &IoState::Open;
    funcs.zread_file = &IoState::Read;
    funcs.zwrite_file = &IoState::Write;
    funcs.ztell64_file = &IoState::Tell;
    funcs.zseek64_file = &IoState::Seek;
    funcs.zclose_file = &IoState::Close;
    funcs.zerror_file = &IoState::Error;
    funcs.opaque = io.get();
    m_zip = unzOpen2_64(path, &funcs);
    if (!m_zip)
        return false;
    m_io = std::move(io);
    return true;
}

bool CZipReader::OpenFile(const std::wstring& path)
{
    Close();
    if (path.empty())
        return false;
    const std::string native = ToNativePath(path);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    auto io = std::make_unique<IoState>();
    fill_fopen64_filefunc(&io->file);
    if (!OpenWith(std::move(io), native.c_str()))
        return false;
    m_archiveSize = static_cast<uint64_t>(st.st_size);
    return true;
}

bool CZipReader::OpenMemory(const uint8_t* data, std::size_t size)
{
    Close();
    if (!data || size == 0)
        return false;
    auto io = std::make_unique<IoState>();
    io->data = data;
    io->size = size;
    if (!OpenWith(std::move(io), nullptr))
        return false;
    m_archiveSize = size;
    return true;
}

bool CZipReader::EntryCountWithinLimit(uint64_t* count) const
{
    if (!m_zip)
        return false;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(AsZip(m_zip), &info) != UNZ_OK)
        return false;
    if (count)
        *count = info.number_entry;
    return info.number_entry <= m_limits.maxEntries;
}

bool CZipReader::GoToFirstEntry()
{
    m_entryIndex = 0;
    m_reachedEnd = false;
    if (!EntryCountWithinLimit())
        return false;
    const int rc = unzGoToFirstFile(AsZip(m_zip));
    m_reachedEnd = rc == UNZ_END_OF_LIST_OF_FILE;
    return rc == UNZ_OK;
}

bool CZipReader::GoToNextEntry()
{
    if (!m_zip)
        return false;
    const int rc = unzGoToNextFile(AsZip(m_zip));
    m_reachedEnd = rc == UNZ_END_OF_LIST_OF_FILE;
    // The declared count may lie; count the entries we actually walk.
    return rc == UNZ_OK && ++m_entryIndex < m_limits.maxEntries;
}

uint64_t CZipReader::TotalBytesBound() const
{
    uint64_t bound = m_limits.totalRatioFloor;
    if (m_limits.maxTotalRatio > 0 && m_archiveSize <= UINT64_MAX / m_limits.maxTotalRatio)
        bound = std::max(bound, m_archiveSize * m_limits.maxTotalRatio);
    else if (m_limits.maxTotalRatio > 0)
        bound = UINT64_MAX;
    return std::min(bound, m_limits.maxTotalBytes);
}

bool CZipReader::CheckEntryLayout()
{
    struct Extent
    {
        uint64_t begin;
        uint64_t end;
    };
    std::vector<Extent> extents;
    uint64_t declared = 0;
    const uint64_t bound = TotalBytesBound();
    if (!GoToFirstEntry())
        return ReachedEnd();
    do {
        CZipEntryInfo entry;
        if (!GetCurrentEntry(entry))
            return false;
        declared += std::min<uint64_t>(entry.uncompressedSize, bound + 1);
        if (declared > bound)
            return false;
        // Opening reads the local header; the raw form starts no inflation.
        int method = 0;
        int level = 0;
        if (unzOpenCurrentFile2(AsZip(m_zip), &method, &level, 1) != UNZ_OK)
            return false;
        const ZPOS64_T dataStart = unzGetCurrentFileZStreamPos64(AsZip(m_zip));
        unzCloseCurrentFile(AsZip(m_zip));
        // The smallest local header (30 bytes) sits before the data.
        const uint64_t begin = dataStart >= 30 ? dataStart - 30 : 0;
        if (dataStart == 0 || dataStart > m_archiveSize)
            return false;
        extents.push_back({begin, dataStart + entry.compressedSize});
    } while (GoToNextEntry());
    if (!ReachedEnd())
        return false;
    std::sort(extents.begin(), extents.end(),
              [](const Extent& a, const Extent& b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < extents.size(); ++i)
        if (extents[i].begin < extents[i - 1].end)
            return false;
    return true;
}

bool CZipReader::GetCurrentEntry(CZipEntryInfo& entry) const
{
    if (!m_zip)
        return false;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(AsZip(m_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The name length field is 16 bits, so this buffer is bounded.
    std::vector<char> raw(static_cast<std::size_t>(info.size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(AsZip(m_zip), &info, raw.data(), static_cast<uLong>(raw.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK)
        return false;
    const std::string_view bytes(raw.data(), info.size_filename);
    entry.hasZeroByte = bytes.find('\0') != std::string_view::npos;
    entry.name = (info.flag & kUtf8NameFlag) ? Utf8ToWide(bytes) : DecodeCp437(bytes);
    entry.isFolder = !entry.name.empty() && (entry.name.back() == L'/' || entry.name.back() == L'\\');
    entry.encrypted = (info.flag & 1u) != 0;
    entry.dosDateTime = static_cast<uint32_t>(info.dosDate);
    entry.compressedSize = std::min<uint64_t>(info.compressed_size, m_archiveSize);
    entry.uncompressedSize = info.uncompressed_size;
    return true;
}

bool CZipReader::ReadCurrentEntry(const std::function<bool(const uint8_t*, std::size_t)>& sink,
                                  uint64_t maxBytes, const char* password)
{
    CZipEntryInfo entry;
    if (!GetCurrentEntry(entry) || (entry.encrypted && !password))
        return false;
    // minizip refuses any password when it is built without decryption, also
    // for entries that need none.
    if (unzOpenCurrentFilePassword(AsZip(m_zip), entry.encrypted ? password : nullptr) != UNZ_OK)
        return false;

    const uint64_t packed = std::max<uint64_t>(entry.compressedSize, 1);
    uint8_t block[kBlockSize];
    uint64_t produced = 0;
    bool ok = true;
    for (;;) {
        std::size_t want = sizeof(block);
        if (maxBytes > 0) {
            if (produced >= maxBytes)
                break;
            want = static_cast<std::size_t>(std::min<uint64_t>(want, maxBytes - produced));
        }
        const int n = unzReadCurrentFile(AsZip(m_zip), block, static_cast<unsigned>(want));
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        produced += static_cast<uint64_t>(n);
        m_totalRead += static_cast<uint64_t>(n);
        if (m_totalRead > TotalBytesBound() ||
            (produced > m_limits.ratioCheckFloor && produced / packed >= m_limits.maxCompressionRatio) ||
            !sink(block, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    // Closing checks the CRC, but only when the whole declared size was read.
    const int closeResult = unzCloseCurrentFile(AsZip(m_zip));
    if (!ok)
        return false;
    if (maxBytes > 0 && produced == maxBytes)
        return true;
    // A stream that ends before its declared size passes minizip's close
    // unchecked; it is still a damaged entry.
    return produced == entry.uncompressedSize && closeResult == UNZ_OK;
}

} // namespace NSCommon
