#include "common/ArchiveCodePage.h"
#include "common/ArchiveHelper.h"
#include "common/ArchiveReader.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using NSCommon::CArchiveLimits;
using NSCommon::CZipEntryInfo;
using NSCommon::CZipReader;

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "dorvex-archive-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!m_path.empty())
            fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / fs::u8path(name); }

private:
    fs::path m_path;
};

std::wstring W(const fs::path& p)
{
    return NSCommon::FromNativePath(p.string());
}

void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quote(const fs::path& p)
{
    return "'" + p.string() + "'";
}

// Runs a command and returns its standard output.
std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, n);
    const int rc = ::pclose(pipe);
    if (status)
        *status = rc;
    return output;
}

std::vector<std::string> EntryNames(const fs::path& archive)
{
    std::vector<std::string> names;
    CZipReader reader;
    if (!reader.OpenFile(W(archive)) || !reader.GoToFirstEntry())
        return names;
    do {
        CZipEntryInfo info;
        if (reader.GetCurrentEntry(info))
            names.push_back(NSCommon::ToNativePath(info.name));
    } while (reader.GoToNextEntry());
    return names;
}

std::vector<std::string> ListFolder(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// The crafted archives, made once per test program by a script beside the tests.
const fs::path& Fixtures()
{
    static ScratchFolder folder;
    static const bool made = [] {
        const std::string cmd = "/usr/bin/python3 " DORVEX_SOURCE_DIR "/tests/common/make_zip_fixtures.py " +
                                Quote(folder.Path());
        return std::system(cmd.c_str()) == 0;
    }();
    EXPECT_TRUE(made);
    return folder.Path();
}

std::string DocumentFolderContent(std::size_t i)
{
    return "content of file " + std::to_string(i);
}

// The source folder of the round trips: nested folders, upper and lower case,
// a name outside ASCII and a binary file large enough to span many blocks.
void MakeDocumentFolder(const fs::path& root)
{
    const char* names[] = {
        "word/document.xml",     "a.txt",           "word/_rels/document.xml.rels", "Z.txt",
        "\xc3\xa9t\xc3\xa9.txt", "docProps/app.xml"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        WriteFile(root / fs::u8path(names[i]), DocumentFolderContent(i));
    std::mt19937 random(42);
    std::string binary(300000, '\0');
    for (auto& c : binary)
        c = static_cast<char>(random());
    WriteFile(root / "media/image1.bin", binary);
}

} // namespace

TEST(ArchiveHelper, PackedFolderListsSortedAndUnpacksIdentical)
{
    ScratchFolder work;
    const fs::path source = work / "source";
    MakeDocumentFolder(source);
    const fs::path archive = work / "out.zip";
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.PackFolderOrFile(W(source), W(archive), -1));

    const std::vector<std::string> expected = {"Z.txt",
                                               "a.txt",
                                               "docProps/app.xml",
                                               "media/image1.bin",
                                               "word/_rels/document.xml.rels",
                                               "word/document.xml",
                                               "\xc3\xa9t\xc3\xa9.txt"};
    EXPECT_EQ(expected, EntryNames(archive));

    // The system's unzip sees the same sorted list and unpacks the same files.
    int status = -1;
    const std::string listing = RunCommand("LC_ALL=C.UTF-8 unzip -Z1 " + Quote(archive), &status);
    ASSERT_EQ(0, status) << listing;
    std::string joined;
    for (const auto& name : expected)
        joined += name + "\n";
    EXPECT_EQ(joined, listing);
    const fs::path unzipped = work / "unzipped";
    EXPECT_EQ(0,
              std::system(("LC_ALL=C.UTF-8 unzip -q " + Quote(archive) + " -d " + Quote(unzipped)).c_str()));
    EXPECT_EQ(0, std::system(("diff -r " + Quote(source) + " " + Quote(unzipped)).c_str()));

    const fs::path unpacked = work / "unpacked";
    fs::create_directory(unpacked);
    ASSERT_EQ(0, helper.UnpackToFolder(W(archive), W(unpacked)));
    EXPECT_EQ(0, std::system(("diff -r " + Quote(source) + " " + Quote(unpacked)).c_str()));
}

TEST(ArchiveHelper, PackingIsReproducibleAndKeepsNoFolderEntries)
{
    ScratchFolder work;
    MakeDocumentFolder(work / "source");
    fs::create_directories(work / "source/empty/deeper");
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "one.zip")));
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "two.zip")));
    EXPECT_EQ(ReadFile(work / "one.zip"), ReadFile(work / "two.zip"));
    for (const auto& name : EntryNames(work / "one.zip"))
        EXPECT_EQ(std::string::npos, name.find("empty")) << name;
}

TEST(ArchiveHelper, EntryDateTimeIsWrittenInDosFormat)
{
    ScratchFolder work;
    WriteFile(work / "source/a.txt", "a");
    CArchiveHelper helper;
    helper.SetEntryDateTime({2023, 12, 24, 18, 30, 10});
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "dated.zip")));
    CZipReader reader;
    ASSERT_TRUE(reader.OpenFile(W(work / "dated.zip")));
    ASSERT_TRUE(reader.GoToFirstEntry());
    CZipEntryInfo info;
    ASSERT_TRUE(reader.GetCurrentEntry(info));
    const uint32_t date = info.dosDateTime >> 16;
    const uint32_t time = info.dosDateTime & 0xFFFF;
    EXPECT_EQ(2023u - 1980u, date >> 9);
    EXPECT_EQ(12u, (date >> 5) & 0x0F);
    EXPECT_EQ(24u, date & 0x1F);
    EXPECT_EQ(18u, time >> 11);
    EXPECT_EQ(30u, (time >> 5) & 0x3F);
    EXPECT_EQ(5u, time & 0x1F);
}

TEST(ArchiveHelper, PackFileMakesOneEntryNamedAfterTheFile)
{
    ScratchFolder work;
    WriteFile(work / "folder/Editor.bin", "binary");
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "folder/Editor.bin"), W(work / "single.zip"), 9));
    EXPECT_EQ(std::vector<std::string>{"Editor.bin"}, EntryNames(work / "single.zip"));
}

TEST(ArchiveHelper, PackingFailuresLeaveNoArchive)
{
    ScratchFolder work;
    WriteFile(work / "source/a.txt", "a");
    CArchiveHelper helper;
    EXPECT_EQ(1, helper.PackFolderOrFile(W(work / "missing"), W(work / "out.zip")));
    EXPECT_EQ(1, helper.PackFolderOrFile(L"", W(work / "out.zip")));
    EXPECT_EQ(1, helper.PackFolderOrFile(W(work / "source"), W(work / "no-such-folder/out.zip")));

    // A cancelled packing is a failure, not a shorter archive.
    CArchiveHelper cancelling([](int, int, short* cancel) { *cancel = 1; });
    EXPECT_EQ(1, cancelling.PackFolderOrFile(W(work / "source"), W(work / "out.zip")));

    if (::geteuid() != 0) { // root reads everything
        WriteFile(work / "source/secret.txt", "s");
        fs::permissions(work / "source/secret.txt", fs::perms::none);
        EXPECT_EQ(1, helper.PackFolderOrFile(W(work / "source"), W(work / "out.zip")));
    }
    EXPECT_EQ((std::vector<std::string>{"source", "source/a.txt"}), [&] {
        auto names = ListFolder(work.Path());
        names.erase(std::remove(names.begin(), names.end(), "source/secret.txt"), names.end());
        return names;
    }());
}

TEST(ArchiveHelper, ProgressEndsAtOneMillion)
{
    ScratchFolder work;
    MakeDocumentFolder(work / "source");
    std::vector<int> values;
    CArchiveHelper helper([&values](int first, int value, short*) {
        EXPECT_EQ(0, first);
        values.push_back(value);
    });
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "out.zip")));
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(1000000, values.back());
    values.clear();
    fs::create_directory(work / "unpacked");
    ASSERT_EQ(0, helper.UnpackToFolder(W(work / "out.zip"), W(work / "unpacked")));
    EXPECT_EQ(1000000, values.back());
}

TEST(ArchiveHelper, UnpacksFolderEntriesWithAndWithoutPaths)
{
    ScratchFolder work;
    CArchiveHelper helper;
    fs::create_directory(work / "with");
    ASSERT_EQ(0, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "with")));
    EXPECT_EQ((std::vector<std::string>{"word", "word/document.xml"}), ListFolder(work / "with"));
    EXPECT_EQ("<w:document/>", ReadFile(work / "with/word/document.xml"));

    fs::create_directory(work / "flat");
    ASSERT_EQ(0, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "flat"), nullptr, 1));
    EXPECT_EQ(std::vector<std::string>{"document.xml"}, ListFolder(work / "flat"));
}

TEST(ArchiveHelper, UnpackSetsFileTimeFromEntry)
{
    ScratchFolder work;
    fs::create_directory(work / "out");
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "out")));
    struct stat st;
    ASSERT_EQ(0, ::stat((work / "out/word/document.xml").c_str(), &st));
    struct tm local;
    localtime_r(&st.st_mtime, &local);
    EXPECT_EQ(2020, local.tm_year + 1900);
    EXPECT_EQ(4, local.tm_mon);
    EXPECT_EQ(17, local.tm_mday);
    EXPECT_EQ(12, local.tm_hour);
    EXPECT_EQ(30, local.tm_min);
}

TEST(ArchiveHelper, EntryNamesDecodeByTheirFlag)
{
    struct Case
    {
        const char* archive;
        const char* expectedUtf8Name;
    };
    const Case cases[] = {
        {"utf8_name.zip", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82.txt"},
        {"cp437_name.zip", "caf\xc3\xa9.txt"}, // 0x82 is e acute in code page 437
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        ScratchFolder work;
        CArchiveHelper helper;
        ASSERT_EQ(0, helper.UnpackToFolder(W(Fixtures() / c.archive), W(work.Path())));
        EXPECT_EQ(std::vector<std::string>{c.expectedUtf8Name}, ListFolder(work.Path()));
    }
}

TEST(ArchiveHelper, UnpackFailures)
{
    ScratchFolder work;
    WriteFile(work / "not-a-zip.doc",
              std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'));
    CArchiveHelper helper;
    EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "does-not-exist")));
    EXPECT_FALSE(fs::exists(work / "does-not-exist"));
    EXPECT_EQ(1, helper.UnpackToFolder(W(work / "not-a-zip.doc"), W(work.Path())));
    EXPECT_EQ(1, helper.UnpackToFolder(W(work / "missing.zip"), W(work.Path())));
    EXPECT_EQ(1, helper.UnpackToFolder(L"", W(work.Path())));
    EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), L""));
}

// Damaged entries fail the call and leave no file that looks whole.
TEST(ArchiveHelper, DamagedEntriesFailTheUnpacking)
{
    for (const char* name : {"bad_crc.zip", "size_too_small.zip", "size_too_large.zip"}) {
        SCOPED_TRACE(name);
        ScratchFolder work;
        CArchiveHelper helper;
        EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / name), W(work.Path())));
        EXPECT_TRUE(ListFolder(work.Path()).empty());
        std::vector<uint8_t> buffer;
        std::size_t length = 0;
        EXPECT_EQ(1, helper.ReadEntryToBuffer(W(Fixtures() / name), L"data.txt", buffer, length));
    }
}

TEST(ArchiveHelper, EntryNamesNeverLeaveTheDestination)
{
    for (const char* name : {"evil_parent.zip", "evil_absolute.zip", "evil_backslash.zip", "evil_drive.zip",
                             "evil_nested.zip"}) {
        SCOPED_TRACE(name);
        ScratchFolder work;
        const fs::path destination = work / "deep/destination";
        fs::create_directories(destination);
        CArchiveHelper helper;
        EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / name), W(destination)));
        // Only the harmless entry before the bad one was written.
        EXPECT_EQ((std::vector<std::string>{"deep", "deep/destination", "deep/destination/ok.txt"}),
                  ListFolder(work.Path()));
        EXPECT_FALSE(fs::exists("/abs_h5_evil.txt"));
        EXPECT_FALSE(fs::exists(Fixtures() / "evil.txt"));
    }
}

TEST(ArchiveHelper, SymbolicLinksInTheDestinationAreNotFollowed)
{
    ScratchFolder work;
    fs::create_directories(work / "outside");
    fs::create_directories(work / "destination");
    fs::create_directory_symlink(work / "outside", work / "destination/word");
    CArchiveHelper helper;
    EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "destination")));
    EXPECT_TRUE(fs::is_empty(work / "outside"));
}

TEST(ArchiveHelper, CapsStopZipBombs)
{
    struct Case
    {
        const char* name;
        const char* archive;
        CArchiveLimits limits;
        int expected;
        bool leavesNothing; // refused before the first byte is written
    };
    const auto limits = [](uint64_t total, uint32_t entries, uint32_t ratio, uint64_t floor) {
        CArchiveLimits l;
        l.maxTotalBytes = total;
        l.maxEntries = entries;
        l.maxCompressionRatio = ratio;
        l.ratioCheckFloor = floor;
        return l;
    };
    const auto totalRatio = [](uint32_t ratio, uint64_t floor) {
        CArchiveLimits l;
        l.maxTotalRatio = ratio;
        l.totalRatioFloor = floor;
        return l;
    };
    const Case cases[] = {
        {"defaults unpack a 64 MiB entry", "bomb.zip", CArchiveLimits(), 0, false},
        {"total cap", "bomb.zip", limits(1 << 20, 100000, 1000, 32 << 20), 1, true},
        {"ratio cap", "bomb.zip", limits(4ull << 30, 100000, 100, 1 << 20), 1, true},
        {"entry cap", "many.zip", limits(4ull << 30, 10, 1000, 32 << 20), 1, false},
        {"entry cap just enough", "many.zip", limits(4ull << 30, 20, 1000, 32 << 20), 0, false},
        {"entries sharing one stream", "overlap.zip", CArchiveLimits(), 1, true},
        {"defaults unpack ten small entries", "many_zeros.zip", CArchiveLimits(), 0, false},
        {"total bounded by the archive's size", "many_zeros.zip", totalRatio(100, 2 << 20), 1, true},
        {"total ratio floor lets it through", "many_zeros.zip", totalRatio(100, 10 << 20), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder work;
        CArchiveHelper helper;
        helper.SetLimits(c.limits);
        EXPECT_EQ(c.expected, helper.UnpackToFolder(W(Fixtures() / c.archive), W(work.Path())));
        if (c.leavesNothing) {
            EXPECT_TRUE(ListFolder(work.Path()).empty());
        }
    }
}

// Whatever already has an entry's name in the destination is never written
// through: not a FIFO (which would block the run for ever without a reader),
// not a link, not a file that has a second name elsewhere.
TEST(ArchiveHelper, SpecialFilesInTheDestinationAreNeverWrittenThrough)
{
    enum class Kind {
        FifoWithoutReader,
        FifoWithReader,
        LinkToFile,
        HardLink,
    };
    const struct
    {
        const char* name;
        Kind kind;
    } cases[] = {
        {"FIFO, nobody reading", Kind::FifoWithoutReader},
        {"FIFO with a reader", Kind::FifoWithReader},
        {"link to a file", Kind::LinkToFile},
        {"second name of a file", Kind::HardLink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder work;
        WriteFile(work / "outside.txt", "untouched");
        const fs::path entry = work / "destination/word/document.xml";
        fs::create_directories(entry.parent_path());
        int reader = -1;
        switch (c.kind) {
        case Kind::FifoWithoutReader:
        case Kind::FifoWithReader:
            ASSERT_EQ(0, ::mkfifo(entry.c_str(), 0600));
            if (c.kind == Kind::FifoWithReader)
                reader = ::open(entry.c_str(), O_RDONLY | O_NONBLOCK);
            break;
        case Kind::LinkToFile:
            fs::create_symlink(work / "outside.txt", entry);
            break;
        case Kind::HardLink:
            fs::create_hard_link(work / "outside.txt", entry);
            break;
        }
        // A blocking open would hang here; the alarm ends the test instead.
        ::alarm(60);
        CArchiveHelper helper;
        EXPECT_EQ(1, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(work / "destination")));
        ::alarm(0);
        if (reader >= 0) {
            char byte;
            EXPECT_LE(::read(reader, &byte, 1), 0); // nothing was written into it
            ::close(reader);
        }
        EXPECT_EQ("untouched", ReadFile(work / "outside.txt"));
    }
}

TEST(ArchiveHelper, ReadEntryToBuffer)
{
    ScratchFolder work;
    std::string editor(1 << 20, '\0');
    for (std::size_t i = 0; i < editor.size(); ++i)
        editor[i] = static_cast<char>(i * 7 + i / 1000);
    WriteFile(work / "source/Editor.bin", editor);
    WriteFile(work / "source/word/document.xml", "<doc/>");
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "a.zip")));

    struct Case
    {
        const wchar_t* entry;
        std::size_t length;
        int expected;
        std::string content;
    };
    const Case cases[] = {
        {L"Editor.bin", 128, 0, editor.substr(0, 128)},
        {L"Editor.bin", 0, 0, editor},
        {L"word/document.xml", 1000, 0, "<doc/>"}, // shorter than asked: the whole entry
        {L"editor.bin", 0, 1, ""},                 // names match case and all
        {L"word\\document.xml", 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NSCommon::ToNativePath(std::wstring(c.entry)) + " " + std::to_string(c.length));
        std::vector<uint8_t> buffer;
        std::size_t length = c.length;
        ASSERT_EQ(c.expected, helper.ReadEntryToBuffer(W(work / "a.zip"), c.entry, buffer, length));
        if (c.expected == 0) {
            EXPECT_EQ(c.content.size(), length);
            EXPECT_EQ(c.content, std::string(buffer.begin(), buffer.end()));
        }
    }

    // Reads into memory are bounded too.
    CArchiveLimits small;
    small.maxEntryBufferBytes = 1000;
    helper.SetLimits(small);
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    EXPECT_EQ(1, helper.ReadEntryToBuffer(W(work / "a.zip"), L"Editor.bin", buffer, length));
    length = 100;
    EXPECT_EQ(0, helper.ReadEntryToBuffer(W(work / "a.zip"), L"Editor.bin", buffer, length));
    EXPECT_EQ(100u, length);
    EXPECT_EQ(1, helper.ReadEntryToBuffer(W(work / "missing.zip"), L"Editor.bin", buffer, length));
}

TEST(ArchiveHelper, IsZipArchive)
{
    ScratchFolder work;
    WriteFile(work / "source/a.txt", "a");
    WriteFile(work / "file.doc",
              std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1000, '\0'));
    WriteFile(work / "empty.zip", "");
    CArchiveHelper helper;
    ASSERT_EQ(0, helper.PackFolderOrFile(W(work / "source"), W(work / "a.zip")));
    EXPECT_EQ(0, helper.IsZipArchive(W(work / "a.zip")));
    EXPECT_EQ(1, helper.IsZipArchive(W(work / "file.doc")));
    EXPECT_EQ(1, helper.IsZipArchive(W(work / "empty.zip")));
    EXPECT_EQ(1, helper.IsZipArchive(W(work / "source"))); // a folder is no file
    EXPECT_EQ(1, helper.IsZipArchive(W(work / "missing.zip")));
}

TEST(ArchiveHelper, InflateBuffer)
{
    const std::string text = "The quick brown fox jumps over the lazy dog. The quick brown fox again.";
    std::vector<uint8_t> packed(compressBound(text.size()));
    uLongf packedSize = packed.size();
    ASSERT_EQ(Z_OK,
              compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()), text.size()));
    packed.resize(packedSize);
    std::vector<uint8_t> corrupt = packed;
    corrupt[packed.size() / 2] ^= 0x55;

    struct Case
    {
        const char* name;
        std::vector<uint8_t> input;
        std::size_t capacity;
        int expected;
    };
    const Case cases[] = {
        {"exact fit", packed, text.size(), 0},
        {"room to spare", packed, text.size() + 100, 0},
        {"one byte too small", packed, text.size() - 1, 1},
        {"stream cut short", std::vector<uint8_t>(packed.begin(), packed.end() - 5), text.size() + 100, 1},
        {"corrupt", corrupt, text.size() + 100, 1},
        {"not zlib", std::vector<uint8_t>(text.begin(), text.end()), text.size() + 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out(c.capacity);
        std::size_t length = out.size();
        ASSERT_EQ(c.expected,
                  CArchiveHelper::InflateBuffer(out.data(), length, c.input.data(), c.input.size()));
        if (c.expected == 0) {
            EXPECT_EQ(text.size(), length);
            EXPECT_EQ(text, std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length)));
        }
    }
}

// Debian's minizip is built without decryption: encrypted entries fail
// cleanly whatever the password, and a password does not hurt plain entries.
TEST(ArchiveHelper, PasswordProtectedEntriesFailCleanly)
{
    ScratchFolder work;
    WriteFile(work / "plain/secret.txt", "classified");
    const std::string cmd =
        "cd " + Quote(work / "plain") + " && zip -q -P s3cret " + Quote(work / "locked.zip") + " secret.txt";
    if (std::system(cmd.c_str()) != 0)
        GTEST_SKIP() << "zip is not installed";
    for (const wchar_t* password : {L"s3cret", L"wrong", static_cast<const wchar_t*>(nullptr)}) {
        ScratchFolder out;
        CArchiveHelper helper;
        EXPECT_EQ(1, helper.UnpackToFolder(W(work / "locked.zip"), W(out.Path()), password));
        EXPECT_TRUE(ListFolder(out.Path()).empty());
    }
    ScratchFolder out;
    CArchiveHelper helper;
    EXPECT_EQ(0, helper.UnpackToFolder(W(Fixtures() / "folder_entries.zip"), W(out.Path()), L"unused"));
}

TEST(ArchiveReader, SplitSafeEntryName)
{
    struct Case
    {
        const wchar_t* name;
        bool safe;
        std::vector<std::wstring> segments;
    };
    const Case cases[] = {
        {L"word/document.xml", true, {L"word", L"document.xml"}},
        {L"word\\media\\image1.png", true, {L"word", L"media", L"image1.png"}},
        {L"./a//b/", true, {L"a", L"b"}},
        {L"a..b/..c", true, {L"a..b", L"..c"}},
        {L"../evil.txt", false, {}},
        {L"a/../b", false, {}},
        {L"..\\x", false, {}},
        {L"a\\..", false, {}},
        {L"/abs.txt", false, {}},
        {L"\\abs.txt", false, {}},
        {L"C:/x.txt", false, {}},
        {L"c:x.txt", false, {}},
        {L"", false, {}},
        {L"./", false, {}},
        {L"1:/x", true, {L"1:", L"x"}}, // no drive letter, just an odd name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NSCommon::ToNativePath(std::wstring(c.name)));
        std::vector<std::wstring> segments;
        EXPECT_EQ(c.safe, NSCommon::SplitSafeEntryName(c.name, segments));
        if (c.safe) {
            EXPECT_EQ(c.segments, segments);
        }
    }
    std::vector<std::wstring> segments;
    EXPECT_FALSE(NSCommon::SplitSafeEntryName(std::wstring(L"a\0b", 3), segments));
}

TEST(ArchiveReader, OpensArchivesInMemory)
{
    const std::string bytes = ReadFile(Fixtures() / "folder_entries.zip");
    CZipReader reader;
    ASSERT_TRUE(reader.OpenMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(reader.GoToFirstEntry());
    std::vector<std::wstring> names;
    std::string content;
    do {
        CZipEntryInfo info;
        ASSERT_TRUE(reader.GetCurrentEntry(info));
        names.push_back(info.name);
        ASSERT_TRUE(reader.ReadCurrentEntry([&content](const uint8_t* d, std::size_t n) {
            content.append(reinterpret_cast<const char*>(d), n);
            return true;
        }));
    } while (reader.GoToNextEntry());
    EXPECT_TRUE(reader.ReachedEnd());
    EXPECT_EQ((std::vector<std::wstring>{L"word/", L"word/document.xml"}), names);
    EXPECT_EQ("<w:document/>", content);
    EXPECT_EQ(13u, reader.TotalBytesRead());

    CZipReader truncated;
    EXPECT_FALSE(truncated.OpenMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 10));
}

TEST(ArchiveCodePage, Cp437)
{
    struct Case
    {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"plain.txt", L"plain.txt"},
        {"\x80\x82\x9c\xe1\xff", L"\u00c7\u00e9\u00a3\u00df\u00a0"},
        {"\xb0\xdb\xfb", L"\u2591\u2588\u221a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, NSCommon::DecodeCp437(c.bytes));
        EXPECT_EQ(c.bytes, NSCommon::EncodeCp437(c.text));
    }
    EXPECT_EQ("a?b", NSCommon::EncodeCp437(L"a\u0416b")); // Cyrillic has no place in 437
    EXPECT_TRUE(NSCommon::IsAsciiText(L"abc/.txt"));
    EXPECT_FALSE(NSCommon::IsAsciiText(L"\u00e9"));
}
