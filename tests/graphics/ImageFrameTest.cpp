// Raster frames against Pillow: every fixture of tests/data/graphics/raster
// opens with the pixels Pillow decodes (".rgba" beside it), damaged copies
// fail cleanly, and saved files read back.
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "graphics/raster/PixelFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using NSImageKit::CKitImage;
using NSImageKit::ImageStatus;

namespace {

const std::wstring kRasterDir = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/raster/");

struct CExpected
{
    uint32_t width = 0, height = 0;
    std::vector<unsigned char> rgba; // top row first
};

bool ReadExpected(const std::wstring& path, CExpected& expected)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(path, bytes) || bytes.size() < 8)
        return false;
    expected.width = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    expected.height = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24;
    expected.rgba.assign(bytes.begin() + 8, bytes.end());
    return expected.rgba.size() == static_cast<std::size_t>(expected.width) * expected.height * 4;
}

// The largest difference of any channel between the frame and the expected
// pixels; colour is not compared where both are fully transparent.
int MaxDifference(const CPixelFrame& frame, const CExpected& expected)
{
    int worst = 0;
    for (uint32_t y = 0; y < frame.height; ++y) {
        const int64_t row = frame.stride < 0 ? frame.height - 1 - y : y;
        const uint8_t* p = frame.pixels + row * std::abs(frame.stride);
        for (uint32_t x = 0; x < frame.width; ++x, p += 4) {
            const unsigned char* e =
                expected.rgba.data() + (static_cast<std::size_t>(y) * frame.width + x) * 4;
            const int alpha = std::abs(p[3] - e[3]);
            worst = std::max(worst, alpha);
            if (p[3] == 0 && e[3] == 0)
                continue;
            worst = std::max({worst, std::abs(p[2] - e[0]), std::abs(p[1] - e[1]), std::abs(p[0] - e[2])});
        }
    }
    return worst;
}

struct FixtureCase
{
    const char* file;
    int32_t codec;
    int tolerance;
    bool greyscale;
};

const FixtureCase kFixtures[] = {
    {"rgb.png", 0, 0, false},
    {"rgba.png", 0, 0, false},
    {"grey.png", 0, 0, true},
    {"grey-alpha.png", 0, 0, true},
    {"palette.png", 0, 0, false},
    {"palette-trns.png", 0, 0, false},
    {"bilevel.png", 0, 0, true},
    {"rgb16.png", 0, 0, false},
    {"grey16.png", 0, 0, true},
    {"rgb.jpg", 0, 2, false},
    {"grey.jpg", 0, 2, true},
    {"cmyk.jpg", 0, 2, false},
    {"progressive.jpg", 0, 2, false},
    {"palette.gif", 0, 0, false},
    {"transparent.gif", 0, 0, false},
    {"interlaced.gif", 0, 0, false},
    {"rgb.tif", 0, 0, false},
    {"rgb-lzw.tif", 0, 0, false},
    {"grey.tif", 0, 0, false},
    // libtiff hands out premultiplied colour; making it straight rounds.
    {"rgba.tif", 0, 2, false},
    {"rgb.bmp", 0, 0, false},
    {"palette.bmp", 0, 0, false},
    {"bilevel.bmp", 0, 0, false},
    {"palette4.bmp", 0, 0, false},
    {"rle8.bmp", 0, 0, false},
    {"rle4.bmp", 0, 0, false},
    {"rgb565.bmp", 0, 0, false},
    {"bgra-topdown.bmp", 1, 0, false},
    {"bilevel-nopalette.bmp", 0, 0, false},
    {"png-entry.ico", 5, 0, false},
    {"bmp-entry.ico", 0, 0, false},
    {"rgb.tga", 0, 0, false},
    {"rgba.tga", 0, 0, false},
    {"rle.tga", 0, 0, false},
    {"palette.tga", 0, 0, false},
    {"grey.tga", 0, 0, true},
    {"rgb.pcx", 0, 0, false},
    {"palette.pcx", 0, 0, false},
    {"grey.pcx", 0, 0, true},
    {"bilevel.pcx", 0, 0, false},
    {"bilevel.wbmp", 9, 0, false},
    {"rgb.ras", 0, 0, false},
    {"rle.ras", 15, 0, false},
    {"palette.ras", 15, 0, false},
    {"bilevel.ras", 15, 0, false},
};

class ImageFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(ImageFixture, OpensWithPillowsPixels)
{
    const FixtureCase& c = GetParam();
    const std::wstring path = kRasterDir + NSCommon::Utf8ToWide(c.file);
    CExpected expected;
    ASSERT_TRUE(ReadExpected(path + L".rgba", expected));
    CPixelFrame frame;
    ASSERT_TRUE(frame.OpenFile(path, c.codec)) << NSImageKit::ImageStatusText(frame.GetLastStatus());
    ASSERT_EQ(frame.width, expected.width);
    ASSERT_EQ(frame.height, expected.height);
    EXPECT_EQ(frame.stride, -4 * static_cast<int32_t>(frame.width));
    EXPECT_LE(MaxDifference(frame, expected), c.tolerance);
    EXPECT_EQ(frame.greyscale, c.greyscale);
}

INSTANTIATE_TEST_SUITE_P(Raster, ImageFixture, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                             std::string name;
                             for (const char* p = info.param.file; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

int32_t CodecOfExtension(const std::wstring& path)
{
    static const std::pair<const wchar_t*, int32_t> kTable[] = {
        {L".bmp", 1}, {L".gif", 2}, {L".jpg", 3}, {L".png", 4},  {L".ico", 5},
        {L".tif", 6}, {L".tga", 7}, {L".pcx", 8}, {L".wbmp", 9}, {L".ras", 15}};
    for (const auto& row : kTable) {
        const std::wstring extension = row.first;
        if (path.size() > extension.size() &&
            path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
            return row.second;
    }
    return 0;
}

TEST(ImageFrame, DamagedFilesFailAndLeaveTheFrameCleared)
{
    const std::vector<std::wstring> files = NSCommon::GetFilesInFolder(kRasterDir + L"broken", false);
    ASSERT_GE(files.size(), 40u);
    for (const std::wstring& path : files) {
        for (const int32_t codec : {0, CodecOfExtension(path)}) {
            CPixelFrame frame;
            EXPECT_FALSE(frame.OpenFile(path, codec)) << NSCommon::WideToUtf8(path) << " as " << codec;
            EXPECT_EQ(frame.pixels, nullptr);
            EXPECT_EQ(frame.width, 0u);
        }
    }
}

TEST(ImageFrame, HugePngHeaderFailsAtOnce)
{
    CPixelFrame frame;
    EXPECT_FALSE(frame.OpenFile(kRasterDir + L"broken/huge.png", 0));
    EXPECT_EQ(frame.GetLastStatus(), ImageStatus::TooLarge);
    // A tighter limit refuses a picture the default takes.
    NSImageKit::CImageLimits small;
    small.maxPixels = 20;
    EXPECT_FALSE(frame.OpenFile(kRasterDir + L"rgb.png", 0, small));
    EXPECT_EQ(frame.GetLastStatus(), ImageStatus::TooLarge);
    EXPECT_TRUE(frame.OpenFile(kRasterDir + L"rgb.png", 0));
}

TEST(ImageFrame, FormatsOutsideThisBuildFailClearly)
{
    // Metafile, JPEG 2000, PGX, PNM, MNG, SKA, camera RAW, PSD, EMF, SVM.
    for (const int32_t codec : {10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 23}) {
        CPixelFrame frame;
        EXPECT_FALSE(frame.OpenFile(kRasterDir + L"rgb.png", codec)) << codec;
        EXPECT_EQ(frame.GetLastStatus(), ImageStatus::NotAvailable) << codec;
    }
    EXPECT_EQ(NSImageKit::ImageStatusText(ImageStatus::NotAvailable), "not available in this build");
    CPixelFrame frame;
    EXPECT_FALSE(frame.OpenFile(kRasterDir + L"missing.png", 0));
    EXPECT_EQ(frame.GetLastStatus(), ImageStatus::Unreadable);
}

// A kit picture of the given depth whose first row holds the bytes.
CKitImage KitRow(uint32_t width, uint32_t bits, std::vector<uint8_t> row)
{
    CKitImage image;
    EXPECT_TRUE(image.Create(width, 1, bits, NSImageKit::CImageLimits{}));
    std::copy(row.begin(), row.end(), image.Row(0));
    return image;
}

struct DepthCase
{
    const char* name;
    uint32_t width, bits;
    std::vector<uint8_t> row;
    std::vector<uint8_t> greys; // expected blue = green = red of each pixel
};

TEST(ImageFrame, PalettelessDepthsBecomeGreys)
{
    const DepthCase cases[] = {
        {"1 bit: black and white", 3, 1, {0xA0}, {255, 0, 255}},
        {"2 bits: 0, 85, 170, 255", 4, 2, {0x1B}, {0, 85, 170, 255}},
        {"4 bits: 17 per step", 2, 4, {0x3F}, {51, 255}},
        {"8 bits: the byte", 2, 8, {7, 200}, {7, 200}},
    };
    for (const DepthCase& c : cases) {
        CPixelFrame frame;
        ASSERT_TRUE(frame.FromKitImage(KitRow(c.width, c.bits, c.row))) << c.name;
        for (uint32_t x = 0; x < c.width; ++x) {
            EXPECT_EQ(frame.pixels[4 * x], c.greys[x]) << c.name;
            EXPECT_EQ(frame.pixels[4 * x + 2], c.greys[x]) << c.name;
            EXPECT_EQ(frame.pixels[4 * x + 3], 255) << c.name;
        }
    }
}

TEST(ImageFrame, SixteenBitKitPictureFailsAndClears)
{
    CPixelFrame frame;
    ASSERT_TRUE(frame.FromKitImage(KitRow(1, 24, {1, 2, 3})));
    EXPECT_FALSE(frame.FromKitImage(KitRow(2, 16, {1, 2, 3, 4})));
    EXPECT_EQ(frame.pixels, nullptr);
    EXPECT_EQ(frame.width, 0u);
    EXPECT_EQ(frame.stride, 0);
}

TEST(ImageFrame, AlphaIsScaledToTheKitsMaximum)
{
    CKitImage image = KitRow(3, 24, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    image.CreateAlpha();
    image.Alpha()[0] = 64;
    image.Alpha()[1] = 128;
    image.Alpha()[2] = 200; // above the maximum: capped
    image.SetAlphaMax(128);
    CPixelFrame frame;
    ASSERT_TRUE(frame.FromKitImage(image));
    EXPECT_EQ(frame.pixels[3], 128); // (255 * 64 + 64) / 128
    EXPECT_EQ(frame.pixels[7], 255);
    EXPECT_EQ(frame.pixels[11], 255);
}

// A frame of w x h top-down pixels (stride 0: rows of 4 x width).
CPixelFrame MakeFrame(uint32_t w, uint32_t h, int32_t stride)
{
    CPixelFrame frame;
    frame.width = w;
    frame.height = h;
    frame.stride = stride;
    frame.pixels = new uint8_t[static_cast<std::size_t>(w) * h * 4];
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = frame.pixels + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = static_cast<uint8_t>(x * 30);
            p[1] = static_cast<uint8_t>(y * 40);
            p[2] = static_cast<uint8_t>(100 + x + y);
            p[3] = static_cast<uint8_t>(y == 0 ? 128 : 255);
        }
    return frame;
}

std::wstring FreshFolder()
{
    return FileSystemUtils::CreateUniqueTempFolder(NSCommon::GetTempFolder());
}

TEST(ImageFrame, SavedFilesReadBackWithTheSamePixels)
{
    const std::wstring folder = FreshFolder();
    ASSERT_FALSE(folder.empty());
    const struct
    {
        const wchar_t* name;
        int32_t codec;
        int tolerance;
        bool alpha;
    } cases[] = {// A tiny noisy picture loses much to JPEG's chroma subsampling; its
                 // decoding is checked against Pillow's below.
                 {L"/out.png", 4, 0, true},
                 {L"/out.bmp", 1, 0, true},
                 {L"/out.jpg", 3, 40, false}};
    for (const auto& c : cases) {
        for (const int32_t stride : {0, 4 * 6, -4 * 6}) {
            const CPixelFrame source = MakeFrame(6, 4, stride);
            const std::wstring path = folder + c.name;
            ASSERT_TRUE(source.SaveFile(path, c.codec)) << c.codec;
            CPixelFrame back;
            ASSERT_TRUE(back.OpenFile(path, 0)) << c.codec;
            ASSERT_EQ(back.width, 6u);
            ASSERT_EQ(back.height, 4u);
            for (uint32_t y = 0; y < 4; ++y) {
                // Stride 0 and a positive stride store the top row first.
                const uint32_t sourceRow = stride < 0 ? 3 - y : y;
                const uint8_t* s = source.pixels + static_cast<std::size_t>(sourceRow) * 24;
                const uint8_t* b = back.pixels + static_cast<std::size_t>(3 - y) * 24;
                for (int i = 0; i < 24; ++i) {
                    if (i % 4 == 3)
                        EXPECT_EQ(b[i], c.alpha ? s[i] : 255);
                    else
                        EXPECT_NEAR(b[i], s[i], c.tolerance) << c.codec;
                }
            }
        }
    }
    EXPECT_EQ(FileSystemUtils::CountFiles(folder, false), 3u);
    NSCommon::DeleteDirectory(folder);
}

TEST(ImageFrame, PillowReadsSavedFiles)
{
    if (std::system("/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Pillow is not installed";
    const std::wstring folder = FreshFolder();
    const CPixelFrame source = MakeFrame(6, 4, 0);
    for (const auto& [name, codec, tolerance] :
         {std::tuple{"p.png", 4, 0}, std::tuple{"p.jpg", 3, 2}, std::tuple{"p.bmp", 1, 0}}) {
        const std::string path = NSCommon::WideToUtf8(folder) + "/" + name;
        ASSERT_TRUE(source.SaveFile(NSCommon::Utf8ToWide(path), codec));
        // Pillow's pixels of the saved file, in the fixtures' ".rgba" form.
        const std::string command =
            "/usr/bin/python3 -c \"import sys, struct; from PIL import Image; im = "
            "Image.open(sys.argv[1]).convert('RGBA'); "
            "open(sys.argv[1] + '.rgba', 'wb').write(struct.pack('<II', *im.size) + im.tobytes())\" '" +
            path + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << name;
        CExpected expected;
        ASSERT_TRUE(ReadExpected(NSCommon::Utf8ToWide(path + ".rgba"), expected));
        CPixelFrame back;
        ASSERT_TRUE(back.OpenFile(NSCommon::Utf8ToWide(path), 0));
        ASSERT_EQ(expected.width, 6u);
        ASSERT_EQ(expected.height, 4u);
        EXPECT_LE(MaxDifference(back, expected), tolerance) << name;
    }
    NSCommon::DeleteDirectory(folder);
}

TEST(ImageFrame, FailedSavesLeaveNoFile)
{
    const std::wstring folder = FreshFolder();
    CPixelFrame empty;
    EXPECT_FALSE(empty.SaveFile(folder + L"/empty.png", 4));
    const CPixelFrame frame = MakeFrame(2, 2, 0);
    EXPECT_FALSE(frame.SaveFile(folder + L"/gif.gif", 2)); // no GIF writer
    EXPECT_EQ(frame.GetLastStatus(), ImageStatus::NotAvailable);
    EXPECT_FALSE(frame.SaveFile(folder + L"/missing/sub.png", 4));
    CPixelFrame oddStride = MakeFrame(2, 2, 0);
    oddStride.stride = 2; // one byte a pixel
    EXPECT_FALSE(oddStride.SaveFile(folder + L"/odd.png", 4));
    EXPECT_EQ(FileSystemUtils::CountFiles(folder, true), 0u);
    NSCommon::DeleteDirectory(folder);
}

TEST(ImageFrame, ResizeGivesTheSizeAsked)
{
    const struct
    {
        uint32_t w, h;
    } sizes[] = {{3, 2}, {12, 9}, {1, 1}, {6, 1}};
    for (const auto& size : sizes) {
        CPixelFrame frame = MakeFrame(6, 4, 0);
        // A flat colour stays flat whatever the filter.
        for (std::size_t i = 0; i < 6 * 4; ++i) {
            frame.pixels[4 * i] = 10;
            frame.pixels[4 * i + 1] = 20;
            frame.pixels[4 * i + 2] = 30;
            frame.pixels[4 * i + 3] = 255;
        }
        ASSERT_TRUE(frame.Resize(size.w, size.h, true));
        EXPECT_EQ(frame.width, size.w);
        EXPECT_EQ(frame.height, size.h);
        EXPECT_EQ(frame.stride, -4 * static_cast<int32_t>(size.w));
        for (std::size_t i = 0; i < static_cast<std::size_t>(size.w) * size.h; ++i) {
            EXPECT_EQ(frame.pixels[4 * i], 10);
            EXPECT_EQ(frame.pixels[4 * i + 2], 30);
            EXPECT_EQ(frame.pixels[4 * i + 3], 255);
        }
    }
    CPixelFrame frame = MakeFrame(6, 4, 0);
    EXPECT_FALSE(frame.Resize(0, 4, true));
    EXPECT_EQ(frame.width, 6u); // untouched
}

TEST(ImageFrame, PictureLoadsAndReleases)
{
    auto* picture = new Aggplus::CImage(kRasterDir + L"rgb.png");
    EXPECT_EQ(picture->status, Aggplus::CImage::kStatusLoaded);
    EXPECT_EQ(picture->width, 7u);
    EXPECT_EQ(picture->height, 5u);
    EXPECT_EQ(picture->stride, -28);
    EXPECT_FALSE(picture->LoadFile(kRasterDir + L"broken/cut-rgb.png"));
    EXPECT_EQ(picture->status, Aggplus::CImage::kStatusNotLoaded);
    EXPECT_EQ(picture->pixels, nullptr);
    EXPECT_EQ(picture->ReleaseUse(), 0); // deleted

    uint8_t storage[8] = {};
    Aggplus::CImage own;
    own.width = 2;
    own.height = 1;
    own.stride = 8;
    own.pixels = storage;
    own.external = true;
    own.status = Aggplus::CImage::kStatusLoaded;
    EXPECT_EQ(own.AddRef(), 2); // the storage is not freed with the picture
}

} // namespace
