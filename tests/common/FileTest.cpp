#include "TestTempFolder.h"

#include "common/File.h"
#include "common/NativePath.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace NSCommon;

namespace {

std::vector<unsigned char> Read(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadAllBytes(path, bytes));
    return bytes;
}

void Write(const std::wstring& path, const std::string& bytes)
{
    ASSERT_TRUE(WriteAllBytes(path, bytes.data(), bytes.size()));
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Lowers the largest file this process may write, so that writes fail the way
// they do on a full disk (EFBIG instead of ENOSPC), even for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(BinaryFile, SaveAndReadBackTextInUtf8)
{
    TestTempFolder temp;
    struct Case
    {
        std::wstring text;
        bool bom;
        std::string bytes;
        std::wstring readBack;
    };
    const std::wstring emoji = {L'a', static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
    const Case cases[] = {
        {emoji, false, "a\xF0\x9F\x98\x80", emoji},
        {L"A", true,
         "\xEF\xBB\xBF"
         "A",
         L"A"},
        // Three bytes are not more than three: the mark is kept as U+FEFF.
        {L"", true, "\xEF\xBB\xBF", std::wstring(1, static_cast<wchar_t>(0xFEFF))},
        {L"", false, "", L""},
    };
    for (const auto& c : cases) {
        CBinaryFile file;
        const std::wstring path = temp / L"text.txt";
        ASSERT_TRUE(file.SaveToFile(path, c.text, c.bom));
        const auto bytes = Read(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
        std::wstring text = L"stale";
        ASSERT_TRUE(ReadAllTextUtf8(path, text));
        EXPECT_EQ(text, c.readBack);
    }
}

TEST(BinaryFile, FailuresAreReported)
{
    TestTempFolder temp;
    CBinaryFile file;
    EXPECT_FALSE(file.SaveToFile(temp / L"missing/x.txt", L"data"));
    EXPECT_EQ(file.GetLastError(), FileError::NotFound);
    EXPECT_FALSE(file.SaveToFile(temp.Path(), L"data")); // a folder
    EXPECT_FALSE(file.WriteFile("x", 1));
    EXPECT_EQ(file.GetLastError(), FileError::NotOpen);

    Write(temp / L"a.bin", "abc");
    // A path ending in a separator is refused even though the file exists.
    EXPECT_FALSE(file.OpenFile(temp / L"a.bin/"));
    EXPECT_FALSE(file.OpenFile(temp / L"a.bin\\"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetFileSize(), 0);
    EXPECT_FALSE(file.OpenFile(temp.Path()));
    EXPECT_EQ(file.GetLastError(), FileError::NotAFile);

    // /dev/full fails every write with ENOSPC, but it is no regular file;
    // a full disk cannot be made here, so the refusal is what is checked.
    EXPECT_FALSE(file.CreateFile(L"/dev/full"));

    // A path below a file can be written by nobody, root included.
    EXPECT_FALSE(file.SaveToFile(temp / L"a.bin/x.txt", L"data"));
    EXPECT_FALSE(file.IsOpen());

    if (!RunningAsRoot()) {
        const std::wstring readOnly = temp / L"ro";
        ASSERT_TRUE(CreateFolder(readOnly));
        ::chmod(ToNativePath(readOnly).c_str(), 0500);
        EXPECT_FALSE(file.SaveToFile(readOnly + L"/x.txt", L"data"));
        EXPECT_EQ(file.GetLastError(), FileError::Denied);
        ::chmod(ToNativePath(readOnly).c_str(), 0700);
    }
}

TEST(BinaryFile, FailedWritesAreReported)
{
    TestTempFolder temp;
    const std::wstring big(1000, L'x');
    CBinaryFile file;
    CFile other;
    ASSERT_EQ(other.Open(temp / L"c.bin", false, true, false), 0);
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(file.SaveToFile(temp / L"s.txt", big));
        EXPECT_EQ(file.GetLastError(), FileError::TooLarge);
        EXPECT_FALSE(WriteAllBytes(temp / L"w.bin", std::string(1000, 'x').data(), 1000));
        EXPECT_EQ(other.WriteFile(std::string(1000, 'x').data(), 1000), 1);
        EXPECT_EQ(other.GetPosition(), 100); // advanced by what was written
    }
    ASSERT_TRUE(WriteAllBytes(temp / L"src.bin", std::string(1000, 'x').data(), 1000));
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(CopyBinaryFile(temp / L"src.bin", temp / L"dst.bin"));
    }
    EXPECT_FALSE(FileExistsAtPath(temp / L"dst.bin")); // a failed copy leaves nothing behind
}

TEST(BinaryFile, ReadsWritesAndSeeks)
{
    TestTempFolder temp;
    const std::wstring path = temp / L"b.bin";
    Write(path, "0123456789");
    CBinaryFile file;
    ASSERT_TRUE(file.OpenFile(path, true));
    EXPECT_EQ(file.GetFileSize(), 10);
    EXPECT_TRUE(file.SeekFile(8));
    EXPECT_FALSE(file.SeekFile(11));
    ASSERT_TRUE(file.WriteFile("abcd", 4));
    EXPECT_EQ(file.GetFileSize(), 12);
    EXPECT_TRUE(file.SeekFile(6));
    char buffer[16] = {};
    std::size_t got = 0;
    ASSERT_TRUE(file.ReadFile(buffer, sizeof(buffer), &got));
    EXPECT_EQ(std::string(buffer, got), "67abcd");
    EXPECT_TRUE(file.CloseFile());
    EXPECT_EQ(file.GetFilePosition(), 0);
}

TEST(CFileTest, OpenFollowsTheReadAndCreateFlags)
{
    TestTempFolder temp;
    struct Case
    {
        const char* name;
        bool exists;
        bool read;
        bool create;
        bool readWrite;
        int result;
        bool created;
    };
    const Case cases[] = {
        {"read missing", false, true, false, false, 1, false},
        {"read or create missing", false, true, true, false, 0, true},
        {"read or create missing rw", false, true, true, true, 0, true},
        {"read existing", true, true, false, false, 0, true},
        {"create only truncates", true, false, true, false, 0, true},
        {"neither flag", false, false, false, false, 1, false},
    };
    for (const auto& c : cases) {
        const std::wstring path = temp / L"f.bin";
        ::unlink(ToNativePath(path).c_str());
        if (c.exists)
            Write(path, "xyz");
        CFile file;
        EXPECT_EQ(file.Open(path, c.read, c.create, c.readWrite), c.result) << c.name;
        EXPECT_EQ(FileExists(path), c.created) << c.name;
        EXPECT_EQ(file.GetPosition(), 0) << c.name;
    }
    CFile file;
    EXPECT_EQ(file.Open(temp.Path(), true, true, true), 1); // a folder is never a file
    EXPECT_EQ(file.OpenFileRW(temp / L"nothing"), 1);
}

TEST(CFileTest, PositionMovesOnlyWithinTheFile)
{
    TestTempFolder temp;
    const std::wstring path = temp / L"p.bin";
    Write(path, std::string(120, 'x'));
    CFile file;
    char buffer[100];
    EXPECT_EQ(file.ReadFile(buffer, sizeof(buffer)), 1); // no file open
    EXPECT_EQ(file.SetPosition(0), 1);
    ASSERT_EQ(file.OpenFile(path), 0);
    EXPECT_EQ(file.GetFileSize(), 120);

    struct Case
    {
        int64_t offset;
        int origin;
        int64_t expected;
    };
    const Case cases[] = {{90, 0, 90}, {121, 0, 90}, {10, 1, 90}, {-1, 0, 90}, {120, 0, 120}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(file.SetPosition(c.offset, c.origin), 0);
        EXPECT_EQ(file.GetPosition(), c.expected) << c.offset;
    }

    ASSERT_EQ(file.SetPosition(90), 0);
    std::size_t got = 0;
    EXPECT_EQ(file.ReadFile(buffer, 100, &got), 0);
    EXPECT_EQ(got, 30u);
    EXPECT_EQ(file.GetPosition(), 120);
    EXPECT_EQ(file.WriteFile("y", 1), 1); // opened for reading only
}

TEST(CFileTest, WritesGoWhereThePositionSays)
{
    TestTempFolder temp;
    const std::wstring path = temp / L"w.bin";
    Write(path, "0123456789");
    CFile file;
    ASSERT_EQ(file.OpenFileRW(path), 0);
    char buffer[4];
    ASSERT_EQ(file.ReadFile(buffer, 4), 0);
    ASSERT_EQ(file.WriteFile("ab", 2), 0);
    EXPECT_EQ(file.GetPosition(), 6);
    ASSERT_EQ(file.SetPosition(10), 0);
    ASSERT_EQ(file.WriteFile("XY", 2), 0);
    EXPECT_EQ(file.GetFileSize(), 12); // the size follows the writes
    EXPECT_EQ(file.SetPosition(11), 0);
    EXPECT_EQ(file.GetPosition(), 11);
    EXPECT_EQ(file.CloseFile(), 0);
    const auto bytes = Read(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123ab6789XY");
}

TEST(WholeFile, CopyReadAndExists)
{
    TestTempFolder temp;
    const std::wstring source = temp / L"s\x00E9.bin";
    std::string content(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7);
    Write(source, content);

    ASSERT_TRUE(CopyBinaryFile(source, temp / L"copy.bin"));
    EXPECT_EQ(Read(temp / L"copy.bin"), std::vector<unsigned char>(content.begin(), content.end()));

    // The same file, as the same text or under another name, is left alone.
    EXPECT_TRUE(CopyBinaryFile(source, source));
    EXPECT_TRUE(CopyBinaryFile(source, temp.Path() + L"/./s\x00E9.bin"));
    EXPECT_EQ(Read(source).size(), content.size());

    EXPECT_FALSE(CopyBinaryFile(temp / L"missing", temp / L"out.bin"));
    EXPECT_FALSE(FileExists(temp / L"out.bin"));
    EXPECT_FALSE(CopyBinaryFile(source, temp / L"no/such/folder.bin"));

    Write(temp / L"empty", "");
    std::vector<unsigned char> bytes = {1, 2};
    EXPECT_TRUE(ReadAllBytes(temp / L"empty", bytes));
    EXPECT_TRUE(bytes.empty());
    ASSERT_TRUE(CopyBinaryFile(temp / L"empty", temp / L"empty2"));
    EXPECT_TRUE(FileExists(temp / L"empty2"));

    FileError error = FileError::None;
    EXPECT_FALSE(ReadAllBytes(source, bytes, 1000, &error));
    EXPECT_EQ(error, FileError::TooLarge);
    EXPECT_FALSE(ReadAllBytes(temp / L"missing", bytes, kMaxWholeFileSize, &error));
    EXPECT_EQ(error, FileError::NotFound);
    std::wstring text;
    EXPECT_FALSE(ReadAllTextUtf8(temp.Path(), text));

    EXPECT_TRUE(FileExists(source));
    EXPECT_FALSE(FileExists(temp.Path()));
    EXPECT_FALSE(FileExists(temp / L"missing"));
    EXPECT_FALSE(FileExists(std::wstring(L"a\0b", 3)));
}

TEST(WholeFile, BomIsLeftOutOnlyBeforeMoreText)
{
    TestTempFolder temp;
    struct Case
    {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "A",
         L"A"},
        {"\xEF\xBB\xBF", std::wstring(1, static_cast<wchar_t>(0xFEFF))},
        {"A\xEF\xBB\xBF", std::wstring{L'A', static_cast<wchar_t>(0xFEFF)}},
        {"\xEF\xBB", std::wstring(1, static_cast<wchar_t>(0xFFFD))},
    };
    for (const auto& c : cases) {
        Write(temp / L"t.txt", c.bytes);
        std::wstring text;
        ASSERT_TRUE(ReadAllTextUtf8(temp / L"t.txt", text));
        EXPECT_EQ(text, c.text);
    }
}
