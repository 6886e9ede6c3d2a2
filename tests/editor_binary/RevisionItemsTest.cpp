#include "editor_binary/stream/RevisionItems.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSEditorBinary;

namespace {

std::vector<uint8_t> Bytes(const CBinaryStreamWriter& w)
{
    return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
}

TEST(EditorBinaryRevisionItems, Write)
{
    ComplexTypes::Word::CTrackChange none;
    CBinaryStreamWriter empty;
    WriteRevisionItems(empty, none);
    EXPECT_EQ(empty.GetPosition(), 0);

    ComplexTypes::Word::CTrackChange authorOnly;
    authorOnly.m_sAuthor = std::wstring(L"Al");
    CBinaryStreamWriter a;
    WriteRevisionItems(a, authorOnly);
    EXPECT_EQ(Bytes(a), (std::vector<uint8_t>{0, 4, 0, 0, 0, 'A', 0, 'l', 0}));

    ComplexTypes::Word::CTrackChange all;
    all.m_sUserId = std::wstring(L"u");
    all.m_oId = std::wstring(L"-1");
    all.m_oDate = std::wstring(L"2026-01-02T03:04:05Z");
    all.m_sAuthor = std::wstring(L"");
    CBinaryStreamWriter w;
    WriteRevisionItems(w, all);
    const std::vector<uint8_t> bytes = Bytes(w);
    // author (empty), date (20 units), id -1, user id, in that order
    ASSERT_EQ(bytes.size(), 5u + 5u + 40u + 9u + 7u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(bytes[6], 40);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 50, bytes.begin() + 59),
              (std::vector<uint8_t>{2, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 59, bytes.end()),
              (std::vector<uint8_t>{3, 2, 0, 0, 0, 'u', 0}));

    CBinaryStreamReader r;
    ASSERT_TRUE(r.Init(bytes.data(), 0, static_cast<int32_t>(bytes.size())));
    CRevisionAttributes read;
    EXPECT_TRUE(ReadRevisionItems(r, static_cast<int32_t>(bytes.size()), read));
    EXPECT_EQ(read.author, L"");
    EXPECT_EQ(read.date, L"2026-01-02T03:04:05Z");
    ASSERT_TRUE(read.id.has_value());
    EXPECT_EQ(*read.id, -1);
    EXPECT_EQ(read.userId, L"u");
    EXPECT_EQ(r.GetPosition(), static_cast<int32_t>(bytes.size()));
}

struct ReadCase
{
    const char* what;
    std::vector<uint8_t> data;
    int32_t blockLength;
    bool sound;
    std::wstring author;
    int32_t id; // -99 for absent
    int32_t vMerge;
    int32_t endsAt;
};

const ReadCase kReadCases[] = {
    {"unknown item between author and id",
     {0, 2, 0, 0, 0, 'x', 0, 9, 3, 0, 0, 0, 1, 2, 3, 2, 4, 0, 0, 0, 7, 0, 0, 0},
     24,
     true,
     L"x",
     7,
     -99,
     24},
    {"empty text item", {0, 0, 0, 0, 0}, 5, true, L"", -99, -99, 5},
    {"later item replaces earlier",
     {0, 2, 0, 0, 0, 'a', 0, 0, 2, 0, 0, 0, 'b', 0},
     14,
     true,
     L"b",
     -99,
     -99,
     14},
    {"cell merge items", {5, 4, 0, 0, 0, 1, 0, 0, 0, 6, 4, 0, 0, 0, 0, 0, 0, 0}, 18, true, L"", -99, 1, 18},
    {"block ends before trailing data", {2, 4, 0, 0, 0, 5, 0, 0, 0, 0xAA}, 9, true, L"", 5, -99, 9},
    {"negative item length stops the block",
     {0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 4, 0, 0, 0, 5, 0, 0, 0},
     14,
     false,
     L"",
     -99,
     -99,
     14},
    {"item runs past the block",
     {2, 4, 0, 0, 0, 5, 0, 0, 0, 0, 9, 0, 0, 0, 'z', 0},
     16,
     false,
     L"",
     5,
     -99,
     16},
    {"short id item", {2, 2, 0, 0, 0, 1, 0}, 7, false, L"", -99, -99, 7},
    {"cut item header", {2, 4, 0}, 3, false, L"", -99, -99, 3},
    {"block longer than the data", {0, 2, 0, 0, 0, 'q', 0}, 100, false, L"q", -99, -99, 7},
    {"negative block length", {0, 2, 0, 0, 0, 'q', 0}, -5, false, L"", -99, -99, 0},
};

TEST(EditorBinaryRevisionItems, Read)
{
    for (const ReadCase& c : kReadCases) {
        CBinaryStreamReader r;
        ASSERT_TRUE(r.Init(c.data.data(), 0, static_cast<int32_t>(c.data.size())));
        CRevisionAttributes read;
        EXPECT_EQ(ReadRevisionItems(r, c.blockLength, read), c.sound) << c.what;
        EXPECT_EQ(read.author, c.author) << c.what;
        EXPECT_EQ(read.id.value_or(-99), c.id) << c.what;
        EXPECT_EQ(read.vMerge.value_or(-99), c.vMerge) << c.what;
        EXPECT_EQ(r.GetPosition(), c.endsAt) << c.what;
    }
}

TEST(EditorBinaryRevisionItems, CellMergeItemsFollowTheAttributes)
{
    CBinaryStreamWriter w;
    WriteRevisionItems(w, std::wstring(L"A"), {}, {}, {});
    WriteLongItem(w, RevisionItemType::VMerge, 0);
    WriteLongItem(w, RevisionItemType::VMergeOrig, 1);
    CBinaryStreamReader r;
    ASSERT_TRUE(r.Init(w.GetBuffer(), 0, w.GetPosition()));
    CRevisionAttributes read;
    EXPECT_TRUE(ReadRevisionItems(r, w.GetPosition(), read));
    EXPECT_EQ(read.author, L"A");
    EXPECT_EQ(read.vMerge.value_or(-1), 0);
    EXPECT_EQ(read.vMergeOrig.value_or(-1), 1);
}

} // namespace
