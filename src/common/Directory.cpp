#include "common/Directory.h"

#include "common/File.h"
#include "common/NativePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <uuid/uuid.h>

namespace NSCommon {

namespace {

constexpr mode_t kFolderMode = 0777; // narrowed by the umask
constexpr mode_t kPrivateFolderMode = 0700;

inline bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

std::wstring JoinName(const std::wstring& folder, const std::string& name)
{
    std::wstring path = folder;
    if (!path.empty() && !IsSeparator(path.back()))
        path.push_back(L'/');
    return path + FromNativePath(name);
}

std::wstring JoinName(const std::wstring& folder, const std::wstring& name)
{
    std::wstring path = folder;
    if (!path.empty() && !IsSeparator(path.back()))
        path.push_back(L'/');
    return path + name;
}

bool IsFolderNative(const std::string& native)
{
    struct stat st
    {
    };
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using UniqueDir = std::unique_ptr<DIR, DirCloser>;

// Names in the folder open as dirFd, "." and ".." left out, sorted.
bool ReadNames(int dirFd, std::vector<std::string>& names)
{
    names.clear();
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    UniqueDir dir(::fdopendir(copy));
    if (!dir) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return true;
}

enum class EntryKind { File, Folder, Skipped };

struct Entry
{
    std::string name;
    EntryKind kind;
};

// Entries of a folder, sorted by name. A link to a folder is skipped so that
// walks never leave the tree or loop.
std::vector<Entry> ListFolder(const std::wstring& folder)
{
    std::vector<Entry> entries;
    std::string native;
    if (!ToNativePathChecked(folder, native))
        return entries;
    UniqueFd fd(::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<std::string> names;
    if (!fd.IsValid() || !ReadNames(fd.Get(), names))
        return entries;
    for (auto& name : names) {
        struct stat st
        {
        };
        if (::fstatat(fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        EntryKind kind = S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::File;
        if (S_ISLNK(st.st_mode) && ::fstatat(fd.Get(), name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode))
            kind = EntryKind::Skipped;
        if (kind != EntryKind::Skipped)
            entries.push_back({std::move(name), kind});
    }
    return entries;
}

// Empties the folder open as dirFd without following any link. The walk
// holds one descriptor and no path, so a tree of any depth (deeper than
// PATH_MAX or the descriptor limit allow) is removed; it climbs back through
// ".." and checks that it arrives where it came from.
bool EmptyFolderAt(int dirFd)
{
    struct Level
    {
        dev_t device;
        ino_t inode;
        std::vector<std::string> folders; // sub-folders still to remove
        std::string entered;              // the sub-folder being emptied
    };
    std::vector<Level> levels;
    UniqueFd current;
    bool ok = true;
    // Removes what is not a folder and notes the sub-folders.
    const auto enter = [&](UniqueFd fd) {
        struct stat st
        {
        };
        std::vector<std::string> names;
        if (::fstat(fd.Get(), &st) != 0 || !ReadNames(fd.Get(), names))
            return false;
        Level level{st.st_dev, st.st_ino, {}, {}};
        for (auto& name : names) {
            if (::fstatat(fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                ok = ok && errno == ENOENT;
            } else if (S_ISDIR(st.st_mode)) {
                level.folders.push_back(std::move(name));
            } else if (::unlinkat(fd.Get(), name.c_str(), 0) != 0 && errno != ENOENT) {
                ok = false;
            }
        }
        std::reverse(level.folders.begin(), level.folders.end());
        levels.push_back(std::move(level));
        current = std::move(fd);
        return true;
    };
    if (!enter(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0))))
        return false;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.folders.empty()) {
            level.entered = std::move(level.folders.back());
            level.folders.pop_back();
            UniqueFd child(::openat(current.Get(), level.entered.c_str(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!child.IsValid() ? errno != ENOENT : !enter(std::move(child)))
                ok = false;
            continue;
        }
        if (levels.size() == 1)
            break;
        levels.pop_back();
        UniqueFd parent(::openat(current.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat st
        {
        };
        if (!parent.IsValid() || ::fstat(parent.Get(), &st) != 0 || st.st_dev != levels.back().device ||
            st.st_ino != levels.back().inode)
            return false; // the tree was moved while it was being removed
        current = std::move(parent);
        if (::unlinkat(current.Get(), levels.back().entered.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            ok = false;
    }
    return ok;
}

void CollectInto(const std::wstring& folder, std::vector<std::wstring>* files, std::size_t* count,
                 bool recursive)
{
    for (const auto& entry : ListFolder(folder)) {
        if (entry.kind == EntryKind::File) {
            if (files)
                files->push_back(JoinName(folder, entry.name));
            if (count)
                ++*count;
        } else if (recursive) {
            CollectInto(JoinName(folder, entry.name), files, count, recursive);
        }
    }
}

bool RandomBytes(unsigned char* out, std::size_t count)
{
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::getrandom(out + got, count - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool CreateFolder(const std::wstring& path)
{
    std::string native;
    if (!ToNativePathChecked(path, native))
        return false;
    if (IsFolderNative(native))
        return true;
    // Another process may create it between the test and the call.
    return ::mkdir(native.c_str(), kFolderMode) == 0 || (errno == EEXIST && IsFolderNative(native));
}

bool EnsureDirectory(const std::wstring& path)
{
    return CreateFolder(path);
}

bool CreateDirectories(const std::wstring& path)
{
    std::string native;
    if (!ToNativePathChecked(path, native))
        return false;
    for (std::size_t pos = native.find('/', 1); pos != std::string::npos; pos = native.find('/', pos + 1)) {
        const std::string prefix = native.substr(0, pos);
        if (!IsFolderNative(prefix) && ::mkdir(prefix.c_str(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    return CreateFolder(path);
}

bool CreatePathDirectory(const OOX::CFilePath& path)
{
    const std::string native = path.GetNativePath();
    if (native.empty() || native.find('\0') != std::string::npos)
        return false;
    return ::mkdir(native.c_str(), kFolderMode) == 0 || (errno == EEXIST && IsFolderNative(native));
}

bool DeleteDirectory(const std::wstring& folder, bool removeFolder)
{
    std::string native;
    if (!ToNativePathChecked(folder, native))
        return false;
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    struct stat st
    {
    };
    if (::lstat(native.c_str(), &st) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode))
        return !removeFolder || ::unlink(native.c_str()) == 0;
    if (!S_ISDIR(st.st_mode))
        return false;
    UniqueFd fd(::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.IsValid())
        return false;
    bool ok = EmptyFolderAt(fd.Get());
    fd.Reset();
    if (removeFolder && ::rmdir(native.c_str()) != 0)
        ok = false;
    return ok;
}

std::vector<std::wstring> GetSubFolders(const std::wstring& folder)
{
    std::vector<std::wstring> folders;
    for (const auto& entry : ListFolder(folder))
        if (entry.kind == EntryKind::Folder)
            folders.push_back(JoinName(folder, entry.name));
    return folders;
}

void CollectFiles(const std::wstring& folder, std::vector<std::wstring>& files, bool recursive)
{
    CollectInto(folder, &files, nullptr, recursive);
}

std::vector<std::wstring> GetFilesInFolder(const std::wstring& folder, bool recursive)
{
    std::vector<std::wstring> files;
    CollectFiles(folder, files, recursive);
    return files;
}

bool PathExists(const std::wstring& path)
{
    std::string native;
    struct stat st
    {
    };
    return ToNativePathChecked(path, native) && ::stat(native.c_str(), &st) == 0 &&
           (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode));
}

bool FileExistsAtPath(const std::wstring& path)
{
    std::string native;
    struct stat st
    {
    };
    return ToNativePathChecked(path, native) && ::lstat(native.c_str(), &st) == 0;
}

bool FileExistsAtPath(const OOX::CFilePath& path)
{
    const std::string native = path.GetNativePath();
    struct stat st
    {
    };
    return !native.empty() && native.find('\0') == std::string::npos && ::lstat(native.c_str(), &st) == 0;
}

std::wstring GetTempFolder()
{
    std::string folder = "/tmp";
    const char* fromEnvironment = std::getenv("TMPDIR");
    if (fromEnvironment && *fromEnvironment && IsFolderNative(fromEnvironment))
        folder = fromEnvironment;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return FromNativePath(folder);
}

std::wstring NewGuidText()
{
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_lower(uuid, text);
    return FromNativePath(std::string(text, 36));
}

std::wstring CreateUniqueFolder(const std::wstring& parent, const std::wstring& prefix, std::size_t letters)
{
    constexpr int kAttempts = 100;
    std::vector<unsigned char> random(letters);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!RandomBytes(random.data(), random.size()))
            return std::wstring();
        std::wstring name = prefix;
        for (const unsigned char r : random)
            name.push_back(static_cast<wchar_t>(L'a' + r % 26));
        const std::wstring path = JoinName(parent, name);
        std::string native;
        if (!ToNativePathChecked(path, native))
            return std::wstring();
        if (::mkdir(native.c_str(), kFolderMode) == 0)
            return path;
        if (errno != EEXIST)
            return std::wstring();
    }
    return std::wstring();
}

} // namespace NSCommon

namespace FileSystemUtils {

bool CreateFolder(const std::wstring& path)
{
    std::string native;
    return NSCommon::ToNativePathChecked(path, native) && ::mkdir(native.c_str(), NSCommon::kFolderMode) == 0;
}

bool CreateSubFolder(const std::wstring& parent, const std::wstring& name)
{
    return NSCommon::CreateFolder(NSCommon::JoinName(parent, name));
}

bool DeleteFolder(const std::wstring& folder, bool removeFolder)
{
    return NSCommon::DeleteDirectory(folder, removeFolder);
}

std::size_t CountFiles(const std::wstring& folder, bool recursive)
{
    std::size_t count = 0;
    NSCommon::CollectInto(folder, nullptr, &count, recursive);
    return count;
}

std::wstring CreateUniqueTempFolder(const std::wstring& parent)
{
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::wstring path = NSCommon::JoinName(parent, NSCommon::NewGuidText());
        std::string native;
        if (NSCommon::ToNativePathChecked(path, native) &&
            ::mkdir(native.c_str(), NSCommon::kPrivateFolderMode) == 0)
            return path;
    }
    return std::wstring();
}

std::wstring CreateTempFileName(const std::wstring& folder, const std::wstring& prefix)
{
    const std::wstring base = folder.empty() ? NSCommon::GetTempFolder() : folder;
    std::string pattern;
    if (!NSCommon::ToNativePathChecked(NSCommon::JoinName(base, prefix) + L"XXXXXX", pattern))
        return std::wstring();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return std::wstring();
    ::close(fd);
    return NSCommon::FromNativePath(pattern);
}

} // namespace FileSystemUtils
