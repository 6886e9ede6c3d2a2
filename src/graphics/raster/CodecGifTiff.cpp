// GIF through giflib (the first frame, its transparent index as alpha) and
// TIFF through libtiff's RGBA interface (the first page, alpha made straight
// again). Neither library is allowed to print.
#include "graphics/raster/KitImage.h"

#include <gif_lib.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstring>
#include <memory>

namespace NSImageKit {
namespace {

struct CMemorySource
{
    const uint8_t* data;
    std::size_t size;
    std::size_t position;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int count)
{
    auto* source = static_cast<CMemorySource*>(gif->UserData);
    if (count <= 0)
        return 0;
    const std::size_t n = std::min(static_cast<std::size_t>(count), source->size - source->position);
    std::memcpy(out, source->data + source->position, n);
    source->position += n;
    return static_cast<int>(n);
}

struct CGifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Skips the sub-blocks of an extension; false on a damaged one.
bool SkipExtension(GifFileType* gif, GifByteType* block)
{
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    return true;
}

tmsize_t ReadTiffBytes(thandle_t handle, void* out, tmsize_t count)
{
    auto* source = static_cast<CMemorySource*>(handle);
    if (count <= 0 || source->position >= source->size)
        return 0;
    const std::size_t n = std::min(static_cast<std::size_t>(count), source->size - source->position);
    std::memcpy(out, source->data + source->position, n);
    source->position += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t RefuseWrite(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t SeekTiff(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<CMemorySource*>(handle);
    uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = source->position;
    else if (whence == SEEK_END)
        base = source->size;
    const uint64_t target = base + offset;
    if (target < base || target > source->size)
        return static_cast<toff_t>(-1);
    source->position = static_cast<std::size_t>(target);
    return target;
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t TiffSize(thandle_t handle)
{
    return static_cast<CMemorySource*>(handle)->size;
}

int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

int SwallowMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct CTiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

struct CTiffOptionsFree
{
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

} // namespace

ImageStatus DecodeGif(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    if (size < 6 || std::memcmp(bytes, "GIF", 3) != 0)
        return ImageStatus::Corrupt;
    CMemorySource source{bytes, size, 0};
    int error = 0;
    std::unique_ptr<GifFileType, CGifCloser> gif(DGifOpen(&source, ReadGifBytes, &error));
    if (!gif)
        return ImageStatus::Corrupt;
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            return ImageStatus::Corrupt;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return ImageStatus::Corrupt;
            // Graphic control: block[0] is its length, bit 0 of block[1]
            // flags the transparent index in block[4].
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                transparent = (block[1] & 1) ? block[4] : -1;
            if (!SkipExtension(gif.get(), block))
                return ImageStatus::Corrupt;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            return ImageStatus::Corrupt; // the file ended without a picture
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            return ImageStatus::Corrupt;
        break;
    }
    const GifImageDesc& desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0)
        return ImageStatus::Corrupt;
    if (!FitsLimits(static_cast<uint64_t>(desc.Width), static_cast<uint64_t>(desc.Height), limits) ||
        !image.Create(static_cast<uint32_t>(desc.Width), static_cast<uint32_t>(desc.Height), 8, limits))
        return ImageStatus::TooLarge;
    const ColorMapObject* colors = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (colors && colors->Colors && colors->ColorCount > 0) {
        // Indices past the map show black.
        image.Palette().assign(256, CPaletteEntry{});
        for (int i = 0; i < colors->ColorCount && i < 256; ++i)
            image.Palette()[static_cast<std::size_t>(i)] = {colors->Colors[i].Blue, colors->Colors[i].Green,
                                                            colors->Colors[i].Red};
    } else {
        image.SetGrayPalette(256);
    }
    const uint32_t width = image.Width(), height = image.Height();
    if (desc.Interlace) {
        static constexpr uint32_t kStart[4] = {0, 4, 2, 1};
        static constexpr uint32_t kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (uint32_t y = kStart[pass]; y < height; y += kStep[pass])
                if (DGifGetLine(gif.get(), image.RowFromTop(y), static_cast<int>(width)) == GIF_ERROR)
                    return ImageStatus::Corrupt;
    } else {
        for (uint32_t y = 0; y < height; ++y)
            if (DGifGetLine(gif.get(), image.RowFromTop(y), static_cast<int>(width)) == GIF_ERROR)
                return ImageStatus::Corrupt;
    }
    if (transparent >= 0) {
        image.CreateAlpha();
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                image.AlphaRow(y)[x] = image.Row(y)[x] == transparent ? 0 : 255;
    }
    return ImageStatus::Ok;
}

ImageStatus DecodeTiff(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    if (size < 8)
        return ImageStatus::Corrupt;
    std::unique_ptr<TIFFOpenOptions, CTiffOptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options)
        return ImageStatus::Corrupt;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), SwallowMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), SwallowMessage, nullptr);
    // A strip or tile table cannot claim more memory than the picture may.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(limits.maxPixels * 4 + 65536));
    CMemorySource source{bytes, size, 0};
    std::unique_ptr<TIFF, CTiffCloser> tiff(TIFFClientOpenExt("picture", "rm", &source, ReadTiffBytes,
                                                              RefuseWrite, SeekTiff, CloseNothing, TiffSize,
                                                              MapNothing, UnmapNothing, options.get()));
    if (!tiff)
        return ImageStatus::Corrupt;
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height))
        return ImageStatus::Corrupt;
    if (!FitsLimits(width, height, limits))
        return ImageStatus::TooLarge;
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tiff.get(), message))
        return ImageStatus::Unsupported;
    std::vector<uint32_t> raster(static_cast<std::size_t>(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_BOTLEFT, 1))
        return ImageStatus::Corrupt;
    if (!image.Create(width, height, 24, limits))
        return ImageStatus::TooLarge;
    bool opaque = true;
    for (uint32_t value : raster)
        if (TIFFGetA(value) != 255) {
            opaque = false;
            break;
        }
    if (!opaque)
        image.CreateAlpha();
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = image.Row(y);
        const uint32_t* source = raster.data() + static_cast<std::size_t>(y) * width;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t value = source[x];
            const unsigned alpha = TIFFGetA(value);
            unsigned red = TIFFGetR(value), green = TIFFGetG(value), blue = TIFFGetB(value);
            if (!opaque) {
                // The RGBA interface hands out premultiplied colour.
                image.AlphaRow(y)[x] = static_cast<uint8_t>(alpha);
                red = alpha ? std::min(255u, (red * 255 + alpha / 2) / alpha) : 0;
                green = alpha ? std::min(255u, (green * 255 + alpha / 2) / alpha) : 0;
                blue = alpha ? std::min(255u, (blue * 255 + alpha / 2) / alpha) : 0;
            }
            row[3 * x + 0] = static_cast<uint8_t>(blue);
            row[3 * x + 1] = static_cast<uint8_t>(green);
            row[3 * x + 2] = static_cast<uint8_t>(red);
        }
    }
    return ImageStatus::Ok;
}

} // namespace NSImageKit
