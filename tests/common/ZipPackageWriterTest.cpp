// Entries streamed into a package as their bytes come, and packing a folder
// with one streamed entry in its place.
#include "common/ArchiveHelper.h"
#include "common/ArchiveReader.h"
#include "common/File.h"
#include "common/NativePath.h"

#include "TestTempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using NSCommon::CZipEntryInfo;
using NSCommon::CZipReader;

namespace {

// Every entry of the archive, name and bytes, in stored order.
std::vector<std::pair<std::wstring, std::string>> ReadEntries(const std::wstring& archive)
{
    std::vector<std::pair<std::wstring, std::string>> entries;
    CZipReader reader;
    if (!reader.OpenFile(archive) || !reader.GoToFirstEntry())
        return entries;
    do {
        CZipEntryInfo info;
        std::string bytes;
        EXPECT_TRUE(reader.GetCurrentEntry(info));
        EXPECT_TRUE(reader.ReadCurrentEntry([&bytes](const uint8_t* data, std::size_t size) {
            bytes.append(reinterpret_cast<const char*>(data), size);
            return true;
        }));
        entries.emplace_back(info.name, std::move(bytes));
    } while (reader.GoToNextEntry());
    EXPECT_TRUE(reader.ReachedEnd());
    return entries;
}

bool WriteText(const std::wstring& path, const std::string& text)
{
    const fs::path native(NSCommon::ToNativePath(path));
    std::error_code ec;
    fs::create_directories(native.parent_path(), ec);
    return NSCommon::WriteAllBytes(path, text.data(), text.size());
}

// Markup as repetitive as a text document's, with a counter so that no two
// blocks are the same.
std::string Markup(std::size_t bytes)
{
    std::string out;
    for (std::size_t i = 0; out.size() < bytes; ++i)
        out += "<w:p><w:r><w:t>line " + std::to_string(i) + "</w:t></w:r></w:p>";
    out.resize(bytes);
    return out;
}

bool FolderIsEmpty(const std::wstring& folder)
{
    return fs::is_empty(NSCommon::ToNativePath(folder));
}

} // namespace

TEST(ZipPackageWriter, StreamedEntriesReadBackAsWritten)
{
    struct Case
    {
        const char* what;
        std::size_t bytes;
        std::size_t writeSize;
        int level;
        int strategy;
    };
    const Case cases[] = {
        {"empty entry", 0, 1, -1, Z_DEFAULT_STRATEGY},
        {"one write", 1000, 1000, -1, Z_DEFAULT_STRATEGY},
        {"large entry in many small writes", 3u << 20, 4093, 1, Z_DEFAULT_STRATEGY},
        {"filtered", 200000, 777, 6, Z_FILTERED},
        {"run-length", 200000, 777, 3, Z_RLE},
        {"stored", 100000, 10000, 0, Z_DEFAULT_STRATEGY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestTempFolder folder;
        const std::wstring archive = folder / L"out.zip";
        const std::string content = Markup(c.bytes);
        CZipPackageWriter writer;
        writer.SetCompression(c.level, c.strategy);
        ASSERT_TRUE(writer.Create(archive));
        ASSERT_TRUE(writer.OpenEntry("word/document.xml", content.size()));
        for (std::size_t at = 0; at < content.size(); at += c.writeSize)
            ASSERT_TRUE(writer.Write(content.data() + at, std::min(c.writeSize, content.size() - at)));
        ASSERT_TRUE(writer.CloseEntry());
        ASSERT_TRUE(writer.OpenEntry("Ünïcode name.xml", 3));
        ASSERT_TRUE(writer.Write("abc", 3));
        ASSERT_TRUE(writer.CloseEntry());
        ASSERT_TRUE(writer.Commit());

        const auto entries = ReadEntries(archive);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].first, L"word/document.xml");
        EXPECT_TRUE(entries[0].second == content);
        EXPECT_EQ(entries[1].first, L"Ünïcode name.xml");
        EXPECT_EQ(entries[1].second, "abc");
    }
}

TEST(ZipPackageWriter, FailuresLeaveNoArchive)
{
    struct Case
    {
        const char* what;
        bool (*run)(CZipPackageWriter& writer, const std::wstring& archive);
        bool callsSucceed = false;
    };
    const Case cases[] = {
        {"dropped before commit",
         [](CZipPackageWriter& w, const std::wstring& a) {
             return w.Create(a) && w.OpenEntry("a.xml", 1) && w.Write("x", 1) && w.CloseEntry();
         },
         true},
        {"commit with an entry open",
         [](CZipPackageWriter& w, const std::wstring& a) {
             return w.Create(a) && w.OpenEntry("a.xml", 1) && w.Write("x", 1) && w.Commit();
         }},
        {"write without an entry",
         [](CZipPackageWriter& w, const std::wstring& a) { return w.Create(a) && w.Write("x", 1); }},
        {"commit after a failed call",
         [](CZipPackageWriter& w, const std::wstring& a) {
             return w.Create(a) && (w.CloseEntry() || true) && w.Commit();
         }},
        {"file that does not exist",
         [](CZipPackageWriter& w, const std::wstring& a) {
             return w.Create(a) && w.AddFile("a.xml", NSCommon::ToNativePath(a) + ".missing") && w.Commit();
         }},
        {"folder that does not exist",
         [](CZipPackageWriter& w, const std::wstring& a) { return w.Create(a + L".d/out.zip"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestTempFolder folder;
        {
            CZipPackageWriter writer;
            EXPECT_EQ(c.run(writer, folder / L"out.zip"), c.callsSucceed);
        }
        EXPECT_TRUE(FolderIsEmpty(folder.Path()));
    }
}

TEST(ZipPackageWriter, FolderPackedWithStreamedEntryInNameOrder)
{
    TestTempFolder folder;
    const std::wstring source = folder / L"source";
    ASSERT_TRUE(WriteText(source + L"/[Content_Types].xml", "types"));
    ASSERT_TRUE(WriteText(source + L"/word/document.xml", "stale"));
    ASSERT_TRUE(WriteText(source + L"/word/styles.xml", "styles"));
    const std::string document = Markup(1u << 20);
    struct Case
    {
        const char* entry;
        std::vector<std::wstring> order;
    };
    const Case cases[] = {
        {"word/document.xml", {L"[Content_Types].xml", L"word/document.xml", L"word/styles.xml"}},
        {"word/new.xml", {L"[Content_Types].xml", L"word/document.xml", L"word/new.xml", L"word/styles.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::wstring archive = folder / L"out.docx";
        CArchiveHelper helper;
        ASSERT_EQ(helper.PackFolderWithEntry(source, archive, c.entry, document.size(),
                                             [&document](CZipPackageWriter& entry) {
                                                 for (std::size_t at = 0; at < document.size(); at += 65536)
                                                     if (!entry.Write(document.data() + at, 65536))
                                                         return false;
                                                 return true;
                                             }),
                  0);
        const auto entries = ReadEntries(archive);
        ASSERT_EQ(entries.size(), c.order.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].first, c.order[i]);
            if (entries[i].first == NSCommon::FromNativePath(std::string(c.entry))) {
                EXPECT_TRUE(entries[i].second == document);
            }
        }
    }
}

TEST(ZipPackageWriter, FailedProducerLeavesNoArchive)
{
    TestTempFolder folder;
    const std::wstring source = folder / L"source";
    ASSERT_TRUE(WriteText(source + L"/a.xml", "a"));
    const std::wstring archive = folder / L"out.docx";
    ASSERT_TRUE(WriteText(archive, "before"));
    CArchiveHelper helper;
    EXPECT_EQ(helper.PackFolderWithEntry(source, archive, "b.xml", 10,
                                         [](CZipPackageWriter& entry) {
                                             entry.Write("half", 4);
                                             return false;
                                         }),
              1);
    // The file that was there stays as it was, and no temporary is left.
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(NSCommon::ReadAllBytes(archive, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "before");
    std::size_t files = 0;
    for (const auto& item : fs::directory_iterator(NSCommon::ToNativePath(folder.Path())))
        files += item.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}
