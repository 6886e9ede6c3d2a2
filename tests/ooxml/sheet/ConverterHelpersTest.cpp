#include "ooxml/sheet/ConverterHelpers.h"

#include "../../common/TestTempFolder.h"
#include "common/File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OOX::Spreadsheet;

namespace {

std::string Content(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(path, bytes))
        return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

void Write(const std::wstring& path, const std::string& text)
{
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, text.data(), text.size()));
}

} // namespace

TEST(MoveBinaryFile, MovesAndReplaces)
{
    TestTempFolder dir;
    Write(dir / L"a.png", "picture");
    Write(dir / L"old.png", "older and longer");
    EXPECT_TRUE(MoveBinaryFile(dir / L"a.png", dir / L"old.png"));
    EXPECT_EQ(Content(dir / L"old.png"), "picture");
    EXPECT_FALSE(NSCommon::FileExists(dir / L"a.png"));

    Write(dir / L"empty", "");
    EXPECT_TRUE(MoveBinaryFile(dir / L"empty", dir / L"moved"));
    EXPECT_EQ(Content(dir / L"moved"), "");
    EXPECT_FALSE(NSCommon::FileExists(dir / L"empty"));
}

// Equal paths, and different texts naming one file, leave the file alone.
TEST(MoveBinaryFile, OneFileUnderTwoNamesIsKept)
{
    TestTempFolder dir;
    Write(dir / L"a.png", "picture");
    const std::wstring spellings[] = {dir / L"a.png", dir.Path() + L"/./a.png", dir.Path() + L"//a.png",
                                      dir.Path() + L"\\a.png"};
    for (const auto& other : spellings) {
        EXPECT_TRUE(MoveBinaryFile(dir / L"a.png", other));
        EXPECT_EQ(Content(dir / L"a.png"), "picture");
    }
}

TEST(MoveBinaryFile, FailuresKeepTheSource)
{
    TestTempFolder dir;
    EXPECT_FALSE(MoveBinaryFile(dir / L"missing.png", dir / L"b.png"));
    EXPECT_FALSE(NSCommon::FileExists(dir / L"b.png"));

    Write(dir / L"a.png", "picture");
    EXPECT_FALSE(MoveBinaryFile(dir / L"a.png", dir / L"no-such-folder/b.png"));
    EXPECT_FALSE(MoveBinaryFile(dir / L"a.png", dir.Path()));
    EXPECT_FALSE(MoveBinaryFile(dir.Path(), dir / L"c.png"));
    EXPECT_EQ(Content(dir / L"a.png"), "picture");
}

TEST(MediaNames, OnlyPlainNamesAreTaken)
{
    const struct
    {
        std::wstring name;
        bool plain;
    } rows[] = {
        {L"image1.png", true},
        {L"..png", true},
        {L"a b.jpeg", true},
        {L"\u0444\u043e\u0442\u043e.png", true},
        {L"", false},
        {L".", false},
        {L"..", false},
        {L"../x", false},
        {L"..\\x", false},
        {L"media/x.png", false},
        {L"/etc/passwd", false},
        {L"C:x.png", false},
        {L"file:x.png", false},
        {L"http://host/x.png", false},
        {std::wstring(L"x\0.png", 6), false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(IsPlainMediaName(r.name), r.plain) << r.name.size();
        const auto path = MediaPathInFolder(L"/src/media", r.name);
        EXPECT_EQ(path.has_value(), r.plain);
        if (path) {
            EXPECT_EQ(*path, L"/src/media/" + r.name);
        }
    }
    EXPECT_EQ(MediaPathInFolder(L"/src/media/", L"a.png").value_or(L""), L"/src/media/a.png");
    EXPECT_EQ(MediaPathInFolder(L"C:\\src\\", L"a.png").value_or(L""), L"C:\\src\\a.png");
}

TEST(MediaNames, FileNameOfTheNthImage)
{
    const struct
    {
        int32_t number;
        std::wstring source, expected;
    } rows[] = {
        {3, L"photo.png", L"image3.png"},
        {1, L"/tmp/in/a.b.JPEG", L"image1.JPEG"},
        {12, L"C:\\in\\x.emf", L"image12.emf"},
        {2, L"noextension", L"image2"},
        {4, L"dir.d/file", L"image4"},
        {5, L"trailing.", L"image5"},
        {6, L"http://host/a.png?size=2", L"image6"},
        {7, L"a.verylongextension", L"image7"},
        {8, L"a.p/../../x", L"image8"},
        {-1, L"a.gif", L"image-1.gif"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(MediaFileName(r.number, r.source), r.expected) << r.number;
}
