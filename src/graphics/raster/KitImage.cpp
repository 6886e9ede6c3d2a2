#include "graphics/raster/KitImage.h"

#include "graphics/metafile/ImageTypeChecker.h"

#include <limits>

namespace NSImageKit {

std::string_view ImageStatusText(ImageStatus status)
{
    switch (status) {
    case ImageStatus::Ok:
        return "done";
    case ImageStatus::Unreadable:
        return "the file cannot be read";
    case ImageStatus::Corrupt:
        return "the picture is damaged or cut short";
    case ImageStatus::TooLarge:
        return "the picture is larger than the limits";
    case ImageStatus::Unsupported:
        return "a variant of the picture format that is not supported";
    case ImageStatus::NotAvailable:
        return "not available in this build";
    }
    return "not available in this build";
}

bool FitsLimits(uint64_t width, uint64_t height, const CImageLimits& limits)
{
    return width != 0 && height != 0 && width <= limits.maxDimension && height <= limits.maxDimension &&
           width * height <= limits.maxPixels;
}

bool CKitImage::Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const CImageLimits& limits)
{
    Clear();
    if (!FitsLimits(width, height, limits))
        return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 2 && bitsPerPixel != 4 && bitsPerPixel != 8 &&
        bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    // 64-bit arithmetic: the dimension limit keeps each factor below 2^16, but
    // the product is checked against size_t all the same.
    const uint64_t rowLength = ((static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
    const uint64_t total = rowLength * height;
    if (total > std::numeric_limits<std::size_t>::max() / 2)
        return false;
    m_bits.assign(static_cast<std::size_t>(total), 0);
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_rowLength = static_cast<std::size_t>(rowLength);
    return true;
}

void CKitImage::CreateAlpha()
{
    m_alpha.assign(static_cast<std::size_t>(m_width) * m_height, 0);
}

void CKitImage::Clear()
{
    m_width = m_height = m_bitsPerPixel = 0;
    m_rowLength = 0;
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_palette.clear();
    m_alpha.clear();
    m_alpha.shrink_to_fit();
    m_alphaMax = 255;
}

bool CKitImage::IsGrayScale() const
{
    if (m_palette.empty())
        return false;
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        const CPaletteEntry& entry = m_palette[i];
        if (entry.red != i || entry.green != i || entry.blue != i)
            return false;
    }
    return true;
}

void CKitImage::SetGrayPalette(std::size_t count)
{
    m_palette.assign(count, CPaletteEntry{});
    for (std::size_t i = 0; i < count; ++i) {
        const auto grey = static_cast<uint8_t>(count > 1 ? i * 255 / (count - 1) : 0);
        m_palette[i] = {grey, grey, grey};
    }
}

ImageStatus Decode(const uint8_t* bytes, std::size_t size, int32_t codec, const CImageLimits& limits,
                   CKitImage& image)
{
    image.Clear();
    if (!bytes && size != 0)
        return ImageStatus::Corrupt;
    ImageStatus status = ImageStatus::NotAvailable;
    switch (codec) {
    case kImageTypeNone:
    case kImageTypeBmp:
        status = DecodeBmp(bytes, size, limits, image);
        break;
    case kImageTypeGif:
        status = DecodeGif(bytes, size, limits, image);
        break;
    case kImageTypeJpeg:
        status = DecodeJpeg(bytes, size, limits, image);
        break;
    case kImageTypePng:
        status = DecodePng(bytes, size, limits, image);
        break;
    case kImageTypeIco:
        status = DecodeIco(bytes, size, limits, image);
        break;
    case kImageTypeTiff:
        status = DecodeTiff(bytes, size, limits, image);
        break;
    case kImageTypeTga:
        status = DecodeTga(bytes, size, limits, image);
        break;
    case kImageTypePcx:
        status = DecodePcx(bytes, size, limits, image);
        break;
    case kCodecWbmp:
        status = DecodeWbmp(bytes, size, limits, image);
        break;
    case kImageTypeSunRaster:
        status = DecodeSunRaster(bytes, size, limits, image);
        break;
    default:
        // Metafiles belong to the metafile document; JPEG 2000, PGX, PNM,
        // MNG, SKA, camera RAW and PSD are not decoded here.
        break;
    }
    if (status != ImageStatus::Ok)
        image.Clear();
    return status;
}

ImageStatus Encode(const CKitImage& image, int32_t codec, std::vector<uint8_t>& out)
{
    out.clear();
    if (!image.IsValid() || (image.BitsPerPixel() != 24 && image.BitsPerPixel() != 32))
        return ImageStatus::Unsupported;
    switch (codec) {
    case kImageTypeBmp:
        return EncodeBmp(image, out);
    case kImageTypeJpeg:
        return EncodeJpeg(image, out);
    case kImageTypePng:
        return EncodePng(image, out);
    default:
        return ImageStatus::NotAvailable;
    }
}

uint8_t CByteReader::U8()
{
    if (m_position >= m_size) {
        m_failed = true;
        return 0;
    }
    return m_bytes[m_position++];
}

uint16_t CByteReader::U16Le()
{
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
}

uint32_t CByteReader::U32Le()
{
    const uint32_t low = U16Le();
    return low | (static_cast<uint32_t>(U16Le()) << 16);
}

uint16_t CByteReader::U16Be()
{
    const uint16_t high = U8();
    return static_cast<uint16_t>((high << 8) | U8());
}

uint32_t CByteReader::U32Be()
{
    const uint32_t high = U16Be();
    return (high << 16) | U16Be();
}

bool CByteReader::Skip(std::size_t count)
{
    if (count > m_size - m_position) {
        m_failed = true;
        m_position = m_size;
        return false;
    }
    m_position += count;
    return true;
}

bool CByteReader::Seek(uint64_t position)
{
    if (position > m_size) {
        m_failed = true;
        return false;
    }
    m_position = static_cast<std::size_t>(position);
    return true;
}

} // namespace NSImageKit
