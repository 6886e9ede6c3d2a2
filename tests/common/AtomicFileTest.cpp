#include "TestTempFolder.h"
#include "common/Directory.h"
#include "common/File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NSCommon::CAtomicFile;

std::string Contents(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(path, bytes))
        return "(unreadable)";
    return std::string(bytes.begin(), bytes.end());
}

struct AtomicCase
{
    const char* name;
    const char* before; // the destination's content before, null: no file
    bool commit;        // Commit is called
    const char* after;  // the destination's content after, null: no file
    bool scratch;       // the folder is the scratch folder (no flush to disk)
};

TEST(AtomicFile, DestinationIsReplacedWholeOrNotAtAll)
{
    const AtomicCase cases[] = {
        {"new file", nullptr, true, "new", false},
        {"replaces", "old", true, "new", false},
        {"dropped before the commit", "old", false, "old", false},
        {"dropped, nothing before", nullptr, false, nullptr, false},
        {"scratch: replaces", "old", true, "new", true},
        {"scratch: dropped before the commit", "old", false, "old", true},
    };
    for (const AtomicCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestTempFolder folder;
        NSCommon::SetScratchFolder(c.scratch ? folder.Path() : std::wstring());
        const std::wstring path = folder / L"out.bin";
        if (c.before != nullptr) {
            ASSERT_TRUE(NSCommon::WriteAllBytes(path, c.before, std::char_traits<char>::length(c.before)));
        }
        {
            CAtomicFile file;
            ASSERT_TRUE(file.Create(path));
            ASSERT_TRUE(file.Write("new", 3));
            // Until the commit the destination is what it was.
            EXPECT_EQ(c.before != nullptr, NSCommon::FileExists(path));
            if (c.commit) {
                EXPECT_TRUE(file.Commit());
            }
        }
        if (c.after == nullptr) {
            EXPECT_FALSE(NSCommon::FileExists(path));
        } else {
            EXPECT_EQ(c.after, Contents(path));
        }
        // No temporary file is left beside it.
        EXPECT_EQ(c.after != nullptr ? 1u : 0u, NSCommon::GetFilesInFolder(folder.Path(), false).size());
    }
    NSCommon::SetScratchFolder(std::wstring());
}

TEST(AtomicFile, ScratchFolderCoversOnlyWhatIsInside)
{
    struct Case
    {
        const wchar_t* folder;
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {L"/tmp/Temp-ab", "/tmp/Temp-ab/word/document.xml", true},
        {L"/tmp/Temp-ab/", "/tmp/Temp-ab/x", true},
        {L"/tmp/Temp-ab", "/tmp/Temp-ab", false},
        {L"/tmp/Temp-ab", "/tmp/Temp-abc/x", false},
        {L"/tmp/Temp-ab", "/tmp/Temp-ab/../out.docx", false},
        {L"/tmp/Temp-ab", "/tmp/out.docx", false},
        {L"", "/tmp/Temp-ab/x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        NSCommon::SetScratchFolder(c.folder);
        EXPECT_EQ(c.inside, NSCommon::IsInScratchFolder(c.path));
    }
    NSCommon::SetScratchFolder(std::wstring());
}

TEST(AtomicFile, RefusesWhatCannotBecomeTheFile)
{
    TestTempFolder folder;
    ASSERT_TRUE(NSCommon::CreateDirectories(folder / L"sub"));
    struct Case
    {
        const char* name;
        std::wstring path;
    };
    const Case cases[] = {
        {"a folder", folder / L"sub"},
        {"a missing folder", folder / L"missing/out.bin"},
        {"a trailing separator", folder / L"out/"},
        {"empty", L""},
    };
    for (const Case& c : cases) {
        CAtomicFile file;
        EXPECT_FALSE(file.Create(c.path)) << c.name;
        EXPECT_FALSE(file.Commit()) << c.name;
    }
    EXPECT_TRUE(NSCommon::GetFilesInFolder(folder.Path(), true).empty());
}

TEST(AtomicFile, SaveToFileWritesThroughIt)
{
    TestTempFolder folder;
    const std::wstring path = folder / L"text.xml";
    NSCommon::CBinaryFile file;
    ASSERT_TRUE(file.SaveToFile(path, L"a\xE9", true));
    EXPECT_EQ("\xEF\xBB\xBF"
              "a\xC3\xA9",
              Contents(path));
    EXPECT_FALSE(file.SaveToFile(folder.Path(), L"x"));
    EXPECT_EQ(NSCommon::FileError::NotAFile, file.GetLastError());
}

} // namespace
