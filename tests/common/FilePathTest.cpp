#include "common/FilePath.h"

#include <gtest/gtest.h>

using namespace NSCommon;

TEST(FilePath, NormalisationRule)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* normalised;
        bool rooted;
    };
    const Case cases[] = {
        {L"/word/document.xml", L"word\\document.xml", true},
        {L"\\word\\document.xml", L"word\\document.xml", true},
        {L"word//media\\\\image1.png", L"word\\media\\image1.png", false},
        {L"word\\..\\media\\x.png", L"word\\..\\media\\x.png", false}, // the first segment stays
        {L"ppt\\slides\\..\\media\\x.png", L"ppt\\media\\x.png", false},
        {L"ppt/slides/../media/x.png", L"ppt\\media\\x.png", false},
        {L"a\\b\\..\\..\\c", L"a\\..\\c", false},
        {L"a\\b\\..\\c", L"a\\c", false},
        {L"a\\b\\", L"a\\b\\", false},     // a trailing separator stays
        {L"a\\b\\..", L"a\\b\\..", false}, // so does the last segment
        {L"a\\.\\b", L"a\\.\\b", false},
        {L"", L"", false},
        {L"//", L"", true},
    };
    for (const auto& c : cases) {
        const OOX::CFilePath path(c.text);
        EXPECT_EQ(path.GetPath(), c.normalised) << c.text;
        EXPECT_EQ(path.IsRoot(), c.rooted) << c.text;
        EXPECT_EQ(NormalizePath(c.text), c.normalised) << c.text;
    }
    const OOX::CFilePath raw(L"/a//b", false);
    EXPECT_EQ(raw.GetPath(), L"/a//b");
    EXPECT_TRUE(raw.IsRoot());
}

TEST(FilePath, AssignmentAndJoin)
{
    OOX::CFilePath path(L"/word");
    path = L"media//x.png";
    EXPECT_EQ(path.GetPath(), L"media\\x.png");
    EXPECT_TRUE(path.IsRoot()); // assignment of text keeps the flag

    const OOX::CFilePath joined = OOX::CFilePath(L"ppt/slides") / OOX::CFilePath(L"../media/image1.png");
    EXPECT_EQ(joined.GetPath(), L"ppt\\media\\image1.png");
    EXPECT_FALSE(joined.IsRoot());
    EXPECT_EQ(joined.GetNativePath(), "ppt/media/image1.png");
    EXPECT_EQ(OOX::CFilePath(L"/word/a.xml").GetNativePath(), "/word/a.xml");
}

TEST(FilePath, JoinKeepsTheRootOfTheLeftSide)
{
    struct Case
    {
        const wchar_t* folder;
        const wchar_t* part;
        const char* native;
        bool rooted;
    };
    const Case cases[] = {
        {L"/tmp/Temp/unpacked", L"word/document.xml", "/tmp/Temp/unpacked/word/document.xml", true},
        {L"\\srv\\pkg", L"../media/x.png", "/srv/media/x.png", true},
        {L"/", L"a.xml", "/a.xml", true},
        {L"pkg", L"/word/a.xml", "pkg/word/a.xml", false},
    };
    for (const auto& c : cases) {
        const OOX::CFilePath joined = OOX::CFilePath(c.folder) / OOX::CFilePath(c.part);
        EXPECT_EQ(joined.IsRoot(), c.rooted) << c.folder;
        EXPECT_EQ(joined.GetNativePath(), c.native) << c.folder;
    }
    EXPECT_EQ(OOX::CFilePath(L"a\\b"), OOX::CFilePath(L"a/b"));
}

TEST(FilePath, Extension)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* withDot;
        const wchar_t* withoutDot;
    };
    const Case cases[] = {
        {L"word\\media\\image1.png", L".png", L"png"},
        {L"word\\media", L"", L""},
        {L"word.v2\\media", L"", L""}, // a dot in a folder name is no extension
        {L"a.tar.gz", L".gz", L"gz"},
        {L"name.", L".", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OOX::CFilePath(c.text).GetExtention(true), c.withDot) << c.text;
        EXPECT_EQ(OOX::CFilePath(c.text).GetExtention(false), c.withoutDot) << c.text;
    }
}

TEST(FilePath, StaysInsideRejectsClimbingOut)
{
    struct Case
    {
        const wchar_t* text;
        bool inside;
    };
    const Case cases[] = {
        {L"word/document.xml", true},
        {L"word/../media/x.png", true},
        {L"../x", false},
        {L"/../x", false},
        {L"a/../../x", true}, // normalised to a\x
        {L"a/b/.\\..", true},
        {L"./../x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OOX::CFilePath(c.text).StaysInside(), c.inside) << c.text;
    EXPECT_FALSE(OOX::CFilePath(L"a/../../x", false).StaysInside());
}

TEST(FilePath, SplittingTakesEitherSeparator)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* folderOf;
        const wchar_t* directory;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"C:\\a\\b.docx", L"C:\\a", L"C:\\a", L"b.docx"},
        {L"b.docx", L"", L"", L"b.docx"},
        {L"C:\\a/b\\c.docx", L"C:\\a/b", L"C:\\a/b", L"c.docx"},
        {L"/tmp/x\\y/z.txt", L"/tmp/x\\y", L"/tmp/x\\y", L"z.txt"},
        {L"/z.txt", L"", L"/", L"z.txt"},
        {L"/a//z.txt", L"/a/", L"/a", L"z.txt"},
        {L"dir/", L"dir", L"dir", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFolderOfPath(c.path), c.folderOf) << c.path;
        EXPECT_EQ(GetDirectoryFromPath(c.path), c.directory) << c.path;
        EXPECT_EQ(GetFileNameWithExtension(c.path), c.name) << c.path;
    }
}

TEST(FilePath, CombinePathJoinsAsGivenAndKeepsTheRoot)
{
    struct Case
    {
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* combined;
    };
    const Case cases[] = {
        {L"/tmp/work/", L"word/document.xml", L"/tmp/work/word/document.xml"},
        {L"/tmp/work", L"\\..\\x.png", L"/tmp/x.png"},
        {L"dir\\", L"name", L"dir/name"},
        {L"dir", L"name", L"dirname"}, // nothing is put between the two texts
        {L"a//b/", L"", L"a/b/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombinePath(c.first, c.second), c.combined) << c.first << L" + " << c.second;
}
