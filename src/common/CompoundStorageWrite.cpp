// Compound files: creation, sector allocation, stream writing and flushing.
// Files are written as version 3: 512-byte sectors, 64-byte mini sectors.
#include "common/CompoundStorageIO.h"

#include <algorithm>
#include <cstring>

namespace NSCommon {

using namespace CompoundFormat;

namespace {

void writeLe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void writeLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

void serializeUnusedEntry(uint8_t* p)
{
    std::memset(p, 0, DirEntrySize);
    writeLe32(p + 68, NoStream);
    writeLe32(p + 72, NoStream);
    writeLe32(p + 76, NoStream);
}

void serializeName(uint8_t* p, const std::wstring& name)
{
    const std::size_t units = std::min(name.size(), MaxNameUnits);
    for (std::size_t i = 0; i < units; ++i)
        writeLe16(p + 2 * i, uint16_t(name[i]));
    writeLe16(p + 64, uint16_t(units * 2 + 2));
}

} // namespace

void CompoundHeader::serialize(uint8_t* b) const
{
    std::memset(b, 0, HeaderSize);
    std::memcpy(b, Signature, sizeof Signature);
    writeLe16(b + 24, 0x003E);
    writeLe16(b + 26, sectorShift == 12 ? 4 : 3);
    writeLe16(b + 28, 0xFFFE);
    writeLe16(b + 30, uint16_t(sectorShift));
    writeLe16(b + 32, uint16_t(miniSectorShift));
    if (sectorShift == 12)
        writeLe32(b + 40, uint32_t(dirSectorCount));
    writeLe32(b + 44, uint32_t(fatSectorCount));
    writeLe32(b + 48, uint32_t(firstDirSector));
    writeLe32(b + 56, uint32_t(miniCutoff));
    writeLe32(b + 60, uint32_t(firstMiniFatSector));
    writeLe32(b + 64, uint32_t(miniFatSectorCount));
    writeLe32(b + 68, uint32_t(firstDifatSector));
    writeLe32(b + 72, uint32_t(difatSectorCount));
    for (std::size_t i = 0; i < HeaderDifatCount; ++i)
        writeLe32(b + 76 + 4 * i, difat[i]);
}

// ---------------------------------------------------------------- tables

uint32_t CompoundAllocTable::findFree()
{
    if (mayHoldFree) {
        for (std::size_t i = m_freeHint; i < entries.size(); ++i)
            if (entries[i] == FreeSector) {
                m_freeHint = i;
                return uint32_t(std::min<std::size_t>(i, FreeSector));
            }
        mayHoldFree = false;
    }
    m_freeHint = entries.size();
    return uint32_t(std::min<std::size_t>(entries.size(), FreeSector));
}

void CompoundAllocTable::set(uint32_t index, uint32_t value, uint64_t regularSectorSize)
{
    if (index >= entries.size())
        entries.resize(std::size_t(index) + 1, FreeSector);
    entries[index] = value;
    changedSectors.insert(index / entriesPerSector(regularSectorSize));
}

void CompoundAllocTable::release(uint32_t index, uint64_t regularSectorSize)
{
    if (index >= entries.size())
        return;
    set(index, FreeSector, regularSectorSize);
    mayHoldFree = true;
    m_freeHint = std::min<std::size_t>(m_freeHint, index);
}

// ---------------------------------------------------------------- creation

void CompoundStorageIO::createEmpty()
{
    // Sector 0 the FAT, 1 the directory, 2 the mini FAT, 3 the mini stream.
    header = CompoundHeader();
    header.difat[0] = 0;
    header.fatSectorCount = 1;
    header.firstDirSector = 1;
    header.firstMiniFatSector = 2;
    header.miniFatSectorCount = 1;
    header.changed = true;

    const uint64_t ss = sectorSize();
    fat = CompoundAllocTable();
    fat.sectorSize = ss;
    fat.mayHoldFree = true;
    fat.set(0, FatSectorMark, ss);
    fat.set(1, EndOfChain, ss);
    fat.set(2, EndOfChain, ss);
    fat.set(3, EndOfChain, ss);

    miniFat = CompoundAllocTable();
    miniFat.sectorSize = miniSectorSize();
    miniFat.mayHoldFree = true;
    // Written at the first flush even when no mini sector is ever used.
    miniFat.changedSectors.insert(0);

    dir = CompoundDirTree();
    dir.changedSectors.insert(0);
    dirChain = {1};
    miniFatChain = {2};
    miniStreamChain = {3};
    difatSectors.clear();
    difatFatSectors.clear();
    difatChanged = false;
    sectorBound = 0;

    writable = true;
    opened = true;
    result = CompoundResult::Ok;
    ++generation;
    ++layoutVersion;
}

void CompoundStorageIO::markEntry(uint32_t index)
{
    dir.changedSectors.insert(index / (sectorSize() / DirEntrySize));
}

uint32_t CompoundStorageIO::createChild(uint32_t storageIndex, const std::wstring& name, bool storage)
{
    // Longer names would be cut when stored and could then collide.
    if (name.empty() || name.size() > MaxNameUnits)
        return NoStream;
    const std::size_t count = dir.entries.size();

    // Where the sibling tree takes the name; names equal but for case may not
    // share a storage.
    std::vector<bool> seen(count, false);
    uint32_t parent = NoStream;
    bool asRight = false;
    uint32_t cur = dir.entries[storageIndex].child;
    while (cur < count && cur != 0 && !seen[cur] && dir.entries[cur].valid) {
        seen[cur] = true;
        int c = CompareCompoundNames(dir.entries[cur].name, name);
        if (c == 0)
            return NoStream;
        parent = cur;
        asRight = c < 0;
        cur = asRight ? dir.entries[cur].right : dir.entries[cur].left;
    }

    uint32_t index = NoStream;
    for (std::size_t i = 1; i < count; ++i)
        if (!dir.entries[i].valid) {
            index = uint32_t(i);
            break;
        }
    if (index == NoStream) {
        if (count >= NoStream - 1)
            return NoStream;
        index = uint32_t(count);
    }
    const uint64_t perSector = sectorSize() / DirEntrySize;
    while (index / perSector >= dirChain.size())
        if (!allocateRegular(dirChain))
            return NoStream;
    if (index == dir.entries.size())
        dir.entries.emplace_back();

    CompoundDirEntry& e = dir.entries[index];
    e = CompoundDirEntry();
    e.valid = true;
    e.name = name;
    e.storage = storage;
    e.firstSector = EndOfChain;
    markEntry(index);

    if (parent == NoStream) {
        dir.entries[storageIndex].child = index;
        markEntry(storageIndex);
    } else {
        (asRight ? dir.entries[parent].right : dir.entries[parent].left) = index;
        markEntry(parent);
    }
    return index;
}

// ---------------------------------------------------------------- allocation

bool CompoundStorageIO::allocateRegular(std::vector<uint32_t>& chain)
{
    const uint64_t ss = sectorSize();
    const uint64_t perSector = ss / 4;
    auto take = [&](uint32_t mark, uint32_t& index) {
        index = fat.findFree();
        if (index > MaxRegularSector)
            return false;
        fat.set(index, mark, ss);
        return true;
    };
    uint32_t index;
    if (!take(EndOfChain, index))
        return false;
    // Every entry of the table needs a FAT sector of its own to live in.
    while (fat.entries.size() > header.fatSectorCount * perSector) {
        uint32_t fatSector;
        if (!take(FatSectorMark, fatSector))
            return false;
        if (header.fatSectorCount < HeaderDifatCount) {
            header.difat[std::size_t(header.fatSectorCount)] = fatSector;
        } else {
            difatFatSectors.push_back(fatSector);
            difatChanged = true;
            if ((header.fatSectorCount - HeaderDifatCount) / (perSector - 1) == difatSectors.size()) {
                uint32_t difatSector;
                if (!take(DifatSectorMark, difatSector))
                    return false;
                if (difatSectors.empty())
                    header.firstDifatSector = difatSector;
                difatSectors.push_back(difatSector);
                header.difatSectorCount = difatSectors.size();
            }
        }
        ++header.fatSectorCount;
        header.changed = true;
    }
    if (!chain.empty())
        fat.set(chain.back(), index, ss);
    chain.push_back(index);
    ++layoutVersion;
    return true;
}

bool CompoundStorageIO::allocateMini(std::vector<uint32_t>& chain)
{
    const uint64_t ss = sectorSize();
    uint32_t index = miniFat.findFree();
    if (index > MaxRegularSector)
        return false;
    if (!chain.empty())
        miniFat.set(chain.back(), index, ss);
    miniFat.set(index, EndOfChain, ss);
    chain.push_back(index);
    ++layoutVersion;
    while (miniFat.entries.size() > miniFatChain.size() * (ss / 4)) {
        if (!allocateRegular(miniFatChain))
            return false;
        header.firstMiniFatSector = miniFatChain.front();
        header.miniFatSectorCount = miniFatChain.size();
        header.changed = true;
        miniFat.changedSectors.insert(miniFatChain.size() - 1);
    }
    while ((uint64_t(index) + 1) * miniSectorSize() > miniStreamChain.size() * ss) {
        if (!allocateRegular(miniStreamChain))
            return false;
        markEntry(0);
    }
    return true;
}

// ---------------------------------------------------------------- stream writing

bool CompoundStorageIO::resizeStream(uint32_t entryIndex, std::vector<uint32_t>& chain, uint64_t newSize)
{
    CompoundDirEntry& e = dir.entries[entryIndex];
    const bool wasMini = isMini(e);
    if (wasMini == (newSize < header.miniCutoff)) {
        if (e.size != newSize) {
            e.size = newSize;
            markEntry(entryIndex);
        }
        return true;
    }
    // Across the cut-off the bytes move to the other kind of sectors.
    const uint64_t keep = std::min(e.usableSize(), newSize);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(keep));
    const uint64_t got = readStream(e, chain, 0, bytes.data(), keep);
    bytes.resize(std::size_t(got));
    CompoundAllocTable& oldTable = wasMini ? miniFat : fat;
    for (uint32_t s : chain)
        oldTable.release(s, sectorSize());
    chain.clear();
    ++layoutVersion;
    e.firstSector = EndOfChain;
    e.size = newSize;
    e.readable = 0;
    markEntry(entryIndex);
    if (bytes.empty())
        return true;
    return writeStream(entryIndex, chain, 0, bytes.data(), bytes.size()) == bytes.size();
}

uint64_t CompoundStorageIO::writeStream(uint32_t entryIndex, std::vector<uint32_t>& chain, uint64_t position,
                                        const uint8_t* buffer, uint64_t count)
{
    if (!opened || !writable || count == 0 || position > MaxStreamSize || count > MaxStreamSize - position)
        return 0;
    const uint64_t current = dir.entries[entryIndex].usableSize();
    if (position > current) {
        // A gap is zero-filled rather than left to whatever the sectors held.
        std::vector<uint8_t> zeros(std::size_t(std::min<uint64_t>(position - current, 1 << 16)), 0);
        for (uint64_t at = current; at < position;) {
            uint64_t n = std::min<uint64_t>(zeros.size(), position - at);
            if (writeStream(entryIndex, chain, at, zeros.data(), n) != n)
                return 0;
            at += n;
        }
    }

    const uint64_t end = position + count;
    if (end > dir.entries[entryIndex].size && !resizeStream(entryIndex, chain, end))
        return 0;

    const bool mini = isMini(dir.entries[entryIndex]);
    const uint64_t ss = sectorSize();
    const uint64_t unit = mini ? miniSectorSize() : ss;
    while (chain.size() * unit < end)
        if (!(mini ? allocateMini(chain) : allocateRegular(chain)))
            return 0;

    uint64_t index = position / unit;
    uint64_t offset = position % unit;
    for (uint64_t done = 0; done < count; ++index, offset = 0) {
        const std::size_t take = std::size_t(std::min(unit - offset, count - done));
        uint64_t fileOffset;
        if (mini) {
            const uint64_t place = uint64_t(chain[std::size_t(index)]) * unit + offset;
            if (place / ss >= miniStreamChain.size())
                return 0;
            fileOffset = (uint64_t(miniStreamChain[std::size_t(place / ss)]) + 1) * ss + place % ss;
        } else {
            fileOffset = (uint64_t(chain[std::size_t(index)]) + 1) * ss + offset;
        }
        if (!file.writeAt(fileOffset, buffer + done, take))
            return 0;
        done += take;
    }

    CompoundDirEntry& e = dir.entries[entryIndex];
    const uint64_t first = chain.empty() ? EndOfChain : chain.front();
    if (e.firstSector != first) {
        e.firstSector = first;
        markEntry(entryIndex);
    }
    e.readable = std::max(current, end);
    return count;
}

// ---------------------------------------------------------------- flush

bool CompoundStorageIO::writeTableSector(const CompoundAllocTable& table, uint64_t tableSector,
                                         uint32_t fileSector)
{
    const uint64_t ss = sectorSize();
    const uint64_t perSector = ss / 4;
    std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
    for (uint64_t k = 0; k < perSector; ++k) {
        const uint64_t i = tableSector * perSector + k;
        writeLe32(buf.data() + 4 * k, i < table.entries.size() ? table.entries[std::size_t(i)] : FreeSector);
    }
    return file.writeAt((uint64_t(fileSector) + 1) * ss, buf.data(), buf.size());
}

bool CompoundStorageIO::flush()
{
    if (!opened || !writable)
        return false;
    const uint64_t ss = sectorSize();
    bool ok = true;

    if (sectorSize() == 4096)
        header.dirSectorCount = dirChain.size();
    if (header.changed) {
        uint8_t raw[HeaderSize];
        header.serialize(raw);
        ok = file.writeAt(0, raw, sizeof raw) && ok;
        header.changed = false;
    }

    for (uint64_t j : fat.changedSectors) {
        uint64_t location = FreeSector;
        if (j < HeaderDifatCount && j < header.fatSectorCount)
            location = header.difat[std::size_t(j)];
        else if (j >= HeaderDifatCount && j - HeaderDifatCount < difatFatSectors.size())
            location = difatFatSectors[std::size_t(j - HeaderDifatCount)];
        ok = location <= MaxRegularSector && writeTableSector(fat, j, uint32_t(location)) && ok;
    }
    fat.changedSectors.clear();

    for (uint64_t j : miniFat.changedSectors)
        ok = j < miniFatChain.size() && writeTableSector(miniFat, j, miniFatChain[std::size_t(j)]) && ok;
    miniFat.changedSectors.clear();

    const uint64_t perDirSector = ss / DirEntrySize;
    for (uint64_t j : dir.changedSectors) {
        if (j >= dirChain.size()) {
            ok = false;
            continue;
        }
        std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
        for (uint64_t k = 0; k < perDirSector; ++k) {
            const uint64_t i = j * perDirSector + k;
            uint8_t* p = buf.data() + k * DirEntrySize;
            serializeUnusedEntry(p);
            if (i >= dir.entries.size() || !dir.entries[std::size_t(i)].valid)
                continue;
            CompoundDirEntry& e = dir.entries[std::size_t(i)];
            if (i == 0) {
                serializeName(p, L"Root Entry");
                p[66] = 5;
                p[67] = 0;
                writeLe32(p + 76, e.child);
                writeLe32(p + 116, miniStreamChain.empty() ? EndOfChain : miniStreamChain.front());
                writeLe32(p + 120, uint32_t(miniStreamChain.size() * ss));
                continue;
            }
            if (e.storage) {
                e.firstSector = NoStream;
                e.size = 0;
            }
            serializeName(p, e.name);
            p[66] = e.storage ? 1 : 2;
            p[67] = 1;
            writeLe32(p + 68, e.left);
            writeLe32(p + 72, e.right);
            writeLe32(p + 76, e.child);
            writeLe32(p + 116, uint32_t(e.firstSector));
            writeLe32(p + 120, uint32_t(e.size));
        }
        ok = file.writeAt((uint64_t(dirChain[std::size_t(j)]) + 1) * ss, buf.data(), buf.size()) && ok;
    }
    dir.changedSectors.clear();

    if (difatChanged) {
        const uint64_t perDifat = ss / 4 - 1;
        for (std::size_t d = 0; d < difatSectors.size(); ++d) {
            std::vector<uint8_t> buf(static_cast<std::size_t>(ss));
            for (uint64_t k = 0; k < perDifat; ++k) {
                const uint64_t i = d * perDifat + k;
                writeLe32(buf.data() + 4 * k,
                          i < difatFatSectors.size() ? difatFatSectors[std::size_t(i)] : FreeSector);
            }
            writeLe32(buf.data() + ss - 4, d + 1 < difatSectors.size() ? difatSectors[d + 1] : EndOfChain);
            ok = file.writeAt((uint64_t(difatSectors[d]) + 1) * ss, buf.data(), buf.size()) && ok;
        }
        difatChanged = false;
    }

    // Whole sectors up to the last one in use, so that readers which expect
    // every allocated sector in full find it.
    std::size_t last = fat.entries.size();
    while (last > 0 && fat.entries[last - 1] == FreeSector)
        --last;
    uint64_t target = (file.size() + ss - 1) / ss * ss;
    target = std::max<uint64_t>(target, (uint64_t(last) + 1) * ss);
    ok = file.extendTo(target) && ok;
    return ok;
}

} // namespace NSCommon
