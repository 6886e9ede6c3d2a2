#pragma once
// Compound files (OLE2 structured storage, MS-CFB): the container of legacy
// Word, Excel and PowerPoint files, embedded OLE objects and encrypted Office
// Open XML packages. CompoundStorage opens a file by path (or a copy of bytes
// in memory); CompoundStream reads or writes one stream by a "/"-separated
// path such as "WordDocument" or "ObjectPool/_1234/Ole".
//
// Names are 8-bit text in UTF-8 (names stored in the file are UTF-16); a
// leading control character of a stored name (the 0x05 of
// "\x05SummaryInformation") is dropped when a file is read. Paths compare
// names without regard to case, as the format does: "worddocument" finds the
// stream stored as "WordDocument" and the other way round.
//
// Every file read is untrusted: counts, indexes and chains are checked
// against the file, so bad input gives result() != Ok or short streams,
// never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSCommon {

enum class CompoundResult : int {
    Ok = 0,
    OpenFailed = 1,  // the file could not be opened or created
    NotCompound = 2, // no compound-file signature
    BadCompound = 3, // the header, tables or directory are broken
};

class CompoundStorageIO;
class CompoundStreamIO;

class CompoundStorage
{
public:
    // Nothing is opened yet; path is wide text ("\" or "/" separators).
    explicit CompoundStorage(const std::wstring& path);
    // Closes the storage; a writable one is flushed first.
    ~CompoundStorage();
    CompoundStorage(const CompoundStorage&) = delete;
    CompoundStorage& operator=(const CompoundStorage&) = delete;

    // With create set, creates (or truncates) the file as a new empty
    // compound file with 512-byte sectors, writable; otherwise loads the
    // existing file, writable when asked. Closes an open file first.
    // True when result() is Ok.
    bool open(bool writable, bool create);
    // Loads a read-only storage from a private copy of the bytes.
    bool openMemory(const uint8_t* data, std::size_t size);
    // Closes the file; a writable storage is flushed first, so what was
    // written is never lost by closing.
    void close();

    CompoundResult result() const;
    bool isOpen() const;
    bool isWritable() const;

    // Names of the children of the storage at path, in sibling-tree order;
    // empty when path names no storage.
    std::vector<std::string> entries(const std::string& path) const;
    // True when path names an existing storage or the root ("/").
    bool isDirectory(const std::string& path) const;
    // Full paths ("/a/b/c") of every stream below the storage at path.
    std::vector<std::string> allStreams(const std::string& path) const;

    // Writes the header, tables and directory that changed. False on an
    // I/O failure or a storage that is not writable.
    bool flush();

private:
    friend class CompoundStream;
    std::shared_ptr<CompoundStorageIO> m_io;
};

class CompoundStream
{
public:
    // Looks the stream up; with create set on a writable storage, missing
    // storages on the path and the stream are created, the stream holding
    // initialSize zero bytes. A path that names nothing, a storage, or a name
    // that cannot be stored (empty, more than 31 UTF-16 units) gives an
    // unusable stream.
    CompoundStream(CompoundStorage& storage, const std::string& path, bool create = false,
                   uint64_t initialSize = 0);
    ~CompoundStream();
    CompoundStream(const CompoundStream&) = delete;
    CompoundStream& operator=(const CompoundStream&) = delete;

    // False when the path named no stream, or its storage was closed since.
    bool isValid() const;

    // Reads up to count bytes at the position and advances it by the number
    // read, which is returned; 0 at or past the end.
    uint64_t read(void* buffer, uint64_t count);
    // Writes count bytes at the position (a gap past the end is zero-filled),
    // growing the stream; returns count, or 0 when nothing could be written.
    uint64_t write(const void* buffer, uint64_t count);
    // Any position is accepted.
    void seek(uint64_t position);
    uint64_t tell() const;
    uint64_t size() const;
    // Flushes the whole storage (see CompoundStorage::flush).
    bool flush();

private:
    std::unique_ptr<CompoundStreamIO> m_io;
};

} // namespace NSCommon
