// The renderer settings text, the application of collaborative changes, mail
// merge, the slide show rewrite and the helpers the steps share.
#include "StepFakes.h"

#include "converter/RendererSettings.h"
#include "converter/StepStages.h"

#include "common/ArchiveHelper.h"

#include <gtest/gtest.h>

using namespace NSConverter;
using namespace StepFakes;

namespace {

class Stage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dorvex-stage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::create_directory(m_dir / "T");
        m_recorder.root = m_dir.string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::wstring W(const fs::path& path) const { return NSCommon::Utf8ToWide(path.string()); }
    void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> ZipNames(const fs::path& archive)
    {
        const fs::path out = m_dir / "listing";
        fs::remove_all(out);
        fs::create_directories(out);
        CArchiveHelper helper;
        EXPECT_EQ(helper.UnpackToFolder(W(archive), W(out)), 0);
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(out))
            if (e.is_regular_file())
                names.push_back(fs::relative(e.path(), out).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A step's context: the binary "src/Editor.bin" to the destination, work in "T".
    StepContext Context(const std::string& destination)
    {
        StepContext context;
        context.source = W(m_dir / "src/Editor.bin");
        context.destination = W(m_dir / destination);
        context.temp = W(m_dir / "T");
        context.params = &m_params;
        return context;
    }

    fs::path m_dir;
    Recorder m_recorder;
    CConversionParams m_params;
};

TEST_F(Stage, RendererSettingsText)
{
    CConversionParams params;
    params.m_sFontDir = L"/fonts & more";
    EXPECT_EQ(
        BuildRendererSettingsXml(0, 3, L"/a<b", L"/a<b/pdf.bin", L"/a<b/media", L"", -1, L"<X/>", params),
        L"<Settings><SrcFileType>0</SrcFileType><DstFileType>3</DstFileType>"
        L"<SrcFilePath>/a&lt;b</SrcFilePath><DstFilePath>/a&lt;b/pdf.bin</DstFilePath>"
        L"<FontsDirectory>/fonts &amp; more</FontsDirectory><ImagesDirectory>/a&lt;b/media</ImagesDirectory>"
        L"<ThemesDirectory></ThemesDirectory><Changes TopItem=\"-1\"></Changes><X/></Settings>");

    params.m_nDocqParams = 7;
    const std::wstring withParams =
        BuildRendererSettingsXml(2, 2, L"/none", L"/t", L"/m", L"/h", 4, L"", params);
    EXPECT_NE(withParams.find(L"</ThemesDirectory><DocqParams>7</DocqParams><Changes TopItem=\"4\">"),
              std::wstring::npos);
}

TEST_F(Stage, ChangeFilesInReplayOrder)
{
    for (const char* name : {"changes10.json", "changes2.json", "changes1.json", "a&b.json"})
        Write(m_dir / "changes" / name, "[]");
    fs::create_directories(m_dir / "changes/sub");
    Write(m_dir / "changes/sub/ignored.json", "[]");
    const std::wstring text =
        BuildRendererSettingsXml(0, 0, W(m_dir), L"/t", L"/m", L"", -1, L"", CConversionParams());
    const std::wstring folder = W(m_dir / "changes/");
    EXPECT_NE(text.find(L"<Change>" + folder + L"a&amp;b.json</Change><Change>" + folder +
                        L"changes1.json</Change><Change>" + folder + L"changes2.json</Change><Change>" +
                        folder + L"changes10.json</Change></Changes>"),
              std::wstring::npos)
        << NSCommon::WideToUtf8(text);
    EXPECT_EQ(text.find(L"ignored"), std::wstring::npos);
}

TEST_F(Stage, FailedChangeIndex)
{
    const struct
    {
        const wchar_t* text;
        int32_t index;
    } cases[] = {
        {L"error: change index \"12\" failed", 12},
        {L"error index \" -3\"", -3},
        {L"error index \"x\"", 0},
        {L"error with no number", 0},
        {L"error index \"7", 7},
        {L"\"5\" error index", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFailedChangeIndex(c.text), c.index) << NSCommon::WideToUtf8(c.text);
}

TEST_F(Stage, ChangesRetryIsBounded)
{
    Factory factory(m_recorder);
    CScopedFrontFactory scope(factory);
    Write(m_dir / "src/Editor.bin", "bin");
    Write(m_dir / "src/changes/changes0.json", "[]");
    // A renderer that names a new failing change every time.
    for (int i = 1; i <= 100; ++i)
        m_recorder.rendererAnswers.push_back(L"error index \"" + std::to_wstring(i) + L"\"");
    Path changed;
    testing::internal::CaptureStderr();
    const ConversionResult result = ApplyChangesToBin(W(m_dir / "src/Editor.bin"), W(m_dir / "out/x.docx"), 0,
                                                      W(m_dir / "T"), L"", changed, CConversionParams());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, kResultChangesPartial);
    EXPECT_EQ(changed, W(m_dir / "src/Editor.bin"));
    EXPECT_EQ(m_recorder.calls.size(), static_cast<std::size_t>(kMaxChangeAttempts));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), kMaxChangeAttempts);
    EXPECT_EQ(err.rfind("DocqRenderer:error index \"1\"\n", 0), 0u);
}

TEST_F(Stage, ChangesZipHoldsChangesAndTheirPictures)
{
    Factory factory(m_recorder);
    CScopedFrontFactory scope(factory);
    Write(m_dir / "src/Editor.bin", "bin");
    Write(m_dir / "src/changes/changes0.json", "change");
    Write(m_dir / "src/media/image1.png", "picture");
    Write(m_dir / "src/media/changes0.json", "a picture named like a change");
    Write(m_dir / "secret.txt", "not for the zip");
    fs::create_directories(m_dir / "out");
    m_recorder.imagesInChanges = {L"image1.png", L"changes0.json", L"../secret.txt", L"..", L""};

    Path changed;
    EXPECT_EQ(ApplyChangesToBin(W(m_dir / "src/Editor.bin"), W(m_dir / "out/x.docx"), 0, W(m_dir / "T"), L"",
                                changed, CConversionParams()),
              kResultOk);
    EXPECT_EQ(changed, W(m_dir / "T/EditorWithChanges.bin"));
    EXPECT_EQ(ZipNames(m_dir / "out/changes.zip"), (std::vector<std::string>{"changes0.json", "image1.png"}));
    // The source's own folder is left as it was.
    EXPECT_EQ(Read(m_dir / "src/changes/changes0.json"), "change");
    EXPECT_FALSE(fs::exists(m_dir / "src/changes/image1.png"));

    // No side files when the parameters say so.
    fs::remove(m_dir / "out/changes.zip");
    CConversionParams quiet;
    quiet.m_bDontSaveAdditional = true;
    ApplyChangesToBin(W(m_dir / "src/Editor.bin"), W(m_dir / "out/x.docx"), 0, W(m_dir / "T"), L"", changed,
                      quiet);
    EXPECT_FALSE(fs::exists(m_dir / "out/changes.zip"));
}

TEST_F(Stage, NoChangesFolderNoRenderer)
{
    Factory factory(m_recorder);
    CScopedFrontFactory scope(factory);
    Write(m_dir / "src/Editor.bin", "bin");
    Path changed;
    EXPECT_EQ(ApplyChangesToBin(W(m_dir / "src/Editor.bin"), W(m_dir / "out.docx"), 0, W(m_dir / "T"), L"",
                                changed, CConversionParams()),
              kResultOk);
    EXPECT_EQ(changed, W(m_dir / "src/Editor.bin"));
    EXPECT_TRUE(m_recorder.calls.empty());
    EXPECT_FALSE(fs::exists(m_dir / "changes.zip"));
}

TEST_F(Stage, MailMergeDataElement)
{
    EXPECT_EQ(
        BuildMailMergeDataXml(L"/w/Editor.json", 10, 14, L"a\"b<c"),
        L"<MailMergeData DatabasePath=\"/w/Editor.json\" Start=\"10\" End=\"14\" Field=\"a&quot;b&lt;c\" />");
}

TEST_F(Stage, MailMergeWritesOneFilePerRecord)
{
    Factory factory(m_recorder);
    CScopedFrontFactory scope(factory);
    Write(m_dir / "src/Editor.bin", "bin");
    Write(m_dir / "src/r1.bin", "one");
    Write(m_dir / "src/r2.bin", "two");
    fs::create_directories(m_dir / "out");
    const std::string src = (m_dir / "src").string();
    const std::wstring answer =
        NSCommon::Utf8ToWide("<Answer><MailMergeFields><Item path=\"" + src + "/r1.bin\"/><Item path=\"" +
                             src + "/r2.bin\"/></MailMergeFields></Answer>");
    struct Case
    {
        int32_t format;
        std::vector<std::string> calls;
        std::vector<std::string> outputs;
    };
    const Case cases[] = {
        {65,
         {"Renderer(0->0 top -1)", "Docx.Folders(T/r1.bin_DOCX)", "Docx.FromBin(src/r1.bin,T/r1.bin_DOCX)",
          "Docx.Folders(T/r2.bin_DOCX)", "Docx.FromBin(src/r2.bin,T/r2.bin_DOCX)"},
         {"r1.bin.docx", "r2.bin.docx"}},
        {513,
         {"Renderer(0->3 top -1)", "Pdf.FromDrawing(src/r1.bin,out/r1.bin.pdf)",
          "Pdf.FromDrawing(src/r2.bin,out/r2.bin.pdf)"},
         {"r1.bin.pdf", "r2.bin.pdf"}},
        {1, {"Renderer(0->4 top -1)"}, {"r1.bin.html", "r2.bin.html"}},
    };
    for (const auto& c : cases) {
        m_recorder.calls.clear();
        m_recorder.settings.clear();
        m_recorder.rendererAnswers = {answer};
        CConversionParamsMailMerge merge;
        merge.mailFormat = c.format;
        merge.recordFrom = 10;
        merge.recordTo = 100;
        merge.to = L"email";
        EXPECT_EQ(ConvertMailMerge(merge, Context("out/result.json")), kResultOk) << c.format;
        EXPECT_EQ(m_recorder.calls, c.calls);
        ASSERT_EQ(m_recorder.settings.size(), 1u);
        EXPECT_NE(m_recorder.settings[0].find(L"Start=\"10\" End=\"14\" Field=\"email\""),
                  std::wstring::npos);
        std::string expected = "<Answer><MailMergeFields>";
        for (const auto& name : c.outputs) {
            EXPECT_TRUE(fs::exists(m_dir / "out" / name)) << name;
            expected += "<Item path=\"" + name + "\"/>";
        }
        EXPECT_EQ(Read(m_dir / "out/result.json"), expected + "</MailMergeFields></Answer>");
    }
}

TEST_F(Stage, MailMergeRefusesOddNamesAndMissingSettings)
{
    Factory factory(m_recorder);
    CScopedFrontFactory scope(factory);
    fs::create_directories(m_dir / "src");
    const std::wstring answers[] = {
        L"<A><MailMergeFields><I path=\"/x/..\"/></MailMergeFields></A>",
        L"<A><MailMergeFields><I path=\"/x/\"/></MailMergeFields></A>",
        L"<A><MailMergeFields/></A>",
        L"not xml",
        L"error: nothing merged",
    };
    for (const auto& answer : answers) {
        m_recorder.rendererAnswers = {answer};
        CConversionParamsMailMerge merge;
        merge.mailFormat = 1;
        merge.recordFrom = 0;
        merge.recordTo = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ConvertMailMerge(merge, Context("out.json")), kResultConvertFailed);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(m_dir / "out.json"));
    }
    m_recorder.calls.clear();
    CConversionParamsMailMerge incomplete;
    incomplete.recordFrom = 1;
    incomplete.recordTo = 2;
    EXPECT_EQ(ConvertMailMerge(incomplete, Context("out.json")), kResultConvertFailed);
    EXPECT_TRUE(m_recorder.calls.empty());
}

TEST_F(Stage, SlideShowBecomesPresentation)
{
    const std::string show =
        "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml";
    const std::string presentation =
        "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
    Write(m_dir / "pkg/[Content_Types].xml", "<Types><Override PartName=\"/a\" ContentType=\"" + show +
                                                 "\"/><Override PartName=\"/b\" ContentType=\"" + show +
                                                 "\"/></Types>");
    Write(m_dir / "pkg/ppt/presentation.xml", "<p:presentation/>");
    CArchiveHelper helper;
    ASSERT_EQ(helper.PackFolderOrFile(W(m_dir / "pkg"), W(m_dir / "show.ppsx")), 0);
    fs::create_directories(m_dir / "T/ppsx_unpacked");

    ASSERT_EQ(
        ConvertPpsxToPptxFolder(W(m_dir / "show.ppsx"), W(m_dir / "T/ppsx_unpacked"), CConversionParams()),
        kResultOk);
    EXPECT_EQ(Read(m_dir / "T/ppsx_unpacked/[Content_Types].xml"),
              "<Types><Override PartName=\"/a\" ContentType=\"" + presentation +
                  "\"/><Override PartName=\"/b\" ContentType=\"" + presentation + "\"/></Types>");

    // A package without content types is no presentation.
    fs::remove(m_dir / "pkg/[Content_Types].xml");
    ASSERT_EQ(helper.PackFolderOrFile(W(m_dir / "pkg"), W(m_dir / "bare.ppsx")), 0);
    fs::create_directories(m_dir / "T/bare");
    EXPECT_EQ(ConvertPpsxToPptxFolder(W(m_dir / "bare.ppsx"), W(m_dir / "T/bare"), CConversionParams()),
              kResultConvertFailed);
}

TEST_F(Stage, ContainersHoldOnlyTheBinaryAndItsMedia)
{
    Write(m_dir / "docs/report.bin", "ZEZA;v5;0;");
    Write(m_dir / "docs/media/image1.png", "png");
    Write(m_dir / "docs/private.txt", "unrelated");
    ASSERT_EQ(PackEditorContainer(W(m_dir / "docs/report.bin"), W(m_dir / "out.docq"), W(m_dir / "T")),
              kResultOk);
    EXPECT_EQ(ZipNames(m_dir / "out.docq"), (std::vector<std::string>{"Editor.bin", "media/image1.png"}));

    // Unpacking brings only those two back, whatever else the archive holds.
    Write(m_dir / "pkg/Editor.bin", "ZEZA;v5;0;");
    Write(m_dir / "pkg/media/image2.png", "png");
    Write(m_dir / "pkg/run.sh", "extra");
    CArchiveHelper helper;
    ASSERT_EQ(helper.PackFolderOrFile(W(m_dir / "pkg"), W(m_dir / "in.docq")), 0);
    fs::create_directories(m_dir / "dest");
    Write(m_dir / "dest/keep.txt", "mine");
    ASSERT_EQ(UnpackEditorContainer(W(m_dir / "in.docq"), W(m_dir / "dest"), W(m_dir / "T")), kResultOk);
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(m_dir / "dest"))
        if (e.is_regular_file())
            names.push_back(fs::relative(e.path(), m_dir / "dest").string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Editor.bin", "keep.txt", "media/image2.png"}));
}

TEST_F(Stage, BareFileNames)
{
    const struct
    {
        const wchar_t* name;
        bool bare;
    } cases[] = {{L"r1.bin", true}, {L"..", false},   {L".", false}, {L"", false},
                 {L"a/b", false},   {L"a\\b", false}, {L"..x", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsBareFileName(c.name), c.bare) << NSCommon::WideToUtf8(c.name);
}

TEST_F(Stage, OriginCopyTakesTheExtensionOfTheFileName)
{
    Write(m_dir / "a.b/report.final.doc", "doc");
    Write(m_dir / "a.b/noext", "x");
    fs::create_directories(m_dir / "out");
    EXPECT_TRUE(CopySourceAsOrigin(W(m_dir / "a.b/report.final.doc"), W(m_dir / "out/x.docx")));
    EXPECT_TRUE(CopySourceAsOrigin(W(m_dir / "a.b/noext"), W(m_dir / "out/x.docx")));
    EXPECT_TRUE(fs::exists(m_dir / "out/origin.doc"));
    EXPECT_TRUE(fs::exists(m_dir / "out/origin"));
}

class RecordingRenderer : public IRenderer
{
public:
    int NewPage() override { return 0; }
    int BeginCommand(uint32_t) override { return 0; }
    int EndCommand(uint32_t) override { return 0; }
    int put_Width(double) override { return 0; }
    int put_Height(double) override { return 0; }
    int SetTransform(double a, double b, double c, double d, double e, double f) override
    {
        m = {a, b, c, d, e, f};
        return 0;
    }
    std::vector<double> m;
};

TEST(RendererTransform, RotateAndFlipAboutTheCentre)
{
    const struct
    {
        double angle, width;
        uint32_t flags;
        std::vector<double> matrix;
    } cases[] = {
        {0, 100, 3, {-1, 0, 0, -1, 120, 90}}, // mirrored in both directions about (60, 45)
        {0, 1, 3, {1, 0, 0, 1, 0, 0}},        // too thin to mirror
        {0, 100, 0, {1, 0, 0, 1, 0, 0}},      {90, 100, 0, {0, 1, -1, 0, 105, -15}},
        {0, 100, 1, {-1, 0, 0, 1, 120, 0}},
    };
    for (const auto& c : cases) {
        RecordingRenderer renderer;
        EXPECT_EQ(renderer.SetTransformRotateFlip(c.angle, 10, 20, c.width, 50, c.flags), 0);
        ASSERT_EQ(renderer.m.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(renderer.m[i], c.matrix[i], 1e-9) << c.angle << " " << c.flags << " element " << i;
    }
}

} // namespace
