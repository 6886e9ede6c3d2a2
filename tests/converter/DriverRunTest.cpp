// The run around a conversion: where its work folder goes, what it refuses
// before converting, the line every failure prints, how its output is put in
// place, what a signal leaves behind, and the README's examples.
#include "EndToEndSupport.h"

#include "converter/ConversionDirection.h"
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/StagedOutput.h"

#include "common/WideString.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <set>
#include <thread>
#include <unistd.h>

using namespace EndToEndSupport;
using namespace NSConverter;

namespace {

std::string Data(const std::string& name)
{
    return std::string(DORVEX_TEST_DATA) + "/" + name;
}

std::wstring W(const fs::path& path)
{
    return NSCommon::Utf8ToWide(path.string());
}

// No work folder and no staged output of a run stays behind.
void ExpectNoRunLeftovers(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind("Temp", 0), 0u) << folder / name;
        EXPECT_NE(name.rfind(".dorvex-", 0), 0u) << folder / name;
    }
}

const char kBom[] = "\xEF\xBB\xBF";

// Anything named "Temp" beside the source is someone else's: the run takes a
// fresh sibling and leaves it alone.
TEST_F(EndToEnd, TempNameTakenByFileOrLink)
{
    fs::create_directories(m_dir / "dir");
    WriteText(m_dir / "dir/a.txt", "a");
    const std::string kinds[] = {"file", "dangling link"};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind);
        fs::remove_all(m_dir / "Temp");
        fs::remove(m_dir / "out.zip");
        if (kind == "file")
            WriteText(m_dir / "Temp", "mine");
        else
            fs::create_symlink(m_dir / "nowhere", m_dir / "Temp");
        const RunResult r = Run({(m_dir / "dir").string(), "out.zip"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::exists(m_dir / "out.zip"));
        EXPECT_TRUE(fs::is_symlink(m_dir / "Temp") || ReadText(m_dir / "Temp") == "mine");
        EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"Temp", "dir", "out.zip"}));
    }
}

// A source whose folder cannot hold the work folder (here /proc, as a
// read-only input mount would be) still converts: the work folder goes
// beside the destination and is removed.
TEST_F(EndToEnd, ReadOnlySourceFolder)
{
    fs::create_directories(m_dir / "out");
    const RunResult r = Run({WriteParams("p.xml", "<m_sFileFrom>/proc/version</m_sFileFrom><m_sFileTo>" +
                                                      (m_dir / "out/version.docx").string() +
                                                      "</m_sFileTo><m_nFormatFrom>69</m_nFormatFrom>"
                                                      "<m_nFormatTo>65</m_nFormatTo>"
                                                      "<m_nCsvTxtEncoding>46</m_nCsvTxtEncoding>")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{"version.docx"});
}

TEST(RunFolder, FirstParentThatCanHoldIt)
{
    char pattern[] = "/tmp/dorvex-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "second");
    const std::wstring made = Files::MakeRunFolder({L"/proc", L"", W(dir / "missing"), W(dir / "second")});
    EXPECT_EQ(made, W(dir / "second/Temp"));
    EXPECT_TRUE(fs::is_directory(dir / "second/Temp"));
    EXPECT_EQ(fs::status(dir / "second/Temp").permissions() & fs::perms::all, fs::perms::owner_all);
    // "Temp" taken: a fresh sibling.
    const std::wstring again = Files::MakeRunFolder({W(dir / "second")});
    EXPECT_EQ(again.rfind(W(dir / "second/Temp-"), 0), 0u);
    EXPECT_EQ(Files::MakeRunFolder({L"/proc"}), L"");
    fs::remove_all(dir);
}

// Every failure says which file and what went wrong, in one line after any
// fixed message of the command line.
TEST_F(EndToEnd, FailuresNameFileAndCause)
{
    WriteText(m_dir / "notes.txt", std::string(kBom) + "text\n");
    WriteText(m_dir / "broken.zip", "PK\x03\x04 not a zip at all");
    WriteText(m_dir / "deck.ppsx", "PK\x03\x04 cut off");
    fs::create_directories(m_dir / "out");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"notes.txt", "nowhere/notes.docx"},
         80,
         "nowhere/notes.docx: cannot write: the destination folder does not exist\n"},
        {{"broken.zip", "unpacked"},
         80,
         "broken.zip: broken file structure: the package could not be unpacked\n"},
        {{"deck.ppsx", "deck.pptx"},
         88,
         "Couldn't automatically recognize conversion direction from extensions\n"
         "deck.ppsx: the content is not of the kind its extension names\n"},
        {{"missing.txt", "out/x.docx"},
         88,
         "Couldn't automatically recognize conversion direction from extensions\n"
         "missing.txt: the source file does not exist\n"},
    };
    for (const auto& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
        ExpectNoRunLeftovers(m_dir);
    }

    // A DOCX whose last entry (stored, so every byte counts) is damaged,
    // named in a parameters file.
    const std::string unpacked = Quote((m_dir / "unpacked-docx").string());
    ASSERT_EQ(std::system(("unzip -qq " + Quote(Data("txt/docx/pandoc.docx")) + " -d " + unpacked +
                           " && cd " + unpacked +
                           " && zip -qrX0 ../damaged.docx . -x word/document.xml && zip -qX0 "
                           "../damaged.docx word/document.xml")
                              .c_str()),
              0);
    std::string bytes = ReadText(m_dir / "damaged.docx");
    const std::size_t last =
        bytes.rfind(std::string("PK\x03\x04", 4), bytes.find(std::string("PK\x01\x02", 4)));
    ASSERT_NE(last, std::string::npos);
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    const std::size_t data = last + 30 + u16(last + 26) + u16(last + 28);
    ASSERT_LT(data + 100, bytes.size());
    bytes[data + 50] = static_cast<char>(bytes[data + 50] ^ 0x20);
    WriteText(m_dir / "damaged.docx", bytes);
    const RunResult r =
        Run({WriteParams("p.xml", "<m_sFileFrom>damaged.docx</m_sFileFrom><m_sFileTo>out/d.txt"
                                  "</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom>"
                                  "<m_nFormatTo>69</m_nFormatTo>")});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(r.err, "damaged.docx: broken file structure: the package could not be unpacked\n");
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());
}

// A conversion onto its own source is refused before anything is written.
TEST_F(EndToEnd, SameSourceAndDestination)
{
    fs::copy_file(Data("txt/docx/pandoc.docx"), m_dir / "report.docx");
    const std::string before = ReadText(m_dir / "report.docx");
    const std::string line = "report.docx: the source and the destination are the same file\n";
    RunResult r = Run({WriteParams("p.xml", "<m_sFileFrom>report.docx</m_sFileFrom><m_sFileTo>report.docx"
                                            "</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom>"
                                            "<m_nFormatTo>65</m_nFormatTo>")});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(r.err, line);
    fs::create_hard_link(m_dir / "report.docx", m_dir / "link.docx");
    r = Run({WriteParams("p.xml", "<m_sFileFrom>report.docx</m_sFileFrom><m_sFileTo>link.docx"
                                  "</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom>"
                                  "<m_nFormatTo>65</m_nFormatTo>")});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(ReadText(m_dir / "report.docx"), before);
    EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"link.docx", "p.xml", "report.docx"}));
}

// The two-path form names no encoding: a text without a byte-order mark
// converts only when it is UTF-8; otherwise the service is asked (89).
TEST_F(EndToEnd, TwoPathTextMustBeUtf8)
{
    fs::create_directories(m_dir / "out");
    fs::copy_file(Data("txt/cp1251.txt"), m_dir / "cyrillic.txt");
    RunResult r = Run({"cyrillic.txt", "out/cyrillic.docx"});
    EXPECT_EQ(r.status, 89);
    EXPECT_EQ(r.err, "cyrillic.txt: the text is not UTF-8 and has no byte-order mark: a parameters file must "
                     "name its encoding (m_nCsvTxtEncoding)\n");
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{"origin.txt"});
    EXPECT_EQ(ReadText(m_dir / "out/origin.txt"), ReadText(m_dir / "cyrillic.txt"));

    // Valid UTF-8 converts as before, a character beyond 64 K included.
    WriteText(m_dir / "utf8.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80\n");
    r = Run({"utf8.txt", "out/utf8.docx"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto entries = PackageEntries(m_dir / "out/utf8.docx", m_dir / "x");
    ASSERT_TRUE(entries.count("word/document.xml"));
    EXPECT_NE(entries.at("word/document.xml").find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"),
              std::string::npos);
}

// Files that no reader takes are never turned into a document made of
// their bytes, whether the direction comes from the paths or from a
// parameters file that calls them text.
TEST_F(EndToEnd, UnreadableSourcesAreNeverText)
{
    fs::copy_file(Data("detect/empty-worddocument.doc"), m_dir / "compound.doc");
    WriteText(m_dir / "early.doc", std::string("\xDB\xA5\x2D\x00", 4) + std::string(300, 'w'));
    WriteText(m_dir / "empty.doc", "");
    struct Case
    {
        const char* source;
        const char* reason;
    };
    const Case cases[] = {
        {"compound.doc",
         "a compound file that holds no document, workbook or presentation that a reader takes"},
        {"early.doc", "an early binary word-processing document (header DB A5), which no reader takes"},
        {"empty.doc", "the file is empty, which is no document of its extension"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        RunResult r = Run({c.source, "out.docx"});
        EXPECT_EQ(r.status, 88);
        EXPECT_EQ(r.err, "Couldn't automatically recognize conversion direction from extensions\n" +
                             std::string(c.source) + ": " + c.reason + "\n");
        r = Run({WriteParams("p.xml", std::string("<m_sFileFrom>") + c.source +
                                          "</m_sFileFrom><m_sFileTo>out.docx</m_sFileTo>"
                                          "<m_nFormatFrom>69</m_nFormatFrom><m_nFormatTo>65</m_nFormatTo>"
                                          "<m_nCsvTxtEncoding>46</m_nCsvTxtEncoding>")});
        EXPECT_EQ(r.status, 80);
        EXPECT_EQ(r.err, std::string(c.source) + ": " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(m_dir / "out.docx"));
    }
}

// Staged names are short and fixed, so any name the file system takes works;
// a name it refuses gives a message.
TEST_F(EndToEnd, LongDestinationNames)
{
    WriteText(m_dir / "notes.txt", std::string(kBom) + "text\n");
    std::string cjk;
    for (int i = 0; i < 80; ++i)
        cjk += "\xE6\x96\x87"; // 240 bytes
    RunResult r = Run({"notes.txt", cjk + ".docx"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(m_dir / (cjk + ".docx")));

    const std::string tooLong(260, 'n');
    r = Run({"notes.txt", tooLong + ".docx"});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(r.err,
              tooLong + ".docx: cannot write: the output could not be put in place: File name too long\n");
    ExpectNoRunLeftovers(m_dir);
}

// A run ended by SIGTERM, SIGINT or SIGHUP removes its work folder and its
// unfinished output, and ends by the same signal.
TEST_F(EndToEnd, SignalsRemoveWorkFolderAndOutput)
{
    // Large enough that the conversion is still running when the signal comes.
    std::string text(kBom);
    text.reserve(40u << 20);
    while (text.size() < (40u << 20))
        text += "A line of text that the converter has to turn into a paragraph.\n";
    WriteText(m_dir / "big.txt", text);
    fs::create_directories(m_dir / "out");

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string binary = DORVEX_BINARY;
        const std::string source = (m_dir / "big.txt").string();
        const std::string destination = (m_dir / "out/big.docx").string();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(binary.c_str(), binary.c_str(), source.c_str(), destination.c_str(), nullptr);
            ::_exit(127);
        }
        // Wait until the run has made its work folder, then stop it.
        bool started = false;
        for (int i = 0; i < 6000 && !started; ++i) {
            for (const auto& name : Listing(m_dir))
                started = started || name.rfind("Temp", 0) == 0;
            if (!started)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(started);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(child, signal);
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        ASSERT_TRUE(WIFSIGNALED(raw)) << "exit status " << WEXITSTATUS(raw);
        EXPECT_EQ(WTERMSIG(raw), signal);
        EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"big.txt", "out"}));
        EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());
    }
}

// Success needs output where the direction documents it; a step that
// answered success without writing anything fails.
TEST(StagedOutput, PlanAndCommit)
{
    char pattern[] = "/tmp/dorvex-staged-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;

    const OutputPlan html =
        PlanOutput(Direction::DocumentToAny, Format::Html, Format::DocumentBinary, W(dir / "out.bin"));
    EXPECT_FALSE(html.staged);
    EXPECT_EQ(html.elsewhere, W(dir / "Editor.bin"));
    const OutputPlan pdf =
        PlanOutput(Direction::FixedLayoutToAny, Format::Pdf, Format::DocumentBinary, W(dir / "out.bin"));
    EXPECT_EQ(pdf.elsewhere, W(dir / "Editor.bin"));
    const OutputPlan docx =
        PlanOutput(Direction::DocumentToAny, Format::Docx, Format::DocumentBinary, W(dir / "out.bin"));
    EXPECT_TRUE(docx.staged);
    EXPECT_TRUE(docx.elsewhere.empty());

    {
        CStagedDestination nothing(W(dir / "result.docx"), docx);
        const std::string name = NSCommon::WideToUtf8(nothing.Working());
        EXPECT_EQ(fs::path(name).filename().string().size(), std::string(".dorvex-0123456789.docx").size());
        EXPECT_EQ(nothing.Commit().Message(),
                  (dir / "result.docx").string() + ": internal error: the conversion wrote no output");
    }
    {
        CStagedDestination written(W(dir / "result.docx"), docx);
        WriteText(NSCommon::WideToUtf8(written.Working()), "zip");
        EXPECT_TRUE(written.Commit().ok());
    }
    EXPECT_EQ(ReadText(dir / "result.docx"), "zip");
    {
        CStagedDestination dropped(W(dir / "other.docx"), docx);
        WriteText(NSCommon::WideToUtf8(dropped.Working()), "half");
    }
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"result.docx"});
    fs::remove_all(dir);
}

// Every example of the README runs as it is written there.
TEST_F(EndToEnd, ReadmeExamples)
{
    const std::string readme = ReadText(std::string(DORVEX_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(readme.empty());

    // The sources the examples name, and what their outputs must hold.
    WriteText(m_dir / "notes.txt", "Notes in UTF-8: \xC3\xA9t\xC3\xA9\n");
    fs::copy_file(Data("txt/docx/pandoc.docx"), m_dir / "report.docx");
    fs::copy_file(Data("txt/cp1251.txt"), m_dir / "notes-1251.txt");
    fs::copy_file(Data("crypt/agile-sha512-aes256.docx"), m_dir / "protected.docx");
    const std::map<std::string, std::function<void(const fs::path&)>> checks = {
        {"notes.docx",
         [&](const fs::path& out) {
             const auto entries = PackageEntries(out, m_dir / "x");
             ASSERT_TRUE(entries.count("word/document.xml"));
             const std::string& xml = entries.at("word/document.xml");
             EXPECT_TRUE(xml.find("\xC3\xA9t\xC3\xA9") != std::string::npos ||
                         xml.find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82") != std::string::npos);
         }},
        {"report.txt",
         [&](const fs::path& out) {
             EXPECT_EQ(ReadText(out), ReadText(Data("txt/docx/pandoc.expected.txt")));
         }},
        {"unprotected.docx",
         [&](const fs::path& out) {
             EXPECT_EQ(PackageEntries(out, m_dir / "x"),
                       PackageEntries(Data("crypt/plain.docx"), m_dir / "y"));
         }},
    };

    int examples = 0;
    // Parameters files: every xml block.
    const std::string open = "```xml\n";
    for (std::size_t at = readme.find(open); at != std::string::npos; at = readme.find(open, at)) {
        at += open.size();
        const std::size_t close = readme.find("```", at);
        ASSERT_NE(close, std::string::npos);
        const std::string xml = readme.substr(at, close - at);
        const std::size_t from = xml.find("<m_sFileTo>");
        const std::size_t to = xml.find("</m_sFileTo>");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << xml;
        const std::string target = xml.substr(from + 11, to - from - 11);
        SCOPED_TRACE(target);
        WriteText(m_dir / "params.xml", xml);
        const RunResult r = Run({"params.xml"});
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(checks.count(target)) << "no check for this README example";
        checks.at(target)(m_dir / target);
        fs::remove(m_dir / target);
        ++examples;
    }
    // Command lines: every indented "./run.sh" line with two file names in lower case.
    const std::string prefix = "\n    ./run.sh ";
    for (std::size_t at = readme.find(prefix); at != std::string::npos; at = readme.find(prefix, at)) {
        at += prefix.size();
        std::istringstream words(readme.substr(at, readme.find('\n', at) - at));
        std::string source, target, more;
        words >> source >> target;
        if (source.empty() || target.empty() || (words >> more) ||
            std::any_of(source.begin(), source.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        SCOPED_TRACE(source + " " + target);
        const RunResult r = Run({source, target});
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(checks.count(target)) << "no check for this README example";
        checks.at(target)(m_dir / target);
        ++examples;
    }
    EXPECT_EQ(examples, 4);
}

// Once built, run.sh goes straight to the binary; a changed source brings
// back the setup and the build.
TEST_F(EndToEnd, RunScriptUsesCurrentBinary)
{
    const fs::path root = m_dir / "checkout";
    fs::create_directories(root / "src/converter");
    fs::create_directories(root / "cmake");
    fs::create_directories(root / "tools");
    fs::create_directories(root / "bin");
    fs::create_directories(root / "build/release/src/converter");
    fs::copy_file(std::string(DORVEX_SOURCE_DIR) + "/run.sh", root / "run.sh");
    WriteText(root / "CMakeLists.txt", "");
    WriteText(root / "src/converter/main.cpp", "");
    const auto script = [&](const fs::path& path, const std::string& body) {
        WriteText(path, "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
    };
    script(root / "tools/setup.sh", "echo setup >> " + Quote((m_dir / "log").string()) + "\n");
    script(root / "bin/cmake", "echo cmake >> " + Quote((m_dir / "log").string()) + "\n");
    script(root / "build/release/src/converter/dorvex", "echo \"binary $*\"\n");
    WriteText(root / "build/release/CMakeCache.txt", "");

    const std::string run = "cd " + Quote(m_dir.string()) + " && PATH=" + Quote((root / "bin").string()) +
                            ":$PATH bash " + Quote((root / "run.sh").string()) + " a b > out 2>&1";
    // No stamp yet: setup and build, then the binary.
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadText(m_dir / "out"), "binary a b\n");
    EXPECT_EQ(ReadText(m_dir / "log"), "setup\ncmake\n");
    // Current: the binary alone.
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadText(m_dir / "log"), "setup\ncmake\n");
    // A source newer than the stamp.
    const auto later = fs::last_write_time(root / "build/release/.dorvex-current") + std::chrono::seconds(5);
    fs::last_write_time(root / "src/converter/main.cpp", later);
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadText(m_dir / "log"), "setup\ncmake\nsetup\ncmake\n");
    EXPECT_EQ(ReadText(m_dir / "out"), "binary a b\n");
}

} // namespace
