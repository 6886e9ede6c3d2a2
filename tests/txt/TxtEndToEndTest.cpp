// The plain-text directions through the dorvex binary, with iconv (libc-bin)
// and LibreOffice (soffice) as independent oracles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

fs::path Data(const std::string& name)
{
    return fs::path(DORVEX_TEST_DATA) / "txt" / name;
}

int Shell(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const fs::path& path)
{
    return "'" + path.string() + "'";
}

const std::string kBomUtf8 = "\xEF\xBB\xBF";

std::string WithoutBom(const std::string& bytes)
{
    return bytes.compare(0, 3, kBomUtf8) == 0 ? bytes.substr(3) : bytes;
}

// The bytes of text in another encoding, by iconv.
std::string Iconv(const std::string& bytes, const std::string& from, const std::string& to,
                  const fs::path& work)
{
    WriteFile(work / "iconv-in", bytes);
    EXPECT_EQ(Shell("iconv -f " + from + " -t " + to + " " + Quote(work / "iconv-in") + " > " +
                    Quote(work / "iconv-out")),
              0);
    return ReadFile(work / "iconv-out");
}

class TxtEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("dorvex-txt-e2e-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    int Dorvex(const std::vector<fs::path>& arguments)
    {
        std::string command = std::string("cd ") + Quote(m_dir) + " && " + DORVEX_BINARY;
        for (const fs::path& argument : arguments)
            command += " " + Quote(argument);
        return Shell(command + " 2>" + Quote(m_dir / "stderr"));
    }

    // Converts through a parameters file; encoding < 0 leaves the option out.
    int Convert(const fs::path& from, const fs::path& to, int formatFrom, int formatTo, int encoding = -1)
    {
        std::string params = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert><m_sFileFrom>" +
                             from.string() + "</m_sFileFrom><m_sFileTo>" + to.string() +
                             "</m_sFileTo><m_nFormatFrom>" + std::to_string(formatFrom) +
                             "</m_nFormatFrom><m_nFormatTo>" + std::to_string(formatTo) + "</m_nFormatTo>";
        if (encoding >= 0)
            params += "<m_nCsvTxtEncoding>" + std::to_string(encoding) + "</m_nCsvTxtEncoding>";
        params += "</TaskQueueDataConvert>";
        WriteFile(m_dir / "params.xml", params);
        return Dorvex({m_dir / "params.xml"});
    }
    int TextToDocx(const fs::path& from, const fs::path& to, int encoding = -1)
    {
        return Convert(from, to, 69, 65, encoding);
    }
    int DocxToText(const fs::path& from, const fs::path& to, int encoding = -1)
    {
        return Convert(from, to, 65, 69, encoding);
    }

    fs::path m_dir;
};

} // namespace

TEST_F(TxtEndToEnd, UnicodeAndControlCharactersOpenInLibreOffice)
{
    if (Shell("command -v soffice > /dev/null") != 0)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    // A form feed, a vertical tab, a backspace and a NUL would make the part
    // unreadable if they reached w:t.
    WriteFile(m_dir / "control.txt", kBomUtf8 + "a\fb\vc\bd" + std::string(1, '\0') + "e\r\nsecond line\r\n");
    struct Case
    {
        std::string source;
        std::string text; // what LibreOffice reads, without BOM and CR
    };
    const std::string unicode = "Grüße, Привет\n日本語 😀\n\tafter a tab\n";
    const Case cases[] = {
        {Data("unicode-utf8.txt").string(), unicode},
        {Data("unicode-utf16le.txt").string(), unicode},
        {Data("unicode-utf16be.txt").string(), unicode},
        {(m_dir / "control.txt").string(), "abcde\nsecond line\n"},
    };
    // One LibreOffice process converts every case: each start costs seconds.
    std::string docxList;
    int index = 0;
    for (const Case& c : cases) {
        const fs::path docx = m_dir / ("case" + std::to_string(index++) + ".docx");
        ASSERT_EQ(Dorvex({c.source, docx}), 0) << c.source << ReadFile(m_dir / "stderr");
        docxList += " " + Quote(docx);
    }
    const std::string profile = "file:///tmp/lo-h20-" + std::to_string(::getpid());
    const fs::path out = m_dir / "lo";
    ASSERT_EQ(Shell("timeout 300 soffice -env:UserInstallation=" + profile +
                    " --headless --convert-to 'txt:Text (encoded):UTF8' --outdir " + Quote(out) + docxList +
                    " > /dev/null 2>&1"),
              0);
    index = 0;
    for (const Case& c : cases) {
        const fs::path text = out / ("case" + std::to_string(index++) + ".txt");
        ASSERT_TRUE(fs::exists(text)) << c.source;
        ASSERT_GT(fs::file_size(text), 0u) << c.source;
        std::string read = WithoutBom(ReadFile(text));
        read.erase(std::remove(read.begin(), read.end(), '\r'), read.end());
        EXPECT_EQ(read, c.text) << c.source;
    }
    fs::remove_all("/tmp/lo-h20-" + std::to_string(::getpid()));
}

TEST_F(TxtEndToEnd, CodePagesThroughParametersFileConvertExactly)
{
    struct Case
    {
        const char* file;
        int encoding; // a Windows code page or a table row
        const char* iconvName;
    };
    const Case cases[] = {
        {"cp1251.txt", 1251, "CP1251"}, {"cp1251.txt", 14, "CP1251"}, {"cp950.txt", 950, "CP950"},
        {"cp936.txt", 936, "CP936"},    {"cp932.txt", 932, "CP932"},  {"cp949.txt", 949, "CP949"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(TextToDocx(Data(c.file), m_dir / "out.docx", c.encoding), 0) << c.file;
        ASSERT_EQ(DocxToText(m_dir / "out.docx", m_dir / "back.txt"), 0) << c.file;
        const std::string expected = kBomUtf8 + Iconv(ReadFile(Data(c.file)), c.iconvName, "UTF-8", m_dir);
        EXPECT_EQ(ReadFile(m_dir / "back.txt"), expected) << c.file;
    }
}

TEST_F(TxtEndToEnd, EncodedOutputEqualsIconvOfExpectedText)
{
    struct Case
    {
        const char* fixture; // its expected text holds what the encoding can say
        int row;
        const char* iconvName;
        std::string mark;
    };
    const Case cases[] = {
        {"pandoc", 14, "CP1251", ""},           {"cyrillic", 14, "CP1251", ""},
        {"cyrillic", 46, "UTF-8", kBomUtf8},    {"cyrillic", 48, "UTF-16LE", "\xFF\xFE"},
        {"pandoc", 49, "UTF-16BE", "\xFE\xFF"},
    };
    for (const Case& c : cases) {
        const std::string expected =
            WithoutBom(ReadFile(Data(std::string("docx/") + c.fixture + ".expected.txt")));
        ASSERT_EQ(DocxToText(Data(std::string("docx/") + c.fixture + ".docx"), m_dir / "out.txt", c.row), 0)
            << c.fixture << " " << c.row;
        EXPECT_EQ(ReadFile(m_dir / "out.txt"), c.mark + Iconv(expected, "UTF-8", c.iconvName, m_dir))
            << c.fixture << " " << c.row;
    }
}

TEST_F(TxtEndToEnd, DocxFixturesThroughTheBinary)
{
    for (const std::string name : {"pandoc", "libreoffice", "flow", "cyrillic"}) {
        ASSERT_EQ(DocxToText(Data("docx/" + name + ".docx"), m_dir / "out.txt"), 0) << name;
        EXPECT_EQ(ReadFile(m_dir / "out.txt"), ReadFile(Data("docx/" + name + ".expected.txt"))) << name;
    }
}

TEST_F(TxtEndToEnd, RoundTripIsStable)
{
    WriteFile(m_dir / "t0.txt",
              kBomUtf8 + "first\n\n\ttabbed\tline\r\n  blanks  \r<&>\"'\n😀 last without break");
    fs::path text = m_dir / "t0.txt";
    std::vector<std::string> texts;
    for (int pass = 1; pass <= 3; ++pass) {
        const fs::path docx = m_dir / ("d" + std::to_string(pass) + ".docx");
        const fs::path next = m_dir / ("t" + std::to_string(pass) + ".txt");
        ASSERT_EQ(TextToDocx(text, docx), 0) << pass;
        ASSERT_EQ(DocxToText(docx, next), 0) << pass;
        texts.push_back(ReadFile(next));
        text = next;
    }
    EXPECT_EQ(texts[0],
              kBomUtf8 + "first\r\n\r\n\ttabbed\tline\r\n  blanks  \r\n<&>\"'\r\n😀 last without break\r\n");
    EXPECT_EQ(texts[1], texts[2]);
    EXPECT_EQ(texts[0], texts[1]);
}

TEST_F(TxtEndToEnd, FailuresLeaveNoOutput)
{
    // An encoding that names no row fails instead of guessing.
    ASSERT_EQ(TextToDocx(Data("cp1251.txt"), m_dir / "out.docx", 12345), 80);
    EXPECT_FALSE(fs::exists(m_dir / "out.docx"));
    WriteFile(m_dir / "broken.docx", "PK not really a package");
    EXPECT_NE(DocxToText(m_dir / "broken.docx", m_dir / "out.txt"), 0);
    EXPECT_FALSE(fs::exists(m_dir / "out.txt"));
    // A package whose main document's relationships cannot be read would
    // convert without its numbering.
    ASSERT_EQ(Shell("cd " + Quote(m_dir) + " && mkdir unpacked && cd unpacked && unzip -q " +
                    Quote(Data("docx/flow.docx")) +
                    " && printf '<Relationships' > word/_rels/document.xml.rels" +
                    " && zip -qr ../bad-rels.docx ."),
              0);
    EXPECT_EQ(DocxToText(m_dir / "bad-rels.docx", m_dir / "out.txt"), 80);
    EXPECT_FALSE(fs::exists(m_dir / "out.txt"));
}
