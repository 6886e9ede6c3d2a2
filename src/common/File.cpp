#include "common/File.h"

#include "common/NativePath.h"
#include "common/WideString.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace NSCommon {

const char* FileErrorText(FileError error)
{
    switch (error) {
    case FileError::None:
        return "no error";
    case FileError::NotOpen:
        return "no file is open";
    case FileError::NotFound:
        return "file not found";
    case FileError::NotAFile:
        return "not a regular file";
    case FileError::Denied:
        return "permission denied";
    case FileError::TooLarge:
        return "file too large";
    case FileError::Io:
        return "input/output error";
    }
    return "unknown error";
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other)
        Reset(other.Release());
    return *this;
}

int UniqueFd::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool UniqueFd::Reset(int fd)
{
    bool ok = true;
    if (m_fd >= 0)
        ok = ::close(m_fd) == 0; // never retried: the descriptor is gone either way on Linux
    m_fd = fd;
    return ok;
}

namespace {

constexpr std::size_t kCopyBufferMax = 1 << 20;

FileError ErrorFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileError::NotFound;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return FileError::NotAFile;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError::Denied;
    case EFBIG:
    case EOVERFLOW:
        return FileError::TooLarge;
    default:
        return FileError::Io;
    }
}

bool EndsWithSeparator(const std::wstring& path)
{
    return !path.empty() && (path.back() == L'/' || path.back() == L'\\');
}

// Opens a regular file. O_NONBLOCK keeps a pipe from blocking the open before
// it is refused; it has no effect on regular files.
UniqueFd OpenRegular(const std::wstring& path, int flags, int64_t& size, FileError& error)
{
    size = 0;
    std::string native;
    if (!ToNativePathChecked(path, native)) {
        error = FileError::NotFound;
        return UniqueFd();
    }
    if (EndsWithSeparator(path)) {
        error = FileError::NotAFile;
        return UniqueFd();
    }
    UniqueFd fd(::open(native.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!fd.IsValid()) {
        error = ErrorFromErrno(errno);
        return UniqueFd();
    }
    struct stat st
    {
    };
    if (::fstat(fd.Get(), &st) != 0) {
        error = ErrorFromErrno(errno);
        return UniqueFd();
    }
    if (!S_ISREG(st.st_mode)) {
        error = FileError::NotAFile;
        return UniqueFd();
    }
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status >= 0)
        ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK);
    size = static_cast<int64_t>(st.st_size);
    error = FileError::None;
    return fd;
}

int FlagsFor(bool existing, bool readWrite)
{
    if (existing)
        return readWrite ? O_RDWR : O_RDONLY;
    return (readWrite ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
}

// Reads until count bytes or the end of the file.
bool ReadAt(int fd, int64_t offset, void* buffer, std::size_t count, std::size_t& got)
{
    got = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    while (got < count) {
        const ssize_t n = ::pread(fd, out + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAt(int fd, int64_t offset, const void* bytes, std::size_t count, std::size_t& written)
{
    written = 0;
    const auto* in = static_cast<const unsigned char*>(bytes);
    while (written < count) {
        const ssize_t n = ::pwrite(fd, in + written, count - written, static_cast<off_t>(offset + written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, std::vector<unsigned char>& bytes, int64_t sizeHint, uint64_t maxBytes, FileError& error)
{
    bytes.clear();
    if (static_cast<uint64_t>(sizeHint) > maxBytes) {
        error = FileError::TooLarge;
        return false;
    }
    bytes.reserve(static_cast<std::size_t>(sizeHint));
    unsigned char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = ErrorFromErrno(errno);
            return false;
        }
        if (n == 0)
            break;
        // The file may have grown since it was opened.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = FileError::TooLarge;
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    error = FileError::None;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// CBinaryFile

bool CBinaryFile::OpenFile(const std::wstring& path, bool readWrite)
{
    CloseFile();
    m_fd = OpenRegular(path, FlagsFor(true, readWrite), m_size, m_error);
    return m_fd.IsValid();
}

bool CBinaryFile::CreateFile(const std::wstring& path)
{
    CloseFile();
    m_fd = OpenRegular(path, FlagsFor(false, false), m_size, m_error);
    return m_fd.IsValid();
}

bool CBinaryFile::CloseFile()
{
    const bool wasOpen = m_fd.IsValid();
    const bool ok = m_fd.Reset();
    m_position = 0;
    m_size = 0;
    if (wasOpen)
        m_error = ok ? FileError::None : FileError::Io;
    return ok;
}

bool CBinaryFile::ReadFile(void* buffer, std::size_t count, std::size_t* bytesRead)
{
    std::size_t got = 0;
    if (bytesRead)
        *bytesRead = 0;
    if (!m_fd.IsValid()) {
        m_error = FileError::NotOpen;
        return false;
    }
    const bool ok = ReadAt(m_fd.Get(), m_position, buffer, count, got);
    m_position += static_cast<int64_t>(got);
    if (bytesRead)
        *bytesRead = got;
    m_error = ok ? FileError::None : ErrorFromErrno(errno);
    return ok;
}

bool CBinaryFile::WriteFile(const void* bytes, std::size_t count)
{
    if (!m_fd.IsValid()) {
        m_error = FileError::NotOpen;
        return false;
    }
    std::size_t written = 0;
    const bool ok = WriteAt(m_fd.Get(), m_position, bytes, count, written);
    m_error = ok ? FileError::None : ErrorFromErrno(errno);
    m_position += static_cast<int64_t>(written);
    m_size = std::max(m_size, m_position);
    return ok;
}

bool CBinaryFile::WriteStringUtf8(const std::wstring& text, bool addBom)
{
    const std::string bytes = WideToUtf8String(text, addBom);
    return WriteFile(bytes.data(), bytes.size());
}

bool CBinaryFile::SeekFile(int64_t position)
{
    if (!m_fd.IsValid() || position < 0 || position > m_size)
        return false;
    m_position = position;
    return true;
}

bool CBinaryFile::SaveToFile(const std::wstring& path, const std::wstring& text, bool addBom)
{
    CloseFile();
    const std::string bytes = WideToUtf8String(text, addBom);
    CAtomicFile file;
    const bool ok = file.Create(path) && file.Write(bytes.data(), bytes.size()) && file.Commit();
    m_error = file.GetLastError();
    return ok;
}

// ---------------------------------------------------------------------------
// CFile

int CFile::Open(const std::wstring& path, bool read, bool create, bool readWrite)
{
    CloseFile();
    if (read)
        m_fd = OpenRegular(path, FlagsFor(true, readWrite), m_size, m_error);
    // A refused path (a folder, a trailing separator) is not created over.
    if (!m_fd.IsValid() && create && (!read || m_error == FileError::NotFound))
        m_fd = OpenRegular(path, FlagsFor(false, readWrite), m_size, m_error);
    if (!m_fd.IsValid()) {
        if (!read && !create)
            m_error = FileError::NotOpen;
        m_size = 0;
        return 1;
    }
    m_position = 0;
    return 0;
}

int CFile::ReadFile(void* buffer, std::size_t count, std::size_t* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    if (!m_fd.IsValid()) {
        m_error = FileError::NotOpen;
        return 1;
    }
    std::size_t got = 0;
    const bool ok = ReadAt(m_fd.Get(), m_position, buffer, count, got);
    m_position += static_cast<int64_t>(got);
    if (bytesRead)
        *bytesRead = got;
    m_error = ok ? FileError::None : ErrorFromErrno(errno);
    // What was read stays valid: a failed read after some bytes still counts.
    return ok || got > 0 ? 0 : 1;
}

int CFile::WriteFile(const void* bytes, std::size_t count)
{
    if (!m_fd.IsValid()) {
        m_error = FileError::NotOpen;
        return 1;
    }
    std::size_t written = 0;
    const bool ok = WriteAt(m_fd.Get(), m_position, bytes, count, written);
    m_error = ok ? FileError::None : ErrorFromErrno(errno);
    m_position += static_cast<int64_t>(written);
    m_size = std::max(m_size, m_position);
    return ok ? 0 : 1;
}

int CFile::SetPosition(int64_t offset, int origin)
{
    if (!m_fd.IsValid())
        return 1;
    if (origin == 0 && offset >= 0 && offset <= m_size)
        m_position = offset;
    return 0;
}

int CFile::CloseFile()
{
    const bool wasOpen = m_fd.IsValid();
    const bool ok = m_fd.Reset();
    m_position = 0;
    m_size = 0;
    if (wasOpen && !ok)
        m_error = FileError::Io;
    return 0;
}

// ---------------------------------------------------------------------------
// Whole-file helpers

bool CopyBinaryFile(const std::wstring& source, const std::wstring& destination)
{
    if (source == destination)
        return true;
    int64_t size = 0;
    FileError error = FileError::None;
    UniqueFd in = OpenRegular(source, O_RDONLY, size, error);
    if (!in.IsValid())
        return false;

    std::string nativeDestination;
    if (!ToNativePathChecked(destination, nativeDestination))
        return false;
    struct stat sourceStat
    {
    };
    struct stat destinationStat
    {
    };
    bool destinationExisted = false;
    if (::stat(nativeDestination.c_str(), &destinationStat) == 0) {
        destinationExisted = true;
        // The same file under another name: truncating it would lose the content.
        if (::fstat(in.Get(), &sourceStat) == 0 && sourceStat.st_dev == destinationStat.st_dev &&
            sourceStat.st_ino == destinationStat.st_ino)
            return true;
    }

    int64_t ignored = 0;
    UniqueFd out = OpenRegular(destination, FlagsFor(false, false), ignored, error);
    if (!out.IsValid())
        return false;

    std::vector<unsigned char> buffer(
        static_cast<std::size_t>(std::clamp<int64_t>(size, 1, static_cast<int64_t>(kCopyBufferMax))));
    bool ok = true;
    int64_t offset = 0;
    for (;;) {
        std::size_t got = 0;
        if (!ReadAt(in.Get(), offset, buffer.data(), buffer.size(), got)) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        std::size_t written = 0;
        if (!WriteAt(out.Get(), offset, buffer.data(), got, written)) {
            ok = false;
            break;
        }
        offset += static_cast<int64_t>(got);
    }
    ok = out.Reset() && ok;
    if (!ok && !destinationExisted)
        ::unlink(nativeDestination.c_str());
    return ok;
}

bool ReadAllBytes(const std::wstring& path, std::vector<unsigned char>& bytes, uint64_t maxBytes,
                  FileError* error)
{
    FileError status = FileError::None;
    int64_t size = 0;
    bytes.clear();
    UniqueFd fd = OpenRegular(path, O_RDONLY, size, status);
    const bool ok = fd.IsValid() && ReadAll(fd.Get(), bytes, size, maxBytes, status);
    if (error)
        *error = status;
    return ok;
}

bool ReadAllTextUtf8(const std::wstring& path, std::wstring& text, uint64_t maxBytes, FileError* error)
{
    text.clear();
    std::vector<unsigned char> bytes;
    if (!ReadAllBytes(path, bytes, maxBytes, error))
        return false;
    std::size_t start = 0;
    if (bytes.size() > 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        start = 3;
    text = DecodeUtf8ToWide(bytes.data() + start, bytes.size() - start);
    return true;
}

bool WriteAllBytes(const std::wstring& path, const void* bytes, std::size_t count)
{
    CAtomicFile file;
    return file.Create(path) && file.Write(bytes, count) && file.Commit();
}

namespace {
// Native path with its closing separator; empty when none is set.
std::string& ScratchPrefix()
{
    static std::string prefix;
    return prefix;
}
} // namespace

void SetScratchFolder(const std::wstring& folder)
{
    std::string native;
    if (folder.empty() || !ToNativePathChecked(folder, native)) {
        ScratchPrefix().clear();
        return;
    }
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    if (native != "/")
        native.push_back('/');
    ScratchPrefix() = std::move(native);
}

bool IsInScratchFolder(const std::string& nativePath)
{
    const std::string& prefix = ScratchPrefix();
    return !prefix.empty() && nativePath.size() > prefix.size() &&
           nativePath.compare(0, prefix.size(), prefix) == 0 && nativePath.find("/../") == std::string::npos;
}

// ---------------------------------------------------------------------------
// CAtomicFile

CAtomicFile::~CAtomicFile()
{
    Discard();
}

void CAtomicFile::Discard()
{
    m_fd.Reset();
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
    m_destination.clear();
}

bool CAtomicFile::Create(const std::wstring& destination)
{
    std::string native;
    if (!ToNativePathChecked(destination, native) || EndsWithSeparator(destination)) {
        Discard();
        m_error = FileError::NotFound;
        return false;
    }
    return CreateNative(native);
}

bool CAtomicFile::CreateNative(const std::string& nativeDestination)
{
    Discard();
    m_error = FileError::NotFound;
    if (nativeDestination.empty() || nativeDestination.back() == '/')
        return false;
    // A folder or device under the destination name is refused now rather
    // than replaced by the rename.
    struct stat st
    {
    };
    if (::stat(nativeDestination.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        m_error = FileError::NotAFile;
        return false;
    }
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string candidate = nativeDestination + ".~";
        for (int i = 0; i < 10; ++i)
            candidate.push_back(kLetters[random() % (sizeof(kLetters) - 1)]);
        // 0666 under the umask, as a file created in place would be.
        m_fd.Reset(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (m_fd.IsValid()) {
            m_temp = std::move(candidate);
            m_destination = nativeDestination;
            m_error = FileError::None;
            return true;
        }
        if (errno != EEXIST) {
            m_error = ErrorFromErrno(errno);
            return false;
        }
    }
    m_error = FileError::Io;
    return false;
}

bool CAtomicFile::Write(const void* bytes, std::size_t count)
{
    if (!m_fd.IsValid()) {
        m_error = FileError::NotOpen;
        return false;
    }
    const auto* in = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        const ssize_t n = ::write(m_fd.Get(), in, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = n < 0 ? ErrorFromErrno(errno) : FileError::Io;
            Discard();
            return false;
        }
        in += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CAtomicFile::Commit()
{
    if (!m_fd.IsValid() || m_temp.empty()) {
        m_error = FileError::NotOpen;
        return false;
    }
    // On the disk before it takes the name: a crash leaves the old file or
    // the new one, never a truncated one.
    const bool synced = IsInScratchFolder(m_destination) || ::fsync(m_fd.Get()) == 0;
    const bool closed = m_fd.Reset();
    if (!synced || !closed || ::rename(m_temp.c_str(), m_destination.c_str()) != 0) {
        m_error = ErrorFromErrno(errno);
        Discard();
        return false;
    }
    m_temp.clear();
    m_destination.clear();
    m_error = FileError::None;
    return true;
}

bool FileExists(const std::wstring& path)
{
    int64_t size = 0;
    FileError error = FileError::None;
    return OpenRegular(path, O_RDONLY, size, error).IsValid();
}

} // namespace NSCommon
