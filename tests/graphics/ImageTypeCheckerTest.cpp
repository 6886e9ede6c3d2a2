#include "graphics/metafile/ImageTypeChecker.h"

#include "common/WideString.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<unsigned char> EmfHead(std::size_t length)
{
    std::vector<unsigned char> head(44, 0);
    head[0] = 1;
    std::memcpy(head.data() + 40, " EMF", 4);
    head.resize(length);
    return head;
}

// An icon directory with one entry of the given width byte, its image at
// offset, and the bitmap header's width field.
std::vector<unsigned char> Icon(unsigned char directoryWidth, uint32_t offset, uint32_t headerWidth,
                                std::size_t length)
{
    std::vector<unsigned char> icon(length, 0);
    icon[2] = 1;
    icon[4] = 1;
    icon[6] = directoryWidth;
    for (int i = 0; i < 4; ++i)
        icon[18 + i] = static_cast<unsigned char>(offset >> (8 * i));
    if (static_cast<uint64_t>(offset) + 8 <= length)
        for (int i = 0; i < 4; ++i)
            icon[offset + 4 + i] = static_cast<unsigned char>(headerWidth >> (8 * i));
    return icon;
}

struct SniffCase
{
    const char* name;
    std::vector<unsigned char> bytes;
    const wchar_t* extension;
    int32_t type;
};

std::vector<SniffCase> SniffCases()
{
    std::vector<unsigned char> bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[26] = 1;
    bmp[28] = 24;
    std::vector<unsigned char> bmpCompression6 = bmp;
    bmpCompression6[30] = 6;
    return {
        {"empty", {}, L"jpg", kImageTypeNone},
        {"bmp", bmp, L"bmp", kImageTypeBmp},
        {"bmp unknown compression", bmpCompression6, L"jpg", kImageTypeNone},
        {"emf 44 bytes", EmfHead(44), L"emf", kImageTypeEmf},
        {"emf 43 bytes", EmfHead(43), L"jpg", kImageTypeNone},
        {"gif87 in 5 bytes", Bytes("GIF87"), L"gif", kImageTypeGif},
        {"gif8 in 3 bytes", Bytes("GIF"), L"jpg", kImageTypeNone},
        {"jpeg", Bytes("\xFF\xD8\xFF\xE0"), L"jpg", kImageTypeJpeg},
        {"png", Bytes(std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16)), L"png", kImageTypePng},
        {"png truncated", Bytes(std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHD", 15)), L"jpg", kImageTypeNone},
        {"tiff big-endian", Bytes(std::string("MM\0*", 4)), L"tif", kImageTypeTiff},
        {"wmf without placeable header", Bytes(std::string("\x01\0\x09\0\0\x03", 6)), L"wmf", kImageTypeWmf},
        {"svm", Bytes(std::string("VCLMTF\x01\0\x31\0\0\0", 12)), L"svm", kImageTypeNone},
        {"icon", Icon(16, 22, 16, 80), L"ico", kImageTypeIco},
        {"icon of width 256", Icon(0, 22, 256, 80), L"ico", kImageTypeIco},
        {"icon width differs", Icon(16, 22, 32, 80), L"jpg", kImageTypeNone},
        // o + 40 < 30 cannot hold whatever o is.
        {"icon in 30 bytes", Icon(16, 0, 0, 30), L"jpg", kImageTypeNone},
        // A 32-bit sum would wrap to 24 and pass the check.
        {"icon offset near 2^32", Icon(16, 0xFFFFFFF0u, 16, 80), L"jpg", kImageTypeNone},
        {"jpeg 2000 codestream",
         [] {
             std::vector<unsigned char> j2k(52, 0);
             std::memcpy(j2k.data(), "\xFF\x4F\xFF\x51", 4);
             return j2k;
         }(),
         L"jpg", kImageTypeJpeg2000},
        {"codestream in 51 bytes", Bytes(std::string("\xFF\x4F\xFF\x51") + std::string(47, '\0')), L"jpg",
         kImageTypeNone},
        {"psd", Bytes(std::string("8BPS\0\x01\0\0\x18\0\0\x18", 12)), L"jpg", kImageTypePsd},
        {"two-signature type", Bytes("WWBB1111"), L"jpg", kImageTypeWwbb},
    };
}

TEST(ImageTypeChecker, SniffsBytesInMemory)
{
    for (const auto& c : SniffCases()) {
        // An exact-size heap copy, so AddressSanitizer sees any read past it.
        std::unique_ptr<unsigned char[]> bytes(new unsigned char[c.bytes.size() + (c.bytes.empty() ? 1 : 0)]);
        if (!c.bytes.empty())
            std::memcpy(bytes.get(), c.bytes.data(), c.bytes.size());
        EXPECT_EQ(CImageTypeChecker::GetExtensionByData(bytes.get(), c.bytes.size()), c.extension) << c.name;
        CImageTypeChecker checker;
        EXPECT_EQ(checker.DetectByData(bytes.get(), c.bytes.size()), c.type != kImageTypeNone) << c.name;
        EXPECT_EQ(checker.GetType(), c.type) << c.name;
    }
    EXPECT_EQ(CImageTypeChecker::GetExtensionByData(nullptr, 10), L"jpg");
}

TEST(ImageTypeChecker, ExtensionDoesNotDependOnEarlierDetection)
{
    CImageTypeChecker checker;
    const auto emf = EmfHead(44);
    ASSERT_TRUE(checker.DetectByData(emf.data(), emf.size()));
    const auto gif = Bytes("GIF89a");
    EXPECT_EQ(checker.GetExtensionByData(gif.data(), gif.size()), L"gif");
    // A later detection starts again from nothing.
    EXPECT_FALSE(checker.DetectByData(nullptr, 0));
    EXPECT_EQ(checker.GetType(), kImageTypeNone);
}

const std::wstring kData = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/");

TEST(ImageTypeChecker, FileOperations)
{
    CImageTypeChecker checker;
    EXPECT_TRUE(checker.IsSvmFile(kData + L"drawing.svm"));
    EXPECT_EQ(checker.GetType(), kImageTypeSvm);
    // The raster frame has no SVM codec.
    EXPECT_FALSE(checker.IsImageFile(kData + L"drawing.svm"));
    EXPECT_TRUE(checker.IsImageFile(kData + L"picture.png"));
    EXPECT_EQ(checker.GetType(), kImageTypePng);
    EXPECT_FALSE(checker.IsSvmFile(kData + L"picture.png"));
    EXPECT_EQ(checker.GetType(), kImageTypeNone);
    EXPECT_FALSE(checker.IsImageFile(kData + L"missing.png"));
    EXPECT_FALSE(checker.IsImageFile(kData));
    EXPECT_FALSE(checker.IsSvmFile(kData + L"missing.svm"));
}

#ifdef DORVEX_GFXPROBE

struct ProbeResult
{
    int status = -1;
    std::string output;
};

ProbeResult RunProbe(const std::string& arguments)
{
    ProbeResult result;
    const std::string command = std::string("'") + DORVEX_GFXPROBE + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        result.output += buffer.data();
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(GfxprobeDetect, NamesCodecAndExtensionOfFixtures)
{
    struct Case
    {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"picture.bmp", "1 bmp\n"},  {"picture.gif", "2 gif\n"},  {"picture.jpg", "3 jpg\n"},
        {"picture.png", "4 png\n"},  {"picture.ico", "5 ico\n"},  {"picture.tif", "6 tif\n"},
        {"picture.tga", "7 jpg\n"},  {"picture.pcx", "8 pcx\n"},  {"drawing.wmf", "10 wmf\n"},
        {"picture.j2k", "11 jpg\n"}, {"picture.jp2", "11 jpg\n"}, {"header.mj2", "11 jpg\n"},
        {"picture.ras", "15 ras\n"}, {"header.psd", "20 jpg\n"},  {"drawing.emf", "21 emf\n"},
        {"header.wwbb", "22 jpg\n"}, {"drawing.svm", "0 svm\n"},  {"emf-44.bin", "21 emf\n"},
        {"emf-43.bin", "0 jpg\n"},   {"gif87-5.bin", "2 gif\n"},  {"hostile.ico", "0 jpg\n"},
        {"empty.bin", "0 jpg\n"},    {"text.txt", "0 jpg\n"},
    };
    for (const auto& c : cases) {
        const ProbeResult result =
            RunProbe(std::string("detect '") + DORVEX_TEST_DATA "/graphics/" + c.file + "'");
        EXPECT_EQ(result.status, 0) << c.file;
        EXPECT_EQ(result.output, c.expected) << c.file;
    }
}

TEST(GfxprobeDetect, FailsOnUnreadableFileAndBadUsage)
{
    const ProbeResult missing = RunProbe(std::string("detect '") + DORVEX_TEST_DATA "/graphics/missing.png'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("missing.png"), std::string::npos);
    EXPECT_EQ(RunProbe("detect").status, 2);
}

#endif

} // namespace
