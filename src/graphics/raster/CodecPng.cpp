// PNG through libpng: 16-bit samples reduced to their high byte, palettes and
// low grey depths expanded, tRNS turned into an alpha plane. Grey pictures
// keep 8 bits with a grey ramp palette, so that the frame's grey flag is set.
#include "graphics/raster/KitImage.h"

#include <png.h>

#include <cstring>

namespace NSImageKit {
namespace {

struct CPngSource
{
    const uint8_t* data;
    std::size_t size;
    std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<CPngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position)
        png_error(png, "read past the end");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

void WriteToMemory(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + count);
}

void FlushNothing(png_structp) {}

// libpng's own handlers print to standard error; the library prints nothing.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void WarnQuietly(png_structp, png_const_charp) {}

class CPngReadHandle
{
public:
    CPngReadHandle()
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, WarnQuietly);
        if (m_png)
            m_info = png_create_info_struct(m_png);
    }
    ~CPngReadHandle() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
    CPngReadHandle(const CPngReadHandle&) = delete;
    CPngReadHandle& operator=(const CPngReadHandle&) = delete;
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

class CPngWriteHandle
{
public:
    CPngWriteHandle()
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, WarnQuietly);
        if (m_png)
            m_info = png_create_info_struct(m_png);
    }
    ~CPngWriteHandle() { png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr); }
    CPngWriteHandle(const CPngWriteHandle&) = delete;
    CPngWriteHandle& operator=(const CPngWriteHandle&) = delete;
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// The picture as libpng delivers it, top row first; kept outside the frame
// that calls setjmp so that nothing with a destructor is skipped.
struct CPngPixels
{
    std::vector<uint8_t> bytes;
    std::vector<png_bytep> rows;
    uint32_t width = 0, height = 0, channels = 0;
    std::size_t rowBytes = 0;
    bool tooLarge = false;
};

bool ReadPngPixels(png_structp png, png_infop info, CPngSource& source, const CImageLimits& limits,
                   CPngPixels& pixels)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadFromMemory);
    // The size check below is ours, against the caller's limits.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (!FitsLimits(width, height, limits)) {
        pixels.tooLarge = true;
        return false;
    }
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    pixels.width = width;
    pixels.height = height;
    pixels.channels = png_get_channels(png, info);
    pixels.rowBytes = png_get_rowbytes(png, info);
    if (pixels.channels < 1 || pixels.channels > 4 ||
        pixels.rowBytes < static_cast<std::size_t>(width) * pixels.channels)
        return false;
    pixels.bytes.resize(pixels.rowBytes * height);
    pixels.rows.resize(height);
    for (uint32_t y = 0; y < height; ++y)
        pixels.rows[y] = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.rowBytes;
    png_read_image(png, pixels.rows.data());
    png_read_end(png, nullptr);
    return true;
}

bool WritePngPixels(png_structp png, png_infop info, const CKitImage& image, bool withAlpha,
                    std::vector<uint8_t>& row, std::vector<uint8_t>& out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint32_t sourceBytes = image.BitsPerPixel() / 8;
    const uint32_t targetBytes = withAlpha ? 4 : 3;
    for (uint32_t y = 0; y < image.Height(); ++y) {
        const uint8_t* source = image.Row(image.Height() - 1 - y);
        for (uint32_t x = 0; x < image.Width(); ++x) {
            const uint8_t* p = source + sourceBytes * x;
            uint8_t* q = row.data() + targetBytes * x;
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            if (withAlpha)
                q[3] = p[3];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

ImageStatus DecodePng(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        return ImageStatus::Corrupt;
    // The header's size is checked before libpng reads on, so a picture that
    // claims gigapixels fails at once whatever follows its header.
    if (size >= 24 && std::memcmp(bytes + 12, "IHDR", 4) == 0) {
        auto be32 = [bytes](std::size_t at) {
            return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
                   static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        };
        if (be32(16) && be32(20) && !FitsLimits(be32(16), be32(20), limits))
            return ImageStatus::TooLarge;
    }
    CPngReadHandle handle;
    if (!handle.png() || !handle.info())
        return ImageStatus::Corrupt;
    CPngSource source{bytes, size, 0};
    CPngPixels pixels;
    if (!ReadPngPixels(handle.png(), handle.info(), source, limits, pixels))
        return pixels.tooLarge ? ImageStatus::TooLarge : ImageStatus::Corrupt;

    const bool grey = pixels.channels <= 2;
    const bool withAlpha = pixels.channels == 2 || pixels.channels == 4;
    if (!image.Create(pixels.width, pixels.height, grey ? 8 : 24, limits))
        return ImageStatus::TooLarge;
    if (grey)
        image.SetGrayPalette(256);
    if (withAlpha)
        image.CreateAlpha();
    for (uint32_t y = 0; y < pixels.height; ++y) {
        const uint8_t* source = pixels.rows[y];
        const uint32_t kitRow = pixels.height - 1 - y;
        uint8_t* target = image.Row(kitRow);
        uint8_t* alpha = withAlpha ? image.AlphaRow(kitRow) : nullptr;
        for (uint32_t x = 0; x < pixels.width; ++x) {
            const uint8_t* p = source + static_cast<std::size_t>(x) * pixels.channels;
            if (grey) {
                target[x] = p[0];
            } else {
                std::memcpy(target + 3 * x, p, 3);
            }
            if (alpha)
                alpha[x] = p[pixels.channels - 1];
        }
    }
    return ImageStatus::Ok;
}

ImageStatus EncodePng(const CKitImage& image, std::vector<uint8_t>& out)
{
    bool withAlpha = false;
    if (image.BitsPerPixel() == 32)
        for (uint32_t y = 0; y < image.Height() && !withAlpha; ++y)
            for (uint32_t x = 0; x < image.Width() && !withAlpha; ++x)
                withAlpha = image.Row(y)[4 * x + 3] != 255;
    CPngWriteHandle handle;
    if (!handle.png() || !handle.info())
        return ImageStatus::Corrupt;
    std::vector<uint8_t> row(static_cast<std::size_t>(image.Width()) * 4);
    out.clear();
    if (!WritePngPixels(handle.png(), handle.info(), image, withAlpha, row, out)) {
        out.clear();
        return ImageStatus::Corrupt;
    }
    return ImageStatus::Ok;
}

} // namespace NSImageKit
