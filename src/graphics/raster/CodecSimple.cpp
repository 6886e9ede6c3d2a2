// The small formats read by our own code: TGA, PCX, WBMP and Sun raster.
// Each one fails on data that ends before the picture does.
#include "graphics/raster/KitImage.h"

#include <algorithm>
#include <cstring>

namespace NSImageKit {
namespace {

uint8_t Scale5(uint32_t value)
{
    return static_cast<uint8_t>((value & 31) * 255 / 31);
}

// Reads a TGA pixel of 1 to 4 bytes into blue, green, red, alpha (or an
// index or grey value in the first byte).
struct CTgaPixel
{
    uint8_t v[4] = {0, 0, 0, 255};
};

} // namespace

ImageStatus DecodeTga(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    CByteReader reader(bytes, size);
    const uint8_t idLength = reader.U8();
    const uint8_t mapType = reader.U8();
    const uint8_t type = reader.U8();
    const uint16_t mapFirst = reader.U16Le();
    const uint16_t mapLength = reader.U16Le();
    const uint8_t mapEntryBits = reader.U8();
    reader.Skip(4);
    const uint16_t width = reader.U16Le();
    const uint16_t height = reader.U16Le();
    const uint8_t depth = reader.U8();
    const uint8_t descriptor = reader.U8();
    reader.Skip(idLength);
    if (reader.Failed() || mapType > 1)
        return ImageStatus::Corrupt;
    const bool rle = type >= 9;
    const uint8_t kind = rle ? type - 8 : type; // 1 mapped, 2 true colour, 3 grey
    if (kind < 1 || kind > 3)
        return ImageStatus::Unsupported;
    if (!FitsLimits(width, height, limits))
        return width && height ? ImageStatus::TooLarge : ImageStatus::Corrupt;
    const bool validDepth = (kind == 1 && depth == 8) ||
                            (kind == 2 && (depth == 15 || depth == 16 || depth == 24 || depth == 32)) ||
                            (kind == 3 && (depth == 8 || depth == 16));
    if (!validDepth || (kind == 1 && mapType != 1))
        return ImageStatus::Unsupported;

    std::vector<CPaletteEntry> palette;
    if (mapType == 1) {
        const std::size_t entryBytes = (mapEntryBits + 7u) / 8;
        if (entryBytes < 2 || entryBytes > 4)
            return ImageStatus::Unsupported;
        if (reader.Remaining() / entryBytes < mapLength)
            return ImageStatus::Corrupt;
        // Indices below the map's first entry show black, as past its end.
        if (kind == 1)
            palette.assign(256, CPaletteEntry{});
        for (uint32_t i = 0; i < mapLength; ++i) {
            const uint8_t* p = reader.Here();
            CPaletteEntry entry;
            if (entryBytes == 2) {
                const uint32_t value = static_cast<uint32_t>(p[0] | p[1] << 8);
                entry = {Scale5(value), Scale5(value >> 5), Scale5(value >> 10)};
            } else {
                entry = {p[0], p[1], p[2]};
            }
            reader.Skip(entryBytes);
            if (kind == 1 && mapFirst + i < 256)
                palette[mapFirst + i] = entry;
        }
    }

    const uint32_t pixelBytes = (depth + 7u) / 8;
    const bool grey = kind == 3;
    const bool withAlpha = (kind == 2 && depth == 32) || (grey && depth == 16);
    if (!image.Create(width, height, kind == 2 ? 24 : 8, limits))
        return ImageStatus::TooLarge;
    if (kind == 1)
        image.Palette() = palette;
    else if (grey)
        image.SetGrayPalette(256);
    if (withAlpha)
        image.CreateAlpha();

    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    const uint64_t total = static_cast<uint64_t>(width) * height;
    uint32_t runLeft = 0;
    bool runRepeats = false;
    CTgaPixel pixel;
    for (uint64_t i = 0; i < total; ++i) {
        if (rle && runLeft == 0) {
            const uint8_t header = reader.U8();
            runRepeats = (header & 0x80) != 0;
            runLeft = (header & 0x7Fu) + 1;
            if (runRepeats) {
                if (reader.Remaining() < pixelBytes)
                    return ImageStatus::Corrupt;
                std::memcpy(pixel.v, reader.Here(), pixelBytes);
                reader.Skip(pixelBytes);
            }
        }
        if (!rle || !runRepeats) {
            if (reader.Remaining() < pixelBytes)
                return ImageStatus::Corrupt;
            std::memcpy(pixel.v, reader.Here(), pixelBytes);
            reader.Skip(pixelBytes);
        }
        if (rle)
            --runLeft;
        const auto row = static_cast<uint32_t>(i / width);
        auto column = static_cast<uint32_t>(i % width);
        if (rightToLeft)
            column = width - 1 - column;
        const uint32_t kitRow = topDown ? height - 1 - row : row;
        uint8_t* target = image.Row(kitRow);
        if (kind == 2) {
            uint8_t* p = target + 3 * column;
            if (depth <= 16) {
                const uint32_t value = static_cast<uint32_t>(pixel.v[0] | pixel.v[1] << 8);
                p[0] = Scale5(value);
                p[1] = Scale5(value >> 5);
                p[2] = Scale5(value >> 10);
            } else {
                std::memcpy(p, pixel.v, 3);
            }
            if (withAlpha)
                image.AlphaRow(kitRow)[column] = pixel.v[3];
        } else {
            target[column] = pixel.v[0];
            if (withAlpha)
                image.AlphaRow(kitRow)[column] = pixel.v[1];
        }
    }
    return reader.Failed() ? ImageStatus::Corrupt : ImageStatus::Ok;
}

ImageStatus DecodePcx(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    CByteReader reader(bytes, size);
    const uint8_t manufacturer = reader.U8();
    const uint8_t version = reader.U8();
    const uint8_t encoding = reader.U8();
    const uint8_t bits = reader.U8();
    const int32_t xMin = reader.U16Le(), yMin = reader.U16Le(), xMax = reader.U16Le(), yMax = reader.U16Le();
    if (reader.Failed() || size < 128 || manufacturer != 0x0A || encoding > 1)
        return ImageStatus::Corrupt;
    const uint8_t planes = bytes[65];
    const uint32_t bytesPerLine = static_cast<uint32_t>(bytes[66] | bytes[67] << 8);
    if (xMax < xMin || yMax < yMin)
        return ImageStatus::Corrupt;
    const uint32_t width = static_cast<uint32_t>(xMax - xMin + 1),
                   height = static_cast<uint32_t>(yMax - yMin + 1);
    if (!FitsLimits(width, height, limits))
        return ImageStatus::TooLarge;
    const bool oneBitPlanes = bits == 1 && planes >= 1 && planes <= 4;
    const bool packed = (bits == 2 || bits == 4 || bits == 8) && planes == 1;
    const bool rgb = bits == 8 && planes == 3;
    if (!oneBitPlanes && !packed && !rgb)
        return ImageStatus::Unsupported;
    if (bytesPerLine < (static_cast<uint64_t>(width) * bits + 7) / 8)
        return ImageStatus::Corrupt;

    // A 256-colour palette sits in the last 769 bytes behind a 0x0C marker.
    std::size_t dataEnd = size;
    const bool tailPalette = bits == 8 && planes == 1 && size >= 128 + 769 && bytes[size - 769] == 0x0C;
    if (tailPalette)
        dataEnd = size - 769;
    else if (bits == 8 && planes == 1 && version >= 5)
        return ImageStatus::Corrupt; // the palette of a version 5 file is missing: the file was cut

    const uint32_t kitBits = rgb ? 24 : oneBitPlanes ? (planes == 1 ? 1 : 4) : bits;
    if (!image.Create(width, height, kitBits, limits))
        return ImageStatus::TooLarge;
    if (tailPalette) {
        image.Palette().resize(256);
        for (std::size_t i = 0; i < 256; ++i) {
            const uint8_t* p = bytes + size - 768 + 3 * i;
            image.Palette()[i] = {p[2], p[1], p[0]};
        }
    } else if (bits == 8 && planes == 1) {
        image.SetGrayPalette(256);
    } else if (kitBits <= 8 && !(bits == 1 && planes == 1)) {
        // The header's 16 colours; one-bit single-plane pictures are black and white.
        image.Palette().resize(std::size_t{1} << kitBits);
        for (std::size_t i = 0; i < image.Palette().size() && i < 16; ++i) {
            const uint8_t* p = bytes + 16 + 3 * i;
            image.Palette()[i] = {p[2], p[1], p[0]};
        }
    }

    const uint64_t lineBytes = static_cast<uint64_t>(bytesPerLine) * planes;
    std::vector<uint8_t> line(static_cast<std::size_t>(lineBytes));
    std::size_t position = 128;
    uint32_t runLeft = 0;
    uint8_t runValue = 0;
    for (uint32_t y = 0; y < height; ++y) {
        // Runs may carry over from one line to the next.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (encoding == 1 && runLeft == 0) {
                if (position >= dataEnd)
                    return ImageStatus::Corrupt;
                uint8_t value = bytes[position++];
                runLeft = 1;
                if (value >= 0xC0) {
                    runLeft = value & 0x3Fu;
                    if (position >= dataEnd)
                        return ImageStatus::Corrupt;
                    value = bytes[position++];
                }
                runValue = value;
                if (runLeft == 0) {
                    --i;
                    continue;
                }
            } else if (encoding == 0) {
                if (position >= dataEnd)
                    return ImageStatus::Corrupt;
                runValue = bytes[position++];
                runLeft = 1;
            }
            line[i] = runValue;
            --runLeft;
        }
        uint8_t* target = image.RowFromTop(y);
        if (rgb) {
            for (uint32_t x = 0; x < width; ++x) {
                target[3 * x + 2] = line[x];
                target[3 * x + 1] = line[bytesPerLine + x];
                target[3 * x + 0] = line[2 * static_cast<std::size_t>(bytesPerLine) + x];
            }
        } else if (oneBitPlanes && planes > 1) {
            for (uint32_t x = 0; x < width; ++x) {
                uint8_t index = 0;
                for (uint32_t p = 0; p < planes; ++p)
                    index |= static_cast<uint8_t>(((line[p * bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << p);
                target[x / 2] |= (x & 1) ? index : static_cast<uint8_t>(index << 4);
            }
        } else {
            std::memcpy(target, line.data(), std::min<std::size_t>(image.RowLength(), bytesPerLine));
        }
    }
    return ImageStatus::Ok;
}

ImageStatus DecodeWbmp(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    CByteReader reader(bytes, size);
    // Multi-byte integers: seven bits a byte, high bit set while more follow.
    auto readNumber = [&reader](uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t byte = reader.U8();
            value = (value << 7) | (byte & 0x7Fu);
            if (!(byte & 0x80))
                return !reader.Failed();
        }
        return false;
    };
    uint32_t type = 0, width = 0, height = 0;
    if (!readNumber(type) || type != 0)
        return ImageStatus::Corrupt;
    const uint8_t fixedHeader = reader.U8();
    if (reader.Failed() || fixedHeader != 0)
        return ImageStatus::Unsupported;
    if (!readNumber(width) || !readNumber(height))
        return ImageStatus::Corrupt;
    if (!FitsLimits(width, height, limits))
        return width && height ? ImageStatus::TooLarge : ImageStatus::Corrupt;
    const uint64_t rowBytes = (static_cast<uint64_t>(width) + 7) / 8;
    if (rowBytes * height > reader.Remaining())
        return ImageStatus::Corrupt;
    // One bit a pixel, 1 white: the frame's colours for a one-bit picture
    // without a palette.
    if (!image.Create(width, height, 1, limits))
        return ImageStatus::TooLarge;
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(image.RowFromTop(y), reader.Here() + y * rowBytes, static_cast<std::size_t>(rowBytes));
    return ImageStatus::Ok;
}

ImageStatus DecodeSunRaster(const uint8_t* bytes, std::size_t size, const CImageLimits& limits,
                            CKitImage& image)
{
    CByteReader reader(bytes, size);
    const uint32_t magic = reader.U32Be();
    const uint32_t width = reader.U32Be();
    const uint32_t height = reader.U32Be();
    const uint32_t depth = reader.U32Be();
    reader.U32Be(); // data length, often 0
    const uint32_t type = reader.U32Be();
    const uint32_t mapType = reader.U32Be();
    const uint32_t mapLength = reader.U32Be();
    if (reader.Failed() || magic != 0x59A66A95)
        return ImageStatus::Corrupt;
    if (!FitsLimits(width, height, limits))
        return width && height ? ImageStatus::TooLarge : ImageStatus::Corrupt;
    if (type > 3 || mapType > 2 || (depth != 1 && depth != 8 && depth != 24 && depth != 32))
        return ImageStatus::Unsupported;
    if (mapLength > reader.Remaining())
        return ImageStatus::Corrupt;
    const uint8_t* map = reader.Here();
    reader.Skip(mapLength);

    // Rows are padded to 16 bits.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * depth + 15) / 16 * 2;
    const uint64_t total = rowBytes * height;
    std::vector<uint8_t> data;
    if (type == 2) {
        // Byte-encoded runs: 0x80 n v is n + 1 copies of v, 0x80 0 one 0x80.
        data.reserve(static_cast<std::size_t>(total));
        while (data.size() < total) {
            const uint8_t value = reader.U8();
            if (reader.Failed())
                return ImageStatus::Corrupt;
            if (value != 0x80) {
                data.push_back(value);
                continue;
            }
            const uint8_t count = reader.U8();
            if (count == 0) {
                data.push_back(0x80);
                continue;
            }
            const uint8_t repeated = reader.U8();
            if (reader.Failed())
                return ImageStatus::Corrupt;
            data.insert(data.end(), std::min<uint64_t>(count + 1u, total - data.size()), repeated);
        }
    } else {
        if (total > reader.Remaining())
            return ImageStatus::Corrupt;
        data.assign(reader.Here(), reader.Here() + total);
    }

    const uint32_t kitBits = depth <= 8 ? depth : 24;
    if (!image.Create(width, height, kitBits, limits))
        return ImageStatus::TooLarge;
    if (depth <= 8) {
        const std::size_t entries = mapType == 1 ? mapLength / 3 : 0;
        if (entries) {
            image.Palette().assign(std::size_t{1} << depth, CPaletteEntry{});
            for (std::size_t i = 0; i < entries && i < image.Palette().size(); ++i)
                image.Palette()[i] = {map[2 * entries + i], map[entries + i], map[i]};
        } else if (depth == 1) {
            // Without a map a set bit is black.
            image.Palette() = {{255, 255, 255}, {0, 0, 0}};
        } else {
            image.SetGrayPalette(256);
        }
    }
    const bool rgbOrder = type == 3;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* source = data.data() + y * rowBytes;
        uint8_t* target = image.RowFromTop(y);
        if (depth <= 8) {
            std::memcpy(target, source,
                        std::min<std::size_t>(image.RowLength(), static_cast<std::size_t>(rowBytes)));
            continue;
        }
        const uint32_t step = depth / 8;
        for (uint32_t x = 0; x < width; ++x) {
            // 32-bit pixels carry their pad byte first.
            const uint8_t* p = source + step * x + (depth == 32 ? 1 : 0);
            target[3 * x + 0] = rgbOrder ? p[2] : p[0];
            target[3 * x + 1] = p[1];
            target[3 * x + 2] = rgbOrder ? p[0] : p[2];
        }
    }
    return ImageStatus::Ok;
}

} // namespace NSImageKit
