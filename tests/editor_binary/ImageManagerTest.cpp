#include "editor_binary/shared/ImageManager.h"
#include "EditorTestFiles.h"
#include "common/FileDownloader.h"
#include "common/NativePath.h"
#include "editor_binary/stream/BinaryStreamReader.h"
#include "editor_binary/stream/BinaryStreamWriter.h"
#include "graphics/raster/PixelFrame.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

using EditorTest::Bytes;
using EditorTest::Fixture;
using EditorTest::Names;
using EditorTest::WorkFolder;
using NSEditorBinary::CImageManager;
using NSEditorBinary::CImageManager2;
using NSEditorBinary::CImageManager2Result;
using NSEditorBinary::CImageRecord;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedSetting
{
public:
    ScopedSetting(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedSetting()
    {
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// A picture of random pixels (so it does not compress) saved as PNG.
bool SaveNoisePng(const std::wstring& path, uint32_t width, uint32_t height, bool opaque)
{
    CPixelFrame frame;
    frame.width = width;
    frame.height = height;
    frame.stride = -4 * static_cast<int32_t>(width);
    const std::size_t size = std::size_t{4} * width * height;
    frame.pixels = new uint8_t[size];
    std::mt19937 random(7);
    for (std::size_t i = 0; i < size; ++i)
        frame.pixels[i] = (i % 4 == 3 && opaque) ? 255 : static_cast<uint8_t>(random());
    return frame.SaveFile(path, 4);
}

CImageManager MediaManager(const std::wstring& media, const std::wstring& root)
{
    CImageManager manager;
    manager.SetMediaFolder(media);
    manager.SetPackageRoot(root);
    return manager;
}

TEST(EditorImageManager, SamePictureTwiceGivesOneFile)
{
    WorkFolder work;
    const std::wstring media = work.Sub(L"media");
    CImageManager manager = MediaManager(media, Fixture(""));
    CImageRecord out;
    const CImageRecord first = manager.GenerateImage(out, Fixture("media/picture.png"), L"", -1, -1);
    const CImageRecord second = manager.GenerateImage(out, Fixture("media/picture.png"), L"", 20, 10);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(second.number, 1);
    EXPECT_EQ(first.GetMediaFileName(), L"image1.png");
    EXPECT_EQ(Names(media), std::vector<std::wstring>{L"image1.png"});
    EXPECT_EQ(Bytes(media + L"/image1.png"), Bytes(Fixture("media/picture.png")));
    EXPECT_EQ(manager.GetRecords().size(), 1u);
}

struct LargeCase
{
    const char* what;
    uint32_t width, height;
    bool opaque;
    bool cleared;
    const wchar_t* name;
    uint32_t savedWidth, savedHeight;
};

TEST(EditorImageManager, LargePngIsDecodedAndWrittenAgain)
{
    const LargeCase cases[] = {
        {"opaque, wider than 2,000", 2100, 600, true, false, L"image1.jpg", 2000, 571},
        {"opaque, after Clear bounded to 1,200", 2100, 600, true, true, L"image1.jpg", 1200, 342},
        {"with transparency, within bounds", 1000, 1000, false, false, L"image1.png", 1000, 1000},
    };
    for (const LargeCase& c : cases) {
        SCOPED_TRACE(c.what);
        WorkFolder work;
        const std::wstring source = work.Path() + L"/large.png";
        ASSERT_TRUE(SaveNoisePng(source, c.width, c.height, c.opaque));
        ASSERT_GT(Bytes(source).size(), 3145728u);
        const std::wstring media = work.Sub(L"media");
        CImageManager manager = MediaManager(media, work.Path());
        if (c.cleared)
            manager.Clear();
        CImageRecord out;
        EXPECT_EQ(manager.GenerateImage(out, source, L"", -1, -1).GetMediaFileName(), c.name);
        EXPECT_FALSE(manager.HasFailed());
        CPixelFrame saved;
        ASSERT_TRUE(saved.OpenFile(media + L"/" + c.name, 0));
        EXPECT_EQ(saved.width, c.savedWidth);
        EXPECT_EQ(saved.height, c.savedHeight);
    }
}

TEST(EditorImageManager, PixelLimitCopiesInsteadOfDecoding)
{
    struct
    {
        const char* limit;
        const wchar_t* name;
    } const cases[] = {{nullptr, L"image1.jpg"}, {"10", L"image1.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit ? c.limit : "default");
        ScopedSetting setting(NSEditorBinary::kMaxPicturePixelsVariable, c.limit);
        WorkFolder work;
        const std::wstring media = work.Sub(L"media");
        CImageManager manager = MediaManager(media, Fixture(""));
        CImageRecord out;
        EXPECT_EQ(manager.GenerateImage(out, Fixture("media/picture.bmp"), L"", -1, -1).GetMediaFileName(),
                  c.name);
        EXPECT_EQ(Names(media), std::vector<std::wstring>{c.name});
    }
    ScopedSetting setting(NSEditorBinary::kMaxPicturePixelsVariable, "10");
    WorkFolder work;
    const std::wstring media = work.Sub(L"media");
    CImageManager manager = MediaManager(media, Fixture(""));
    CImageRecord out;
    manager.GenerateImage(out, Fixture("media/picture.bmp"), L"", -1, -1);
    EXPECT_EQ(Bytes(media + L"/image1.bmp"), Bytes(Fixture("media/picture.bmp")));
}

TEST(EditorImageManager, MetafileWithOleObjectGetsCompanionNames)
{
    WorkFolder work;
    const std::wstring media = work.Sub(L"media");
    CImageManager manager = MediaManager(media, Fixture(""));
    CImageRecord out;
    const CImageRecord record = manager.GenerateImage(out, Fixture("media/display5image3.wmf"),
                                                      Fixture("media/display5image3.bin"), 30, 20);
    EXPECT_EQ(record.type, NSEditorBinary::kImageWmf);
    EXPECT_EQ(record.GetMediaFileName(), L"display5image1.wmf");
    EXPECT_EQ(Names(media), (std::vector<std::wstring>{L"display5image1.bin", L"display5image1.wmf"}));
    EXPECT_EQ(Bytes(media + L"/display5image1.bin"), Bytes(Fixture("media/display5image3.bin")));
}

TEST(EditorImageManager, RefusesSourcesOutsideThePackage)
{
    WorkFolder work;
    const std::wstring media = work.Sub(L"media");
    const std::wstring root = Fixture("media");
    const std::wstring hostile[] = {
        L"file:///etc/passwd",
        L"/etc/passwd",
        root + L"/../media/picture.png",
        root + L"/x/../../media/picture.png",
        root,
        root + L"/missing.png",
    };
    CImageManager manager = MediaManager(media, root);
    for (const std::wstring& source : hostile) {
        SCOPED_TRACE(NSCommon::ToNativePath(source));
        CImageRecord out;
        EXPECT_EQ(manager.GenerateImage(out, source, L"", -1, -1).number, -1);
        // An OLE binary outside the package is not copied either.
        EXPECT_EQ(manager.GenerateImage(out, root + L"/picture.png", source, -1, -1).GetStem(), L"image1");
    }
    EXPECT_EQ(Names(media), std::vector<std::wstring>{L"image1.png"});
}

CImageManager2 Registry(const std::wstring& src, const std::wstring& dst)
{
    CImageManager2 registry;
    registry.Init();
    registry.SetSrcMedia(src);
    registry.SetDstMedia(dst + L"/media");
    registry.SetDstEmbed(dst + L"/embeddings");
    NSCommon::CreateDirectories(dst + L"/media");
    NSCommon::CreateDirectories(dst + L"/embeddings");
    return registry;
}

TEST(EditorImageManager2, CompanionsOfAMediaFile)
{
    WorkFolder work;
    CImageManager2 registry = Registry(Fixture("media"), work.Path());
    const CImageManager2Result result = registry.GenerateImage(L"display5image3.svg", L"", L"");
    EXPECT_EQ(result.imageTarget, L"../media/image1.wmf");
    EXPECT_EQ(result.oleTarget, L"../embeddings/oleObject1.bin");
    EXPECT_EQ(result.mediaFilePath, work.Path() + L"/media/image1.wmf");
    EXPECT_EQ(result.oleFilePath, work.Path() + L"/embeddings/oleObject1.bin");
    EXPECT_EQ(Bytes(result.mediaFilePath), Bytes(Fixture("media/display5image3.wmf")));
    EXPECT_EQ(Bytes(result.oleFilePath), Bytes(Fixture("media/display5image3.bin")));

    // Registered once; beside the part the targets lose "../".
    EXPECT_EQ(registry.GenerateImage(L"display5image3.svg", L"", L"").imageTarget, L"../media/image1.wmf");
    registry.SetTargetsBesidePart(true);
    EXPECT_EQ(registry.GenerateImage(L"picture.png", L"", L"").imageTarget, L"media/image2.png");
    EXPECT_FALSE(registry.HasFailed());
}

TEST(EditorImageManager2, RefusesMediaNamesThatLeaveTheMediaFolder)
{
    WorkFolder work;
    CImageManager2 registry = Registry(Fixture("media"), work.Path());
    const wchar_t* hostile[] = {L"../media/picture.png",
                                L"/etc/passwd",
                                L"file:///etc/passwd",
                                L"C:picture.png",
                                L"media\\picture.png",
                                L"..",
                                L"",
                                L"missing.png"};
    for (const wchar_t* name : hostile) {
        SCOPED_TRACE(NSCommon::ToNativePath(std::wstring(name)));
        const CImageManager2Result result = registry.GenerateImage(name, L"", L"");
        EXPECT_EQ(result.imageTarget, L"");
        EXPECT_FALSE(result.failed);
    }
    EXPECT_TRUE(Names(work.Path() + L"/media").empty());
    EXPECT_FALSE(registry.HasFailed());
}

TEST(EditorImageManager2, ExtensionsOutsideTheListAreWrittenAsPng)
{
    WorkFolder work;
    const std::wstring src = work.Sub(L"src");
    ASSERT_TRUE(NSCommon::CopyBinaryFile(Fixture("media/picture.png"), src + L"/upper.JPG"));
    const char text[] = "not a picture";
    ASSERT_TRUE(NSCommon::WriteAllBytes(src + L"/broken.gif", text, sizeof text - 1));
    CImageManager2 registry = Registry(src, work.Path());

    const CImageManager2Result upper = registry.GenerateImage(L"upper.JPG", L"", L"");
    EXPECT_EQ(upper.imageTarget, L"../media/image1.png");
    CPixelFrame frame;
    ASSERT_TRUE(frame.OpenFile(upper.mediaFilePath, 4));
    EXPECT_EQ(frame.width, 4u);

    // Undecodable: left out, no file, no relationship, not a failure.
    const CImageManager2Result broken = registry.GenerateImage(L"broken.gif", L"", L"");
    EXPECT_EQ(broken.imageTarget, L"");
    EXPECT_FALSE(broken.failed);
    EXPECT_EQ(Names(work.Path() + L"/media"), std::vector<std::wstring>{L"image1.png"});

    // A media folder that cannot take the file is a failure of the step.
    ASSERT_TRUE(NSCommon::CopyBinaryFile(Fixture("media/picture.png"), src + L"/p.png"));
    registry.SetDstMedia(work.Path() + L"/no/such/folder");
    EXPECT_TRUE(registry.GenerateImage(L"p.png", L"", L"").failed);
    EXPECT_TRUE(registry.GenerateImage(L"upper.JPG", L"", L"k").failed);
    EXPECT_TRUE(registry.HasFailed());
}

TEST(EditorOlePackageWriter, StreamsReadByOlefile)
{
    WorkFolder work;
    const std::wstring path = work.Path() + L"/oleObject1.bin";
    ASSERT_TRUE(NSEditorBinary::COlePackageWriter::CreateFromData(path, L"ab"));
    const std::wstring script = work.Path() + L"/dump.py";
    const std::string text = "import olefile, sys\n"
                             "ole = olefile.OleFileIO(sys.argv[1])\n"
                             "for name in ['\\x01CompObj', '\\x03ObjInfo', '\\x01Ole10Native']:\n"
                             "    print(ole.openstream(name).read().hex())\n";
    ASSERT_TRUE(NSCommon::WriteAllBytes(script, text.data(), text.size()));
    int status = -1;
    const std::string out = EditorTest::RunCommand("/usr/bin/python3 '" + NSCommon::ToNativePath(script) +
                                                       "' '" + NSCommon::ToNativePath(path) + "' 2>&1",
                                                   &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "0100feff030a0000ffffffff0c00030000000000c000000000000046"
                   "0c0000004f4c45205061636b6167650000000000"
                   "080000005061636b61676500f439b271000000000000000000000000\n"
                   "000003000d00\n"
                   "020000006162\n");

    EXPECT_FALSE(NSEditorBinary::COlePackageWriter::CreateFromData(work.Path() + L"/none/x.bin", L"ab"));
    EXPECT_EQ(Names(work.Path()), (std::vector<std::wstring>{L"dump.py", L"oleObject1.bin"}));
}

TEST(EditorImageManager2, DataBecomesAnOlePackage)
{
    WorkFolder work;
    CImageManager2 registry = Registry(Fixture("media"), work.Path());
    const CImageManager2Result result = registry.GenerateImage(L"picture.png", L"ab", L"");
    EXPECT_EQ(result.oleTarget, L"../embeddings/oleObject1.bin");
    const std::vector<unsigned char> bytes = Bytes(result.oleFilePath);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[0], 0xD0); // a compound file
}

// The loopback server of tests/common/range_server.py; its port is the first
// line it prints.
class LoopbackServer
{
public:
    explicit LoopbackServer(const WorkFolder& work)
    {
        const std::string folder = NSCommon::ToNativePath(work.Path());
        const std::string command = "/usr/bin/python3 " DORVEX_SOURCE_DIR "/tests/common/range_server.py '" +
                                    folder + "/log' > '" + folder + "/port' 2>/dev/null & echo $!";
        m_pid = std::atoi(EditorTest::RunCommand(command).c_str());
        for (int i = 0; i < 200 && m_port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::vector<unsigned char> port = Bytes(work.Path() + L"/port");
            if (std::find(port.begin(), port.end(), '\n') != port.end())
                m_port = std::atoi(std::string(port.begin(), port.end()).c_str());
        }
    }
    ~LoopbackServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    std::wstring Url(const std::string& path, bool backslashes = false) const
    {
        std::string url = "http://127.0.0.1:" + std::to_string(m_port) + path;
        if (backslashes) {
            url.replace(0, 7, "http:\\");
            std::replace(url.begin(), url.end(), '/', '\\');
        }
        return NSCommon::FromNativePath(url);
    }
    int Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

std::vector<unsigned char> ServedBytes(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 31 + 7) % 251);
    return bytes;
}

TEST(EditorImageManager2, UrlsFetchedOnlyWhenDownloadsAreOn)
{
    WorkFolder work;
    LoopbackServer server(work);
    ASSERT_GT(server.Port(), 0);
    ScopedSetting privateOk(NSCommon::kAllowPrivateAddressesVariable, "1");
    {
        ScopedSetting off(NSCommon::kAllowDownloadsVariable, nullptr);
        CImageManager2 registry = Registry(Fixture("media"), work.Sub(L"off"));
        EXPECT_EQ(registry.GenerateImage(server.Url("/data/100"), L"", L"").imageTarget, L"");
        CImageManager manager = MediaManager(work.Path() + L"/off/media", Fixture(""));
        CImageRecord out;
        EXPECT_EQ(manager.GenerateImage(out, server.Url("/data/100"), L"", -1, -1).number, -1);
        EXPECT_TRUE(Names(work.Path() + L"/off/media").empty());
    }
    ScopedSetting on(NSCommon::kAllowDownloadsVariable, "1");
    CImageManager2 registry = Registry(Fixture("media"), work.Sub(L"on"));
    const CImageManager2Result result = registry.GenerateImage(server.Url("/data/100"), L"", L"");
    EXPECT_EQ(result.imageTarget, L"../media/image1.jpg");
    EXPECT_EQ(Bytes(result.mediaFilePath), ServedBytes(100));

    // The path normaliser's form of a URL is repaired before it is fetched.
    const std::wstring media = work.Sub(L"editor");
    CImageManager manager = MediaManager(media, Fixture(""));
    CImageRecord out;
    EXPECT_EQ(manager.GenerateImage(out, server.Url("/data/64", true), L"", -1, -1).number, 1);
    const std::vector<std::wstring> names = Names(media);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], L"image1"); // the URL names no extension
    EXPECT_EQ(Bytes(media + L"/" + names[0]), ServedBytes(64));
}

TEST(EditorImageManager, MediaListIndexByteWrapsAndHits0xFB)
{
    // The index byte is the position modulo 256, as the format has it; the
    // name at position 251 carries the index 0xFB, which ends the block for
    // every reader. Peers read the format so; it is kept.
    std::vector<std::wstring> names;
    for (int i = 0; i < 258; ++i)
        names.push_back(L"image" + std::to_wstring(i + 1) + L".png");
    NSEditorBinary::CBinaryStreamWriter writer;
    NSEditorBinary::WriteNameListAttributes(writer, names);
    ASSERT_TRUE(writer.IsOk());

    NSEditorBinary::CBinaryStreamReader reader;
    ASSERT_TRUE(reader.Init(writer.GetBuffer(), 0, writer.GetPosition()));
    ASSERT_EQ(reader.GetUChar(), 0xFA);
    std::vector<uint8_t> indices;
    std::vector<std::wstring> read;
    for (uint8_t index;
         (index = reader.GetAttributeType()) != NSEditorBinary::CBinaryStreamReader::kAttributeEnd;) {
        indices.push_back(index);
        read.push_back(reader.GetStringCounted());
    }
    ASSERT_EQ(read.size(), 251u);
    EXPECT_EQ(read.back(), L"image251.png");
    EXPECT_EQ(indices[250], 250);
    // Past the early end: name 252 (its index byte was the end), then the
    // indices go on and wrap to 0 at position 256.
    EXPECT_EQ(reader.GetStringCounted(), L"image252.png");
    std::vector<uint8_t> rest;
    while (reader.GetRemaining() > 1) {
        rest.push_back(reader.GetUChar());
        reader.GetStringCounted();
    }
    EXPECT_EQ(rest, (std::vector<uint8_t>{252, 253, 254, 255, 0, 1}));
    EXPECT_EQ(reader.GetUChar(), 0xFB);
}

TEST(EditorImageManager, RestoresFromAParameterBlock)
{
    NSEditorBinary::CBinaryStreamWriter block;
    block.WriteLONG(1200);
    block.WriteLONG(7);
    block.WriteLONG(2);
    block.WriteLONG(5);
    block.WriteStringRaw(L"/tmp/");
    block.WriteLONG(1);
    block.WriteLONG(3);
    block.WriteStringRaw(L"a.p");
    block.WriteLONG(1);
    block.WriteLONG(4);
    block.WriteBOOL(true);
    block.WriteLONG(0);
    const int32_t size = block.GetPosition();

    CImageManager manager;
    EXPECT_FALSE(manager.Restore(block.GetBuffer(), size - 1));
    EXPECT_EQ(manager.GetMaxSize(), 2000);
    EXPECT_TRUE(manager.Restore(block.GetBuffer(), size));
    EXPECT_EQ(manager.GetMaxSize(), 1200);
    EXPECT_EQ(manager.GetMediaFolder(), L"/tmp/");

    NSEditorBinary::CBinaryStreamWriter block2;
    block2.WriteBOOL(true);
    block2.WriteLONG(4);
    block2.WriteLONG(2);
    block2.WriteLONG(1);
    block2.WriteStringRaw(L"m");
    block2.WriteLONG(0);
    CImageManager2 registry;
    EXPECT_FALSE(registry.Restore(block2.GetBuffer(), block2.GetPosition() - 1));
    EXPECT_EQ(registry.GetNextImageNumber(), 0);
    EXPECT_TRUE(registry.Restore(block2.GetBuffer(), block2.GetPosition()));
    EXPECT_EQ(registry.GetNextImageNumber(), 4);
    EXPECT_EQ(registry.GetNextOleNumber(), 2);
    EXPECT_EQ(registry.GetDstMedia(), L"m");
}

} // namespace
