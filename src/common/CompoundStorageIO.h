#pragma once
// Engines behind CompoundStorage and CompoundStream: the compound-file format
// (MS-CFB) as read and written. Internal to the common library and its tests.
#include "common/CompoundStorage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace NSCommon {

namespace CompoundFormat {
constexpr uint32_t FreeSector = 0xFFFFFFFF;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t FatSectorMark = 0xFFFFFFFD;
constexpr uint32_t DifatSectorMark = 0xFFFFFFFC;
constexpr uint32_t MaxRegularSector = 0xFFFFFFFA;
constexpr uint32_t NoStream = 0xFFFFFFFF;

constexpr std::size_t HeaderSize = 512;
constexpr std::size_t HeaderDifatCount = 109;
constexpr std::size_t DirEntrySize = 128;
constexpr uint64_t MiniStreamCutoff = 4096;
// Stored names hold at most 31 UTF-16 units and their terminating zero.
constexpr std::size_t MaxNameUnits = 31;
// A version 3 file may not hold a stream of 2 GiB or more.
constexpr uint64_t MaxStreamSize = 0x7FFFFFFF;
// Storages nested deeper than this are not listed.
constexpr int MaxStorageDepth = 256;

extern const uint8_t Signature[8];
} // namespace CompoundFormat

struct CompoundHeader
{
    uint64_t sectorShift = 9;
    uint64_t miniSectorShift = 6;
    uint64_t fatSectorCount = 0;
    uint64_t firstDirSector = CompoundFormat::EndOfChain;
    uint64_t miniCutoff = CompoundFormat::MiniStreamCutoff;
    uint64_t firstMiniFatSector = CompoundFormat::EndOfChain;
    uint64_t miniFatSectorCount = 0;
    uint64_t firstDifatSector = CompoundFormat::EndOfChain;
    uint64_t difatSectorCount = 0;
    std::array<uint32_t, CompoundFormat::HeaderDifatCount> difat{};
    uint64_t dirSectorCount = 0; // written for 4096-byte sectors only
    bool changed = false;

    CompoundHeader() { difat.fill(CompoundFormat::FreeSector); }
    // Takes the fields from the first 512 bytes of a file (signature not checked).
    void parse(const uint8_t* bytes);
    void serialize(uint8_t* bytes) const;
};

// The FAT or the mini FAT.
class CompoundAllocTable
{
public:
    uint64_t sectorSize = 4096;
    std::vector<uint32_t> entries;
    // Table-sector indexes written to since the last flush.
    std::set<uint64_t> changedSectors;
    bool mayHoldFree = false;

    CompoundAllocTable() : entries(128, CompoundFormat::FreeSector) {}

    uint64_t entriesPerSector(uint64_t regularSectorSize) const { return regularSectorSize / 4; }
    // First free entry (growing the table when none is), not yet taken.
    uint32_t findFree();
    void set(uint32_t index, uint32_t value, uint64_t regularSectorSize);
    void release(uint32_t index, uint64_t regularSectorSize);

private:
    std::size_t m_freeHint = 0; // no free entry below this index
};

struct CompoundDirEntry
{
    bool valid = false;
    std::wstring name; // UTF-16 units as stored (control prefix dropped on reading)
    bool storage = false;
    uint64_t size = 0;     // as stored (low 32 bits); decides mini or regular sectors
    uint64_t readable = 0; // bytes the sector chain actually holds, at most size
    uint64_t firstSector = CompoundFormat::EndOfChain;
    uint32_t left = CompoundFormat::NoStream;
    uint32_t right = CompoundFormat::NoStream;
    uint32_t child = CompoundFormat::NoStream;

    uint64_t usableSize() const { return readable < size ? readable : size; }
};

struct CompoundDirTree
{
    std::vector<CompoundDirEntry> entries;
    std::set<uint64_t> changedSectors;

    CompoundDirTree();
};

// Reads and writes a file through a descriptor, or reads a private copy of
// bytes.
class CompoundBacking
{
public:
    CompoundBacking() = default;
    ~CompoundBacking() { close(); }
    CompoundBacking(const CompoundBacking&) = delete;
    CompoundBacking& operator=(const CompoundBacking&) = delete;

    bool openFile(const std::string& nativePath, bool writable, bool create);
    void openMemory(const uint8_t* data, std::size_t size);
    void close();
    bool isOpen() const { return m_fd >= 0 || m_inMemory; }

    uint64_t size() const { return m_size; }
    // Copies the bytes at offset; those past the end of the file are zero.
    void readAt(uint64_t offset, uint8_t* buffer, std::size_t count) const;
    bool writeAt(uint64_t offset, const uint8_t* buffer, std::size_t count);
    // Grows the file with zero bytes.
    bool extendTo(uint64_t size);

private:
    int m_fd = -1;
    bool m_inMemory = false;
    std::vector<uint8_t> m_bytes;
    uint64_t m_size = 0;
};

class CompoundStorageIO
{
public:
    explicit CompoundStorageIO(const std::wstring& path) : path(path) {}

    bool open(bool writable, bool create);
    bool openMemory(const uint8_t* data, std::size_t size);
    void close();
    bool flush();

    // Entry index of the path, or NoStream. With create on a writable
    // storage, missing storages and the last name (a stream) are made.
    uint32_t lookup(const std::string& path, bool create, uint64_t initialSize);
    std::vector<uint32_t> children(uint32_t storageIndex) const;
    std::vector<std::string> entries(const std::string& path);
    bool isDirectory(const std::string& path);
    std::vector<std::string> allStreams(const std::string& path);

    uint64_t sectorSize() const { return uint64_t(1) << header.sectorShift; }
    uint64_t miniSectorSize() const { return uint64_t(1) << header.miniSectorShift; }
    bool isMini(const CompoundDirEntry& e) const { return e.size < header.miniCutoff; }
    // The sector chain of a stream entry, checked against its tables.
    std::vector<uint32_t> streamChain(const CompoundDirEntry& e) const;
    void readRegular(uint32_t sector, uint64_t offset, uint8_t* buffer, std::size_t count) const;
    // False when the mini sector lies beyond the mini stream.
    bool readMini(uint32_t miniSector, uint64_t offset, uint8_t* buffer, std::size_t count) const;
    uint64_t readStream(const CompoundDirEntry& e, const std::vector<uint32_t>& chain, uint64_t position,
                        uint8_t* buffer, uint64_t count) const;

    // Writing (CompoundStorageWrite.cpp).
    void createEmpty();
    bool allocateRegular(std::vector<uint32_t>& chain);
    bool allocateMini(std::vector<uint32_t>& chain);
    uint64_t writeStream(uint32_t entryIndex, std::vector<uint32_t>& chain, uint64_t position,
                         const uint8_t* buffer, uint64_t count);
    void markEntry(uint32_t index);

    std::wstring path;
    CompoundBacking file;
    CompoundResult result = CompoundResult::Ok;
    bool opened = false;
    bool writable = false;
    CompoundHeader header;
    CompoundDirTree dir;
    CompoundAllocTable fat;
    CompoundAllocTable miniFat;
    std::vector<uint32_t> miniStreamChain;
    std::vector<uint32_t> dirChain;
    std::vector<uint32_t> miniFatChain;
    std::vector<uint32_t> difatSectors;    // DIFAT sectors in order
    std::vector<uint32_t> difatFatSectors; // FAT sectors past the header's 109
    bool difatChanged = false;
    // Regular sectors a chain may use: those in the file when reading.
    uint64_t sectorBound = 0;
    // Bumped by every open and close: streams of an earlier file go unusable.
    uint64_t generation = 0;
    // Bumped by every allocation or release: streams refresh their chains.
    uint64_t layoutVersion = 0;

private:
    bool load();
    std::vector<uint32_t> followChain(const CompoundAllocTable& table, uint64_t start, uint64_t indexBound,
                                      uint64_t maxSteps, std::vector<bool>* owned) const;
    bool readTableSectors(const std::vector<uint32_t>& sectors, CompoundAllocTable& table);
    uint32_t findChild(uint32_t storageIndex, const std::wstring& name) const;
    uint32_t createChild(uint32_t storageIndex, const std::wstring& name, bool storage);
    bool resolve(const std::string& path, uint32_t& index, bool create, uint64_t initialSize);
    void collectStreams(uint32_t storageIndex, const std::string& prefix, int depth, std::vector<bool>& seen,
                        std::vector<std::string>& out) const;
    bool writeTableSector(const CompoundAllocTable& table, uint64_t tableSector, uint32_t fileSector);
    bool resizeStream(uint32_t entryIndex, std::vector<uint32_t>& chain, uint64_t newSize);
};

class CompoundStreamIO
{
public:
    std::shared_ptr<CompoundStorageIO> storage;
    uint64_t generation = 0;
    uint32_t entryIndex = CompoundFormat::NoStream;
    std::string path;
    std::vector<uint32_t> chain;
    uint64_t chainVersion = 0;
    uint64_t position = 0;

    bool usable() const;
    void refreshChain();
};

// Sibling order of stored names: shorter first, then by upper-cased units.
int CompareCompoundNames(const std::wstring& a, const std::wstring& b);

} // namespace NSCommon
