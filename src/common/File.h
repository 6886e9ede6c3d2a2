#pragma once
// Binary and text files. Paths are wide text (either separator); sizes and
// positions are 64-bit. Only regular files open: a folder, a device or a pipe
// is refused. Every failed open, write or close is reported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace NSCommon {

enum class FileError {
    None,
    NotOpen,  // no file is open
    NotFound, // the path names nothing
    NotAFile, // a folder, device, pipe, or a path ending in a separator
    Denied,   // permission or read-only file system
    TooLarge, // larger than the caller's limit (whole-file reading)
    Io,       // any other failure of the system call
};
const char* FileErrorText(FileError error);

// Largest file read into memory at once by default, and largest one that
// fits a 32-bit size: 2 GiB - 1.
constexpr uint64_t kMaxWholeFileSize = 0x7FFFFFFF;

// Owner of a POSIX file descriptor.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd() { Reset(); }

    int Get() const { return m_fd; }
    bool IsValid() const { return m_fd >= 0; }
    int Release();
    // Closes the descriptor; false when close reported an error.
    bool Reset(int fd = -1);

private:
    int m_fd = -1;
};

// A file read or written in one go.
class CBinaryFile
{
public:
    CBinaryFile() = default;
    CBinaryFile(const CBinaryFile&) = delete;
    CBinaryFile& operator=(const CBinaryFile&) = delete;
    CBinaryFile(CBinaryFile&&) noexcept = default;
    CBinaryFile& operator=(CBinaryFile&&) noexcept = default;

    // Opens an existing file for reading, or for reading and writing.
    bool OpenFile(const std::wstring& path, bool readWrite = false);
    // Creates or truncates the file for writing.
    bool CreateFile(const std::wstring& path);
    // Closes the file if one is open; false when the close failed.
    bool CloseFile();

    // Reads up to count bytes at the position and advances it.
    bool ReadFile(void* buffer, std::size_t count, std::size_t* bytesRead = nullptr);
    // Writes all count bytes at the position; false on a failed or short write.
    bool WriteFile(const void* bytes, std::size_t count);
    bool WriteStringUtf8(const std::wstring& text, bool addBom = false);
    // Moves to an offset from the start; false beyond the size.
    bool SeekFile(int64_t position);
    // Writes text as UTF-8 (EF BB BF first when addBom is set) as the whole
    // file, through CAtomicFile; false when any of that failed.
    bool SaveToFile(const std::wstring& path, const std::wstring& text, bool addBom = false);

    bool IsOpen() const { return m_fd.IsValid(); }
    int64_t GetFilePosition() const { return m_position; }
    int64_t GetFileSize() const { return m_size; }
    FileError GetLastError() const { return m_error; }

private:
    UniqueFd m_fd;
    int64_t m_position = 0;
    int64_t m_size = 0;
    FileError m_error = FileError::None;
};

// A file held open by readers and writers. Results: 0 success, 1 failure.
class CFile
{
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile() = default;

    // With read set, opens an existing file (reading and writing when readWrite
    // is set); when that fails and create is set, or read is clear and create
    // set, creates or truncates it.
    int Open(const std::wstring& path, bool read, bool create, bool readWrite);
    virtual int OpenFile(const std::wstring& path) { return Open(path, true, false, false); }
    virtual int OpenFileRW(const std::wstring& path) { return Open(path, true, false, true); }

    // Reads up to count bytes at the position and advances it by what was read.
    int ReadFile(void* buffer, std::size_t count, std::size_t* bytesRead = nullptr);
    // Writes at the position and advances it by what was written; 1 on a
    // failed or short write. Writing past the end grows the size.
    int WriteFile(const void* bytes, std::size_t count);
    // Moves to offset when origin is 0 (from the start) and offset lies within
    // the size; otherwise the position stays. 1 only when no file is open.
    int SetPosition(int64_t offset, int origin = 0);
    int CloseFile();

    bool IsOpen() const { return m_fd.IsValid(); }
    int64_t GetPosition() const { return m_position; }
    int64_t GetFileSize() const { return m_size; }
    FileError GetLastError() const { return m_error; }

private:
    UniqueFd m_fd;
    int64_t m_position = 0;
    int64_t m_size = 0;
    FileError m_error = FileError::None;
};

// A file written completely or not at all. The bytes go to a fresh file
// beside the destination (same folder, so the rename stays on one file
// system), which Commit flushes to disk and renames over the destination.
// Files under the scratch folder (SetScratchFolder) are renamed unflushed.
// Dropped without a Commit, or after any failure, the fresh file is removed
// and the destination is untouched. A writer that opens files by name (a zip
// library) writes to TempPath and calls Commit when done.
class CAtomicFile
{
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    ~CAtomicFile();

    // Creates the fresh file beside the destination (a wide or a native path).
    bool Create(const std::wstring& destination);
    bool CreateNative(const std::string& nativeDestination);
    // Appends the bytes; false on a failed or short write (Commit fails then).
    bool Write(const void* bytes, std::size_t count);
    // Flushes, closes and renames the fresh file over the destination.
    bool Commit();

    const std::string& TempPath() const { return m_temp; }
    FileError GetLastError() const { return m_error; }

private:
    void Discard();

    UniqueFd m_fd;
    std::string m_temp;
    std::string m_destination;
    FileError m_error = FileError::None;
};

// Names the folder of the process's own work files, deleted when its run
// ends: a crash loses nothing there worth keeping, so files committed under
// it skip the flush to disk (for a large package that flush costs more than
// parsing). An empty folder ends this; set it before writers start.
void SetScratchFolder(const std::wstring& folder);
// True when the native path lies inside the scratch folder.
bool IsInScratchFolder(const std::string& nativePath);

// Copies source to destination (created or truncated). True when the two
// paths are the same text or name the same file (nothing is touched then).
// On failure a destination that did not exist before is removed again.
bool CopyBinaryFile(const std::wstring& source, const std::wstring& destination);
// Reads a whole regular file; fails (TooLarge) above maxBytes.
bool ReadAllBytes(const std::wstring& path, std::vector<unsigned char>& bytes,
                  uint64_t maxBytes = kMaxWholeFileSize, FileError* error = nullptr);
// Reads a whole file as UTF-8, leaving out a leading EF BB BF when more bytes
// follow it.
bool ReadAllTextUtf8(const std::wstring& path, std::wstring& text, uint64_t maxBytes = kMaxWholeFileSize,
                     FileError* error = nullptr);
// Writes the bytes as the whole file, through CAtomicFile: on any failure the
// file that was there stays as it was.
bool WriteAllBytes(const std::wstring& path, const void* bytes, std::size_t count);
// True when path is a regular file that opens for reading.
bool FileExists(const std::wstring& path);

} // namespace NSCommon
