#include "common/CompoundStorage.h"
#include "common/CompoundStorageIO.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

using namespace NSCommon;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFatMark = 0xFFFFFFFD;

uint32_t le32(const std::vector<uint8_t>& b, std::size_t off)
{
    return uint32_t(b[off]) | (uint32_t(b[off + 1]) << 8) | (uint32_t(b[off + 2]) << 16) |
           (uint32_t(b[off + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, std::size_t off)
{
    return uint16_t(b[off] | (b[off + 1] << 8));
}

std::vector<uint8_t> readFileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> pattern(std::size_t n, unsigned seed)
{
    std::vector<uint8_t> v(n);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        b = uint8_t(x >> 16);
    }
    return v;
}

std::vector<uint8_t> readAll(CompoundStream& s)
{
    std::vector<uint8_t> out(std::size_t(s.size()));
    s.seek(0);
    uint64_t got = s.read(out.data(), out.size());
    out.resize(std::size_t(got));
    return out;
}

class TempDir
{
public:
    TempDir()
    {
        std::string tmpl = (fs::temp_directory_path() / "dorvex-cfb-XXXXXX").string();
        if (mkdtemp(tmpl.data()))
            m_path = tmpl;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!m_path.empty())
            fs::remove_all(m_path, ec);
    }
    fs::path file(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

std::wstring widePath(const fs::path& p)
{
    std::string s = p.string();
    return std::wstring(s.begin(), s.end()); // temp paths are ASCII
}

// A small valid file made by hand: sector 0 the FAT, 1 the directory, 2 the
// mini FAT, 3 the mini stream, then "Data" (4096 bytes, regular sectors).
// "Small" (100 bytes) lives in mini sectors 0 and 1.
struct CraftedFile
{
    unsigned shift = 9;
    std::vector<uint8_t> bytes;

    std::size_t ss() const { return std::size_t(1) << shift; }
    std::size_t sectorOffset(uint32_t n) const { return (std::size_t(n) + 1) * ss(); }
    void put16(std::size_t off, uint16_t v)
    {
        bytes[off] = uint8_t(v);
        bytes[off + 1] = uint8_t(v >> 8);
    }
    void put32(std::size_t off, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[off + i] = uint8_t(v >> (8 * i));
    }
    void setFat(uint32_t n, uint32_t v) { put32(sectorOffset(0) + 4 * n, v); }
    void setMiniFat(uint32_t n, uint32_t v) { put32(sectorOffset(2) + 4 * n, v); }
    std::size_t entryOffset(uint32_t k) const { return sectorOffset(1) + 128 * k; }
    void setEntry(uint32_t k, const std::u16string& name, uint8_t type, uint32_t left, uint32_t right,
                  uint32_t child, uint32_t first, uint32_t size)
    {
        const std::size_t o = entryOffset(k);
        std::fill_n(bytes.begin() + long(o), 64, 0);
        for (std::size_t i = 0; i < name.size(); ++i)
            put16(o + 2 * i, uint16_t(name[i]));
        put16(o + 64, uint16_t(name.size() * 2 + 2));
        bytes[o + 66] = type;
        put32(o + 68, left);
        put32(o + 72, right);
        put32(o + 76, child);
        put32(o + 116, first);
        put32(o + 120, size);
    }
    std::size_t dataSectors() const { return 4096 / ss(); }

    explicit CraftedFile(unsigned sectorShift = 9) : shift(sectorShift)
    {
        bytes.assign((5 + dataSectors()) * ss(), 0);
        const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        std::copy(sig, sig + 8, bytes.begin());
        put16(24, 0x3E);
        put16(26, shift == 12 ? 4 : 3);
        put16(28, 0xFFFE);
        put16(30, uint16_t(shift));
        put16(32, 6);
        put32(44, 1);
        put32(48, 1);
        put32(56, 4096);
        put32(60, 2);
        put32(64, 1);
        put32(68, kEnd);
        put32(72, 0);
        for (int i = 0; i < 109; ++i)
            put32(76 + 4 * i, i == 0 ? 0 : kFree);
        for (uint32_t n = 0; n < ss() / 4; ++n) {
            setFat(n, kFree);
            setMiniFat(n, kFree);
        }
        setFat(0, kFatMark);
        setFat(1, kEnd);
        setFat(2, kEnd);
        setFat(3, kEnd);
        const uint32_t last = uint32_t(4 + dataSectors() - 1);
        for (uint32_t n = 4; n < last; ++n)
            setFat(n, n + 1);
        setFat(last, kEnd);
        setMiniFat(0, 1);
        setMiniFat(1, kEnd);
        for (uint32_t k = 0; k < ss() / 128; ++k) {
            put32(entryOffset(k) + 68, kFree);
            put32(entryOffset(k) + 72, kFree);
            put32(entryOffset(k) + 76, kFree);
        }
        setEntry(0, u"Root Entry", 5, kFree, kFree, 1, 3, 128);
        setEntry(1, u"Data", 2, kFree, 2, kFree, 4, 4096);
        setEntry(2, u"Small", 2, kFree, kFree, kFree, 0, 100);
        const auto data = dataBytes();
        std::copy(data.begin(), data.end(), bytes.begin() + long(sectorOffset(4)));
        const auto small = smallBytes();
        std::copy(small.begin(), small.end(), bytes.begin() + long(sectorOffset(3)));
    }
    static std::vector<uint8_t> dataBytes() { return pattern(4096, 1); }
    static std::vector<uint8_t> smallBytes() { return pattern(100, 2); }
};

std::string hexCrc(const std::vector<uint8_t>& bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, bytes.data(), uInt(bytes.size()));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", crc);
    return buf;
}

// Every stream of a file as olefile (Debian's python3-olefile) reads it:
// "/path" -> "size crc32". Empty when olefile is not there.
bool olefileListing(const fs::path& file, std::map<std::string, std::string>& out, std::string& error)
{
    out.clear();
    if (!fs::exists("/usr/bin/python3")) {
        error = "no /usr/bin/python3";
        return false;
    }
    // The helper script lives in the temporary folder: the file may be a
    // fixture of the source tree, which tests never write into.
    const fs::path script = fs::temp_directory_path() / ("dorvex-olefile-" + std::to_string(::getpid()) +
                                                         "-" + file.filename().string() + ".py");
    std::ofstream(script)
        << "import sys, zlib, olefile\n"
           "if not olefile.isOleFile(sys.argv[1]): sys.exit(3)\n"
           "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
           "for e in o.listdir(streams=True, storages=False):\n"
           "    names = [n[1:] if n and ord(n[0]) < 32 else n for n in e]\n"
           "    data = o.openstream(e).read()\n"
           "    print('/' + '/'.join(names) + '\\t%d %08x' % (len(data), zlib.crc32(data)))\n";
    const std::string cmd = "/usr/bin/python3 -c 'import olefile' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) {
        error = "python3-olefile is not installed";
        return false;
    }
    const std::string run = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' 2>&1";
    FILE* pipe = popen(run.c_str(), "r");
    if (!pipe)
        return false;
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
        text.append(buf, n);
    const int status = pclose(pipe);
    std::error_code ignored;
    fs::remove(script, ignored);
    if (status != 0) {
        error = "olefile failed: " + text;
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        auto tab = line.find('\t');
        if (tab != std::string::npos)
            out[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return true;
}

std::map<std::string, std::string> ourListing(CompoundStorage& storage)
{
    std::map<std::string, std::string> out;
    for (const auto& path : storage.allStreams("/")) {
        CompoundStream s(storage, path);
        auto bytes = readAll(s);
        out[path] = std::to_string(bytes.size()) + " " + hexCrc(bytes);
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------- reading real files

TEST(CompoundStorage, OpensLegacyOfficeFilesMadeByLibreOffice)
{
    struct Case
    {
        const char* file;
        const char* mainStream;
        uint16_t firstWord; // record or identifier that opens the main stream
    };
    const Case cases[] = {
        {"small.doc", "WordDocument", 0xA5EC},        // FIB identifier
        {"small.xls", "Workbook", 0x0809},            // BOF record
        {"small.ppt", "PowerPoint Document", 0x000F}, // document container, version 0xF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = fs::path(DORVEX_TEST_DATA) / "cfb" / c.file;
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(false, false));
        EXPECT_EQ(storage.result(), CompoundResult::Ok);
        const auto names = storage.entries("/");
        EXPECT_NE(std::find(names.begin(), names.end(), c.mainStream), names.end());
        // The 0x05 prefix of the property-set stream is dropped.
        EXPECT_NE(std::find(names.begin(), names.end(), "SummaryInformation"), names.end());

        CompoundStream main(storage, c.mainStream);
        ASSERT_TRUE(main.isValid());
        ASSERT_GT(main.size(), 2u);
        uint8_t head[2] = {};
        ASSERT_EQ(main.read(head, 2), 2u);
        EXPECT_EQ(uint16_t(head[0] | (head[1] << 8)), c.firstWord);

        std::map<std::string, std::string> oracle;
        std::string error;
        if (olefileListing(path, oracle, error))
            EXPECT_EQ(ourListing(storage), oracle);
        else
            ADD_FAILURE() << error;
    }
}

TEST(CompoundStorage, PathsCompareWithoutRegardToCase)
{
    CompoundStorage storage(widePath(fs::path(DORVEX_TEST_DATA) / "cfb" / "small.doc"));
    ASSERT_TRUE(storage.open(false, false));
    struct Case
    {
        const char* path;
        bool stream;
    };
    const Case cases[] = {
        {"WordDocument", true},
        {"/WordDocument", true},
        {"worddocument", true},
        {"WORDDOCUMENT", true},
        {"", false},
        {"/", false},
        {"//WordDocument", false},
        {"WordDocument/", false},
        {"1Table", true},
        {"1table", true},
        {"WordDocumen", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompoundStream(storage, c.path).isValid(), c.stream) << c.path;
    EXPECT_TRUE(storage.isDirectory("/"));
    EXPECT_FALSE(storage.isDirectory("WordDocument"));
    EXPECT_FALSE(storage.isDirectory(""));
    EXPECT_TRUE(storage.entries("WordDocument").empty());
}

// A producer that stores its names in another case is read by the usual
// names, nested ones too, and writing by a usual name adds no second entry.
TEST(CompoundStorage, NamesStoredInAnotherCaseAreFound)
{
    TempDir dir;
    const fs::path path = dir.file("lower.cfb");
    const std::vector<uint8_t> body = pattern(300, 7);
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        CompoundStream word(storage, "worddocument", true);
        ASSERT_TRUE(word.isValid());
        ASSERT_EQ(word.write(body.data(), body.size()), body.size());
        CompoundStream ole(storage, "objectpool/_1/ole", true);
        ASSERT_TRUE(ole.isValid());
        ASSERT_EQ(ole.write("x", 1), 1u);
    }
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(true, false));
    CompoundStream word(storage, "WordDocument");
    ASSERT_TRUE(word.isValid());
    EXPECT_EQ(readAll(word), body);
    EXPECT_TRUE(CompoundStream(storage, "ObjectPool/_1/Ole").isValid());
    EXPECT_TRUE(storage.isDirectory("ObjectPool"));
    CompoundStream again(storage, "WordDocument", true);
    EXPECT_EQ(again.size(), body.size());
    EXPECT_EQ(storage.entries("/"), (std::vector<std::string>{"objectpool", "worddocument"}));
}

TEST(CompoundStorage, OpenFailuresAreReported)
{
    TempDir dir;
    struct Case
    {
        std::string path;
        CompoundResult result;
    };
    std::ofstream(dir.file("text.txt")) << "plain text, not a compound file";
    fs::create_directory(dir.file("folder"));
    const Case cases[] = {
        {dir.file("missing.doc").string(), CompoundResult::OpenFailed},
        {dir.file("folder").string(), CompoundResult::OpenFailed},
        {dir.file("text.txt").string(), CompoundResult::NotCompound},
        {"", CompoundResult::OpenFailed},
    };
    for (const auto& c : cases) {
        CompoundStorage storage(widePath(c.path));
        EXPECT_FALSE(storage.open(false, false)) << c.path;
        EXPECT_EQ(storage.result(), c.result) << c.path;
        EXPECT_FALSE(CompoundStream(storage, "WordDocument").isValid());
    }
}

// ---------------------------------------------------------------- crafted files

TEST(CompoundStorage, ReadsHandMadeFilesOfBothSectorSizes)
{
    for (unsigned shift : {9u, 12u}) {
        SCOPED_TRACE(shift);
        CraftedFile f(shift);
        CompoundStorage storage(L"");
        ASSERT_TRUE(storage.openMemory(f.bytes.data(), f.bytes.size()));
        EXPECT_EQ(storage.entries("/"), (std::vector<std::string>{"Data", "Small"}));
        CompoundStream data(storage, "Data");
        CompoundStream small(storage, "Small");
        EXPECT_EQ(readAll(data), CraftedFile::dataBytes());
        EXPECT_EQ(readAll(small), CraftedFile::smallBytes());
    }
}

TEST(CompoundStorage, ReadStopsAtTheEndOfTheStream)
{
    CraftedFile f;
    CompoundStorage storage(L"");
    ASSERT_TRUE(storage.openMemory(f.bytes.data(), f.bytes.size()));
    const auto expected = CraftedFile::dataBytes();
    CompoundStream s(storage, "Data");
    std::vector<uint8_t> buf(200, 0xAA);

    s.seek(s.size() - 10);
    EXPECT_EQ(s.read(buf.data(), 100), 10u);
    EXPECT_EQ(s.tell(), s.size());
    EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + 10, expected.end() - 10));
    EXPECT_EQ(s.read(buf.data(), 100), 0u);
    // Past the end: nothing, and nothing written to the buffer.
    s.seek(s.size() + 1000);
    std::fill(buf.begin(), buf.end(), 0xAA);
    EXPECT_EQ(s.read(buf.data(), buf.size()), 0u);
    EXPECT_EQ(buf[0], 0xAA);
    s.seek(UINT64_MAX - 5);
    EXPECT_EQ(s.read(buf.data(), 100), 0u);
    // Across a sector boundary.
    s.seek(500);
    ASSERT_EQ(s.read(buf.data(), 30), 30u);
    EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + 30, expected.begin() + 500));
    EXPECT_EQ(s.read(nullptr, 10), 0u);
}

TEST(CompoundStorage, DirectoryNamesAreDecodedFromUtf16)
{
    struct Case
    {
        std::u16string stored;
        std::string listed;
    };
    const Case cases[] = {
        {u"\x0005SummaryInformation", "SummaryInformation"},
        {u"\x0001"
         u"CompObj",
         "CompObj"},
        {u"\x0105x", "\xC4\x85x"}, // a low byte below 32 is not a control prefix
        {u"\x03A9mega", "\xCE\xA9mega"},
        {u"caf\x00E9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        CraftedFile f;
        f.setEntry(2, c.stored, 2, kFree, kFree, kFree, 0, 100);
        CompoundStorage storage(L"");
        ASSERT_TRUE(storage.openMemory(f.bytes.data(), f.bytes.size()));
        EXPECT_EQ(storage.entries("/").back(), c.listed);
        EXPECT_TRUE(CompoundStream(storage, c.listed).isValid()) << c.listed;
    }
}

TEST(CompoundStorage, MalformedFilesFailCleanly)
{
    struct Case
    {
        const char* what;
        std::function<void(CraftedFile&)> damage;
        CompoundResult result;
    };
    const Case cases[] = {
        {"empty", [](CraftedFile& f) { f.bytes.clear(); }, CompoundResult::NotCompound},
        {"cut in the signature", [](CraftedFile& f) { f.bytes.resize(5); }, CompoundResult::NotCompound},
        {"wrong signature", [](CraftedFile& f) { f.bytes[7] = 0; }, CompoundResult::NotCompound},
        {"truncated header", [](CraftedFile& f) { f.bytes.resize(300); }, CompoundResult::BadCompound},
        {"header only", [](CraftedFile& f) { f.bytes.resize(512); }, CompoundResult::BadCompound},
        {"sector shift 6", [](CraftedFile& f) { f.put16(30, 6); }, CompoundResult::BadCompound},
        {"sector shift 7", [](CraftedFile& f) { f.put16(30, 7); }, CompoundResult::BadCompound},
        {"sector shift 31", [](CraftedFile& f) { f.put16(30, 31); }, CompoundResult::BadCompound},
        {"sector shift 65535", [](CraftedFile& f) { f.put16(30, 0xFFFF); }, CompoundResult::BadCompound},
        {"mini shift 7", [](CraftedFile& f) { f.put16(32, 7); }, CompoundResult::BadCompound},
        {"cut-off 2048", [](CraftedFile& f) { f.put32(56, 2048); }, CompoundResult::BadCompound},
        {"no FAT sector", [](CraftedFile& f) { f.put32(44, 0); }, CompoundResult::BadCompound},
        {"absurd FAT count", [](CraftedFile& f) { f.put32(44, 0xFFFFFFF0); }, CompoundResult::BadCompound},
        {"absurd DIFAT count", [](CraftedFile& f) { f.put32(72, 0x7FFFFFFF); }, CompoundResult::BadCompound},
        {"FAT sector past the end", [](CraftedFile& f) { f.put32(76, 0x00FFFFFF); },
         CompoundResult::BadCompound},
        {"FAT sector is a marker", [](CraftedFile& f) { f.put32(76, kEnd); }, CompoundResult::BadCompound},
        {"no directory", [](CraftedFile& f) { f.put32(48, kEnd); }, CompoundResult::BadCompound},
        {"directory past the end", [](CraftedFile& f) { f.put32(48, 5000); }, CompoundResult::BadCompound},
        {"root not valid", [](CraftedFile& f) { f.bytes[f.entryOffset(0) + 66] = 0; },
         CompoundResult::BadCompound},
        {"root is a stream", [](CraftedFile& f) { f.bytes[f.entryOffset(0) + 66] = 2; },
         CompoundResult::BadCompound},
        {"DIFAT chain too short",
         [](CraftedFile& f) {
             f.bytes.resize(f.sectorOffset(200), 0);
             f.put32(44, 150);
             f.put32(68, 5); // a data sector, read as DIFAT: runs out of FAT sectors
             f.put32(72, 1);
         },
         CompoundResult::BadCompound},
        {"DIFAT chain in a circle",
         [](CraftedFile& f) {
             f.bytes.resize(f.sectorOffset(400), 0);
             f.put32(44, 300);
             f.put32(72, 3);
             f.put32(68, 10);
             for (uint32_t k = 0; k < 127; ++k)
                 f.put32(f.sectorOffset(10) + 4 * k, 0);
             f.put32(f.sectorOffset(10) + 508, 10);
         },
         CompoundResult::BadCompound},
    };
    for (const auto& c : cases) {
        CraftedFile f;
        c.damage(f);
        CompoundStorage storage(L"");
        EXPECT_FALSE(storage.openMemory(f.bytes.data(), f.bytes.size())) << c.what;
        EXPECT_EQ(storage.result(), c.result) << c.what;
        EXPECT_TRUE(storage.allStreams("/").empty()) << c.what;
        CompoundStream s(storage, "Data");
        uint8_t b[8];
        EXPECT_EQ(s.read(b, sizeof b), 0u) << c.what;
        EXPECT_EQ(s.size(), 0u) << c.what;
    }
}

TEST(CompoundStorage, BrokenChainsAndTreesGiveShortStreamsNotHangs)
{
    struct Case
    {
        const char* what;
        std::function<void(CraftedFile&)> damage;
        std::vector<std::string> streams; // allStreams("/")
        uint64_t dataSize;                // size of "Data", 0 when it is not found
    };
    const Case cases[] = {
        {"FAT chain in a circle", [](CraftedFile& f) { f.setFat(7, 4); }, {"/Data", "/Small"}, 2048},
        {"FAT chain into itself", [](CraftedFile& f) { f.setFat(4, 4); }, {"/Data", "/Small"}, 512},
        {"FAT chain into the directory", [](CraftedFile& f) { f.setFat(5, 1); }, {"/Data", "/Small"}, 1024},
        {"first sector past the table",
         [](CraftedFile& f) { f.put32(f.entryOffset(1) + 116, 0xFFFFFF00); },
         {"/Data", "/Small"},
         0},
        {"size far beyond the chain",
         [](CraftedFile& f) { f.put32(f.entryOffset(1) + 120, 0xFFFFFFF0); },
         {"/Data", "/Small"},
         4096},
        {"directory chain in a circle", [](CraftedFile& f) { f.setFat(1, 1); }, {"/Data", "/Small"}, 4096},
        {"sibling points to itself",
         [](CraftedFile& f) { f.put32(f.entryOffset(1) + 72, 1); },
         {"/Data"},
         4096},
        {"siblings in a circle",
         [](CraftedFile& f) { f.put32(f.entryOffset(2) + 68, 1); },
         {"/Data", "/Small"},
         4096},
        {"sibling points to the root",
         [](CraftedFile& f) { f.put32(f.entryOffset(1) + 68, 0); },
         {"/Data", "/Small"},
         4096},
        {"child out of range", [](CraftedFile& f) { f.put32(f.entryOffset(0) + 76, 1000); }, {}, 0},
        {"storage that contains itself",
         [](CraftedFile& f) {
             f.bytes[f.entryOffset(1) + 66] = 1; // "Data" becomes a storage holding itself
             f.put32(f.entryOffset(1) + 76, 1);
         },
         {"/Small"},
         0},
        {"storages nested in a circle",
         [](CraftedFile& f) {
             f.bytes[f.entryOffset(1) + 66] = 1;
             f.bytes[f.entryOffset(2) + 66] = 1;
             f.put32(f.entryOffset(1) + 72, kFree);
             f.put32(f.entryOffset(1) + 76, 2);
             f.put32(f.entryOffset(2) + 76, 1);
         },
         {},
         0},
        {"mini stream missing",
         [](CraftedFile& f) { f.put32(f.entryOffset(0) + 116, kEnd); },
         {"/Data", "/Small"},
         4096},
        {"mini chain in a circle", [](CraftedFile& f) { f.setMiniFat(1, 0); }, {"/Data", "/Small"}, 4096},
    };
    for (const auto& c : cases) {
        CraftedFile f;
        c.damage(f);
        CompoundStorage storage(L"");
        ASSERT_TRUE(storage.openMemory(f.bytes.data(), f.bytes.size())) << c.what;
        EXPECT_EQ(storage.allStreams("/"), c.streams) << c.what;
        CompoundStream data(storage, "Data");
        EXPECT_EQ(data.size(), c.dataSize) << c.what;
        EXPECT_EQ(readAll(data).size(), c.dataSize) << c.what;
        CompoundStream small(storage, "Small");
        EXPECT_LE(readAll(small).size(), 100u) << c.what;
        for (const auto& p : storage.allStreams("/")) {
            CompoundStream s(storage, p);
            EXPECT_EQ(readAll(s).size(), s.size()) << c.what << " " << p;
        }
    }
}

// ---------------------------------------------------------------- writing

TEST(CompoundStorageWrite, NewFileLayoutWithOneSmallStream)
{
    TempDir dir;
    const fs::path path = dir.file("one.cfb");
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        CompoundStream a(storage, "A", true, 0);
        ASSERT_TRUE(a.isValid());
        EXPECT_EQ(a.write("0123456789", 10), 10u);
        EXPECT_TRUE(a.flush());
    }
    const auto b = readFileBytes(path);
    ASSERT_EQ(b.size(), 5u * 512); // header and sectors 0 to 3
    EXPECT_EQ(le16(b, 26), 3);
    EXPECT_EQ(le16(b, 30), 9);
    EXPECT_EQ(le32(b, 44), 1u); // one FAT sector
    EXPECT_EQ(le32(b, 48), 1u); // directory in sector 1
    EXPECT_EQ(le32(b, 60), 2u); // mini FAT in sector 2
    EXPECT_EQ(le32(b, 76), 0u); // FAT in sector 0
    EXPECT_EQ(le32(b, 512), kFatMark);
    EXPECT_EQ(le32(b, 512 + 4 * 4), kFree);
    const std::size_t root = 2 * 512, a = root + 128;
    EXPECT_EQ(le16(b, root + 64), 22);
    EXPECT_EQ(b[root + 66], 5);
    EXPECT_EQ(le32(b, root + 76), 1u);
    EXPECT_EQ(le32(b, root + 116), 3u);
    EXPECT_EQ(le32(b, root + 120), 512u);
    EXPECT_EQ(le16(b, a), uint16_t('A'));
    EXPECT_EQ(le16(b, a + 64), 4);
    EXPECT_EQ(b[a + 66], 2);
    EXPECT_EQ(le32(b, a + 116), 0u); // mini sector 0
    EXPECT_EQ(le32(b, a + 120), 10u);
    EXPECT_EQ(le32(b, 3 * 512), kEnd); // mini FAT entry 0
    EXPECT_EQ(le32(b, 3 * 512 + 4), kFree);
    EXPECT_EQ(std::string(b.begin() + 4 * 512, b.begin() + 4 * 512 + 10), "0123456789");
}

TEST(CompoundStorageWrite, StreamMovesToRegularSectorsAtTheCutoff)
{
    TempDir dir;
    const fs::path path = dir.file("grow.cfb");
    const auto bytes = pattern(4200, 3);
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        CompoundStream s(storage, "Grow", true);
        ASSERT_EQ(s.write(bytes.data(), 4000), 4000u);
        ASSERT_EQ(s.write(bytes.data() + 4000, 200), 200u);
        EXPECT_EQ(s.tell(), 4200u);
        EXPECT_EQ(readAll(s), bytes);
    }
    const auto b = readFileBytes(path);
    EXPECT_EQ(b.size() % 512, 0u);
    // Its mini sectors are free again.
    const uint32_t miniFatSector = le32(b, 60);
    for (uint32_t k = 0; k < 63; ++k)
        EXPECT_EQ(le32(b, (miniFatSector + 1) * 512 + 4 * k), kFree) << k;
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    CompoundStream s(storage, "Grow");
    EXPECT_EQ(readAll(s), bytes);
}

TEST(CompoundStorageWrite, StreamSizesAroundTheCutoff)
{
    TempDir dir;
    const fs::path path = dir.file("sizes.cfb");
    const std::size_t sizes[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 10000};
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        for (std::size_t n : sizes) {
            CompoundStream s(storage, "S" + std::to_string(n), true);
            const auto bytes = pattern(n, unsigned(n));
            EXPECT_EQ(s.write(bytes.data(), bytes.size()), n);
        }
    }
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    for (std::size_t n : sizes) {
        CompoundStream s(storage, "S" + std::to_string(n));
        ASSERT_TRUE(s.isValid()) << n;
        EXPECT_EQ(readAll(s), pattern(n, unsigned(n))) << n;
    }
}

TEST(CompoundStorageWrite, InitialSizeIsZeroFilledAndGapsTooAndWritesAtAnyPosition)
{
    TempDir dir;
    const fs::path path = dir.file("init.cfb");
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        CompoundStream declared(storage, "Declared", true, 300);
        EXPECT_EQ(declared.size(), 300u);
        EXPECT_EQ(declared.tell(), 0u);
        CompoundStream gap(storage, "Gap", true);
        gap.seek(5000);
        EXPECT_EQ(gap.write("x", 1), 1u);
        CompoundStream patch(storage, "Patch", true);
        const auto base = pattern(6000, 9);
        patch.write(base.data(), base.size());
        patch.seek(4090);
        patch.write("ABCDEFGHIJKL", 12);
    }
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    CompoundStream declared(storage, "Declared");
    EXPECT_EQ(readAll(declared), std::vector<uint8_t>(300, 0));
    CompoundStream gap(storage, "Gap");
    auto g = readAll(gap);
    ASSERT_EQ(g.size(), 5001u);
    EXPECT_TRUE(std::all_of(g.begin(), g.end() - 1, [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(g.back(), 'x');
    CompoundStream patch(storage, "Patch");
    auto expected = pattern(6000, 9);
    std::copy_n("ABCDEFGHIJKL", 12, expected.begin() + 4090);
    EXPECT_EQ(readAll(patch), expected);
}

TEST(CompoundStorageWrite, NestedStoragesAndSiblingOrder)
{
    TempDir dir;
    const fs::path path = dir.file("nested.cfb");
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        EXPECT_TRUE(CompoundStream(storage, "a/b/c", true).isValid());
        for (const char* name : {"B", "a2", "CC", "b1", "A1"})
            EXPECT_TRUE(CompoundStream(storage, name, true).isValid());
        EXPECT_EQ(storage.allStreams("/"),
                  (std::vector<std::string>{"/a/b/c", "/B", "/a2", "/A1", "/CC", "/b1"}));
    }
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    EXPECT_TRUE(storage.isDirectory("a"));
    EXPECT_TRUE(storage.isDirectory("/a/b"));
    EXPECT_FALSE(storage.isDirectory("a/b/c"));
    EXPECT_EQ(storage.entries("a/b"), std::vector<std::string>{"c"});
    // Shorter names first, then by upper-cased characters.
    EXPECT_EQ(storage.entries("/"), (std::vector<std::string>{"a", "B", "A1", "a2", "b1", "CC"}));
    EXPECT_EQ(storage.allStreams("a"), std::vector<std::string>{"/a/b/c"});
    EXPECT_FALSE(CompoundStream(storage, "a/b").isValid());
}

TEST(CompoundStorageWrite, NamesThatCannotBeStoredAreRefused)
{
    TempDir dir;
    CompoundStorage storage(widePath(dir.file("names.cfb")));
    ASSERT_TRUE(storage.open(true, true));
    struct Case
    {
        std::string path;
        bool usable;
    };
    const std::string name31(31, 'n');
    const Case cases[] = {
        {name31, true},
        {std::string(32, 'n'), false},
        {std::string(40, 'n'), false}, // cut to 31 it would clash with name31
        {"\xCE\xA9mega", true},
        {"OMEGA", true},
        {"omega", true}, // names the OMEGA stream: no second sibling of that name
        {"", false},
        {"x//y", false},
        {"OMEGA/inner", false}, // a stream is not a storage
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompoundStream(storage, c.path, true).isValid(), c.usable) << c.path;
    storage.close();
    ASSERT_TRUE(storage.open(false, false));
    EXPECT_TRUE(CompoundStream(storage, name31).isValid());
    EXPECT_TRUE(CompoundStream(storage, "\xCE\xA9mega").isValid());
    EXPECT_EQ(storage.allStreams("/").size(), 3u);
}

TEST(CompoundStorageWrite, ReadOnlyStoragesAndClosedStoragesWriteNothing)
{
    const fs::path path = fs::path(DORVEX_TEST_DATA) / "cfb" / "small.xls";
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    EXPECT_FALSE(CompoundStream(storage, "New", true).isValid());
    CompoundStream s(storage, "Workbook");
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.write("x", 1), 0u);
    EXPECT_FALSE(s.flush());
    storage.close();
    EXPECT_FALSE(s.isValid());
    uint8_t b[4];
    EXPECT_EQ(s.read(b, 4), 0u);
    EXPECT_EQ(s.size(), 0u);
}

TEST(CompoundStorageWrite, LargeFileNeedsDifatAndReadsBackEverywhere)
{
    TempDir dir;
    const fs::path path = dir.file("large.cfb");
    struct Item
    {
        std::string path;
        std::size_t size;
    };
    // 7.5 MB of regular sectors need more than the header's 109 FAT sectors.
    const Item items[] = {
        {"Small", 10},    {"Crossing", 5000}, {"Storage/Inner", 700}, {"Storage/Deeper/Leaf", 4096},
        {"Big", 7800000}, {"Empty", 0},       {"Storage/Tail", 4095},
    };
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        for (const auto& it : items) {
            CompoundStream s(storage, it.path, true);
            ASSERT_TRUE(s.isValid()) << it.path;
            const auto bytes = pattern(it.size, unsigned(it.size));
            // In pieces, so that the crossing stream moves between sector kinds.
            for (std::size_t done = 0; done < bytes.size();) {
                const std::size_t n = std::min<std::size_t>(3000, bytes.size() - done);
                ASSERT_EQ(s.write(bytes.data() + done, n), n) << it.path;
                done += n;
            }
        }
        // Closing flushes.
    }
    const auto raw = readFileBytes(path);
    EXPECT_EQ(raw.size() % 512, 0u);
    EXPECT_GT(le32(raw, 44), 109u);
    EXPECT_GE(le32(raw, 72), 1u);
    EXPECT_LT(le32(raw, 68), 0xFFFFFFFAu);

    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    std::map<std::string, std::string> expected;
    for (const auto& it : items) {
        CompoundStream s(storage, it.path);
        ASSERT_TRUE(s.isValid()) << it.path;
        const auto bytes = pattern(it.size, unsigned(it.size));
        EXPECT_TRUE(readAll(s) == bytes) << it.path;
        expected["/" + it.path] = std::to_string(it.size) + " " + hexCrc(bytes);
    }
    EXPECT_EQ(ourListing(storage), expected);

    std::map<std::string, std::string> oracle;
    std::string error;
    ASSERT_TRUE(olefileListing(path, oracle, error)) << error;
    EXPECT_EQ(oracle, expected);
}

TEST(CompoundStorageWrite, ReopenedWritableFileTakesMoreStreams)
{
    TempDir dir;
    const fs::path path = dir.file("reopen.cfb");
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, true));
        CompoundStream s(storage, "First", true);
        s.write("first", 5);
    }
    {
        CompoundStorage storage(widePath(path));
        ASSERT_TRUE(storage.open(true, false));
        EXPECT_TRUE(storage.isWritable());
        const auto bytes = pattern(9000, 4);
        CompoundStream s(storage, "Second", true);
        EXPECT_EQ(s.write(bytes.data(), bytes.size()), bytes.size());
    }
    CompoundStorage storage(widePath(path));
    ASSERT_TRUE(storage.open(false, false));
    CompoundStream first(storage, "First"), second(storage, "Second");
    EXPECT_EQ(readAll(first), std::vector<uint8_t>({'f', 'i', 'r', 's', 't'}));
    EXPECT_EQ(readAll(second), pattern(9000, 4));
    std::map<std::string, std::string> oracle;
    std::string error;
    ASSERT_TRUE(olefileListing(path, oracle, error)) << error;
    EXPECT_EQ(oracle, ourListing(storage));
}
