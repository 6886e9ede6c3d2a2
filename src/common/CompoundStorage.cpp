// Compound files: loading, path lookup, listing and stream reading.
#include "common/CompoundStorageIO.h"
#include "common/NativePath.h"
#include "common/WideString.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NSCommon {

namespace CompoundFormat {
const uint8_t Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
}

using namespace CompoundFormat;

namespace {

uint16_t readLe16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint64_t divCeil(uint64_t a, uint64_t b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

CompoundDirEntry parseDirEntry(const uint8_t* p)
{
    CompoundDirEntry e;
    uint16_t nameBytes = std::min<uint16_t>(readLe16(p + 64), 64);
    for (uint16_t off = 0; off < nameBytes && off + 1 < 64; off += 2) {
        uint16_t unit = readLe16(p + off);
        if (unit == 0)
            break;
        e.name.push_back(wchar_t(unit));
    }
    // "\x05SummaryInformation", "\x01CompObj": callers name them without the prefix.
    if (!e.name.empty() && e.name[0] < 32)
        e.name.erase(0, 1);
    uint8_t type = p[66];
    e.valid = (type == 1 || type == 2 || type == 5) && nameBytes > 0;
    e.storage = type != 2;
    e.left = readLe32(p + 68);
    e.right = readLe32(p + 72);
    e.child = readLe32(p + 76);
    e.firstSector = readLe32(p + 116);
    e.size = readLe32(p + 120);
    e.readable = e.size;
    return e;
}

// Splits "/a/b" or "a/b" into its names; false for an empty path or an empty
// name ("a//b", "a/"). "/" alone gives no names: the root.
bool splitPath(const std::string& path, std::vector<std::wstring>& names)
{
    names.clear();
    if (path.empty())
        return false;
    std::size_t pos = path[0] == '/' ? 1 : 0;
    if (pos == path.size())
        return true;
    while (true) {
        std::size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (part.empty())
            return false;
        names.push_back(Utf8ToWide(part));
        if (slash == std::string::npos)
            return true;
        pos = slash + 1;
    }
}

std::string toUtf8(const std::wstring& name)
{
    return WideToUtf8String(name.data(), name.size());
}

wchar_t upperUnit(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        return wchar_t(c - 32);
    // Latin-1 letters, except the multiplication and division signs and ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return wchar_t(c - 32);
    return c;
}

} // namespace

int CompareCompoundNames(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        wchar_t x = upperUnit(a[i]), y = upperUnit(b[i]);
        if (x != y)
            return uint16_t(x) < uint16_t(y) ? -1 : 1;
    }
    return 0;
}

// ---------------------------------------------------------------- header

void CompoundHeader::parse(const uint8_t* b)
{
    sectorShift = readLe16(b + 30);
    miniSectorShift = readLe16(b + 32);
    dirSectorCount = readLe32(b + 40);
    fatSectorCount = readLe32(b + 44);
    firstDirSector = readLe32(b + 48);
    miniCutoff = readLe32(b + 56);
    firstMiniFatSector = readLe32(b + 60);
    miniFatSectorCount = readLe32(b + 64);
    firstDifatSector = readLe32(b + 68);
    difatSectorCount = readLe32(b + 72);
    for (std::size_t i = 0; i < HeaderDifatCount; ++i)
        difat[i] = readLe32(b + 76 + 4 * i);
    changed = false;
}

CompoundDirTree::CompoundDirTree()
{
    CompoundDirEntry root;
    root.valid = true;
    root.name = L"Root Entry";
    root.storage = true;
    root.firstSector = NoStream;
    entries.push_back(root);
}

// ---------------------------------------------------------------- backing

bool CompoundBacking::openFile(const std::string& nativePath, bool writable, bool create)
{
    close();
    int flags = O_CLOEXEC | (writable || create ? O_RDWR : O_RDONLY);
    if (create)
        flags |= O_CREAT | O_TRUNC;
    int fd;
    do {
        fd = ::open(nativePath.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = uint64_t(st.st_size);
    return true;
}

void CompoundBacking::openMemory(const uint8_t* data, std::size_t size)
{
    close();
    m_bytes.assign(data, data + size);
    m_size = size;
    m_inMemory = true;
}

void CompoundBacking::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_inMemory = false;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_size = 0;
}

void CompoundBacking::readAt(uint64_t offset, uint8_t* buffer, std::size_t count) const
{
    std::size_t got = 0;
    if (offset < m_size) {
        std::size_t want = std::size_t(std::min<uint64_t>(count, m_size - offset));
        if (m_inMemory) {
            std::memcpy(buffer, m_bytes.data() + offset, want);
            got = want;
        } else {
            while (got < want) {
                ssize_t r = ::pread(m_fd, buffer + got, want - got, off_t(offset + got));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                got += std::size_t(r);
            }
        }
    }
    if (got < count)
        std::memset(buffer + got, 0, count - got);
}

bool CompoundBacking::writeAt(uint64_t offset, const uint8_t* buffer, std::size_t count)
{
    if (m_fd < 0)
        return false;
    std::size_t done = 0;
    while (done < count) {
        ssize_t r = ::pwrite(m_fd, buffer + done, count - done, off_t(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        done += std::size_t(r);
    }
    m_size = std::max(m_size, offset + count);
    return true;
}

bool CompoundBacking::extendTo(uint64_t size)
{
    if (m_fd < 0)
        return false;
    if (size <= m_size)
        return true;
    if (::ftruncate(m_fd, off_t(size)) != 0)
        return false;
    m_size = size;
    return true;
}

// ---------------------------------------------------------------- loading

bool CompoundStorageIO::open(bool writableWanted, bool create)
{
    close();
    result = CompoundResult::OpenFailed;
    std::string native;
    if (!ToNativePathChecked(path, native))
        return false;
    if (!file.openFile(native, writableWanted, create))
        return false;
    if (create) {
        createEmpty();
        return true;
    }
    writable = writableWanted;
    if (!load()) {
        file.close();
        writable = false;
        return false;
    }
    return true;
}

bool CompoundStorageIO::openMemory(const uint8_t* data, std::size_t size)
{
    close();
    file.openMemory(data, size);
    writable = false;
    if (!load()) {
        file.close();
        return false;
    }
    return true;
}

void CompoundStorageIO::close()
{
    if (opened && writable)
        flush();
    file.close();
    opened = false;
    writable = false;
    header = CompoundHeader();
    dir = CompoundDirTree();
    fat = CompoundAllocTable();
    miniFat = CompoundAllocTable();
    miniStreamChain.clear();
    dirChain.clear();
    miniFatChain.clear();
    difatSectors.clear();
    difatFatSectors.clear();
    difatChanged = false;
    sectorBound = 0;
    ++generation;
    ++layoutVersion;
}

std::vector<uint32_t> CompoundStorageIO::followChain(const CompoundAllocTable& table, uint64_t start,
                                                     uint64_t indexBound, uint64_t maxSteps,
                                                     std::vector<bool>* owned) const
{
    uint64_t bound = std::min<uint64_t>(indexBound, table.entries.size());
    std::vector<bool> local;
    if (!owned)
        local.assign(std::size_t(bound), false);
    std::vector<bool>& seen = owned ? *owned : local;
    bound = std::min<uint64_t>(bound, seen.size());
    std::vector<uint32_t> chain;
    uint64_t cur = start;
    // Each sector at most once: a circular or shared chain ends where it
    // meets a sector already taken.
    while (chain.size() < maxSteps && cur < bound && !seen[std::size_t(cur)]) {
        seen[std::size_t(cur)] = true;
        chain.push_back(uint32_t(cur));
        cur = table.entries[std::size_t(cur)];
    }
    return chain;
}

bool CompoundStorageIO::readTableSectors(const std::vector<uint32_t>& sectors, CompoundAllocTable& table)
{
    const uint64_t ss = sectorSize();
    const std::size_t perSector = std::size_t(ss / 4);
    table.entries.assign(sectors.size() * perSector, FreeSector);
    std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        readRegular(sectors[i], 0, buf.data(), buf.size());
        for (std::size_t k = 0; k < perSector; ++k) {
            uint32_t v = readLe32(buf.data() + 4 * k);
            table.entries[i * perSector + k] = v;
            if (v == FreeSector)
                table.mayHoldFree = true;
        }
    }
    return true;
}

bool CompoundStorageIO::load()
{
    uint8_t raw[HeaderSize];
    file.readAt(0, raw, sizeof raw);
    const uint64_t fileSize = file.size();

    result = CompoundResult::NotCompound;
    if (fileSize < sizeof Signature || std::memcmp(raw, Signature, sizeof Signature) != 0)
        return false;

    result = CompoundResult::BadCompound;
    if (fileSize < HeaderSize)
        return false;
    header.parse(raw);
    // Only the two sector sizes of the format: 512 and 4096 bytes, 64-byte mini sectors.
    if (header.sectorShift != 9 && header.sectorShift != 12)
        return false;
    if (header.miniSectorShift != 6)
        return false;
    if (header.miniCutoff != MiniStreamCutoff)
        return false;
    const uint64_t ss = sectorSize();
    const uint64_t sectorsInFile = fileSize > ss ? divCeil(fileSize - ss, ss) : 0;
    if (header.fatSectorCount == 0 || header.fatSectorCount > sectorsInFile)
        return false;
    if (header.difatSectorCount > sectorsInFile)
        return false;
    if (header.fatSectorCount < HeaderDifatCount && header.difatSectorCount != 0)
        return false;

    fat.sectorSize = ss;
    miniFat.sectorSize = miniSectorSize();

    // The FAT sectors: 109 in the header, the rest in the DIFAT chain.
    std::vector<uint32_t> fatSectors;
    const uint64_t fatCount = header.fatSectorCount;
    for (std::size_t i = 0; i < HeaderDifatCount && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(header.difat[i]);
    std::vector<bool> regularOwned(std::size_t(sectorsInFile), false);
    if (fatSectors.size() < fatCount) {
        std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
        uint64_t next = header.firstDifatSector;
        uint64_t steps = 0;
        while (fatSectors.size() < fatCount && next < sectorsInFile && !regularOwned[std::size_t(next)] &&
               steps < header.difatSectorCount) {
            regularOwned[std::size_t(next)] = true;
            difatSectors.push_back(uint32_t(next));
            ++steps;
            readRegular(uint32_t(next), 0, buf.data(), buf.size());
            const std::size_t perSector = std::size_t(ss / 4);
            for (std::size_t k = 0; k + 1 < perSector && fatSectors.size() < fatCount; ++k) {
                uint32_t s = readLe32(buf.data() + 4 * k);
                fatSectors.push_back(s);
                difatFatSectors.push_back(s);
            }
            next = readLe32(buf.data() + ss - 4);
        }
        if (fatSectors.size() < fatCount)
            return false;
    }
    for (uint32_t s : fatSectors) {
        if (s >= sectorsInFile)
            return false;
        regularOwned[s] = true;
    }
    readTableSectors(fatSectors, fat);
    sectorBound = std::min<uint64_t>(sectorsInFile, fat.entries.size());
    regularOwned.resize(std::size_t(sectorBound));

    // The directory: 128-byte entries; entry 0 is the root.
    dirChain = followChain(fat, header.firstDirSector, sectorBound, UINT64_MAX, &regularOwned);
    dir.entries.clear();
    {
        std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
        for (uint32_t s : dirChain) {
            readRegular(s, 0, buf.data(), buf.size());
            for (uint64_t off = 0; off + DirEntrySize <= ss; off += DirEntrySize)
                dir.entries.push_back(parseDirEntry(buf.data() + off));
        }
        if (dir.entries.empty() || !dir.entries[0].valid || !dir.entries[0].storage)
            return false;
    }

    miniFatChain = followChain(fat, header.firstMiniFatSector, sectorBound, UINT64_MAX, &regularOwned);
    readTableSectors(miniFatChain, miniFat);
    miniStreamChain = followChain(fat, dir.entries[0].firstSector, sectorBound, UINT64_MAX, &regularOwned);

    // Every stream gets its own sectors: sizes are cut to what their chains hold.
    std::vector<bool> miniOwned(
        std::size_t(std::min<uint64_t>(miniFat.entries.size(), miniStreamChain.size() * (ss / 64))), false);
    for (std::size_t i = 1; i < dir.entries.size(); ++i) {
        CompoundDirEntry& e = dir.entries[i];
        if (!e.valid || e.storage)
            continue;
        const bool mini = isMini(e);
        const uint64_t unit = mini ? miniSectorSize() : ss;
        std::vector<uint32_t> chain =
            mini ? followChain(miniFat, e.firstSector, miniOwned.size(), divCeil(e.size, unit), &miniOwned)
                 : followChain(fat, e.firstSector, sectorBound, divCeil(e.size, unit), &regularOwned);
        e.readable = std::min<uint64_t>(e.size, chain.size() * unit);
    }

    opened = true;
    result = CompoundResult::Ok;
    ++generation;
    return true;
}

// ---------------------------------------------------------------- reading

void CompoundStorageIO::readRegular(uint32_t sector, uint64_t offset, uint8_t* buffer,
                                    std::size_t count) const
{
    file.readAt((uint64_t(sector) + 1) * sectorSize() + offset, buffer, count);
}

bool CompoundStorageIO::readMini(uint32_t miniSector, uint64_t offset, uint8_t* buffer,
                                 std::size_t count) const
{
    const uint64_t place = uint64_t(miniSector) * miniSectorSize() + offset;
    const uint64_t index = place / sectorSize();
    if (index >= miniStreamChain.size())
        return false;
    readRegular(miniStreamChain[std::size_t(index)], place % sectorSize(), buffer, count);
    return true;
}

std::vector<uint32_t> CompoundStorageIO::streamChain(const CompoundDirEntry& e) const
{
    if (!e.valid || e.storage)
        return {};
    if (isMini(e)) {
        const uint64_t miniBound = miniStreamChain.size() * (sectorSize() / miniSectorSize());
        return followChain(miniFat, e.firstSector, miniBound, divCeil(e.size, miniSectorSize()), nullptr);
    }
    const uint64_t bound = writable ? fat.entries.size() : sectorBound;
    return followChain(fat, e.firstSector, bound, divCeil(e.size, sectorSize()), nullptr);
}

uint64_t CompoundStorageIO::readStream(const CompoundDirEntry& e, const std::vector<uint32_t>& chain,
                                       uint64_t position, uint8_t* buffer, uint64_t count) const
{
    const uint64_t size = e.usableSize();
    if (!buffer || count == 0 || position >= size)
        return 0;
    count = std::min(count, size - position);
    const bool mini = isMini(e);
    const uint64_t unit = mini ? miniSectorSize() : sectorSize();
    uint64_t index = position / unit;
    uint64_t offset = position % unit;
    uint64_t copied = 0;
    while (copied < count && index < chain.size()) {
        std::size_t take = std::size_t(std::min(unit - offset, count - copied));
        if (mini) {
            if (!readMini(chain[std::size_t(index)], offset, buffer + copied, take))
                break;
        } else {
            readRegular(chain[std::size_t(index)], offset, buffer + copied, take);
        }
        copied += take;
        ++index;
        offset = 0;
    }
    return copied;
}

// ---------------------------------------------------------------- directory

std::vector<uint32_t> CompoundStorageIO::children(uint32_t storageIndex) const
{
    std::vector<uint32_t> out;
    const std::size_t count = dir.entries.size();
    if (storageIndex >= count || !dir.entries[storageIndex].valid || !dir.entries[storageIndex].storage)
        return out;
    // In-order walk without recursion: unbalanced trees are common (writers
    // that never rebalance) and a crafted one may be circular.
    std::vector<bool> seen(count, false);
    seen[0] = true;
    seen[storageIndex] = true;
    std::vector<uint32_t> stack;
    auto usable = [&](uint32_t i) { return i < count && !seen[i] && dir.entries[i].valid; };
    uint32_t cur = dir.entries[storageIndex].child;
    while (true) {
        while (usable(cur)) {
            seen[cur] = true;
            stack.push_back(cur);
            cur = dir.entries[cur].left;
        }
        if (stack.empty())
            break;
        uint32_t top = stack.back();
        stack.pop_back();
        out.push_back(top);
        cur = dir.entries[top].right;
    }
    return out;
}

uint32_t CompoundStorageIO::findChild(uint32_t storageIndex, const std::wstring& name) const
{
    // Every child is compared, not just a search path: files written by
    // others order their trees by rules of their own. Names compare without
    // regard to case, as the format's own order does ("worddocument" is the
    // WordDocument stream); the exact spelling wins should both be there.
    const std::vector<uint32_t> all = children(storageIndex);
    for (uint32_t i : all)
        if (dir.entries[i].name == name)
            return i;
    for (uint32_t i : all)
        if (CompareCompoundNames(dir.entries[i].name, name) == 0)
            return i;
    return NoStream;
}

bool CompoundStorageIO::resolve(const std::string& pathText, uint32_t& index, bool create,
                                uint64_t initialSize)
{
    index = NoStream;
    if (!opened)
        return false;
    std::vector<std::wstring> names;
    if (!splitPath(pathText, names))
        return false;
    uint32_t cur = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        uint32_t found = findChild(cur, names[i]);
        if (found == NoStream) {
            if (!create || !writable)
                return false;
            found = createChild(cur, names[i], !last);
            if (found == NoStream)
                return false;
            if (last && initialSize > 0) {
                std::vector<uint32_t> chain;
                std::vector<uint8_t> zeros(std::size_t(std::min<uint64_t>(initialSize, 1 << 16)), 0);
                for (uint64_t done = 0; done < initialSize;) {
                    uint64_t n = std::min<uint64_t>(zeros.size(), initialSize - done);
                    if (writeStream(found, chain, done, zeros.data(), n) != n)
                        return false;
                    done += n;
                }
            }
        } else if (!last && !dir.entries[found].storage) {
            return false;
        }
        cur = found;
    }
    index = cur;
    return true;
}

uint32_t CompoundStorageIO::lookup(const std::string& pathText, bool create, uint64_t initialSize)
{
    uint32_t index;
    return resolve(pathText, index, create, initialSize) ? index : NoStream;
}

std::vector<std::string> CompoundStorageIO::entries(const std::string& pathText)
{
    std::vector<std::string> out;
    uint32_t index = lookup(pathText, false, 0);
    if (index == NoStream || !dir.entries[index].storage)
        return out;
    for (uint32_t i : children(index))
        out.push_back(toUtf8(dir.entries[i].name));
    return out;
}

bool CompoundStorageIO::isDirectory(const std::string& pathText)
{
    uint32_t index = lookup(pathText, false, 0);
    return index != NoStream && dir.entries[index].storage;
}

void CompoundStorageIO::collectStreams(uint32_t storageIndex, const std::string& prefix, int depth,
                                       std::vector<bool>& seen, std::vector<std::string>& out) const
{
    if (depth > MaxStorageDepth)
        return;
    // Breadth-first over the sibling tree; a storage is listed in full where
    // it is met.
    const std::size_t count = dir.entries.size();
    std::vector<uint32_t> queue{dir.entries[storageIndex].child};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        uint32_t i = queue[head];
        if (i >= count || seen[i] || !dir.entries[i].valid)
            continue;
        seen[i] = true;
        const CompoundDirEntry& e = dir.entries[i];
        if (e.storage)
            collectStreams(i, prefix + toUtf8(e.name) + "/", depth + 1, seen, out);
        else
            out.push_back(prefix + toUtf8(e.name));
        queue.push_back(e.left);
        queue.push_back(e.right);
    }
}

std::vector<std::string> CompoundStorageIO::allStreams(const std::string& pathText)
{
    std::vector<std::string> out;
    uint32_t index = lookup(pathText, false, 0);
    if (index == NoStream || !dir.entries[index].storage)
        return out;
    std::vector<std::wstring> names;
    splitPath(pathText, names);
    std::string prefix = "/";
    for (const auto& n : names)
        prefix += toUtf8(n) + "/";
    std::vector<bool> seen(dir.entries.size(), false);
    seen[0] = true;
    seen[index] = true;
    collectStreams(index, prefix, 0, seen, out);
    return out;
}

// ---------------------------------------------------------------- stream engine

bool CompoundStreamIO::usable() const
{
    return storage && storage->opened && storage->generation == generation &&
           entryIndex < storage->dir.entries.size() && storage->dir.entries[entryIndex].valid &&
           !storage->dir.entries[entryIndex].storage;
}

void CompoundStreamIO::refreshChain()
{
    if (chainVersion == storage->layoutVersion)
        return;
    chain = storage->streamChain(storage->dir.entries[entryIndex]);
    chainVersion = storage->layoutVersion;
}

// ---------------------------------------------------------------- handles

CompoundStorage::CompoundStorage(const std::wstring& path) : m_io(std::make_shared<CompoundStorageIO>(path))
{
}

CompoundStorage::~CompoundStorage()
{
    m_io->close();
}

bool CompoundStorage::open(bool writable, bool create)
{
    return m_io->open(writable, create);
}
bool CompoundStorage::openMemory(const uint8_t* data, std::size_t size)
{
    static const uint8_t none = 0;
    return m_io->openMemory(data ? data : &none, data ? size : 0);
}
void CompoundStorage::close()
{
    m_io->close();
}
CompoundResult CompoundStorage::result() const
{
    return m_io->result;
}
bool CompoundStorage::isOpen() const
{
    return m_io->opened;
}
bool CompoundStorage::isWritable() const
{
    return m_io->opened && m_io->writable;
}
std::vector<std::string> CompoundStorage::entries(const std::string& path) const
{
    return m_io->entries(path);
}
bool CompoundStorage::isDirectory(const std::string& path) const
{
    return m_io->isDirectory(path);
}
std::vector<std::string> CompoundStorage::allStreams(const std::string& path) const
{
    return m_io->allStreams(path);
}
bool CompoundStorage::flush()
{
    return m_io->opened && m_io->writable && m_io->flush();
}

CompoundStream::CompoundStream(CompoundStorage& storage, const std::string& path, bool create,
                               uint64_t initialSize)
{
    const std::shared_ptr<CompoundStorageIO>& engine = storage.m_io;
    if (!engine->opened)
        return;
    uint32_t index = engine->lookup(path, create, initialSize);
    if (index == NoStream || engine->dir.entries[index].storage)
        return;
    m_io = std::make_unique<CompoundStreamIO>();
    m_io->storage = engine;
    m_io->generation = engine->generation;
    m_io->entryIndex = index;
    m_io->path = path;
    m_io->chain = engine->streamChain(engine->dir.entries[index]);
    m_io->chainVersion = engine->layoutVersion;
}

CompoundStream::~CompoundStream() = default;

bool CompoundStream::isValid() const
{
    return m_io && m_io->usable();
}

uint64_t CompoundStream::read(void* buffer, uint64_t count)
{
    if (!isValid())
        return 0;
    m_io->refreshChain();
    uint64_t got = m_io->storage->readStream(m_io->storage->dir.entries[m_io->entryIndex], m_io->chain,
                                             m_io->position, static_cast<uint8_t*>(buffer), count);
    m_io->position += got;
    return got;
}

uint64_t CompoundStream::write(const void* buffer, uint64_t count)
{
    if (!isValid() || !m_io->storage->writable || !buffer || count == 0)
        return 0;
    m_io->refreshChain();
    uint64_t done = m_io->storage->writeStream(m_io->entryIndex, m_io->chain, m_io->position,
                                               static_cast<const uint8_t*>(buffer), count);
    m_io->chainVersion = m_io->storage->layoutVersion;
    m_io->position += done;
    return done;
}

void CompoundStream::seek(uint64_t position)
{
    if (m_io)
        m_io->position = position;
}

uint64_t CompoundStream::tell() const
{
    return isValid() ? m_io->position : 0;
}

uint64_t CompoundStream::size() const
{
    return isValid() ? m_io->storage->dir.entries[m_io->entryIndex].usableSize() : 0;
}

bool CompoundStream::flush()
{
    return isValid() && m_io->storage->writable && m_io->storage->flush();
}

} // namespace NSCommon
