#include "editor_binary/stream/BinaryStreamReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using NSEditorBinary::CBinaryStreamReader;

namespace {

TEST(EditorBinaryStreamReader, ThreeByteBlock)
{
    const std::vector<uint8_t> data{1, 2, 3};
    CBinaryStreamReader r;
    ASSERT_TRUE(r.Init(data.data(), 0, 3));
    EXPECT_EQ(r.GetLong(), 0);
    EXPECT_EQ(r.GetPosition(), 0);
    EXPECT_EQ(r.GetDoubleReal(), 0.0);
    EXPECT_EQ(r.GetUChar(), 1);
    EXPECT_EQ(r.GetUChar(), 2);
    EXPECT_EQ(r.GetUChar(), 3);
    EXPECT_EQ(r.GetUChar(), 0);
    EXPECT_EQ(r.GetAttributeType(), 0xFB);
    EXPECT_FALSE(r.GetBool());
    EXPECT_EQ(r.GetPosition(), 3);
}

TEST(EditorBinaryStreamReader, Primitives)
{
    const std::vector<uint8_t> data{0xA0, 0x86, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                    2,    0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    CBinaryStreamReader r;
    ASSERT_TRUE(r.Init(data.data(), 0, static_cast<int32_t>(data.size())));
    EXPECT_DOUBLE_EQ(r.GetDouble(), 1.0);
    EXPECT_EQ(r.GetULong(), 0xFFFFFFFFu);
    EXPECT_TRUE(r.GetBool());
    EXPECT_FALSE(r.GetBool()); // only the byte 1 is true
    EXPECT_DOUBLE_EQ(r.GetDoubleReal(), 1.0);
    EXPECT_EQ(r.GetRemaining(), 0);

    CBinaryStreamReader exact;
    ASSERT_TRUE(exact.Init(data.data() + 4, 0, 4));
    EXPECT_EQ(exact.GetLong(), -1);
}

struct StringCase
{
    const char* what;
    std::vector<uint8_t> data;
    int op; // 0 bytes(n), 1 chars(n), 2 counted, 3 ansi(n), 4 ansi counted
    int32_t n;
    std::wstring wide;
    std::string narrow;
    int32_t positionAfter;
};

const StringCase kStringCases[] = {
    {"odd byte count consumed, dropped", {0x61, 0, 0x62, 0, 0x63}, 0, 5, L"ab", "", 5},
    {"bytes past the end", {0x61, 0}, 0, 4, L"", "", 0},
    {"zero bytes", {0x61, 0}, 0, 0, L"", "", 0},
    {"negative bytes", {0x61, 0}, 0, -2, L"", "", 0},
    {"characters", {0x61, 0, 0x3D, 0xD8, 0x00, 0xDE}, 1, 3, L"a\xD83D\xDE00", "", 6},
    {"huge character count", {0x61, 0}, 1, std::numeric_limits<int32_t>::max(), L"", "", 0},
    {"counted", {2, 0, 0, 0, 0x61, 0, 0x62, 0}, 2, 0, L"ab", "", 8},
    {"counted cut: count consumed", {2, 0, 0, 0, 0x61, 0}, 2, 0, L"", "", 4},
    {"counted above INT32_MAX / 2", {0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0}, 2, 0, L"", "", 4},
    {"ansi", {'x', 'y', 'z'}, 3, 2, L"", "xy", 2},
    {"ansi counted", {1, 0, 0, 0, 'q'}, 4, 0, L"", "q", 5},
};

TEST(EditorBinaryStreamReader, Strings)
{
    for (const StringCase& c : kStringCases) {
        CBinaryStreamReader r;
        ASSERT_TRUE(r.Init(c.data.data(), 0, static_cast<int32_t>(c.data.size())));
        switch (c.op) {
        case 0:
            EXPECT_EQ(r.GetStringBytes(c.n), c.wide) << c.what;
            break;
        case 1:
            EXPECT_EQ(r.GetStringChars(c.n), c.wide) << c.what;
            break;
        case 2:
            EXPECT_EQ(r.GetStringCounted(), c.wide) << c.what;
            break;
        case 3:
            EXPECT_EQ(r.GetStringA(c.n), c.narrow) << c.what;
            break;
        default:
            EXPECT_EQ(r.GetStringACounted(), c.narrow) << c.what;
            break;
        }
        EXPECT_EQ(r.GetPosition(), c.positionAfter) << c.what;
    }
}

TEST(EditorBinaryStreamReader, SeekSkipAndPointer)
{
    std::vector<uint8_t> data(20, 0);
    data[10] = 3; // a record length at offset 10 of the bound part
    CBinaryStreamReader r;
    ASSERT_TRUE(r.Init(data.data(), 10, 5));
    EXPECT_EQ(r.GetPosition(), 10);
    EXPECT_EQ(r.Seek(12), 0);
    EXPECT_EQ(r.GetPosition(), 12);
    EXPECT_EQ(r.Seek(15), 0); // exactly the end
    EXPECT_EQ(r.Seek(16), 1);
    EXPECT_EQ(r.Seek(9), 1); // before the start
    EXPECT_EQ(r.Seek(-1), 1);
    EXPECT_EQ(r.GetPosition(), 15);
    EXPECT_EQ(r.Seek(10), 0);
    EXPECT_EQ(r.Skip(-1), 1);
    EXPECT_EQ(r.SkipRecord(), 1); // LONG 3 read, then 3 bytes of the 1 left are missing
    EXPECT_EQ(r.GetPosition(), 14);
    EXPECT_EQ(r.Seek(10), 0);
    const uint8_t* p = r.GetPointer(0);
    EXPECT_EQ(p, data.data() + 10);
    EXPECT_EQ(r.GetPosition(), 10);
    EXPECT_EQ(r.GetPointer(-1), nullptr);
    EXPECT_EQ(r.GetPointer(6), nullptr);
    EXPECT_EQ(r.GetPointer(5), data.data() + 10);
    EXPECT_FALSE(r.CanRead(1));
    EXPECT_FALSE(r.CanRead(-1));
    EXPECT_FALSE(r.CanRead(std::numeric_limits<int32_t>::max()));
}

TEST(EditorBinaryStreamReader, BadBoundsBindNothing)
{
    const uint8_t byte = 1;
    CBinaryStreamReader r;
    EXPECT_FALSE(r.Init(&byte, std::numeric_limits<int32_t>::max(), 1));
    EXPECT_FALSE(r.Init(&byte, -1, 1));
    EXPECT_FALSE(r.Init(nullptr, 0, 4));
    EXPECT_EQ(r.GetUChar(), 0);
    EXPECT_EQ(r.GetPointer(0), nullptr);
    EXPECT_TRUE(r.Init(nullptr, 0, 0));
}

} // namespace
