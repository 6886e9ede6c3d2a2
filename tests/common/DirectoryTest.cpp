#include "TestTempFolder.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace NSCommon;

namespace {
void Touch(const std::wstring& path)
{
    ASSERT_TRUE(WriteAllBytes(path, "x", 1));
}
void Link(const std::wstring& target, const std::wstring& link)
{
    ASSERT_EQ(::symlink(ToNativePath(target).c_str(), ToNativePath(link).c_str()), 0);
}
} // namespace

TEST(Directory, CreateFolderRules)
{
    TestTempFolder temp;
    const std::wstring folder = temp / L"new";
    EXPECT_TRUE(FileSystemUtils::CreateFolder(folder));
    EXPECT_FALSE(FileSystemUtils::CreateFolder(folder)); // exists already
    EXPECT_TRUE(CreateFolder(folder));
    EXPECT_TRUE(EnsureDirectory(folder));
    EXPECT_FALSE(CreateFolder(temp / L"a/b")); // parents are not made
    EXPECT_TRUE(CreateDirectories(temp / L"a/b\\c"));
    EXPECT_TRUE(PathExists(temp / L"a/b/c"));
    EXPECT_TRUE(FileSystemUtils::CreateSubFolder(folder, L"sub"));
    EXPECT_TRUE(PathExists(folder + L"/sub"));
    Touch(temp / L"file");
    EXPECT_FALSE(CreateFolder(temp / L"file"));
    EXPECT_TRUE(CreatePathDirectory(OOX::CFilePath(temp.Path() + L"\\pkg")));
    EXPECT_TRUE(PathExists(temp / L"pkg"));
}

TEST(Directory, ListingsAreSortedAndRecursive)
{
    TestTempFolder temp;
    const std::wstring root = temp / L"root";
    ASSERT_TRUE(CreateDirectories(root + L"/b/deep"));
    ASSERT_TRUE(CreateFolder(root + L"/A"));
    for (const wchar_t* name : {L"z.txt", L"a.txt", L"B.txt", L"b/2.txt", L"b/1.txt", L"b/deep/x", L"A/m"})
        Touch(root + L"/" + name);
    Link(root + L"/b", root + L"/link-to-folder"); // never walked into
    Link(root + L"/a.txt", root + L"/link-to-file");

    EXPECT_EQ(GetSubFolders(root), (std::vector<std::wstring>{root + L"/A", root + L"/b"}));
    EXPECT_EQ(GetFilesInFolder(root, false),
              (std::vector<std::wstring>{root + L"/B.txt", root + L"/a.txt", root + L"/link-to-file",
                                         root + L"/z.txt"}));
    EXPECT_EQ(GetFilesInFolder(root, true),
              (std::vector<std::wstring>{root + L"/A/m", root + L"/B.txt", root + L"/a.txt",
                                         root + L"/b/1.txt", root + L"/b/2.txt", root + L"/b/deep/x",
                                         root + L"/link-to-file", root + L"/z.txt"}));
    std::vector<std::wstring> files = {L"kept"};
    CollectFiles(root + L"/", files, false); // a trailing separator gives no double one
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(files[1], root + L"/B.txt");

    EXPECT_EQ(FileSystemUtils::CountFiles(root, false), 4u);
    EXPECT_EQ(FileSystemUtils::CountFiles(root, true), 8u);
    EXPECT_EQ(FileSystemUtils::CountFiles(temp / L"missing", true), 0u);
    EXPECT_TRUE(GetSubFolders(temp / L"missing").empty());
}

TEST(Directory, DeleteRemovesTheTreeButNotWhatLinksPointTo)
{
    TestTempFolder temp;
    const std::wstring outside = temp / L"outside";
    ASSERT_TRUE(CreateFolder(outside));
    Touch(outside + L"/keep.txt");

    const std::wstring tree = temp / L"tree";
    ASSERT_TRUE(CreateDirectories(tree + L"/a/b/c"));
    Touch(tree + L"/a/b/c/f");
    Touch(tree + L"/top");
    Link(outside, tree + L"/a/escape");
    Link(outside + L"/keep.txt", tree + L"/file-link");

    EXPECT_TRUE(DeleteDirectory(tree, false));
    EXPECT_TRUE(PathExists(tree));
    EXPECT_TRUE(GetFilesInFolder(tree, true).empty());
    EXPECT_TRUE(GetSubFolders(tree).empty());
    EXPECT_TRUE(FileExists(outside + L"/keep.txt"));

    Touch(tree + L"/again");
    EXPECT_TRUE(FileSystemUtils::DeleteFolder(tree, true));
    EXPECT_FALSE(FileExistsAtPath(tree));
    EXPECT_TRUE(DeleteDirectory(temp / L"missing"));

    // A link given as the folder: only the link goes.
    Link(outside, temp / L"folder-link");
    EXPECT_TRUE(DeleteDirectory(temp / L"folder-link", true));
    EXPECT_FALSE(FileExistsAtPath(temp / L"folder-link"));
    EXPECT_TRUE(FileExists(outside + L"/keep.txt"));
}

// A crafted package can unpack into a tree far deeper than PATH_MAX allows a
// path to name; the work folder holding it must still go, and a run with few
// free descriptors must not be the reason it stays.
TEST(Directory, DeleteRemovesTreesDeeperThanAnyPath)
{
    struct Case
    {
        int depth;
        rlim_t descriptors; // soft limit while deleting
    };
    const Case cases[] = {{3000, 0}, {300, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        TestTempFolder temp;
        const std::wstring tree = temp / L"deep";
        ASSERT_TRUE(CreateFolder(tree));
        {
            UniqueFd level(::open(ToNativePath(tree).c_str(), O_RDONLY | O_DIRECTORY));
            for (int i = 0; i < c.depth && level.IsValid(); ++i) {
                ASSERT_EQ(0, ::mkdirat(level.Get(), "level", 0700));
                level = UniqueFd(::openat(level.Get(), "level", O_RDONLY | O_DIRECTORY));
                ASSERT_TRUE(level.IsValid());
                if (i % 100 == 0)
                    UniqueFd(::openat(level.Get(), "file", O_WRONLY | O_CREAT, 0600));
            }
        }
        struct rlimit saved
        {
        };
        ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &saved));
        if (c.descriptors > 0) {
            struct rlimit narrow = saved;
            narrow.rlim_cur = c.descriptors;
            ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &narrow));
        }
        const bool deleted = DeleteDirectory(tree, true);
        ::setrlimit(RLIMIT_NOFILE, &saved);
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(FileExistsAtPath(tree));
    }
}

// What cannot be deleted is reported, not passed over.
TEST(Directory, DeleteReportsWhatStays)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TestTempFolder temp;
    const std::wstring tree = temp / L"tree";
    ASSERT_TRUE(CreateDirectories(tree + L"/locked/inner"));
    Touch(tree + L"/locked/inner/f");
    ASSERT_EQ(0, ::chmod(ToNativePath(tree + L"/locked").c_str(), 0500));
    EXPECT_FALSE(DeleteDirectory(tree, true));
    ::chmod(ToNativePath(tree + L"/locked").c_str(), 0700);
    EXPECT_TRUE(DeleteDirectory(tree, true));
}

TEST(Directory, ExistenceTests)
{
    TestTempFolder temp;
    Touch(temp / L"f");
    Link(temp / L"nothing", temp / L"dangling");
    struct Case
    {
        std::wstring path;
        bool pathExists;
        bool atPath;
    };
    const Case cases[] = {
        {temp.Path(), true, true},         {temp / L"f", true, true}, {temp / L"dangling", false, true},
        {temp / L"missing", false, false}, {L"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathExists(c.path), c.pathExists);
        EXPECT_EQ(FileExistsAtPath(c.path), c.atPath);
    }
    EXPECT_TRUE(FileExistsAtPath(OOX::CFilePath(temp.Path() + L"/f")));
}

TEST(Directory, TemporaryNamesAndFolders)
{
    const std::wstring tempFolder = GetTempFolder();
    ASSERT_FALSE(tempFolder.empty());
    EXPECT_NE(tempFolder.back(), L'/');
    EXPECT_TRUE(PathExists(tempFolder));

    const std::wstring guid = NewGuidText();
    ASSERT_EQ(guid.size(), 36u);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], L'-');
        else
            EXPECT_TRUE(std::wstring(L"0123456789abcdef").find(guid[i]) != std::wstring::npos) << guid;
    }
    EXPECT_NE(NewGuidText(), guid);

    TestTempFolder temp;
    const std::wstring unique = FileSystemUtils::CreateUniqueTempFolder(temp.Path());
    ASSERT_FALSE(unique.empty());
    EXPECT_EQ(GetFolderOfPath(unique), temp.Path());
    EXPECT_EQ(GetFileNameWithExtension(unique).size(), 36u);
    EXPECT_TRUE(GetFilesInFolder(unique, true).empty());
    EXPECT_NE(FileSystemUtils::CreateUniqueTempFolder(temp.Path()), unique);
    EXPECT_EQ(FileSystemUtils::CreateUniqueTempFolder(temp / L"missing"), L"");

    const std::wstring sibling = CreateUniqueFolder(temp.Path(), L"Temp-");
    ASSERT_FALSE(sibling.empty());
    const std::wstring name = GetFileNameWithExtension(sibling);
    EXPECT_EQ(name.substr(0, 5), L"Temp-");
    EXPECT_EQ(name.size(), 13u);
    EXPECT_TRUE(std::all_of(name.begin() + 5, name.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; }));
    EXPECT_TRUE(PathExists(sibling));
    EXPECT_EQ(CreateUniqueFolder(temp / L"missing", L"Temp-"), L"");

    const std::wstring file = FileSystemUtils::CreateTempFileName(temp.Path(), L"pre");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(GetFileNameWithExtension(file).substr(0, 3), L"pre");
    EXPECT_TRUE(FileExists(file));
    EXPECT_NE(FileSystemUtils::CreateTempFileName(temp.Path(), L"pre"), file);
    EXPECT_EQ(FileSystemUtils::CreateTempFileName(temp / L"missing", L"pre"), L"");
}
