// BMP files and the device-independent bitmaps inside ICO files: every depth,
// RLE4 and RLE8, bit fields with an optional alpha mask, top-down rows. The
// palette is what fits between the header and the pixels, so a file whose
// pixels follow the header at once has none.
#include "graphics/raster/KitImage.h"

#include <algorithm>
#include <cstring>

namespace NSImageKit {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

struct CChannelMask
{
    uint32_t mask = 0;
    uint32_t shift = 0;
    uint32_t bits = 0;

    explicit CChannelMask(uint32_t value) : mask(value)
    {
        if (!mask)
            return;
        while (!((mask >> shift) & 1))
            ++shift;
        for (uint32_t v = mask >> shift; v & 1; v >>= 1)
            ++bits;
    }
    uint8_t Extract(uint32_t pixel) const
    {
        if (!bits)
            return 0;
        const uint32_t value = (pixel & mask) >> shift & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
        if (bits >= 8)
            return static_cast<uint8_t>(value >> (bits - 8));
        return static_cast<uint8_t>(value * 255 / ((1u << bits) - 1));
    }
};

struct CDibHeader
{
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bitCount = 0;
    uint32_t compression = kBiRgb;
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0};
    std::size_t maskBytes = 0; // masks stored after a 40-byte header
    std::size_t paletteEntrySize = 4;
};

ImageStatus ReadDibHeader(const uint8_t* dib, std::size_t size, CDibHeader& h)
{
    CByteReader reader(dib, size);
    h.headerSize = reader.U32Le();
    if (reader.Failed() || h.headerSize > size)
        return ImageStatus::Corrupt;
    if (h.headerSize == 12) {
        h.width = reader.U16Le();
        h.height = reader.U16Le();
        reader.U16Le();
        h.bitCount = reader.U16Le();
        h.paletteEntrySize = 3;
        return reader.Failed() ? ImageStatus::Corrupt : ImageStatus::Ok;
    }
    if (h.headerSize < 40)
        return ImageStatus::Corrupt;
    h.width = static_cast<int32_t>(reader.U32Le());
    h.height = static_cast<int32_t>(reader.U32Le());
    reader.U16Le();
    h.bitCount = reader.U16Le();
    h.compression = reader.U32Le();
    reader.Skip(12);
    h.colorsUsed = reader.U32Le();
    reader.U32Le();
    // An OS/2 header of 64 bytes uses 3 for Huffman coding, not bit fields.
    if (h.headerSize == 64 && h.compression == kBiBitfields)
        return ImageStatus::Unsupported;
    if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
        const std::size_t maskCount = h.compression == kBiAlphaBitfields ? 4 : 3;
        if (h.headerSize == 40) {
            h.maskBytes = maskCount * 4;
            if (h.headerSize + h.maskBytes > size)
                return ImageStatus::Corrupt;
        }
        // The masks follow the 40 bytes of the basic header, inside a longer
        // header or right after a basic one.
        const std::size_t stored = h.headerSize == 40   ? maskCount
                                   : h.headerSize >= 56 ? 4
                                   : h.headerSize >= 52 ? 3
                                                        : 0;
        for (std::size_t i = 0; i < stored; ++i)
            h.masks[i] = reader.U32Le();
    }
    return reader.Failed() ? ImageStatus::Corrupt : ImageStatus::Ok;
}

// RLE8 and RLE4 into an image of 8 or 4 bits per pixel; rows run bottom-up
// as the image's own. Pixels the data skips keep index 0.
ImageStatus DecodeRle(const uint8_t* data, std::size_t size, bool four, CKitImage& image)
{
    CByteReader reader(data, size);
    uint32_t x = 0, y = 0;
    const uint32_t width = image.Width(), height = image.Height();
    auto put = [&](uint8_t index) {
        if (x < width && y < height) {
            uint8_t* row = image.Row(y);
            if (four) {
                uint8_t& byte = row[x / 2];
                byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (index & 0x0F))
                               : static_cast<uint8_t>((byte & 0x0F) | (index << 4));
            } else {
                row[x] = index;
            }
        }
        ++x;
    };
    while (y < height) {
        const uint8_t count = reader.U8();
        const uint8_t value = reader.U8();
        if (reader.Failed())
            return ImageStatus::Corrupt;
        if (count > 0) {
            for (uint32_t i = 0; i < count && x < width; ++i)
                put(four ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return ImageStatus::Ok;
        } else if (value == 2) {
            const uint8_t dx = reader.U8();
            const uint8_t dy = reader.U8();
            x += dx;
            y += dy;
        } else {
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (reader.Remaining() < bytes)
                return ImageStatus::Corrupt;
            const uint8_t* run = reader.Here();
            for (uint32_t i = 0; i < value; ++i)
                put(four ? ((i & 1) ? (run[i / 2] & 0x0F) : (run[i / 2] >> 4)) : run[i]);
            reader.Skip(bytes + (bytes & 1));
        }
        if (reader.Failed())
            return ImageStatus::Corrupt;
    }
    return ImageStatus::Ok;
}

// Decodes a bitmap that starts with its info header. pixelOffset: where the
// pixels start, from the header's start (0: right after the palette). icon:
// the height counts the AND mask too, which follows the pixels.
ImageStatus DecodeDib(const uint8_t* dib, std::size_t size, uint64_t pixelOffset, bool icon,
                      const CImageLimits& limits, CKitImage& image)
{
    CDibHeader h;
    ImageStatus status = ReadDibHeader(dib, size, h);
    if (status != ImageStatus::Ok)
        return status;
    bool topDown = false;
    int64_t height = h.height;
    if (height < 0) {
        topDown = true;
        height = -height;
    }
    if (icon)
        height /= 2;
    if (h.width <= 0 || height <= 0)
        return ImageStatus::Corrupt;
    if (!FitsLimits(static_cast<uint64_t>(h.width), static_cast<uint64_t>(height), limits))
        return ImageStatus::TooLarge;
    const uint32_t width = static_cast<uint32_t>(h.width);
    const uint32_t rows = static_cast<uint32_t>(height);
    const uint32_t bits = h.bitCount;
    const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
    if (rle && (topDown || bits != (h.compression == kBiRle8 ? 8u : 4u)))
        return ImageStatus::Corrupt;
    if (!rle && h.compression != kBiRgb && h.compression != kBiBitfields &&
        h.compression != kBiAlphaBitfields)
        return ImageStatus::Unsupported;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return ImageStatus::Unsupported;

    // Palette: the declared count, cut to what lies before the pixels.
    const uint64_t paletteStart = static_cast<uint64_t>(h.headerSize) + h.maskBytes;
    std::size_t paletteCount = 0;
    if (bits <= 8) {
        const uint64_t full = 1ull << bits;
        paletteCount = static_cast<std::size_t>(h.colorsUsed && h.colorsUsed < full ? h.colorsUsed : full);
        const uint64_t room = pixelOffset ? (pixelOffset > paletteStart ? pixelOffset - paletteStart : 0)
                                          : (size > paletteStart ? size - paletteStart : 0);
        paletteCount = static_cast<std::size_t>(std::min<uint64_t>(paletteCount, room / h.paletteEntrySize));
    }
    if (!pixelOffset)
        pixelOffset = paletteStart + paletteCount * h.paletteEntrySize;
    if (pixelOffset > size)
        return ImageStatus::Corrupt;
    const uint8_t* pixels = dib + pixelOffset;
    const std::size_t available = size - static_cast<std::size_t>(pixelOffset);

    const uint32_t kitBits = bits <= 8 ? bits : 24;
    if (!image.Create(width, rows, kitBits, limits))
        return ImageStatus::TooLarge;
    if (paletteCount) {
        // Indices past a short palette show black rather than reading past it.
        image.Palette().assign(std::size_t{1} << bits, CPaletteEntry{});
        const uint8_t* entry = dib + paletteStart;
        for (std::size_t i = 0; i < paletteCount; ++i, entry += h.paletteEntrySize)
            image.Palette()[i] = {entry[0], entry[1], entry[2]};
    }
    if (rle)
        return DecodeRle(pixels, available, h.compression == kBiRle4, image);

    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    if (rowBytes * rows > available)
        return ImageStatus::Corrupt;
    const bool masked = h.compression != kBiRgb;
    uint32_t defaultMasks[4] = {0, 0, 0, 0};
    if (bits == 16 && !masked) {
        defaultMasks[0] = 0x7C00;
        defaultMasks[1] = 0x03E0;
        defaultMasks[2] = 0x001F;
    }
    const uint32_t* masks = masked ? h.masks : defaultMasks;
    const CChannelMask red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    const bool withAlpha = bits == 32 && masked && alpha.bits;
    if (withAlpha)
        image.CreateAlpha();
    for (uint32_t y = 0; y < rows; ++y) {
        const uint8_t* source = pixels + static_cast<std::size_t>(topDown ? rows - 1 - y : y) * rowBytes;
        uint8_t* target = image.Row(y);
        if (bits <= 8) {
            std::memcpy(target, source, image.RowLength());
            continue;
        }
        for (uint32_t x = 0; x < width; ++x, target += 3) {
            if (bits == 24) {
                std::memcpy(target, source + 3 * x, 3);
            } else if (bits == 32 && !masked) {
                std::memcpy(target, source + 4 * x, 3);
            } else {
                const uint8_t* p = source + x * (bits / 8);
                const uint32_t value = bits == 16 ? static_cast<uint32_t>(p[0] | p[1] << 8)
                                                  : static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16 |
                                                                          static_cast<uint32_t>(p[3]) << 24);
                target[0] = blue.Extract(value);
                target[1] = green.Extract(value);
                target[2] = red.Extract(value);
                if (withAlpha)
                    image.AlphaRow(y)[x] = alpha.Extract(value);
            }
        }
    }
    if (icon) {
        const uint64_t maskOffset = rowBytes * rows;
        const uint64_t maskRow = (static_cast<uint64_t>(width) + 31) / 32 * 4;
        if (bits == 32) {
            // The fourth byte is the icon's alpha.
            image.CreateAlpha();
            for (uint32_t y = 0; y < rows; ++y) {
                const uint8_t* source =
                    pixels + static_cast<std::size_t>(topDown ? rows - 1 - y : y) * rowBytes;
                for (uint32_t x = 0; x < width; ++x)
                    image.AlphaRow(y)[x] = source[4 * x + 3];
            }
        } else if (maskOffset + maskRow * rows <= available) {
            image.CreateAlpha();
            for (uint32_t y = 0; y < rows; ++y) {
                const uint8_t* mask = pixels + maskOffset + (topDown ? rows - 1 - y : y) * maskRow;
                for (uint32_t x = 0; x < width; ++x)
                    image.AlphaRow(y)[x] = (mask[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
            }
        }
    }
    return ImageStatus::Ok;
}

void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

} // namespace

ImageStatus DecodeBmp(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    CByteReader reader(bytes, size);
    if (reader.U8() != 'B' || reader.U8() != 'M')
        return ImageStatus::Corrupt;
    reader.Skip(8);
    const uint32_t offset = reader.U32Le();
    if (reader.Failed() || offset < 14 + 12 || offset > size)
        return ImageStatus::Corrupt;
    return DecodeDib(bytes + 14, size - 14, offset - 14, false, limits, image);
}

ImageStatus DecodeIco(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    CByteReader reader(bytes, size);
    const uint16_t reserved = reader.U16Le();
    const uint16_t type = reader.U16Le();
    const uint16_t count = reader.U16Le();
    if (reader.Failed() || reserved != 0 || (type != 1 && type != 2) || count == 0)
        return ImageStatus::Corrupt;
    // The largest entry, the deepest among equals: the one a page shows best.
    uint64_t bestArea = 0;
    uint32_t bestBits = 0, bestOffset = 0, bestSize = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const uint32_t width = reader.U8();
        const uint32_t height = reader.U8();
        reader.Skip(4);
        const uint32_t bits = reader.U16Le();
        const uint32_t length = reader.U32Le();
        const uint32_t offset = reader.U32Le();
        if (reader.Failed())
            return ImageStatus::Corrupt;
        const uint64_t area = static_cast<uint64_t>(width ? width : 256) * (height ? height : 256);
        if (static_cast<uint64_t>(offset) + length > size || length == 0)
            continue;
        if (area > bestArea || (area == bestArea && bits > bestBits)) {
            bestArea = area;
            bestBits = bits;
            bestOffset = offset;
            bestSize = length;
        }
    }
    if (!bestArea)
        return ImageStatus::Corrupt;
    const uint8_t* entry = bytes + bestOffset;
    if (bestSize >= 8 && std::memcmp(entry, "\x89PNG\r\n\x1A\n", 8) == 0)
        return DecodePng(entry, bestSize, limits, image);
    return DecodeDib(entry, bestSize, 0, true, limits, image);
}

ImageStatus EncodeBmp(const CKitImage& image, std::vector<uint8_t>& out)
{
    // Pixels of a 32-bit picture keep their alpha in a version 4 header with
    // bit fields; an opaque picture is written as plain 24-bit.
    bool withAlpha = false;
    if (image.BitsPerPixel() == 32) {
        for (uint32_t y = 0; y < image.Height() && !withAlpha; ++y)
            for (uint32_t x = 0; x < image.Width(); ++x)
                if (image.Row(y)[4 * x + 3] != 255) {
                    withAlpha = true;
                    break;
                }
    }
    const uint32_t bits = withAlpha ? 32 : 24;
    const uint32_t headerSize = withAlpha ? 108 : 40;
    const uint64_t rowBytes = (static_cast<uint64_t>(image.Width()) * bits + 31) / 32 * 4;
    const uint64_t dataSize = rowBytes * image.Height();
    const uint64_t fileSize = 14 + headerSize + dataSize;
    if (fileSize > 0xFFFFFFFFull)
        return ImageStatus::TooLarge;
    out.clear();
    out.reserve(static_cast<std::size_t>(fileSize));
    out.push_back('B');
    out.push_back('M');
    PutU32(out, static_cast<uint32_t>(fileSize));
    PutU32(out, 0);
    PutU32(out, 14 + headerSize);
    PutU32(out, headerSize);
    PutU32(out, image.Width());
    PutU32(out, image.Height());
    PutU16(out, 1);
    PutU16(out, bits);
    PutU32(out, withAlpha ? kBiBitfields : kBiRgb);
    PutU32(out, static_cast<uint32_t>(dataSize));
    PutU32(out, 2835); // 72 dpi
    PutU32(out, 2835);
    PutU32(out, 0);
    PutU32(out, 0);
    if (withAlpha) {
        PutU32(out, 0x00FF0000);
        PutU32(out, 0x0000FF00);
        PutU32(out, 0x000000FF);
        PutU32(out, 0xFF000000);
        PutU32(out, 0x73524742); // sRGB
        out.resize(out.size() + 48, 0);
    }
    const uint32_t sourceBytes = image.BitsPerPixel() / 8;
    for (uint32_t y = 0; y < image.Height(); ++y) {
        const uint8_t* row = image.Row(y);
        const std::size_t start = out.size();
        for (uint32_t x = 0; x < image.Width(); ++x) {
            const uint8_t* p = row + sourceBytes * x;
            out.insert(out.end(), p, p + 3);
            if (withAlpha)
                out.push_back(p[3]);
        }
        out.resize(start + static_cast<std::size_t>(rowBytes), 0);
    }
    return ImageStatus::Ok;
}

} // namespace NSImageKit
