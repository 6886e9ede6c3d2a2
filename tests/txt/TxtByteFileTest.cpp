#include "txt/TxtByteFile.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/UnicodeConverter.h"
#include "common/WideString.h"
#include "txt/TxtDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TxtXml;
using Lines = std::vector<std::wstring>;

namespace {

class TempFolder
{
public:
    TempFolder() : m_path(FileSystemUtils::CreateUniqueTempFolder(NSCommon::GetTempFolder()))
    {
        EXPECT_FALSE(m_path.empty());
    }
    ~TempFolder() { NSCommon::DeleteDirectory(m_path, true); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::wstring operator/(const std::wstring& name) const { return m_path + L"/" + name; }
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

std::wstring DataPath(const char* name)
{
    const std::string path = std::string(DORVEX_TEST_DATA) + "/txt/" + name;
    return std::wstring(path.begin(), path.end());
}

std::string ReadBytes(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(NSCommon::ReadAllBytes(path, bytes));
    return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, bytes.data(), bytes.size()));
}

Lines ReadLinesOf(const std::string& bytes, int code, StatusCode expected = StatusCode::Ok)
{
    TempFolder folder;
    WriteBytes(folder / L"in.txt", bytes);
    Lines lines;
    EXPECT_EQ(ReadTextFileLines(folder / L"in.txt", code, lines).code(), expected);
    return lines;
}

// --- Marks ------------------------------------------------------------------

TEST(TxtMarks, Utf32MarksComeBeforeUtf16)
{
    struct Case
    {
        std::string bytes;
        TextMark mark;
        std::size_t length;
    };
    const Case cases[] = {
        {std::string("\xFF\xFE\x00\x00", 4), TextMark::Utf32Le, 4},
        {std::string("\x00\x00\xFE\xFF", 4), TextMark::Utf32Be, 4},
        {"\xEF\xBB\xBF", TextMark::Utf8, 3},
        {std::string("\xFF\xFE\x00", 3), TextMark::Utf16Le, 2},
        {"\xFE\xFF", TextMark::Utf16Be, 2},
        {"\xEF\xBB", TextMark::None, 0},
        {std::string("\x00\x00\xFE", 3), TextMark::None, 0},
        {"", TextMark::None, 0},
    };
    for (const Case& c : cases) {
        std::size_t length = 99;
        EXPECT_EQ(DetectTextMark(c.bytes, &length), c.mark);
        EXPECT_EQ(length, c.length);
    }
}

// --- Fixtures made by iconv ---------------------------------------------------

struct FixtureCase
{
    const char* file;
    int code;
    Lines lines;
};

const Lines kUnicodeLines = {L"Gr\xFC\xDF"
                             L"e, \x041F\x0440\x0438\x0432\x0435\x0442",
                             L"\x65E5\x672C\x8A9E \xD83D\xDE00", L"\tafter a tab"};

const FixtureCase kFixtures[] = {
    {"unicode-utf8.txt", 46, kUnicodeLines},
    {"unicode-utf16le.txt", 48, kUnicodeLines},
    {"unicode-utf16be.txt", 49, kUnicodeLines},
    {"unicode-utf32le.txt", 50, kUnicodeLines},
    {"unicode-utf32be.txt", 51, kUnicodeLines},
    {"cp1251.txt",
     14,
     {L"\x041F\x0440\x0438\x0432\x0435\x0442, \x043C\x0438\x0440 \x20AC",
      L"\x2116 5 \x2014 \xAB\x0451\x043B\x043A\x0430\xBB"}},
    {"cp950.txt", 17, {L"\x4E2D\x6587\x7E41\x9AD4 \x20AC", L"\x81FA\x7063"}},
    {"cp936.txt", 18, {L"\x4E2D\x6587\x7B80\x4F53 \x20AC", L"\x6C49\x5B57"}},
    {"cp932.txt",
     27,
     {L"\x65E5\x672C\x8A9E \x2460\x2461", L"\xFFE2 \x2160 \x9AD9", L"\xFF76\xFF80\xFF76\xFF85"}},
    {"cp949.txt", 28, {L"\xD55C\xAD6D\xC5B4 \xAC00", L"\xAC02 \xB620\xBC29\xAC01\xD558"}},
};

class TxtFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(TxtFixture, ReadsExactly)
{
    const FixtureCase& c = GetParam();
    Lines lines;
    ASSERT_EQ(ReadTextFileLines(DataPath(c.file), c.code, lines).code(), StatusCode::Ok);
    EXPECT_EQ(lines, c.lines);
}

TEST_P(TxtFixture, WritesTheBytesIconvWrites)
{
    // By row and by the row's Windows number alike.
    const FixtureCase& c = GetParam();
    TempFolder folder;
    for (const int code : {c.code, CodePageTable[c.code].codePage}) {
        ASSERT_EQ(WriteTextFileLines(folder / L"out.txt", c.lines, code).code(), StatusCode::Ok) << code;
        EXPECT_EQ(ReadBytes(folder / L"out.txt"), ReadBytes(DataPath(c.file))) << c.file << " " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(TxtByteFile, TxtFixture, ::testing::ValuesIn(kFixtures));

TEST(TxtByteFile, MarkWinsOverTheCode)
{
    for (const FixtureCase& c : kFixtures) {
        if (c.code < kRowUtf8)
            continue;
        Lines lines;
        ASSERT_EQ(ReadTextFileLines(DataPath(c.file), 14, lines).code(), StatusCode::Ok);
        EXPECT_EQ(lines, c.lines) << c.file;
    }
}

// --- Reading ------------------------------------------------------------------

struct ReadCase
{
    const char* what;
    std::string bytes;
    int code;
    Lines lines;
};

const ReadCase kReadCases[] = {
    {"empty file", "", -1, {L""}},
    {"only a mark", "\xEF\xBB\xBF", 14, {L""}},
    {"final break opens no line", "a\r\n", -1, {L"a"}},
    {"lone break", "\n", -1, {L""}},
    {"two final breaks", "a\n\n", -1, {L"a", L""}},
    {"CR CR LF", "a\r\r\nb", -1, {L"a", L"", L"b"}},
    {"lone CR", "a\rb", -1, {L"a", L"b"}},
    {"bad UTF-8 keeps the line", "ok\xC3(x\nnext", -1, {L"ok\xFFFD(x", L"next"}},
    {"NUL dropped", std::string("a\0b\n", 4), -1, {L"ab"}},
    {"controls removed, tab kept",
     "a\x0C"
     "b\x08"
     "c\x01"
     "d\x1F"
     "e\tf\x7F",
     -1,
     {L"ab"
      L"cde\tf\x7F"}},
    {"noncharacters removed",
     "a\xEF\xBF\xBE"
     "b\xEF\xBF\xBF",
     46,
     {L"ab"}},
    {"UTF-16 without mark is not cut at 0A/0D bytes",
     std::string("\x0A\x01\x0A\x0D\x0A\x00\x62\x00", 8),
     48,
     {L"\x010A\x0D0A", L"b"}},
    {"UTF-16BE without mark", std::string("\x01\x0A\x00\x0D\x00\x0A", 6), 49, {L"\x010A"}},
    {"UTF-16 odd byte ignored", std::string("\xFF\xFE\x61\x00\x62", 5), -1, {L"a"}},
    {"UTF-16 lone surrogate",
     std::string("\xFF\xFE\x3D\xD8\x61\x00", 6),
     -1,
     {L"\xFFFD"
      L"a"}},
    {"UTF-32LE mark is not UTF-16 and U+0000",
     std::string("\xFF\xFE\x00\x00\x61\x00\x00\x00\x0A\x00\x00\x00", 12),
     -1,
     {L"a"}},
    {"UTF-32BE without mark", std::string("\x00\x01\xF6\x00\x00\x00\x00\x0A", 8), 51, {L"\xD83D\xDE00"}},
    {"UTF-32 out of range", std::string("\x00\x00\x11\x00", 4), 50, {L"\xFFFD"}},
    {"UTF-7", "a+IKw-\r\nb", 47, {L"a\x20AC", L"b"}},
    {"code page by Windows number", "\xCF\xF0\xE8", 1251, {L"\x041F\x0440\x0438"}},
    {"Shift_JIS IBM duplicate", "\xFA\x54\xFA\x40", 932, {L"\xFFE2\x2170"}},
    {"Shift_JIS undefined byte",
     "a\xA0z",
     27,
     {L"a\xFFFD"
      L"z"}},
};

class TxtRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TxtRead, Lines)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadLinesOf(c.bytes, c.code), c.lines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(TxtByteFile, TxtRead, ::testing::ValuesIn(kReadCases));

TEST(TxtByteFile, ReadFailures)
{
    TempFolder folder;
    Lines lines = {L"stale"};
    EXPECT_EQ(ReadTextFileLines(folder / L"missing.txt", -1, lines).code(), StatusCode::NotFound);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(ReadTextFileLines(folder.Path(), -1, lines).code(), StatusCode::CannotRead);
    EXPECT_EQ(ReadTextFileLines(L"", -1, lines).code(), StatusCode::NotFound);
    WriteBytes(folder / L"a.txt", "abc");
    for (const int code : {52, -2, 65002, 999, 1001}) {
        lines = {L"stale"};
        const Status status = ReadTextFileLines(folder / L"a.txt", code, lines);
        EXPECT_EQ(status.code(), StatusCode::UnknownEncoding) << code;
        // The failure names the file and the code it could not use.
        EXPECT_EQ(status.Message(), status.where() + ": unknown encoding: code " + std::to_string(code));
        EXPECT_NE(status.where().find("a.txt"), std::string::npos);
        EXPECT_TRUE(lines.empty());
    }
}

TEST(TxtByteFile, LocaleCodeReadsTheLocaleCharset)
{
    const Lines lines = ReadLinesOf("plain ASCII\r\n", kEncodingLocale);
    EXPECT_EQ(lines, Lines{L"plain ASCII"});
}

TEST(TxtByteFile, CountsLines)
{
    TempFolder folder;
    WriteBytes(folder / L"in.txt", "a\nb\nc");
    CTxtByteFile file(folder / L"in.txt");
    Lines lines;
    ASSERT_EQ(file.ReadLines(-1, lines).code(), StatusCode::Ok);
    EXPECT_EQ(file.GetLineCount(), 3u);
    CTxtDocument document(-1);
    ASSERT_EQ(document.ReadText(folder / L"in.txt").code(), StatusCode::Ok);
    EXPECT_EQ(document.GetLineCount(), 3u);
    EXPECT_EQ(document.GetLines(), (Lines{L"a", L"b", L"c"}));
}

// --- Writing ------------------------------------------------------------------

struct WriteCase
{
    const char* what;
    Lines lines;
    int code;
    std::string bytes;
};

const WriteCase kWriteCases[] = {
    {"no lines: only the mark", {}, -1, "\xEF\xBB\xBF"},
    {"no lines in a code page", {}, 14, ""},
    {"UTF-8 default",
     {L"a", L""},
     -1,
     "\xEF\xBB\xBF"
     "a\r\n\r\n"},
    {"NUL left out",
     {std::wstring(L"a\0b", 3)},
     46,
     "\xEF\xBB\xBF"
     "ab\r\n"},
    {"lone surrogate", {L"\xD800"}, 46, "\xEF\xBB\xBF\xEF\xBF\xBD\r\n"},
    {"UTF-16BE", {L"a"}, 49, std::string("\xFE\xFF\x00\x61\x00\x0D\x00\x0A", 8)},
    {"UTF-32LE",
     {L"\xD83D\xDE00"},
     50,
     std::string("\xFF\xFE\x00\x00\x00\xF6\x01\x00\x0D\x00\x00\x00\x0A\x00\x00\x00", 16)},
    {"UTF-32BE",
     {L"a"},
     51,
     std::string("\x00\x00\xFE\xFF\x00\x00\x00\x61\x00\x00\x00\x0D\x00\x00\x00\x0A", 16)},
    {"UTF-7 has no mark", {L"a\x20AC"}, 47, "a+IKw\r\n"},
    {"character the page lacks",
     {L"\x4E2D"
      L"x"},
     14,
     "?x\r\n"},
    {"KOI8-R by Windows number", {L"\x041F"}, 20866, "\xF0\r\n"},
};

class TxtWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(TxtWrite, Bytes)
{
    const WriteCase& c = GetParam();
    TempFolder folder;
    ASSERT_EQ(WriteTextFileLines(folder / L"out.txt", c.lines, c.code).code(), StatusCode::Ok) << c.what;
    EXPECT_EQ(ReadBytes(folder / L"out.txt"), c.bytes) << c.what;
    std::string encoded;
    ASSERT_EQ(EncodeTextLines(c.lines, *ResolveEncodingCode(c.code), encoded).code(), StatusCode::Ok);
    EXPECT_EQ(encoded, c.bytes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(TxtByteFile, TxtWrite, ::testing::ValuesIn(kWriteCases));

TEST(TxtByteFile, LocaleOutputHasNoMark)
{
    std::string bytes;
    ASSERT_EQ(EncodeTextLines({L"abc"}, *ResolveEncodingCode(kEncodingLocale), bytes).code(), StatusCode::Ok);
    EXPECT_EQ(bytes, "abc\r\n");
}

TEST(TxtByteFile, EveryRowReadsBackWhatItWrote)
{
    TempFolder folder;
    const Lines ascii = {L"first\tline", L"", L"third"};
    const Lines unicode = {L"\x041F\x20AC \xD83D\xDE00", L"", L"x"};
    for (int row = 0; row < kCodePageTableSize; ++row) {
        const Lines& lines = row >= kRowUtf8 ? unicode : ascii;
        ASSERT_EQ(WriteTextFileLines(folder / L"t.txt", lines, row).code(), StatusCode::Ok) << row;
        Lines back;
        ASSERT_EQ(ReadTextFileLines(folder / L"t.txt", row, back).code(), StatusCode::Ok) << row;
        EXPECT_EQ(back, lines) << row;
        // A second pass changes nothing: the final break opens no line.
        const std::string first = ReadBytes(folder / L"t.txt");
        ASSERT_EQ(WriteTextFileLines(folder / L"t.txt", back, row).code(), StatusCode::Ok);
        EXPECT_EQ(ReadBytes(folder / L"t.txt"), first) << row;
    }
}

TEST(TxtByteFile, WritingInChunksEqualsOneCall)
{
    // Enough lines for several chunks, in the stateful UTF-7.
    Lines lines;
    for (int i = 0; i < 30000; ++i)
        lines.push_back(i % 3 ? L"plain" : L"\x20AC\xD83D\xDE00 mixed");
    TempFolder folder;
    ASSERT_EQ(WriteTextFileLines(folder / L"big.txt", lines, kRowUtf7).code(), StatusCode::Ok);
    std::wstring whole;
    for (const auto& line : lines)
        whole += line + L"\r\n";
    NSUnicodeConverter::CUnicodeConverter converter;
    EXPECT_EQ(ReadBytes(folder / L"big.txt"), converter.fromUnicode(whole, "UTF-7"));
    Lines back;
    ASSERT_EQ(ReadTextFileLines(folder / L"big.txt", kRowUtf7, back).code(), StatusCode::Ok);
    EXPECT_EQ(back, lines);
}

TEST(TxtByteFile, LineWriterWritesWhatTheLinesWrite)
{
    // Lines across several chunks, one of them longer than a chunk.
    Lines lines = {std::wstring(70000, L'\x20AC'), std::wstring(L"a\0b", 3), L""};
    for (int i = 0; i < 20000; ++i)
        lines.push_back(i % 3 ? L"plain" : L"\x041F\xD83D\xDE00 mixed");
    TempFolder folder;
    for (const int code : {-1, 46, 50, 51, kRowUtf7, 20866}) {
        ASSERT_EQ(WriteTextFileLines(folder / L"whole.txt", lines, code).code(), StatusCode::Ok) << code;
        const std::wstring path = folder / (L"lines" + std::to_wstring(code) + L".txt");
        CTextLineWriter writer;
        ASSERT_EQ(writer.Open(path, code).code(), StatusCode::Ok) << code;
        for (const std::wstring& line : lines)
            ASSERT_EQ(writer.Add(line).code(), StatusCode::Ok) << code;
        // Nothing is at the destination before the commit.
        EXPECT_FALSE(NSCommon::FileExistsAtPath(path)) << code;
        ASSERT_EQ(writer.Commit().code(), StatusCode::Ok) << code;
        EXPECT_EQ(writer.GetLineCount(), lines.size());
        EXPECT_EQ(ReadBytes(path), ReadBytes(folder / L"whole.txt")) << code;
    }
}

TEST(TxtByteFile, LineWriterGivenUpLeavesNothing)
{
    TempFolder folder;
    {
        CTextLineWriter writer;
        ASSERT_EQ(writer.Open(folder / L"out.txt", -1).code(), StatusCode::Ok);
        ASSERT_EQ(writer.Add(L"never committed").code(), StatusCode::Ok);
    }
    CTextLineWriter unknown;
    EXPECT_EQ(unknown.Open(folder / L"out.txt", 65002).code(), StatusCode::UnknownEncoding);
    EXPECT_EQ(unknown.Add(L"a").code(), StatusCode::UnknownEncoding);
    EXPECT_EQ(FileSystemUtils::CountFiles(folder.Path(), true), 0u);
}

TEST(TxtByteFile, FailedWritesLeaveNothingBehind)
{
    TempFolder folder;
    const Lines lines = {L"a"};
    EXPECT_EQ(WriteTextFileLines(folder / L"missing/out.txt", lines, -1).code(), StatusCode::CannotWrite);
    EXPECT_EQ(WriteTextFileLines(folder / L"out.txt", lines, 65002).code(), StatusCode::UnknownEncoding);
    EXPECT_FALSE(NSCommon::FileExistsAtPath(folder / L"out.txt"));
    EXPECT_EQ(WriteTextFileLines(L"", lines, -1).code(), StatusCode::NotFound);
    ASSERT_TRUE(NSCommon::CreateFolder(folder / L"dir"));
    EXPECT_EQ(WriteTextFileLines(folder / L"dir", lines, -1).code(), StatusCode::CannotWrite);
    EXPECT_TRUE(NSCommon::PathExists(folder / L"dir"));
    // The only entry left is the folder itself: no temporary file remains.
    EXPECT_EQ(FileSystemUtils::CountFiles(folder.Path(), true), 0u);
}

TEST(TxtByteFile, WritingReplacesAnOlderFile)
{
    TempFolder folder;
    WriteBytes(folder / L"out.txt", std::string(1000, 'x'));
    CTxtDocument document(14);
    document.AddLine(L"\x0430");
    ASSERT_EQ(document.WriteText(folder / L"out.txt").code(), StatusCode::Ok);
    EXPECT_EQ(ReadBytes(folder / L"out.txt"), "\xE0\r\n");
    EXPECT_EQ(FileSystemUtils::CountFiles(folder.Path(), true), 1u);
}

TEST(TxtByteFile, SplitsWithoutRemoving)
{
    EXPECT_EQ(SplitTextLines(L"a\x0C\r\n\r\n"), (Lines{L"a\x0C", L""}));
    std::wstring line = L"\xDC00\xD83D\xDE00\xD800";
    MakeLineXmlSafe(line);
    EXPECT_EQ(line, L"\xFFFD\xD83D\xDE00\xFFFD");
}

// The lines of ForEachUtf8Line read blockBytes at a time from bytes in
// memory, or from a file of them when fromFile is set; none when opening or
// reading fails.
std::vector<std::string> Utf8LinesOf(const std::string& bytes, int code,
                                     std::size_t blockBytes = CTextLineReader::kDefaultBlockBytes,
                                     bool fromFile = false)
{
    std::vector<std::string> lines;
    TempFolder folder;
    if (fromFile)
        WriteBytes(folder / L"in.txt", bytes);
    CTextLineReader reader(blockBytes);
    const Status opened = fromFile ? reader.Open(folder / L"in.txt", code) : reader.OpenBytes(bytes, code);
    const bool read = opened.ok() && reader.GetByteCount() == bytes.size() &&
                      reader
                          .ForEachUtf8Line([&lines](std::string_view line) {
                              lines.emplace_back(line);
                              return Status();
                          })
                          .ok();
    if (!read || lines.size() != reader.GetLineCount() || reader.Fraction() != 1.0)
        lines.clear();
    return lines;
}

// The lines of ForEachLine read blockBytes at a time.
Lines LinesOf(const std::string& bytes, int code, std::size_t blockBytes)
{
    Lines lines;
    CTextLineReader reader(blockBytes);
    const bool read = reader.OpenBytes(bytes, code).ok() && reader
                                                                .ForEachLine([&lines](std::wstring& line) {
                                                                    lines.push_back(line);
                                                                    return Status();
                                                                })
                                                                .ok();
    if (!read || lines.size() != reader.GetLineCount())
        lines.clear();
    return lines;
}

} // namespace

// Large files are decoded a block at a time; the lines must be those of the
// whole text decoded at once, whatever falls on a block's end.
TEST(TxtByteFile, BlockReadingEqualsWholeText)
{
    // Breaks of every kind, text outside the BMP, markup and, in UTF-8, a
    // sequence cut by a line feed.
    const std::wstring pattern = L"abc\r\n\x0416\rx\n\n\x65E5\x672C\t<&>\xD83D\xDE00\r\n";
    std::wstring text;
    while (text.size() < 700000)
        text += pattern;
    text += L"tail without break";
    auto units = [&text](int width, bool bigEndian) {
        std::string bytes;
        for (const wchar_t unit : text)
            for (int b = 0; b < width; ++b) {
                const int shift = 8 * (bigEndian ? width - 1 - b : b);
                bytes += static_cast<char>((static_cast<uint32_t>(unit) >> shift) & 0xFF);
            }
        return bytes;
    };
    std::string utf8 = NSCommon::WideToUtf8(text);
    for (std::size_t at = 1000; at < utf8.size(); at += 99991)
        utf8.insert(at, "\xC3\n");
    std::string cp1251;
    for (std::size_t i = 0; cp1251.size() < 2500000; ++i)
        cp1251 += (i % 7 == 0) ? '\n' : (i % 11 == 0) ? '\r' : static_cast<char>(0xC0 + i % 64);
    // UTF-32 is read without decoding pairs: its units are code points.
    std::wstring points;
    while (points.size() < 700000)
        points += L"a\x10437\rb\r\n\n";
    std::string utf32;
    for (const wchar_t c : points)
        for (int b = 0; b < 4; ++b)
            utf32 += static_cast<char>((static_cast<uint32_t>(c) >> (8 * b)) & 0xFF);
    struct Case
    {
        const char* name;
        std::string bytes;
        int code;
    };
    const Case cases[] = {
        {"UTF-8", utf8, kRowUtf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, 14},
        {"UTF-16LE", units(2, false), kRowUtf16Le},
        {"UTF-16BE with mark", "\xFE\xFF" + units(2, true), -1},
        {"UTF-16LE cut short", units(2, false) + "x", kRowUtf16Le},
        {"UTF-32LE", utf32, kRowUtf32Le},
        {"windows-1251", cp1251, 14},
        {"UTF-7", "a+BBY-\r\nb\n", kRowUtf7},
    };
    for (const Case& c : cases) {
        std::wstring whole;
        ASSERT_TRUE(DecodeTextFile(c.bytes, c.code, whole).ok()) << c.name;
        Lines expected = SplitTextLines(whole);
        for (std::wstring& line : expected)
            MakeLineXmlSafe(line);
        // UTF-8 text is split without decoding; the lines must not change.
        std::vector<std::string> expectedUtf8;
        for (const std::wstring& line : expected)
            expectedUtf8.push_back(NSCommon::WideToUtf8(line));
        for (const std::size_t block : {std::size_t(4099), CTextLineReader::kDefaultBlockBytes}) {
            const Lines lines = LinesOf(c.bytes, c.code, block);
            EXPECT_TRUE(lines == expected) << c.name << ", block " << block << ": " << lines.size()
                                           << " lines, expected " << expected.size();
            EXPECT_TRUE(Utf8LinesOf(c.bytes, c.code, block) == expectedUtf8) << c.name << ", block " << block;
        }
        EXPECT_TRUE(Utf8LinesOf(c.bytes, c.code, 4099, true) == expectedUtf8) << c.name << " from a file";
    }
}

// Text read as UTF-8 is split and made fit as it stands, and only a line
// with ill-formed bytes is decoded: the lines are those of the decoded text.
TEST(TxtByteFile, Utf8LinesEqualDecodedLines)
{
    const std::string cases[] = {
        "",
        "\n",
        "a\r\nb\r\n",
        "a\rb\r\r\nc\n\n",
        std::string("x\0y\bz\x01\x1F\x7F\tq\x0B", 11),
        "a\xEF\xBF\xBE"
        "b\xEF\xBF\xBF"
        "c\xEF\xBF\xBD",
        "\xF0\x9F\x98\x80 \xC3\xA9 \xE4\xB8\xAD <&>\"'\t",
        "a\xFF\xFE"
        "b\xC3\n\xE2\x82\nc\xC0\xAF\xF4\x90\x80\x80",
        "surrogates \xED\xA0\xBD\xED\xB8\x80 paired, \xED\xA0\x80 alone",
        "cut at the end \xF0\x9F\x98",
        "\xEF\xBB\xBFmarked\r\n\xFF",
    };
    for (const std::string& bytes : cases) {
        std::wstring whole;
        ASSERT_TRUE(DecodeTextFile(bytes, kRowUtf8, whole).ok()) << bytes;
        std::vector<std::string> expected;
        for (std::wstring& line : SplitTextLines(whole)) {
            MakeLineXmlSafe(line);
            expected.push_back(NSCommon::WideToUtf8(line));
        }
        // Blocks of a few bytes end inside sequences, marks and CR LF pairs.
        for (const std::size_t block : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(5),
                                        CTextLineReader::kDefaultBlockBytes})
            EXPECT_EQ(Utf8LinesOf(bytes, kRowUtf8, block), expected) << bytes << ", block " << block;
    }
}
