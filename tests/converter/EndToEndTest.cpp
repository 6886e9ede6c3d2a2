// Runs the dorvex binary as the document service would and checks the exit
// status, the messages and what is left on disk.
#include "EndToEndSupport.h"

#include "converter/Usage.h"

using namespace EndToEndSupport;

namespace {

TEST_F(EndToEnd, NoArgumentPrintsUsage)
{
    const RunResult r = Run({});
    EXPECT_EQ(r.status, 88);
    EXPECT_EQ(r.out, NSConverter::UsageText());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 16);
}

TEST_F(EndToEnd, CommandLineMessages)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"in.docx"}, 88, "Empty sFileFrom or sFileTo\n"},
        {{"a.x"}, 88, "Empty sFileFrom or sFileTo\n"},
        {{"PARAMS.XML"}, 88, "Empty sFileFrom or sFileTo\n"},
        {{Fixture("docx.docx"), "out.unknown"},
         88,
         "Couldn't automatically recognize conversion direction from extensions\n" + Fixture("docx.docx") +
             ": its content has no conversion to \".unknown\" files\n"},
        {{"missing.docx", "out.bin"},
         88,
         "Couldn't automatically recognize conversion direction from extensions\n"
         "missing.docx: the source file does not exist\n"},
        {{Fixture("table.csv"), "out.bin"},
         80,
         "CXlsxSerializer::XlsxToBinary: not available in this build\n"},
    };
    for (const auto& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
        EXPECT_EQ(r.out, "");
        // Nothing is left behind: no destination, no work folder, no partial file.
        EXPECT_EQ(Listing(m_dir), std::vector<std::string>()) << c.args[0];
    }
}

TEST_F(EndToEnd, ParametersFileMessages)
{
    struct Case
    {
        std::string body;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"", 88, "Couldn't recognize conversion direction from an argument\n"},
        {"<m_sFileFrom>" + Fixture("docx.docx") +
             "</m_sFileFrom><m_nFormatFrom>65</m_nFormatFrom>"
             "<m_nFormatTo>8193</m_nFormatTo>",
         88, "Empty sFileFrom or sFileTo\n"},
        // The source's folder is a file: the work folder goes beside the destination.
        {"<m_sFileFrom>" + Fixture("plain.txt") +
             "/in.docx</m_sFileFrom><m_sFileTo>x.bin</m_sFileTo>"
             "<m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>8193</m_nFormatTo>",
         80, Fixture("plain.txt") + "/in.docx: broken file structure: the package could not be unpacked\n"},
    };
    for (const auto& c : cases) {
        const std::string params = WriteParams("params.xml", c.body);
        const RunResult r = Run({params});
        EXPECT_EQ(r.status, c.status) << c.body;
        EXPECT_EQ(r.err, c.err) << c.body;
        EXPECT_EQ(Listing(m_dir), std::vector<std::string>{"params.xml"}) << c.body;
    }
}

TEST_F(EndToEnd, MalformedParametersFile)
{
    WriteText(m_dir / "cut.xml", "<?xml version=\"1.0\"?><root><m_sFileFrom>a.docx</m_sFileFrom><m_sFil");
    const RunResult r = Run({"cut.xml"});
    EXPECT_EQ(r.status, 88);
    EXPECT_EQ(r.err, "Couldn't read the parameters file\ncut.xml: not a well-formed XML file\n");
}

TEST_F(EndToEnd, CsvWithoutOptionsWritesSideFiles)
{
    fs::create_directory(m_dir / "out");
    const std::string csv = (m_dir / "data.csv").string();
    WriteText(csv, "a;b;c,d\n1;2;3\n");
    const std::string base = "<m_sFileFrom>" + csv + "</m_sFileFrom><m_sFileTo>" +
                             (m_dir / "out/x.xlsx").string() +
                             "</m_sFileTo><m_nFormatFrom>260</m_nFormatFrom><m_nFormatTo>257</m_nFormatTo>";

    const std::string line = csv + ": m_nCsvTxtEncoding and m_nCsvDelimiter must name the encoding and "
                                   "delimiter of the CSV source\n";
    RunResult r = Run({WriteParams("p.xml", base + "<m_bDontSaveAdditional>true</m_bDontSaveAdditional>")});
    EXPECT_EQ(r.status, 89);
    EXPECT_EQ(r.err, line);
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());

    r = Run({WriteParams("p.xml", base)});
    EXPECT_EQ(r.status, 89);
    EXPECT_EQ(r.err, line);
    EXPECT_EQ(Listing(m_dir / "out"), (std::vector<std::string>{"origin.csv", "settings.json"}));
    EXPECT_EQ(ReadText(m_dir / "out/settings.json"), "{\"codepage\":46,\"delimiter\":2}");
    EXPECT_EQ(ReadText(m_dir / "out/origin.csv"), "a;b;c,d\n1;2;3\n");

    // With both options given the conversion goes on (and fails here for want of a converter).
    fs::remove_all(m_dir / "out");
    fs::create_directory(m_dir / "out");
    r = Run({WriteParams("p.xml", base + "<m_nCsvTxtEncoding>46</m_nCsvTxtEncoding>"
                                         "<m_nCsvDelimiter>2</m_nCsvDelimiter>")});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());
}

TEST_F(EndToEnd, TextWithoutEncodingWritesOriginCopy)
{
    const std::string txt = (m_dir / "notes.txt").string();
    WriteText(txt, "no byte-order mark\n");
    fs::create_directory(m_dir / "out");
    const RunResult r = Run({WriteParams("p.xml", "<m_sFileFrom>" + txt + "</m_sFileFrom><m_sFileTo>" +
                                                      (m_dir / "out/x.docx").string() +
                                                      "</m_sFileTo><m_nFormatFrom>69</m_nFormatFrom>"
                                                      "<m_nFormatTo>65</m_nFormatTo>")});
    EXPECT_EQ(r.status, 89);
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{"origin.txt"});
}

TEST_F(EndToEnd, FolderZipRoundTrip)
{
    fs::create_directories(m_dir / "dir/word/media");
    fs::create_directories(m_dir / "dir/empty");
    WriteText(m_dir / "dir/a.txt", "first");
    WriteText(m_dir / "dir/word/document.xml", "<w:document/>");
    WriteText(m_dir / "dir/word/media/\xc3\xa4-image.png", std::string("\x89PNG\r\n\x1a\n\0\1", 10));

    RunResult r = Run({"dir", "out.zip"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Run({"out.zip", "dir2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string diff = "diff -r -x empty " + Quote((m_dir / "dir").string()) + " " +
                             Quote((m_dir / "dir2").string()) + " >/dev/null";
    EXPECT_EQ(std::system(diff.c_str()), 0);
    EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"dir", "dir2", "out.zip"}));

    // Unpacking into a folder that exists adds to it.
    r = Run({"out.zip", "dir"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(EndToEnd, DocqContainerUnpacksAndPacksBack)
{
    fs::create_directory(m_dir / "unpacked");
    RunResult r = Run({Fixture("container.docq"), "unpacked/Editor.bin"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadText(m_dir / "unpacked/Editor.bin"), "ZEZA;v5;8;QUJDRA==");
    EXPECT_TRUE(fs::exists(m_dir / "unpacked/media/image1.png"));

    r = Run({"unpacked/Editor.bin", "again.docq"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Run({"again.docq", "check/Editor.bin"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string diff = "diff -r " + Quote((m_dir / "unpacked").string()) + " " +
                             Quote((m_dir / "check").string()) + " >/dev/null";
    EXPECT_EQ(std::system(diff.c_str()), 0);
}

TEST_F(EndToEnd, UsersTempFolderIsLeftAlone)
{
    fs::create_directories(m_dir / "Temp");
    WriteText(m_dir / "Temp/keep.txt", "mine");
    fs::create_directories(m_dir / "dir");
    WriteText(m_dir / "dir/a.txt", "a");

    RunResult r = Run({"dir", "out.zip"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Run({Fixture("table.csv"), (m_dir / "fail.bin").string()});
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(ReadText(m_dir / "Temp/keep.txt"), "mine");
    EXPECT_EQ(Listing(m_dir / "Temp"), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"Temp", "dir", "out.zip"}));
}

TEST_F(EndToEnd, ConcurrentRunsInOneFolder)
{
    constexpr int kRuns = 4;
    for (int i = 0; i < kRuns; ++i) {
        const fs::path dir = m_dir / ("dir" + std::to_string(i));
        fs::create_directories(dir);
        WriteText(dir / "a.txt", std::string(200000, static_cast<char>('a' + i)));
    }
    // Source paths with a folder part put every run's work folder in m_dir.
    std::string command = "cd " + Quote(m_dir.string()) + " && {";
    for (int i = 0; i < kRuns; ++i) {
        const std::string n = std::to_string(i);
        command += " (" + Quote(DORVEX_BINARY) + " " + Quote((m_dir / ("dir" + n)).string()) + " out" + n +
                   ".zip; echo $? > status" + n + ") &";
    }
    command += " wait; }";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int i = 0; i < kRuns; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(ReadText(m_dir / ("status" + n)), "0\n") << n;
        EXPECT_TRUE(fs::exists(m_dir / ("out" + n + ".zip"))) << n;
    }
    for (const auto& name : Listing(m_dir))
        EXPECT_NE(name.rfind("Temp", 0), 0u) << name;
}

const char* kPresentationMain = "presentationml.presentation.main+xml";
const char* kSlideShowMain = "presentationml.slideshow.main+xml";

TEST_F(EndToEnd, SlideShowToPresentationOpensInLibreOffice)
{
    fs::copy_file(std::string(DORVEX_TEST_DATA) + "/present/deck.ppsx", m_dir / "deck.ppsx");
    const RunResult r = Run({"deck.ppsx", "deck.pptx"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto entries = PackageEntries(m_dir / "deck.pptx", m_dir / "x");
    ASSERT_TRUE(entries.count("[Content_Types].xml"));
    const std::string& types = entries.at("[Content_Types].xml");
    EXPECT_NE(types.find(kPresentationMain), std::string::npos);
    EXPECT_EQ(types.find(kSlideShowMain), std::string::npos);
    // Every other part comes through unchanged.
    auto source = PackageEntries(std::string(DORVEX_TEST_DATA) + "/present/deck.ppsx", m_dir / "y");
    auto result = entries;
    source.erase("[Content_Types].xml");
    result.erase("[Content_Types].xml");
    EXPECT_EQ(result, source);

    // LibreOffice opens the result as a presentation and prints it.
    const fs::path profile = m_dir / "lo-profile";
    const std::string soffice = "timeout 180 soffice -env:UserInstallation=file://" + profile.string() +
                                " --headless --convert-to pdf --outdir " + Quote(m_dir.string()) + " " +
                                Quote((m_dir / "deck.pptx").string()) + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(soffice.c_str()), 0);
    ASSERT_TRUE(fs::exists(m_dir / "deck.pdf"));
    EXPECT_GT(fs::file_size(m_dir / "deck.pdf"), 0u);
    EXPECT_EQ(ReadText(m_dir / "deck.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(EndToEnd, SlideShowContentTypeIsRewritten)
{
    // This package declares its main part with the slide show type.
    const RunResult r = Run({Fixture("ppsx.ppsx"), "show.pptx"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto entries = PackageEntries(m_dir / "show.pptx", m_dir / "x");
    const std::string& types = entries.at("[Content_Types].xml");
    EXPECT_NE(types.rfind("\xEF\xBB\xBF", 0), 0u); // no byte-order mark
    EXPECT_NE(types.find(kPresentationMain), std::string::npos);
    EXPECT_EQ(types.find(kSlideShowMain), std::string::npos);
}

TEST_F(EndToEnd, ProtectedPackagesWithParameters)
{
    struct Case
    {
        const char* encrypted;
        const char* plain;
        const char* extension;
        int format;
    };
    const Case cases[] = {
        {"agile-sha512-aes256.docx", "plain.docx", ".docx", 65},
        {"standard-aes128-sha1.xlsx", "plain.xlsx", ".xlsx", 257},
        {"agile-sha512-aes256.pptx", "plain.pptx", ".pptx", 129},
    };
    const std::string crypt = std::string(DORVEX_TEST_DATA) + "/crypt/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encrypted);
        fs::remove_all(m_dir / "out");
        fs::create_directories(m_dir / "out");
        const fs::path source = m_dir / (std::string("protected") + c.extension);
        fs::remove(source);
        fs::copy_file(crypt + c.encrypted, source);
        const fs::path target = m_dir / "out" / (std::string("result") + c.extension);
        const std::string base = "<m_sFileFrom>" + source.string() + "</m_sFileFrom><m_sFileTo>" +
                                 target.string() +
                                 "</m_sFileTo><m_nFormatFrom>2050</m_nFormatFrom><m_nFormatTo>" +
                                 std::to_string(c.format) + "</m_nFormatTo>";

        RunResult r = Run({WriteParams("p.xml", base + "<m_sPassword>password</m_sPassword>")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(PackageEntries(target, m_dir / "x"), PackageEntries(crypt + c.plain, m_dir / "y"));
        EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{target.filename().string()});

        fs::remove(target);
        r = Run({WriteParams("p.xml", base)});
        EXPECT_EQ(r.status, 90);
        EXPECT_EQ(r.err, source.string() + ": the document is protected and needs a password\n");
        EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{std::string("origin") + c.extension});
        EXPECT_EQ(ReadText(m_dir / "out" / (std::string("origin") + c.extension)), ReadText(source));

        fs::remove_all(m_dir / "out");
        fs::create_directories(m_dir / "out");
        r = Run({WriteParams("p.xml", base + "<m_sPassword>Password</m_sPassword>")});
        EXPECT_EQ(r.status, 91);
        EXPECT_EQ(r.err, source.string() + ": the password is wrong\n");
        EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());
        // No work folder and no decrypted copy stay behind.
        for (const auto& name : Listing(m_dir))
            EXPECT_NE(name.rfind("Temp", 0), 0u) << name;
    }
}

TEST_F(EndToEnd, ClosedLibraryDirectionsFailWithOneLine)
{
    WriteText(m_dir / "Editor.bin", "ZEZA;v5;4;QUJDRA==");
    WriteText(m_dir / "drawing.bin", "drawing commands");
    WriteText(m_dir / "page.mht", "MIME-Version: 1.0\r\n\r\n");
    WriteText(m_dir / "scan.pdf", "%PDF-1.4\n%%EOF\n");
    fs::create_directories(m_dir / "xps/_rels");
    WriteText(m_dir / "xps/_rels/.rels",
              "<Relationships><Relationship Type=\"http://schemas.microsoft.com/xps/2005/06/"
              "fixedrepresentation\" Target=\"/FixedDocSeq.fdseq\" Id=\"R0\"/></Relationships>");
    ASSERT_EQ(std::system(("cd " + Quote((m_dir / "xps").string()) + " && zip -qr ../pages.xps .").c_str()),
              0);
    fs::create_directories(m_dir / "book/META-INF");
    WriteText(m_dir / "book/mimetype", "application/epub+zip");
    WriteText(m_dir / "book/content.xhtml", "<html/>");
    ASSERT_EQ(std::system(("cd " + Quote((m_dir / "book").string()) + " && zip -qr ../book.epub .").c_str()),
              0);

    const std::string renderer =
        "DocqRenderer:error: the editor-script renderer is not available in this build\n";
    struct Case
    {
        std::string source;
        int from;
        int to;
        std::string extra;
        std::string err;
    };
    const Case cases[] = {
        {"Editor.bin", 8193, 513, "", renderer},
        {"Editor.bin", 8193, 513,
         "<m_oMailMergeSend><mailFormat>65</mailFormat><recordFrom>0</recordFrom>"
         "<recordTo>3</recordTo></m_oMailMergeSend>",
         renderer},
        {"drawing.bin", 8196, 513, "", "CPdfRenderer: not available in this build\n"},
        {Fixture("page.html"), 70, 65, "", "CHtmlFile: not available in this build\n"},
        {"page.mht", 71, 65, "", "CHtmlFile: not available in this build\n"},
        {"book.epub", 72, 8193, "", "CHtmlFile: not available in this build\n"},
        {"pages.xps", 516, 513, "", "CXpsFile: not available in this build\n"},
        {"scan.pdf", 513, 8193, "<m_bDontSaveAdditional>true</m_bDontSaveAdditional>",
         "NSHtmlRenderer::COVTHTMLRenderer3: not available in this build\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " to " + std::to_string(c.to));
        fs::remove_all(m_dir / "out");
        fs::create_directories(m_dir / "out");
        const RunResult r =
            Run({WriteParams("p.xml", "<m_sFileFrom>" + c.source + "</m_sFileFrom><m_sFileTo>" +
                                          (m_dir / "out/result").string() + "</m_sFileTo><m_nFormatFrom>" +
                                          std::to_string(c.from) + "</m_nFormatFrom><m_nFormatTo>" +
                                          std::to_string(c.to) + "</m_nFormatTo>" + c.extra)});
        EXPECT_EQ(r.status, 80);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>());
    }

    // A PDF to PDF needs no library: the file is copied.
    const RunResult copy = Run({WriteParams("p.xml", "<m_sFileFrom>scan.pdf</m_sFileFrom><m_sFileTo>" +
                                                         (m_dir / "out/copy.pdf").string() +
                                                         "</m_sFileTo><m_nFormatFrom>513</m_nFormatFrom>"
                                                         "<m_nFormatTo>513</m_nFormatTo>")});
    EXPECT_EQ(copy.status, 0) << copy.err;
    EXPECT_EQ(ReadText(m_dir / "out/copy.pdf"), "%PDF-1.4\n%%EOF\n");
}

TEST_F(EndToEnd, CollaborativeChangesWriteTheirZip)
{
    fs::create_directories(m_dir / "doc/changes");
    WriteText(m_dir / "doc/Editor.bin", "ZEZA;v5;4;QUJDRA==");
    WriteText(m_dir / "doc/changes/changes0.json", "[]");
    fs::create_directories(m_dir / "out");
    const RunResult r = Run({WriteParams(
        "p.xml", "<m_sFileFrom>" + (m_dir / "doc/Editor.bin").string() + "</m_sFileFrom><m_sFileTo>" +
                     (m_dir / "out/result.docx").string() +
                     "</m_sFileTo><m_nFormatFrom>8193</m_nFormatFrom><m_nFormatTo>65</m_nFormatTo>"
                     "<m_bFromChanges>true</m_bFromChanges>")});
    // The renderer is missing, so the changes are not applied; its line is
    // the one printed, and the cut binary fails the conversion after it.
    EXPECT_EQ(r.status, 80);
    EXPECT_EQ(r.err, "DocqRenderer:error: the editor-script renderer is not available in this build\n");
    EXPECT_EQ(Listing(m_dir / "out"), std::vector<std::string>{"changes.zip"});
    EXPECT_EQ(Listing(m_dir / "doc"), (std::vector<std::string>{"Editor.bin", "changes"}));
}

} // namespace

TEST_F(EndToEnd, FailedUnpackRemovesTreesDeeperThanAnyPath)
{
    // Twenty levels of 250-letter names: a path of 5,000 bytes, past PATH_MAX,
    // then an entry whose compressed data is damaged, so the unpack fails after
    // the deep tree is on disk and the staging folder must go whole.
    const std::string script = "import zipfile, sys\n"
                               "deep = '/'.join(['d' * 250] * 20) + '/f.txt'\n"
                               "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                               "    z.writestr(deep, 'deep')\n"
                               "    z.writestr('late.txt', 'x' * 100000)\n"
                               "data = bytearray(open(sys.argv[1], 'rb').read())\n"
                               "at = data.rfind(b'late.txt', 0, data.find(b'PK\\x01\\x02')) + 8\n"
                               "data[at + 10:at + 40] = b'\\xff' * 30\n"
                               "open(sys.argv[1], 'wb').write(data)\n";
    WriteText(m_dir / "make.py", script);
    ASSERT_EQ(std::system(("/usr/bin/python3 " + Quote((m_dir / "make.py").string()) + " " +
                           Quote((m_dir / "deep.zip").string()))
                              .c_str()),
              0);
    fs::remove(m_dir / "make.py");
    const RunResult r = Run({"deep.zip", "out"});
    EXPECT_EQ(r.status, 80) << r.err;
    EXPECT_EQ(Listing(m_dir), (std::vector<std::string>{"deep.zip"}));
}
