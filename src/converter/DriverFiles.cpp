#include "converter/DriverFiles.h"

#include "common/Directory.h"
#include "common/File.h"

#include "common/NativePath.h"
#include "common/WideString.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NSConverter::Files {

namespace {

std::string Native(const std::wstring& path)
{
    return NSCommon::ToNativePath(path);
}

struct FdCloser
{
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::wstring RandomLetters(std::size_t count)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[32] = {};
    if (count > sizeof(bytes))
        count = sizeof(bytes);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = getrandom(bytes + got, count - got, 0);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    std::wstring text;
    for (std::size_t i = 0; i < count; ++i)
        text += static_cast<wchar_t>(kLetters[bytes[i] % 62]);
    return text;
}

// Writes through the one atomic file writer: fill(file) appends the bytes.
template <class Fill> bool WriteAtomically(const std::wstring& path, Fill fill)
{
    NSCommon::CAtomicFile file;
    return file.Create(path) && fill(file) && file.Commit();
}

// Hands every block of the file to consume until the end; false on a read
// error or when consume answers false.
template <class Consume> bool ReadBlocks(int fd, Consume consume)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!consume(buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

} // namespace

bool IsFolder(const std::wstring& path)
{
    struct stat st;
    return !path.empty() && ::stat(Native(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::wstring& path)
{
    struct stat st;
    return !path.empty() && ::stat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::wstring& path)
{
    struct stat st;
    return !path.empty() && ::lstat(Native(path).c_str(), &st) == 0;
}

bool ReadHead(const std::wstring& path, std::size_t maxBytes, std::string& out)
{
    out.clear();
    if (!IsRegularFile(path))
        return false;
    FdCloser in{::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return false;
    out.resize(maxBytes);
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(in.fd, &out[got], maxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes)
{
    return NSCommon::WriteAllBytes(path, bytes.data(), bytes.size());
}

bool CopyWholeFile(const std::wstring& from, const std::wstring& to)
{
    if (!IsRegularFile(from))
        return false;
    FdCloser in{::open(Native(from).c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return false;
    return WriteAtomically(to, [&](NSCommon::CAtomicFile& file) {
        return ReadBlocks(in.fd,
                          [&](const char* block, std::size_t size) { return file.Write(block, size); });
    });
}

bool RenamePath(const std::wstring& from, const std::wstring& to)
{
    return ::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}

bool RemoveFile(const std::wstring& path)
{
    return ::unlink(Native(path).c_str()) == 0;
}

bool RemoveTree(const std::wstring& path)
{
    // Descriptor-relative: a crafted package can nest deeper than any path.
    return path.empty() || NSCommon::DeleteDirectory(path, true);
}

FolderState MakeFolder(const std::wstring& path)
{
    if (::mkdir(Native(path).c_str(), 0755) == 0)
        return FolderState::Created;
    if (errno == EEXIST && IsFolder(path))
        return FolderState::Existed;
    return FolderState::Failed;
}

bool RestrictToOwner(const std::wstring& folder)
{
    return ::chmod(Native(folder).c_str(), 0700) == 0;
}

std::wstring MakeUniqueFolder(const std::wstring& parent, const std::wstring& prefix)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::wstring path = JoinPath(parent, prefix + RandomLetters(8));
        if (::mkdir(Native(path).c_str(), 0700) == 0)
            return path;
        if (errno != EEXIST)
            break;
    }
    return std::wstring();
}

std::wstring MakeUniqueName(const std::wstring& folder, const std::wstring& prefix,
                            const std::wstring& suffix)
{
    std::wstring path;
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = JoinPath(folder, prefix + RandomLetters(10) + suffix);
        if (!PathExists(path))
            break;
    }
    return path;
}

std::wstring MakeRunFolder(const std::vector<std::wstring>& parents)
{
    for (const auto& parent : parents) {
        if (parent.empty())
            continue;
        const std::wstring plain = JoinPath(parent, L"Temp");
        if (!PathExists(plain) && MakeFolder(plain) == FolderState::Created) {
            // Decrypted packages and work files of the run are nobody else's to read.
            if (RestrictToOwner(plain))
                return plain;
            RemoveTree(plain);
            continue;
        }
        // Anything named "Temp" belongs to someone else; a fresh sibling is ours alone.
        std::wstring unique = MakeUniqueFolder(parent, L"Temp-");
        if (!unique.empty())
            return unique;
    }
    return std::wstring();
}

std::wstring SystemTempFolder()
{
    const char* setting = std::getenv("TMPDIR");
    if (setting && setting[0] == '/')
        return NSCommon::FromNativePath(std::string(setting));
    return L"/tmp";
}

bool IsSameFile(const std::wstring& a, const std::wstring& b)
{
    struct stat first, second;
    return !a.empty() && !b.empty() && ::stat(Native(a).c_str(), &first) == 0 &&
           ::stat(Native(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool IsWritableFolder(const std::wstring& folder)
{
    return IsFolder(folder) && ::access(Native(folder).c_str(), W_OK | X_OK) == 0;
}

bool IsUtf8File(const std::wstring& path)
{
    if (!IsRegularFile(path))
        return false;
    FdCloser in{::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0)
        return false;
    // A sequence cut by the end of a block is completed by the next block.
    std::string data;
    const bool read = ReadBlocks(in.fd, [&](const char* block, std::size_t size) {
        data.append(block, size);
        std::size_t at = 0;
        while (at < data.size()) {
            const unsigned char lead = static_cast<unsigned char>(data[at]);
            const int length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
            if (length == 0)
                return false;
            if (at + static_cast<std::size_t>(length) > data.size())
                break;
            if (!NSCommon::IsLegalUtf8(reinterpret_cast<const unsigned char*>(data.data()) + at, length))
                return false;
            at += static_cast<std::size_t>(length);
        }
        data.erase(0, at);
        return true;
    });
    return read && data.empty();
}

long long ModificationTime(const std::wstring& path)
{
    struct stat st;
    if (path.empty() || ::stat(Native(path).c_str(), &st) != 0)
        return -1;
    return static_cast<long long>(st.st_mtime);
}

std::wstring GetFolderOfPath(const std::wstring& path)
{
    std::size_t at = path.rfind(L'\\');
    if (at == std::wstring::npos)
        at = path.rfind(L'/');
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at);
}

std::wstring GetDirectoryFromPath(const std::wstring& path)
{
    const std::size_t at = path.find_last_of(L"\\/");
    if (at == std::wstring::npos)
        return std::wstring();
    if (at == 0)
        return path.substr(0, 1); // the root keeps its separator
    return path.substr(0, at);
}

std::wstring GetFileName(const std::wstring& path)
{
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    const wchar_t last = folder.back();
    if (last == L'/' || last == L'\\')
        return folder + name;
    return folder + L"/" + name;
}

std::wstring CurrentFolder()
{
    std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    if (!cwd)
        return std::wstring();
    return NSCommon::FromNativePath(std::string(cwd.get()));
}

} // namespace NSConverter::Files
