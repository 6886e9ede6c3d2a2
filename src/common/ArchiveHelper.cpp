#include "common/ArchiveHelper.h"

#include "common/ArchiveCodePage.h"
#include "common/File.h"
#include "common/NativePath.h"
#include "common/WideString.h"

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

using NSCommon::CArchiveLimits;
using NSCommon::CZipEntryInfo;
using NSCommon::CZipReader;

namespace {

namespace fs = std::filesystem;

constexpr int kProgressEnd = 1000000;
constexpr unsigned kUtf8NameFlag = 0x800;
constexpr int kMaxFolderDepth = 256; // deeper trees are a loop or an attack, not a document
constexpr std::size_t kPackBlock = 64 * 1024;
// Made on Unix, format 2.0: readers then take the name as it is instead of
// converting it from an MS-DOS code page, and give files ordinary permissions.
constexpr unsigned long kVersionMadeBy = (3u << 8) | 20u;
constexpr unsigned long kRegularFileAttributes = 0100644ul << 16;
// Sizes from here on need the 64-bit format.
constexpr uint64_t kZip32Limit = 0xFFFFFFFFull;

struct CPackItem
{
    std::string entryName; // UTF-8, "/" between folders
    std::string nativePath;
};

bool WriteAll(int fd, const uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

uint32_t ToDosDateTime(const CZipDateTime& t)
{
    const auto clamp = [](int v, int lo, int hi) {
        return static_cast<uint32_t>(std::min(std::max(v, lo), hi));
    };
    const uint32_t date =
        ((clamp(t.year, 1980, 2107) - 1980) << 9) | (clamp(t.month, 1, 12) << 5) | clamp(t.day, 1, 31);
    const uint32_t time =
        (clamp(t.hour, 0, 23) << 11) | (clamp(t.minute, 0, 59) << 5) | (clamp(t.second, 0, 59) / 2);
    return (date << 16) | time;
}

// Entry times are read as local time, as the zip format has no time zone.
bool DosDateTimeToTimespec(uint32_t dos, struct timespec& out)
{
    const uint32_t date = dos >> 16;
    const uint32_t time = dos & 0xFFFF;
    struct tm tm = {};
    tm.tm_year = static_cast<int>((date >> 9) + 80);
    tm.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
    tm.tm_mday = static_cast<int>(date & 0x1F);
    tm.tm_hour = static_cast<int>(time >> 11);
    tm.tm_min = static_cast<int>((time >> 5) & 0x3F);
    tm.tm_sec = static_cast<int>((time & 0x1F) * 2);
    tm.tm_isdst = -1;
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday == 0 || tm.tm_hour > 23 || tm.tm_min > 59)
        return false;
    const time_t when = mktime(&tm);
    if (when == static_cast<time_t>(-1))
        return false;
    out.tv_sec = when;
    out.tv_nsec = 0;
    return true;
}

// Every regular file below folder, with its name relative to the packed folder.
// Links to folders are not followed (they may loop); links to files are packed
// as the files they name.
bool CollectFiles(const fs::path& folder, const std::string& prefix, int depth, std::vector<CPackItem>& items)
{
    if (depth > kMaxFolderDepth)
        return false;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return false;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Names from the file system may not be valid UTF-8; the entry name
        // is always well-formed.
        const std::string entryName = prefix + NSCommon::WideToUtf8(NSCommon::FromNativePath(name));
        const fs::file_status linkStatus = fs::symlink_status(path, ec);
        if (ec)
            return false;
        if (fs::is_directory(linkStatus)) {
            if (!CollectFiles(path, entryName + "/", depth + 1, items))
                return false;
            continue;
        }
        const fs::file_status target = fs::status(path, ec);
        if (!ec && fs::is_regular_file(target))
            items.push_back({entryName, path.string()});
    }
    return !ec;
}

std::string FileNameOf(const std::string& nativePath)
{
    const std::size_t slash = nativePath.find_last_of('/');
    return slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
}

// Opens (and with create set, makes) the folders segments[0..count) below
// base, one level at a time and never through a symbolic link.
NSCommon::UniqueFd OpenFolderChain(int base, const std::vector<std::string>& segments, std::size_t count,
                                   bool create)
{
    NSCommon::UniqueFd current(::dup(base));
    for (std::size_t i = 0; i < count && current.IsValid(); ++i) {
        if (create && ::mkdirat(current.Get(), segments[i].c_str(), 0777) != 0 && errno != EEXIST)
            return NSCommon::UniqueFd();
        current = NSCommon::UniqueFd(
            ::openat(current.Get(), segments[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current;
}

// Opens the file an entry is unpacked into, created or emptied. Whatever
// already has the name must be a regular file of its own: a link is not
// followed, a FIFO or device is never opened for writing in a way that could
// block or write through it, and a file with a second name elsewhere is not
// overwritten behind that name's back.
NSCommon::UniqueFd OpenEntryFile(int parentFd, const std::string& name)
{
    NSCommon::UniqueFd out(
        ::openat(parentFd, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat st;
    if (!out.IsValid() || ::fstat(out.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return NSCommon::UniqueFd();
    const int flags = ::fcntl(out.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(out.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(out.Get(), 0) != 0)
        return NSCommon::UniqueFd();
    return out;
}

} // namespace

struct CZipPackageWriter::CState
{
    NSCommon::CAtomicFile output;
    zipFile zip = nullptr;
    ~CState()
    {
        if (zip)
            zipClose(zip, nullptr);
    }
};

CZipPackageWriter::CZipPackageWriter() = default;
CZipPackageWriter::~CZipPackageWriter() = default;

bool CZipPackageWriter::Fail()
{
    m_failed = true;
    return false;
}

void CZipPackageWriter::SetCompression(int level, int strategy)
{
    m_level = (level >= 0 && level <= 9) ? level : Z_DEFAULT_COMPRESSION;
    m_strategy = strategy;
}

bool CZipPackageWriter::Create(const std::wstring& archive)
{
    return !archive.empty() && CreateNative(NSCommon::ToNativePath(archive));
}

bool CZipPackageWriter::CreateNative(const std::string& nativeArchive)
{
    if (m_state || m_failed)
        return Fail();
    auto state = std::make_unique<CState>();
    if (!state->output.CreateNative(nativeArchive))
        return Fail();
    state->zip = zipOpen64(state->output.TempPath().c_str(), APPEND_STATUS_CREATE);
    if (!state->zip)
        return Fail();
    m_state = std::move(state);
    return true;
}

bool CZipPackageWriter::OpenEntry(const std::string& entryName, uint64_t sizeBound)
{
    if (!m_state || m_failed || m_entryOpen || entryName.empty())
        return Fail();
    // Names outside ASCII are written as UTF-8 with the flag that says so;
    // code page 437 would lose them.
    const std::wstring wideName = NSCommon::Utf8ToWide(entryName);
    const unsigned long flags = NSCommon::IsAsciiText(wideName) ? 0 : kUtf8NameFlag;
    zip_fileinfo info = {};
    info.dosDate = ToDosDateTime(m_entryTime);
    info.external_fa = kRegularFileAttributes;
    const int zip64 = sizeBound >= kZip32Limit ? 1 : 0;
    if (zipOpenNewFileInZip4_64(m_state->zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, m_level, 0, -MAX_WBITS, DEF_MEM_LEVEL, m_strategy, nullptr, 0,
                                kVersionMadeBy, flags, zip64) != ZIP_OK)
        return Fail();
    m_entryOpen = true;
    m_entryZip64 = zip64 != 0;
    m_entryBytes = 0;
    return true;
}

bool CZipPackageWriter::Write(const void* data, std::size_t size)
{
    if (!m_entryOpen || m_failed || (!data && size > 0))
        return Fail();
    m_entryBytes += size;
    if (!m_entryZip64 && m_entryBytes >= kZip32Limit)
        return Fail();
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
        if (zipWriteInFileInZip(m_state->zip, bytes, chunk) != ZIP_OK)
            return Fail();
        bytes += chunk;
        size -= chunk;
    }
    return true;
}

bool CZipPackageWriter::CloseEntry()
{
    if (!m_entryOpen || m_failed)
        return Fail();
    m_entryOpen = false;
    return zipCloseFileInZip(m_state->zip) == ZIP_OK || Fail();
}

bool CZipPackageWriter::AddFile(const std::string& entryName, const std::string& nativePath)
{
    NSCommon::UniqueFd in(::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!in.IsValid() || ::fstat(in.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !OpenEntry(entryName, static_cast<uint64_t>(st.st_size)))
        return Fail();
    std::vector<uint8_t> block(kPackBlock);
    for (;;) {
        const ssize_t n = ::read(in.Get(), block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail();
        if (n == 0)
            break;
        if (!Write(block.data(), static_cast<std::size_t>(n)))
            return false;
    }
    return CloseEntry();
}

bool CZipPackageWriter::Commit()
{
    if (!m_state || m_failed || m_entryOpen)
        return Fail();
    const int rc = zipClose(m_state->zip, nullptr);
    m_state->zip = nullptr;
    if (rc != ZIP_OK || !m_state->output.Commit())
        return Fail();
    m_state.reset();
    return true;
}

CArchiveHelper::CArchiveHelper(ArchiveProgressCallback progress) : m_progress(std::move(progress)) {}

bool CArchiveHelper::ReportProgress(int value)
{
    if (!m_progress)
        return true;
    short cancel = 0;
    m_progress(0, value, &cancel);
    return cancel == 0;
}

int CArchiveHelper::PackFolderOrFile(const std::wstring& source, const std::wstring& archive, short level)
{
    if (source.empty() || archive.empty())
        return 1;
    const std::string nativeSource = NSCommon::ToNativePath(source);
    const std::string nativeArchive = NSCommon::ToNativePath(archive);
    const int zlibLevel = (level >= 0 && level <= 9) ? level : Z_DEFAULT_COMPRESSION;
    struct stat st;
    if (::stat(nativeSource.c_str(), &st) != 0)
        return 1;
    if (S_ISDIR(st.st_mode))
        return PackFolder(nativeSource, nativeArchive, zlibLevel);
    if (S_ISREG(st.st_mode))
        return PackFile(nativeSource, nativeArchive, zlibLevel);
    return 1;
}

int CArchiveHelper::PackFolderWithEntry(const std::wstring& folder, const std::wstring& archive,
                                        const std::string& entryName, uint64_t sizeBound,
                                        const ZipEntryProducer& produce, int level, int strategy)
{
    if (folder.empty() || archive.empty() || entryName.empty() || !produce)
        return 1;
    const std::string nativeFolder = NSCommon::ToNativePath(folder);
    struct stat st;
    if (::stat(nativeFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 1;
    const int zlibLevel = (level >= 0 && level <= 9) ? level : Z_DEFAULT_COMPRESSION;
    return PackFolder(nativeFolder, NSCommon::ToNativePath(archive), zlibLevel, &entryName, sizeBound,
                      &produce, strategy);
}

int CArchiveHelper::PackFolder(const std::string& folder, const std::string& archive, int level,
                               const std::string* streamedEntry, uint64_t sizeBound,
                               const ZipEntryProducer* produce, int strategy)
{
    std::vector<CPackItem> items;
    if (!CollectFiles(fs::path(folder), std::string(), 0, items))
        return 1;
    if (streamedEntry) {
        // Its bytes come from produce; an empty path marks it.
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const CPackItem& item) { return item.entryName == *streamedEntry; }),
                    items.end());
        items.push_back({*streamedEntry, std::string()});
    }
    std::sort(items.begin(), items.end(),
              [](const CPackItem& a, const CPackItem& b) { return a.entryName < b.entryName; });

    CZipPackageWriter writer;
    writer.SetCompression(level, strategy);
    writer.SetEntryDateTime(m_entryTime);
    bool ok = writer.CreateNative(archive);
    const int step =
        items.empty() ? 0 : kProgressEnd / static_cast<int>(std::min<std::size_t>(items.size(), INT_MAX));
    for (std::size_t i = 0; ok && i < items.size(); ++i) {
        const CPackItem& item = items[i];
        // A file that cannot be read fails the packing rather than leaving a
        // package with a part missing.
        if (item.nativePath.empty())
            ok = writer.OpenEntry(item.entryName, sizeBound) && (*produce)(writer) && writer.CloseEntry();
        else
            ok = writer.AddFile(item.entryName, item.nativePath);
        ok = ok && ReportProgress(static_cast<int>(std::min<std::size_t>((i + 1) * step, kProgressEnd)));
    }
    if (ok && writer.Commit()) {
        ReportProgress(kProgressEnd);
        return 0;
    }
    return 1;
}

int CArchiveHelper::PackFile(const std::string& file, const std::string& archive, int level)
{
    NSCommon::UniqueFd probe(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe.IsValid())
        return 1;
    probe.Reset();
    CZipPackageWriter writer;
    writer.SetCompression(level, Z_DEFAULT_STRATEGY);
    writer.SetEntryDateTime(m_entryTime);
    const std::string name = NSCommon::WideToUtf8(NSCommon::FromNativePath(FileNameOf(file)));
    return writer.CreateNative(archive) && writer.AddFile(name, file) && writer.Commit() ? 0 : 1;
}

int CArchiveHelper::UnpackToFolder(const std::wstring& archive, const std::wstring& folder,
                                   const wchar_t* password, short withoutPaths)
{
    if (archive.empty() || folder.empty())
        return 1;
    CZipReader reader;
    reader.SetLimits(m_limits);
    if (!reader.OpenFile(archive))
        return 1;
    // Entries are created relative to this descriptor: the working folder of
    // the process is never changed.
    NSCommon::UniqueFd destination(
        ::open(NSCommon::ToNativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!destination.IsValid())
        return 1;
    std::string oemPassword;
    if (password)
        oemPassword = NSCommon::EncodeCp437(password);
    const bool ok = ExtractAllEntries(reader, destination.Get(), withoutPaths > 0,
                                      password ? oemPassword.c_str() : nullptr);
    return ok ? 0 : 1;
}

bool CArchiveHelper::ExtractAllEntries(CZipReader& reader, int folderFd, bool withoutPaths,
                                       const char* password)
{
    uint64_t count = 0;
    if (!reader.EntryCountWithinLimit(&count) || !reader.CheckEntryLayout())
        return false;
    if (!reader.GoToFirstEntry())
        return reader.ReachedEnd();
    const int step = count > 0 ? kProgressEnd / static_cast<int>(count) : 0;
    int index = 0;
    do {
        CZipEntryInfo entry;
        if (!reader.GetCurrentEntry(entry) || entry.hasZeroByte)
            return false;
        std::vector<std::wstring> wideSegments;
        if (!NSCommon::SplitSafeEntryName(entry.name, wideSegments))
            return false;
        std::vector<std::string> segments;
        for (const auto& w : wideSegments)
            segments.push_back(NSCommon::ToNativePath(w));

        if (entry.isFolder) {
            if (!withoutPaths && !OpenFolderChain(folderFd, segments, segments.size(), true).IsValid())
                return false;
        } else {
            const std::size_t folderCount = withoutPaths ? 0 : segments.size() - 1;
            NSCommon::UniqueFd parent = OpenFolderChain(folderFd, segments, folderCount, true);
            if (!parent.IsValid())
                return false;
            const std::string& name = segments.back();
            NSCommon::UniqueFd out = OpenEntryFile(parent.Get(), name);
            if (!out.IsValid())
                return false;
            const bool written = reader.ReadCurrentEntry(
                [&out](const uint8_t* data, std::size_t size) { return WriteAll(out.Get(), data, size); }, 0,
                password);
            if (!written) {
                // A damaged entry is not left behind looking whole.
                out.Reset();
                ::unlinkat(parent.Get(), name.c_str(), 0);
                return false;
            }
            struct timespec times[2];
            times[0].tv_sec = 0;
            times[0].tv_nsec = UTIME_OMIT;
            if (DosDateTimeToTimespec(entry.dosDateTime, times[1]))
                ::futimens(out.Get(), times);
        }
        ++index;
        if (!ReportProgress(std::min(index * step, kProgressEnd)))
            return false;
    } while (reader.GoToNextEntry());
    if (!reader.ReachedEnd())
        return false;
    ReportProgress(kProgressEnd);
    return true;
}

int CArchiveHelper::IsZipArchive(const std::wstring& path)
{
    CZipReader reader;
    return reader.OpenFile(path) ? 0 : 1;
}

int CArchiveHelper::ReadEntryToBuffer(const std::wstring& archive, const std::wstring& entryName,
                                      std::vector<uint8_t>& buffer, std::size_t& length)
{
    buffer.clear();
    CZipReader reader;
    reader.SetLimits(m_limits);
    if (!reader.OpenFile(archive) || !reader.GoToFirstEntry())
        return 1;
    CZipEntryInfo entry;
    bool found = false;
    do {
        found = reader.GetCurrentEntry(entry) && !entry.hasZeroByte && entry.name == entryName;
    } while (!found && reader.GoToNextEntry());
    if (!found)
        return 1;

    const uint64_t cap = m_limits.maxEntryBufferBytes;
    const uint64_t wanted = length > 0 ? std::min<uint64_t>(length, cap) : 0;
    // The declared size only guides the first allocation; it is not trusted.
    const uint64_t expected = std::min<uint64_t>(wanted > 0 ? wanted : entry.uncompressedSize, 16u << 20);
    buffer.reserve(static_cast<std::size_t>(std::min<uint64_t>(expected, entry.uncompressedSize)));
    const bool ok = reader.ReadCurrentEntry(
        [&buffer, cap](const uint8_t* data, std::size_t size) {
            if (buffer.size() + size > cap)
                return false;
            buffer.insert(buffer.end(), data, data + size);
            return true;
        },
        wanted);
    if (!ok) {
        buffer.clear();
        return 1;
    }
    length = buffer.size();
    return 0;
}

int CArchiveHelper::InflateBuffer(uint8_t* output, std::size_t& outputLength, const uint8_t* input,
                                  std::size_t inputLength)
{
    if (!input || (!output && outputLength > 0) || inputLength > UINT_MAX || outputLength > UINT_MAX)
        return 1;
    uint8_t spare = 0; // zlib wants somewhere to write even when nothing fits
    z_stream stream = {};
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputLength);
    stream.next_out = output ? output : &spare;
    stream.avail_out = static_cast<uInt>(outputLength);
    if (inflateInit(&stream) != Z_OK)
        return 1;
    const int rc = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return 1;
    outputLength = produced;
    return 0;
}
