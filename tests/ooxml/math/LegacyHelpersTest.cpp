// The legacy document's helpers: the first math zone of an equation's
// document, found in memory; pictures stored with one type for the media
// file and its relationship target (a bitmap of the descriptor's own as a
// .bmp file with its file header, a metafile with a placeable header), and
// hostile header values that must not overflow.
#include "../RoundTrip.h"
#include "ooxml/math/LegacyEquation.h"
#include "ooxml/math/LegacyPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DocFileFormat;

const std::string kOpen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><w:body>";
const std::string kClose = "</w:body></w:document>";

struct EquationCase
{
    const char* what;
    std::string document;
    bool found;
    std::wstring math; // compared as XML
};

const EquationCase kEquations[] = {
    {"the first zone of the first paragraph that has one, inside a math paragraph",
     kOpen +
         "<w:p><w:r><w:t>no math</w:t></w:r></w:p><w:p><m:oMathPara><m:oMathParaPr/>"
         "<m:oMath><m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f>"
         "</m:oMath><m:oMath><m:r><m:t>later</m:t></m:r></m:oMath></m:oMathPara></w:p>" +
         kClose,
     true,
     L"<m:oMath><m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f>"
     L"</m:oMath>"},
    {"a zone directly in a paragraph",
     kOpen + "<w:p><w:r><w:t>x</w:t></w:r><m:oMath><m:r><m:t>y</m:t></m:r></m:oMath></w:p>" + kClose, true,
     L"<m:oMath><m:r><m:t>y</m:t></m:r></m:oMath>"},
    {"a math paragraph without a zone is passed over",
     kOpen + "<w:p><m:oMathPara/></w:p><w:p><m:oMath/></w:p>" + kClose, true, L"<m:oMath></m:oMath>"},
    {"no paragraph holds math", kOpen + "<w:p><w:r><w:t>x</w:t></w:r></w:p>" + kClose, false, L""},
    {"not a document", "<w:document", false, L""},
    {"no bytes", "", false, L""},
};

TEST(LegacyEquation, FirstMathZoneOfTheDocument)
{
    for (const EquationCase& c : kEquations) {
        std::wstring math = L"left over";
        EXPECT_EQ(OOX::Logic::ExtractMathXml(c.document, math), c.found) << c.what;
        if (c.found) {
            EXPECT_TRUE(DorvexTest::XmlEquivalent(c.math, math)) << c.what;
        } else {
            EXPECT_TRUE(math.empty()) << c.what;
        }
    }
}

TEST(LegacyPicture, ExtensionOfEachType)
{
    const std::pair<uint32_t, std::wstring> expected[] = {{2, L".emf"},  {3, L".wmf"},  {4, L".png"},
                                                          {5, L".jpg"},  {6, L".png"},  {7, L".bmp"},
                                                          {17, L".tif"}, {18, L".jpg"}, {99, L".png"}};
    for (const auto& row : expected)
        EXPECT_EQ(BlipTypeExtension(row.first), row.second) << row.first;
}

void Put32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get32(const std::vector<uint8_t>& bytes, std::size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

// A bitmap information header and `pixels` more bytes.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bitCount, uint32_t colorsUsed,
                         std::size_t pixels)
{
    std::vector<uint8_t> bytes(40 + pixels, 0);
    Put32(bytes, 0, 40);
    Put32(bytes, 4, static_cast<uint32_t>(width));
    Put32(bytes, 8, static_cast<uint32_t>(height));
    bytes[12] = 1; // planes
    bytes[14] = static_cast<uint8_t>(bitCount);
    Put32(bytes, 32, colorsUsed);
    return bytes;
}

struct OwnBytesCase
{
    const char* what;
    std::vector<uint8_t> bytes;
    std::wstring extension;
    uint32_t kind;
    uint32_t pixelOffset; // of the bitmap file; 0 for a metafile
};

std::vector<uint8_t> CoreHeader()
{
    std::vector<uint8_t> bytes(12 + 6 + 4, 0);
    bytes[0] = 12;
    bytes[4] = 2;  // width
    bytes[6] = 2;  // height
    bytes[8] = 1;  // planes
    bytes[10] = 1; // one bit per pixel: two palette entries of three bytes
    return bytes;
}

const OwnBytesCase kOwnBytes[] = {
    {"24-bit bitmap", Dib(2, 2, 24, 0, 16), L".bmp", 7, 54},
    {"8-bit bitmap with its full palette", Dib(1, 1, 8, 0, 1024 + 4), L".bmp", 7, 54 + 1024},
    {"top-down bitmap", Dib(2, -2, 32, 0, 16), L".bmp", 7, 54},
    {"core header", CoreHeader(), L".bmp", 7, 14 + 12 + 6},
    {"a palette count that no file holds stays inside the file", Dib(1, 1, 8, 0xFFFFFFFF, 4), L".bmp", 7,
     14 + 44},
    {"width above 100,000 is a metafile", Dib(100001, 1, 24, 0, 4), L".wmf", 3, 0},
    {"the most negative height is a metafile", Dib(1, INT32_MIN, 24, 0, 4), L".wmf", 3, 0},
    {"other bytes are a metafile", std::vector<uint8_t>{1, 0, 9, 0, 0, 3}, L".wmf", 3, 0},
};

TEST(LegacyPicture, OwnBytesGetOneTypeForFileAndRelationship)
{
    for (const OwnBytesCase& c : kOwnBytes) {
        PictureDescriptor picture;
        picture.bytes = c.bytes;
        picture.extentX = 300;
        picture.extentY = 200;
        picture.metafileDescription.fill(0xAB);
        PictureMedia media;
        ASSERT_TRUE(StorePicture(&picture, media)) << c.what;
        ASSERT_EQ(media.Media().size(), 1u) << c.what;
        const MediaEntry& entry = media.Media()[0];
        EXPECT_EQ(entry.extension, c.extension) << c.what;
        EXPECT_EQ(entry.kind, c.kind) << c.what;
        EXPECT_EQ(media.Targets()[0], L"media/image1" + c.extension) << c.what;
        const std::vector<uint8_t>& file = entry.bytes;
        if (c.extension == L".bmp") {
            ASSERT_EQ(file.size(), 14 + c.bytes.size()) << c.what;
            EXPECT_EQ(file[0], 'B') << c.what;
            EXPECT_EQ(file[1], 'M') << c.what;
            EXPECT_EQ(Get32(file, 2), file.size()) << c.what;
            EXPECT_EQ(Get32(file, 10), c.pixelOffset) << c.what;
            EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), file.begin() + 14)) << c.what;
        } else {
            ASSERT_EQ(file.size(), 22 + 114 + c.bytes.size()) << c.what;
            EXPECT_EQ(Get32(file, 0), 0x9AC6CDD7u) << c.what;
            EXPECT_EQ(file[10] | file[11] << 8, 300) << c.what;
            EXPECT_EQ(file[12] | file[13] << 8, 200) << c.what;
            EXPECT_EQ(file[14] | file[15] << 8, 1440) << c.what;
            uint32_t checksum = 0;
            for (std::size_t at = 0; at < 20; at += 2)
                checksum ^= static_cast<uint32_t>(file[at] | file[at + 1] << 8);
            EXPECT_EQ(static_cast<uint32_t>(file[20] | file[21] << 8), checksum) << c.what;
            EXPECT_EQ(file[22], 0xAB) << c.what;
            EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), file.begin() + 22 + 114)) << c.what;
        }
    }
}

struct StoreCase
{
    const char* what;
    BlipStoreEntry entry;
    bool stored;
    std::wstring extension;
    uint32_t kind;
    std::vector<uint8_t> bytes;
};

const StoreCase kStore[] = {
    {"metafile: header and data joined", {2, true, {1, 2}, {3}}, true, L".emf", 1, {1, 2, 3}},
    {"WMF", {3, true, {}, {4, 5}}, true, L".wmf", 1, {4, 5}},
    {"JPEG: the data block", {5, true, {9}, {0xFF, 0xD8}}, true, L".jpg", 5, {0xFF, 0xD8}},
    {"PNG", {6, true, {9}, {0x89}}, true, L".png", 6, {0x89}},
    {"TIFF", {17, true, {}, {0x49}}, true, L".tif", 17, {0x49}},
    {"a picture type it cannot store", {4, true, {}, {1}}, false, L"", 0, {}},
    {"no picture record", {5, false, {}, {}}, false, L"", 0, {}},
};

TEST(LegacyPicture, PictureStoreEntriesKeepTheirType)
{
    for (const StoreCase& c : kStore) {
        PictureDescriptor picture;
        picture.blipStoreEntry = &c.entry;
        PictureMedia media;
        // A picture before it, so the number shows.
        PictureDescriptor first;
        first.bytes = Dib(1, 1, 24, 0, 4);
        ASSERT_TRUE(StorePicture(&first, media));
        EXPECT_EQ(StorePicture(&picture, media), c.stored) << c.what;
        if (!c.stored) {
            EXPECT_EQ(media.Media().size(), 1u) << c.what;
            continue;
        }
        ASSERT_EQ(media.Media().size(), 2u) << c.what;
        EXPECT_EQ(media.Media()[1].extension, c.extension) << c.what;
        EXPECT_EQ(media.Media()[1].kind, c.kind) << c.what;
        EXPECT_EQ(media.Media()[1].bytes, c.bytes) << c.what;
        EXPECT_EQ(media.Targets()[1], L"media/image2" + c.extension) << c.what;
    }
}

TEST(LegacyPicture, NothingToStore)
{
    PictureMedia media;
    EXPECT_FALSE(StorePicture(nullptr, media));
    PictureDescriptor empty;
    EXPECT_FALSE(StorePicture(&empty, media));
    EXPECT_TRUE(media.Media().empty());
    EXPECT_TRUE(media.Targets().empty());
}

} // namespace
