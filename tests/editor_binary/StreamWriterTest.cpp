#include "editor_binary/stream/BinaryStreamWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using NSEditorBinary::CBinaryStreamWriter;
using NSEditorBinary::StreamStatus;

namespace {

std::vector<uint8_t> Bytes(const CBinaryStreamWriter& w)
{
    return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
}

struct Element
{
    int32_t value;
    void toDADI(CBinaryStreamWriter& w) const { w.WriteLONG(value); }
};

struct ByteCase
{
    const char* what;
    std::function<void(CBinaryStreamWriter&)> write;
    std::vector<uint8_t> bytes;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const ByteCase kByteCases[] = {
    {"byte, bool", [](auto& w) { w.WriteBYTE(0xAB), w.WriteBOOL(true), w.WriteBOOL(false); }, {0xAB, 1, 0}},
    {"long little-endian", [](auto& w) { w.WriteLONG(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"double 1.0", [](auto& w) { w.WriteDouble(1.0); }, {0xA0, 0x86, 0x01, 0x00}},
    {"double tiny negative", [](auto& w) { w.WriteDouble(-0.000004); }, {0, 0, 0, 0}},
    {"double clamped high", [](auto& w) { w.WriteDouble(30000.0); }, {0xFF, 0xFF, 0xFF, 0x7F}},
    {"double clamped low", [](auto& w) { w.WriteDouble(-30000.0); }, {0x01, 0x00, 0x00, 0x80}},
    {"double NaN", [](auto& w) { w.WriteDouble(kNaN); }, {0, 0, 0, 0}},
    {"double real", [](auto& w) { w.WriteDoubleReal(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    {"double attribute", [](auto& w) { w.WriteDoubleAttribute(3, 0.5); }, {0x03, 0x88, 0x13, 0x00, 0x00}},
    {"double attribute clamped",
     [](auto& w) { w.WriteDoubleAttribute(1, 1e300); },
     {1, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"double attribute clamped low", [](auto& w) { w.WriteDoubleAttribute(1, -1e300); }, {1, 1, 0, 0, 0x80}},
    {"double attribute NaN", [](auto& w) { w.WriteDoubleAttribute(2, kNaN); }, {2, 0, 0, 0, 0}},
    {"string attribute counts characters",
     [](auto& w) { w.WriteStringAttribute(0, L"ab"); },
     {0x00, 0x02, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00}},
    {"string with byte length",
     [](auto& w) { w.WriteStringWithByteLength(L"ab"); },
     {4, 0, 0, 0, 0x61, 0, 0x62, 0}},
    {"empty string with byte length", [](auto& w) { w.WriteStringWithByteLength(L""); }, {0, 0, 0, 0}},
    {"raw string, pair kept", [](auto& w) { w.WriteStringRaw(L"\xD83D\xDE00"); }, {0x3D, 0xD8, 0x00, 0xDE}},
    {"raw string, code point above the BMP as its pair",
     [](auto& w) { w.WriteStringRaw(std::wstring(1, static_cast<wchar_t>(0x1F600))); },
     {0x3D, 0xD8, 0x00, 0xDE}},
    {"int, bool, limit attributes",
     [](auto& w) { w.WriteIntAttribute(1, 7), w.WriteBoolAttribute(2, true), w.WriteLimitAttribute(4, 9); },
     {1, 7, 0, 0, 0, 2, 1, 4, 9}},
    {"empty record",
     [](auto& w) {
         w.StartRecord(44);
         w.EndRecord();
     },
     {0x2C, 0, 0, 0, 0}},
    {"record holding an empty record",
     [](auto& w) {
         w.StartRecord(1);
         w.StartRecord(2);
         w.EndRecord();
         w.EndRecord();
     },
     {1, 5, 0, 0, 0, 2, 0, 0, 0, 0}},
    {"empty record array",
     [](auto& w) { w.WriteRecordArray(7, 0, std::vector<Element>()); },
     {7, 4, 0, 0, 0, 0, 0, 0, 0}},
    {"record array",
     [](auto& w) {
         w.WriteRecordArray(7, 3, std::vector<Element>{{1}, {2}});
     },
     {7, 22, 0, 0, 0, 2, 0, 0, 0, 3, 4, 0, 0, 0, 1, 0, 0, 0, 3, 4, 0, 0, 0, 2, 0, 0, 0}},
    {"unset optional attributes write nothing",
     [](auto& w) {
         w.WriteOptionalIntAttribute(1, {});
         w.WriteOptionalBoolAttribute(2, {});
         w.WriteOptionalDoubleAttribute(3, {});
         w.WriteOptionalStringAttribute(4, {});
         w.WriteOptionalRecord(5, NSCommon::nullable<Element>());
     },
     {}},
    {"set optional attribute",
     [](auto& w) { w.WriteOptionalIntAttribute(1, int32_t(-1)); },
     {1, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"skip writes zeros, then patched",
     [](auto& w) {
         w.WriteBYTE(9);
         w.Skip(4);
         w.WriteBYTE(8);
         ASSERT_TRUE(w.SetPosition(1));
         w.WriteLONG(1);
         ASSERT_TRUE(w.SetPosition(6));
     },
     {9, 1, 0, 0, 0, 8}},
};

TEST(EditorBinaryStreamWriter, ByteLayouts)
{
    for (const ByteCase& c : kByteCases) {
        CBinaryStreamWriter w;
        c.write(w);
        EXPECT_EQ(Bytes(w), c.bytes) << c.what;
        EXPECT_TRUE(w.IsOk()) << c.what;
    }
}

TEST(EditorBinaryStreamWriter, BufferGrowsBeforeItFillsUp)
{
    CBinaryStreamWriter w;
    EXPECT_EQ(w.GetCapacity(), 0);
    w.WriteBYTE(1);
    EXPECT_EQ(w.GetCapacity(), 1048576);
    w.WriteZero(1048574);
    EXPECT_EQ(w.GetPosition(), 1048575);
    EXPECT_EQ(w.GetCapacity(), 1048576);
    w.WriteBYTE(2); // the write at position 1,048,575 already doubles
    EXPECT_EQ(w.GetCapacity(), 2097152);
    EXPECT_EQ(w.GetBuffer()[0], 1);
    EXPECT_EQ(w.GetBuffer()[1048575], 2);
}

TEST(EditorBinaryStreamWriter, DeepNestingHasNoFixedLimit)
{
    const int depth = 5000;
    CBinaryStreamWriter w;
    for (int i = 0; i < depth; ++i)
        w.StartRecord(1);
    EXPECT_EQ(w.GetRecordDepth(), depth);
    for (int i = 0; i < depth; ++i)
        w.EndRecord();
    w.EndRecord(); // unpaired: ignored
    ASSERT_EQ(w.GetPosition(), 5 * depth);
    const uint8_t* b = w.GetBuffer();
    EXPECT_EQ(b[1] | b[2] << 8 | b[3] << 16, 5 * (depth - 1)); // outermost holds all the others
    EXPECT_EQ(b[5 * (depth - 1) + 1], 0);                      // innermost is empty
}

TEST(EditorBinaryStreamWriter, StreamOverItsLimitFailsWithStatus)
{
    CBinaryStreamWriter w(10);
    w.WriteLONG(1);
    w.WriteLONG(2);
    EXPECT_TRUE(w.IsOk());
    w.WriteLONG(3); // 12 bytes > 10
    EXPECT_EQ(w.GetStatus(), StreamStatus::TooLarge);
    EXPECT_EQ(w.GetPosition(), 8);
    w.WriteBYTE(4); // would fit, but the stream has failed
    EXPECT_EQ(w.GetPosition(), 8);
    EXPECT_STRNE(NSEditorBinary::StreamStatusText(w.GetStatus()), "ok");
    w.Clear();
    EXPECT_TRUE(w.IsOk());
}

TEST(EditorBinaryStreamWriter, SetPositionStaysWithinWrittenBytes)
{
    CBinaryStreamWriter w;
    w.WriteLONG(0);
    EXPECT_FALSE(w.SetPosition(-1));
    EXPECT_FALSE(w.SetPosition(5));
    EXPECT_TRUE(w.SetPosition(4));
}

TEST(EditorBinaryStreamWriter, PresentationMainTable)
{
    CBinaryStreamWriter w;
    w.WriteZero(10);
    w.StartMainRecord(255);
    w.StartRecord(255);
    w.EndRecord();
    w.StartMainRecord(3);
    w.StartRecord(3);
    w.EndRecord();
    ASSERT_TRUE(w.WriteMainTable());
    EXPECT_EQ(Bytes(w),
              (std::vector<uint8_t>{255, 10, 0, 0, 0, 3, 15, 0, 0, 0, 255, 0, 0, 0, 0, 3, 0, 0, 0, 0}));
}

TEST(EditorBinaryStreamWriter, ShapeSizeInMillimetres)
{
    CBinaryStreamWriter w;
    w.SetShapeSize(36000, 72000);
    EXPECT_DOUBLE_EQ(w.GetShapeWidthMM(), 1.0);
    EXPECT_DOUBLE_EQ(w.GetShapeHeightMM(), 2.0);
    w.ClearShapeSize();
    EXPECT_DOUBLE_EQ(w.GetShapeWidthMM(), -1.0);
}

} // namespace
