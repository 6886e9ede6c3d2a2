#include "editor_binary/stream/FileHead.h"

#include "common/File.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace NSEditorBinary;

namespace {

std::vector<uint8_t> Of(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

std::string Encode(const std::string& bytes)
{
    std::string out;
    EXPECT_TRUE(Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()),
                             static_cast<int32_t>(bytes.size()), out));
    return out;
}

TEST(EditorBinaryBase64, Encode)
{
    EXPECT_EQ(Encode("abc"), "YWJj");
    EXPECT_EQ(Encode("ab"), "YWI=");
    EXPECT_EQ(Encode("a"), "YQ==");
    EXPECT_EQ(Encode(""), "");
    EXPECT_EQ(Encode(std::string("\xFB\xFF", 2)), "+/8=");
    std::string out;
    EXPECT_FALSE(Base64Encode(nullptr, -1, out));
}

TEST(EditorBinaryBase64, EncodedLength)
{
    const int32_t cases[][2] = {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 8}, {57, 76}, {58, 80}, {100, 136}};
    for (const auto& c : cases)
        EXPECT_EQ(Base64GetEncodedLength(c[0], Base64Flags::NoLineBreaks), c[1]) << c[0];
    EXPECT_EQ(Base64GetEncodedLength(kMaxBinarySize, Base64Flags::NoLineBreaks), 715827884);
    EXPECT_EQ(Base64GetEncodedLength(kMaxBinarySize + 1, Base64Flags::NoLineBreaks), -1);
    EXPECT_EQ(Base64GetEncodedLength(-1, Base64Flags::NoLineBreaks), -1);
}

struct DecodeCase
{
    const char* what;
    std::string text;
    int32_t room;
    bool ok;
    int32_t counted;
    std::string bytes; // the stored prefix
};

const DecodeCase kDecodeCases[] = {
    {"line break inside", "YW\nJj", 10, true, 3, "abc"},
    {"no padding", "YWI", 10, true, 2, "ab"},
    {"padding does not end a group", "YQ==YQ==", 10, true, 3, "\x61\x06\x10"},
    {"stray characters skipped", " Y\x80W*J j\r\n", 10, true, 3, "abc"},
    {"output limit: counted, not stored", "YWJj", 2, false, 3, ""},
    {"exact room", "YWJj", 3, true, 3, "abc"},
    {"NUL ends the text", std::string("YWJj\0YWJj", 9), 10, true, 3, "abc"},
    {"single character gives nothing", "Y", 10, true, 0, ""},
    {"empty", "", 0, true, 0, ""},
};

TEST(EditorBinaryBase64, Decode)
{
    for (const DecodeCase& c : kDecodeCases) {
        std::vector<uint8_t> out(16, 0xEE);
        int32_t length = c.room;
        EXPECT_EQ(Base64Decode(c.text.data(), c.text.size(), out.data(), &length), c.ok) << c.what;
        EXPECT_EQ(length, c.counted) << c.what;
        EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(c.bytes.size())), c.bytes)
            << c.what;
        if (!c.ok) {
            EXPECT_EQ(out[0], 0xEE) << c.what;
        }
    }
    int32_t length = 5;
    EXPECT_FALSE(Base64Decode("YWJj", 4, nullptr, &length)); // count only
    EXPECT_EQ(length, 3);
    EXPECT_FALSE(Base64Decode(nullptr, 0, nullptr, &length));
    EXPECT_FALSE(Base64Decode("YWJj", 4, nullptr, nullptr));
}

// The system's base64 (coreutils) is the oracle for random data of every
// length remainder.
TEST(EditorBinaryBase64, AgreesWithCoreutils)
{
    std::mt19937 random(20261217);
    char folder[] = "/tmp/dorvex-base64-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/data.bin";
    for (int round = 0; round < 24; ++round) {
        std::vector<uint8_t> bytes(random() % 3000 + static_cast<unsigned>(round % 3));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(random());
        ASSERT_TRUE(NSCommon::WriteAllBytes(NSCommon::FromNativePath(path), bytes.data(), bytes.size()));
        std::string expected;
        FILE* pipe = popen(("base64 -w0 '" + path + "'").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char chunk[4096];
        for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
            expected.append(chunk, n);
        ASSERT_EQ(pclose(pipe), 0);
        std::string ours;
        ASSERT_TRUE(Base64Encode(bytes.data(), static_cast<int32_t>(bytes.size()), ours));
        EXPECT_EQ(ours, expected) << bytes.size();
        std::vector<uint8_t> back(bytes.size());
        int32_t length = static_cast<int32_t>(back.size());
        EXPECT_TRUE(Base64Decode(expected.data(), expected.size(), back.data(), &length));
        EXPECT_EQ(back, bytes);
    }
    std::remove(path.c_str());
    rmdir(folder);
}

TEST(EditorBinaryFileHead, Heads)
{
    EXPECT_EQ(WriteDocumentHead(1234), "ZEZA;v5;1234;");
    EXPECT_EQ(WriteSpreadsheetHead(0), "VUZA;v2;0;");
    EXPECT_EQ(WritePresentationHead(7), "DADI;v1;7;");
    std::string text;
    const std::string body(1234, 'x');
    ASSERT_TRUE(EncodeEditorBinary(EditorBinaryKind::Document, reinterpret_cast<const uint8_t*>(body.data()),
                                   1234, text));
    EXPECT_EQ(text.size(), std::string("ZEZA;v5;1234;").size() + 1648);
    EXPECT_EQ(text.compare(0, 13, "ZEZA;v5;1234;"), 0);
}

struct ParseCase
{
    const char* what;
    EditorBinaryKind kind;
    std::string file;
    BinaryHeadStatus status;
    std::string data;
    int32_t recordedVersion;
    int32_t packageVersion;
};

const ParseCase kParseCases[] = {
    {"document", EditorBinaryKind::Document, "ZEZA;v5;3;YWJj", BinaryHeadStatus::Ok, "abc", 5, 5},
    {"version 7", EditorBinaryKind::Document, "ZEZA;v7;3;YWJj", BinaryHeadStatus::Ok, "abc", 7, 7},
    {"version v", EditorBinaryKind::Document, "ZEZA;v;3;YWJj", BinaryHeadStatus::Ok, "abc", 0, 5},
    {"version v0", EditorBinaryKind::Document, "ZEZA;v0;3;YWJj", BinaryHeadStatus::Ok, "abc", 0, 5},
    {"empty version", EditorBinaryKind::Document, "ZEZA;;3;YWJj", BinaryHeadStatus::Ok, "abc", 0, 5},
    {"declared more than decoded, within the bound", EditorBinaryKind::Document, "ZEZA;v5;4;YWJj",
     BinaryHeadStatus::Ok, "abc", 5, 5},
    {"empty binary", EditorBinaryKind::Document, "ZEZA;v5;0;", BinaryHeadStatus::Ok, "", 5, 5},
    {"short body", EditorBinaryKind::Document, "ZEZA;v5;1234;YWJj", BinaryHeadStatus::BadLength, "", 5, 5},
    {"negative length", EditorBinaryKind::Document, "ZEZA;v5;-3;YWJj", BinaryHeadStatus::BadLength, "", 5, 5},
    {"above the limit", EditorBinaryKind::Document, "ZEZA;v5;99999999999;YWJj", BinaryHeadStatus::BadLength,
     "", 5, 5},
    {"declared less than the data", EditorBinaryKind::Document, "ZEZA;v5;2;YWJj",
     BinaryHeadStatus::DecodeFailed, "", 5, 5},
    {"no third separator", EditorBinaryKind::Document, "ZEZA;v5;3", BinaryHeadStatus::MissingField, "", 5, 5},
    {"no second separator", EditorBinaryKind::Document, "ZEZA;v5", BinaryHeadStatus::MissingField, "", 0, 5},
    {"wrong signature", EditorBinaryKind::Document, "VUZA;v2;3;YWJj", BinaryHeadStatus::WrongSignature, "", 0,
     5},
    {"signature only", EditorBinaryKind::Document, "ZEZA", BinaryHeadStatus::WrongSignature, "", 0, 5},
    {"spreadsheet", EditorBinaryKind::Spreadsheet, "VUZA;v2;2;YWI=", BinaryHeadStatus::Ok, "ab", 2, 2},
    {"presentation", EditorBinaryKind::Presentation, "DADI;v1;1;YQ==", BinaryHeadStatus::Ok, "a", 0, 5},
    {"presentation: any signature", EditorBinaryKind::Presentation,
     "XXXX;v1;4;YWJjZA==", BinaryHeadStatus::Ok, "abcd", 0, 5},
    {"presentation: empty length", EditorBinaryKind::Presentation, "DADI;v1;;",
     BinaryHeadStatus::MissingField, "", 0, 5},
    {"presentation: empty version", EditorBinaryKind::Presentation,
     "DADI;;1;YQ==", BinaryHeadStatus::MissingField, "", 0, 5},
};

TEST(EditorBinaryFileHead, Decode)
{
    for (const ParseCase& c : kParseCases) {
        CDecodedEditorBinary out;
        const std::vector<uint8_t> file = Of(c.file);
        EXPECT_EQ(DecodeEditorBinary(c.kind, file.data(), file.size(), out), c.status) << c.what;
        EXPECT_EQ(std::string(out.data.begin(), out.data.end()), c.data) << c.what;
        if (c.status == BinaryHeadStatus::Ok) {
            EXPECT_EQ(out.recordedVersion, c.recordedVersion) << c.what;
            EXPECT_EQ(out.packageVersion, c.packageVersion) << c.what;
        }
    }
}

// Each conversion parses its own head: a version 0 file read after a version
// 7 file does not inherit the 7.
TEST(EditorBinaryFileHead, VersionIsNotCarriedOver)
{
    CDecodedEditorBinary out;
    const std::vector<uint8_t> seven = Of("ZEZA;v7;0;"), zero = Of("ZEZA;v0;0;");
    ASSERT_EQ(DecodeEditorBinary(EditorBinaryKind::Document, seven.data(), seven.size(), out),
              BinaryHeadStatus::Ok);
    EXPECT_EQ(out.recordedVersion, 7);
    ASSERT_EQ(DecodeEditorBinary(EditorBinaryKind::Document, zero.data(), zero.size(), out),
              BinaryHeadStatus::Ok);
    EXPECT_EQ(out.recordedVersion, 0);
    EXPECT_EQ(out.packageVersion, 5);
}

TEST(EditorBinaryFileHead, FailedStreamWritesNoFile)
{
    char folder[] = "/tmp/dorvex-head-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::wstring path = NSCommon::FromNativePath(std::string(folder) + "/Editor.bin");
    CBinaryStreamWriter failed(2);
    failed.WriteLONG(1);
    EXPECT_FALSE(WriteEditorBinaryFile(path, EditorBinaryKind::Document, failed));
    EXPECT_FALSE(NSCommon::FileExists(path));

    CBinaryStreamWriter w;
    w.WriteLONG(0x636261);
    ASSERT_TRUE(WriteEditorBinaryFile(path, EditorBinaryKind::Document, w));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(NSCommon::ReadAllBytes(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ZEZA;v5;4;YWJjAA==");
    std::remove(NSCommon::ToNativePath(path).c_str());
    rmdir(folder);
}

} // namespace
