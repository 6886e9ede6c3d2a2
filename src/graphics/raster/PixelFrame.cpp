#include "graphics/raster/PixelFrame.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/FilePath.h"
#include "common/NativePath.h"
#include "graphics/metafile/ImageTypeChecker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <unistd.h>

using NSImageKit::CImageLimits;
using NSImageKit::CKitImage;
using NSImageKit::ImageStatus;

namespace {

// Decodes the file under the codec number (0: detect it).
ImageStatus DecodeFile(const std::wstring& path, int32_t codec, const CImageLimits& limits, CKitImage& image,
                       bool& greyscale)
{
    greyscale = false;
    if (codec == kImageTypeNone) {
        CImageTypeChecker checker;
        checker.IsImageFile(path);
        codec = checker.GetType();
    }
    // Metafiles are played by the metafile document, JPEG 2000 by its own
    // reader; neither is part of this build yet.
    if (codec == kImageTypeJpeg2000 || codec == kImageTypeWmf || codec == kImageTypeEmf ||
        codec == kImageTypeSvm)
        return ImageStatus::NotAvailable;
    std::vector<unsigned char> bytes;
    NSCommon::FileError error = NSCommon::FileError::None;
    if (!NSCommon::ReadAllBytes(path, bytes, limits.maxFileBytes, &error))
        return error == NSCommon::FileError::TooLarge ? ImageStatus::TooLarge : ImageStatus::Unreadable;
    const ImageStatus status = NSImageKit::Decode(bytes.data(), bytes.size(), codec, limits, image);
    if (status == ImageStatus::Ok)
        greyscale = image.IsGrayScale();
    return status;
}

// Bilinear when enlarging, the mean of the covered source pixels when
// shrinking; colour is weighted by alpha so that transparent pixels do not
// darken their neighbours.
void Resample(const uint8_t* source, uint32_t sw, uint32_t sh, uint8_t* target, uint32_t tw, uint32_t th)
{
    auto at = [&](uint32_t x, uint32_t y) { return source + (static_cast<std::size_t>(y) * sw + x) * 4; };
    for (uint32_t ty = 0; ty < th; ++ty) {
        const double y0 = static_cast<double>(ty) * sh / th;
        const double y1 = static_cast<double>(ty + 1) * sh / th;
        for (uint32_t tx = 0; tx < tw; ++tx) {
            const double x0 = static_cast<double>(tx) * sw / tw;
            const double x1 = static_cast<double>(tx + 1) * sw / tw;
            double sum[4] = {0, 0, 0, 0};
            double weight = 0;
            auto add = [&](uint32_t x, uint32_t y, double w) {
                const uint8_t* p = at(x, y);
                const double a = p[3] * w;
                sum[0] += p[0] * a;
                sum[1] += p[1] * a;
                sum[2] += p[2] * a;
                sum[3] += a;
                weight += w;
            };
            if (sw > tw || sh > th) {
                const auto xs = static_cast<uint32_t>(x0), ys = static_cast<uint32_t>(y0);
                const uint32_t xe = std::max(xs + 1, std::min(sw, static_cast<uint32_t>(x1 + 0.999999)));
                const uint32_t ye = std::max(ys + 1, std::min(sh, static_cast<uint32_t>(y1 + 0.999999)));
                for (uint32_t y = ys; y < ye; ++y)
                    for (uint32_t x = xs; x < xe; ++x)
                        add(x, y, 1.0);
            } else {
                const double cx = std::max(0.0, (x0 + x1) / 2 - 0.5), cy = std::max(0.0, (y0 + y1) / 2 - 0.5);
                const uint32_t xa = std::min(sw - 1, static_cast<uint32_t>(cx));
                const uint32_t ya = std::min(sh - 1, static_cast<uint32_t>(cy));
                const uint32_t xb = std::min(sw - 1, xa + 1), yb = std::min(sh - 1, ya + 1);
                const double fx = std::min(1.0, cx - xa), fy = std::min(1.0, cy - ya);
                add(xa, ya, (1 - fx) * (1 - fy));
                add(xb, ya, fx * (1 - fy));
                add(xa, yb, (1 - fx) * fy);
                add(xb, yb, fx * fy);
            }
            uint8_t* q = target + (static_cast<std::size_t>(ty) * tw + tx) * 4;
            for (int c = 0; c < 3; ++c)
                q[c] = sum[3] > 0 ? static_cast<uint8_t>(std::min(255.0, sum[c] / sum[3] + 0.5)) : 0;
            q[3] = static_cast<uint8_t>(std::min(255.0, sum[3] / weight + 0.5));
        }
    }
}

} // namespace

CPixelFrame::CPixelFrame(CPixelFrame&& other) noexcept
{
    *this = std::move(other);
}

CPixelFrame& CPixelFrame::operator=(CPixelFrame&& other) noexcept
{
    if (this != &other) {
        Clear();
        width = other.width;
        height = other.height;
        stride = other.stride;
        pixels = other.pixels;
        greyscale = other.greyscale;
        other.pixels = nullptr;
        other.Clear();
    }
    return *this;
}

void CPixelFrame::Clear()
{
    delete[] pixels;
    pixels = nullptr;
    width = height = 0;
    stride = 0;
    greyscale = false;
}

bool CPixelFrame::OpenFile(const std::wstring& path, int32_t codec)
{
    return OpenFile(path, codec, CImageLimits{});
}

bool CPixelFrame::OpenFile(const std::wstring& path, int32_t codec, const CImageLimits& limits)
{
    Clear();
    CKitImage image;
    bool grey = false;
    m_lastStatus = DecodeFile(path, codec, limits, image, grey);
    if (m_lastStatus != ImageStatus::Ok)
        return false;
    if (!FromKitImage(image))
        return false;
    greyscale = grey;
    return true;
}

bool CPixelFrame::FromKitImage(const CKitImage& image)
{
    Clear();
    const uint32_t bits = image.BitsPerPixel();
    if (!image.IsValid() || (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 24 && bits != 32) ||
        image.Width() > static_cast<uint32_t>(std::numeric_limits<int32_t>::max() / 4)) {
        m_lastStatus = ImageStatus::Unsupported;
        return false;
    }
    const uint32_t w = image.Width(), h = image.Height();
    uint8_t* out = new (std::nothrow) uint8_t[static_cast<std::size_t>(w) * h * 4];
    if (!out) {
        m_lastStatus = ImageStatus::TooLarge;
        return false;
    }
    const auto& palette = image.Palette();
    // Without a palette an index is a grey spread evenly over its depth.
    auto colourOf = [&palette, bits](uint32_t index, uint8_t* q) {
        if (!palette.empty()) {
            const NSImageKit::CPaletteEntry entry =
                index < palette.size() ? palette[index] : NSImageKit::CPaletteEntry{};
            q[0] = entry.blue;
            q[1] = entry.green;
            q[2] = entry.red;
        } else {
            const auto grey = static_cast<uint8_t>(index * 255 / ((1u << bits) - 1));
            q[0] = q[1] = q[2] = grey;
        }
    };
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* row = image.Row(y);
        uint8_t* q = out + static_cast<std::size_t>(y) * w * 4;
        for (uint32_t x = 0; x < w; ++x, q += 4) {
            switch (bits) {
            case 1:
                colourOf((row[x / 8] >> (7 - x % 8)) & 1, q);
                break;
            case 2:
                colourOf((row[x / 4] >> (6 - 2 * (x % 4))) & 3, q);
                break;
            case 4:
                colourOf((row[x / 2] >> ((x & 1) ? 0 : 4)) & 15, q);
                break;
            case 8:
                colourOf(row[x], q);
                break;
            default:
                std::memcpy(q, row + static_cast<std::size_t>(x) * (bits / 8), 3);
                break;
            }
            q[3] = 255;
        }
    }
    if (image.HasAlpha()) {
        const uint8_t max = image.AlphaMax();
        uint8_t table[256];
        for (unsigned a = 0; a < 256; ++a)
            table[a] = max == 0 || max == 255
                           ? static_cast<uint8_t>(max ? a : 255)
                           : static_cast<uint8_t>(std::min(255u, (255 * a + max / 2u) / max));
        const uint8_t* alpha = image.Alpha();
        const std::size_t count = static_cast<std::size_t>(w) * h;
        for (std::size_t i = 0; i < count; ++i)
            out[4 * i + 3] = table[alpha[i]];
    }
    width = w;
    height = h;
    stride = -static_cast<int32_t>(4 * w);
    pixels = out;
    m_lastStatus = ImageStatus::Ok;
    return true;
}

bool CPixelFrame::ToKitImage(CKitImage& image) const
{
    if (!pixels || width == 0 || height == 0) {
        m_lastStatus = ImageStatus::Corrupt;
        return false;
    }
    const uint64_t rowLength = stride ? static_cast<uint64_t>(std::llabs(static_cast<long long>(stride)))
                                      : static_cast<uint64_t>(width) * 4;
    const uint64_t bytesPerPixel = rowLength / width;
    if (bytesPerPixel != 3 && bytesPerPixel != 4) {
        m_lastStatus = ImageStatus::Unsupported;
        return false;
    }
    // The frame is already in memory: only the arithmetic needs guarding.
    CImageLimits unlimited;
    unlimited.maxPixels = std::numeric_limits<uint64_t>::max();
    unlimited.maxDimension = std::numeric_limits<uint32_t>::max();
    if (!image.Create(width, height, static_cast<uint32_t>(bytesPerPixel * 8), unlimited)) {
        m_lastStatus = ImageStatus::TooLarge;
        return false;
    }
    const bool bottomUp = stride < 0;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* source = pixels + y * rowLength;
        std::memcpy(image.Row(bottomUp ? y : height - 1 - y), source,
                    static_cast<std::size_t>(bytesPerPixel * width));
    }
    return true;
}

bool CPixelFrame::Resize(uint32_t newWidth, uint32_t newHeight, bool freeOld)
{
    CKitImage source;
    if (!ToKitImage(source))
        return false;
    if (!NSImageKit::FitsLimits(newWidth, newHeight, CImageLimits{})) {
        m_lastStatus = ImageStatus::TooLarge;
        return false;
    }
    // Four bytes a pixel, bottom row first, for the resampler.
    std::vector<uint8_t> packed(static_cast<std::size_t>(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = source.Row(y) + static_cast<std::size_t>(x) * (source.BitsPerPixel() / 8);
            uint8_t* q = packed.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            std::memcpy(q, p, 3);
            q[3] = source.BitsPerPixel() == 32 ? p[3] : 255;
        }
    CKitImage target;
    if (!target.Create(newWidth, newHeight, 32, CImageLimits{})) {
        m_lastStatus = ImageStatus::TooLarge;
        return false;
    }
    target.CreateAlpha();
    std::vector<uint8_t> resampled(static_cast<std::size_t>(newWidth) * newHeight * 4);
    Resample(packed.data(), width, height, resampled.data(), newWidth, newHeight);
    for (uint32_t y = 0; y < newHeight; ++y)
        for (uint32_t x = 0; x < newWidth; ++x) {
            const uint8_t* p = resampled.data() + (static_cast<std::size_t>(y) * newWidth + x) * 4;
            std::memcpy(target.Row(y) + 4 * static_cast<std::size_t>(x), p, 4);
            target.AlphaRow(y)[x] = p[3];
        }
    if (!freeOld)
        pixels = nullptr; // the caller keeps the old buffer
    return FromKitImage(target);
}

bool CPixelFrame::SaveFile(const std::wstring& path, int32_t codec) const
{
    CKitImage image;
    if (!ToKitImage(image))
        return false;
    std::vector<uint8_t> bytes;
    m_lastStatus = NSImageKit::Encode(image, codec, bytes);
    if (m_lastStatus != ImageStatus::Ok)
        return false;
    m_lastStatus = ImageStatus::Unreadable;
    if (!NSCommon::WriteAllBytes(path, bytes.data(), bytes.size()))
        return false;
    m_lastStatus = ImageStatus::Ok;
    return true;
}

namespace Aggplus {

CImage::CImage()
{
    m_refCount = 1;
}

CImage::CImage(const std::wstring& path) : CImage()
{
    LoadFile(path);
}

CImage::~CImage()
{
    FreePixels();
}

void CImage::FreePixels()
{
    if (!external)
        delete[] pixels;
    pixels = nullptr;
    status = kStatusNotLoaded;
    width = height = 0;
    stride = 0;
    external = false;
}

bool CImage::LoadFile(const std::wstring& path)
{
    FreePixels();
    CPixelFrame frame;
    if (!frame.OpenFile(path, kImageTypeNone))
        return false;
    width = frame.width;
    height = frame.height;
    stride = frame.stride;
    pixels = frame.pixels;
    frame.pixels = nullptr;
    status = kStatusLoaded;
    return true;
}

int32_t CImage::ReleaseUse()
{
    const int32_t count = --useCount;
    if (count <= 0) {
        delete this;
        return 0;
    }
    return count;
}

} // namespace Aggplus
