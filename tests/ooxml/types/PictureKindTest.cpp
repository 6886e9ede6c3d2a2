#include "ooxml/types/PictureKind.h"

#include <gtest/gtest.h>
#include <vector>

using namespace SimpleTypes;

namespace {

void Put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, std::size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

std::vector<uint8_t> InfoHeader(uint32_t headerSize, int32_t width, int32_t height, uint16_t bits,
                                std::size_t total)
{
    std::vector<uint8_t> b(total, 0);
    if (total >= 4)
        Put32(b, 0, headerSize);
    if (total >= 16) {
        Put32(b, 4, static_cast<uint32_t>(width));
        Put32(b, 8, static_cast<uint32_t>(height));
        Put16(b, 12, 1);
        Put16(b, 14, bits);
    }
    return b;
}

TEST(PictureKind, ContentTypeByBlipType)
{
    struct Case
    {
        int blip;
        const wchar_t* type;
    };
    const Case cases[] = {{2, L"image/x-emf"}, {3, L"image/x-wmf"}, {5, L"image/jpeg"},  {18, L"image/jpeg"},
                          {6, L"image/png"},   {7, L"image/bmp"},   {17, L"image/tiff"}, {4, L"image/png"},
                          {0, L"image/png"},   {-1, L"image/png"}};
    for (const auto& c : cases)
        EXPECT_EQ(BlipTypeToContentType(c.blip), c.type) << c.blip;
}

TEST(PictureKind, InformationHeaders)
{
    struct Case
    {
        const char* what;
        uint32_t header;
        int32_t width, height;
        uint16_t bits;
        std::size_t total;
        int kind;
    };
    const Case cases[] = {
        {"24-bit, enough data", 40, 10, 10, 24, 340, 6},
        {"24-bit, too little data", 40, 10, 10, 24, 100, 7},
        {"8-bit", 40, 10, 10, 8, 340, 7},
        {"width over the limit", 40, 200000, 10, 24, 340, 3},
        {"height over the limit", 40, 10, 200000, 24, 340, 3},
        {"height zero", 40, 10, 0, 24, 340, 7},
        {"top-down", 40, 10, -10, 24, 340, 6},
        {"top-down over the limit", 40, 10, -200000, 24, 340, 3},
        {"smallest negative height", 40, 10, INT32_MIN, 24, 340, 3},
        {"negative width", 40, -10, 10, 24, 340, 7},
        {"fewer bytes than the header", 40, 0, 10, 24, 20, 7},
        {"version 4 header", 108, 10, 10, 32, 108 + 400, 6},
        {"version 5 header", 124, 10, 10, 24, 124 + 300, 6},
        {"colour-mask header", 52, 10, 10, 24, 52 + 300, 6},
        {"alpha-mask header", 56, 10, 10, 8, 56 + 300, 7},
        {"unknown header size", 41, 10, 10, 24, 340, 3},
        {"metafile bytes", 0x9AC6CDD7, 0, 0, 0, 64, 3},
    };
    for (const auto& c : cases) {
        const auto bytes = InfoHeader(c.header, c.width, c.height, c.bits, c.total);
        EXPECT_EQ(BlipTypeOfDib(bytes.data(), bytes.size()), c.kind) << c.what;
    }
}

TEST(PictureKind, CoreHeaderAndShortInput)
{
    std::vector<uint8_t> core(12 + 300, 0);
    Put32(core, 0, 12);
    Put16(core, 4, 10);
    Put16(core, 6, 10);
    Put16(core, 8, 1);
    Put16(core, 10, 24);
    EXPECT_EQ(BlipTypeOfDib(core.data(), core.size()), 6);
    Put16(core, 6, 0);
    EXPECT_EQ(BlipTypeOfDib(core.data(), core.size()), 7);
    EXPECT_EQ(BlipTypeOfDib(core.data(), 11), 7);

    EXPECT_EQ(BlipTypeOfDib(nullptr, 0), 7);
    for (std::size_t n = 1; n < 16; ++n) {
        // Only n bytes are handed over; each is a valid header-size prefix.
        std::vector<uint8_t> b(n, 0);
        b[0] = 40;
        EXPECT_EQ(BlipTypeOfDib(b.data(), b.size()), 7) << n;
    }
}

TEST(PictureKind, RandomBytesNeverReadPastTheEnd)
{
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        const std::size_t n = static_cast<std::size_t>(round % 64);
        std::vector<uint8_t> b(n);
        for (auto& byte : b) {
            seed = seed * 1103515245u + 12345u;
            byte = static_cast<uint8_t>(seed >> 16);
        }
        if (n >= 4 && round % 3 == 0)
            Put32(b, 0, round % 2 ? 40 : 12);
        const int kind = BlipTypeOfDib(b.data(), b.size());
        EXPECT_TRUE(kind == 3 || kind == 6 || kind == 7);
    }
}

} // namespace
