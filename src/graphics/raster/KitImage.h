#pragma once
// The image layer under raster frames: a decoded picture as the codecs leave
// it (bottom-up rows of 1, 2, 4, 8, 16, 24 or 32 bits per pixel, an optional
// palette and an optional alpha plane), the codecs that fill it from bytes in
// memory, and the encoders that turn 32-bit pixels into PNG, JPEG or BMP.
// Every decoder checks the picture's size against CImageLimits before it
// allocates, so a header that claims gigapixels fails at once.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace NSImageKit {

// Codec number of WBMP, which has no signature and is opened only by number.
constexpr int32_t kCodecWbmp = 9;

// Largest picture a decoder accepts. The defaults hold any picture of a real
// document; callers with other needs pass their own.
struct CImageLimits
{
    uint64_t maxPixels = 100'000'000;   // width x height
    uint32_t maxDimension = 65'535;     // either side
    uint64_t maxFileBytes = 1ull << 30; // the picture file itself
};

enum class ImageStatus {
    Ok,
    Unreadable,   // the file cannot be opened or read
    Corrupt,      // the bytes are not a picture of the format, or end early
    TooLarge,     // beyond the limits
    Unsupported,  // a variant of the format this layer does not decode
    NotAvailable, // a format that this build does not handle at all
};
// One line for the status, e.g. "not available in this build".
std::string_view ImageStatusText(ImageStatus status);

struct CPaletteEntry
{
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
};

class CKitImage
{
public:
    // Allocates zeroed rows of the given depth; false (and nothing kept) for
    // a size beyond the limits or a depth outside 1, 2, 4, 8, 16, 24, 32.
    bool Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const CImageLimits& limits);
    // Adds a zeroed alpha plane of width x height bytes (fully transparent).
    void CreateAlpha();
    void Clear();

    bool IsValid() const { return m_width != 0 && m_height != 0 && !m_bits.empty(); }
    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    uint32_t BitsPerPixel() const { return m_bitsPerPixel; }
    // Bytes from one row to the next: whole 32-bit words, as in BMP.
    std::size_t RowLength() const { return m_rowLength; }
    // Row y counted from the bottom of the picture.
    uint8_t* Row(uint32_t y) { return m_bits.data() + static_cast<std::size_t>(y) * m_rowLength; }
    const uint8_t* Row(uint32_t y) const { return m_bits.data() + static_cast<std::size_t>(y) * m_rowLength; }
    // Row y counted from the top.
    uint8_t* RowFromTop(uint32_t y) { return Row(m_height - 1 - y); }

    std::vector<CPaletteEntry>& Palette() { return m_palette; }
    const std::vector<CPaletteEntry>& Palette() const { return m_palette; }
    // Every entry i of a non-empty palette is (i, i, i).
    bool IsGrayScale() const;
    // A palette of n greys 0..255 evenly spaced (n = 2, 4, 16 or 256).
    void SetGrayPalette(std::size_t count);

    bool HasAlpha() const { return !m_alpha.empty(); }
    // Alpha of the pixels in the order of the rows (bottom-up), one byte each.
    uint8_t* Alpha() { return m_alpha.data(); }
    const uint8_t* Alpha() const { return m_alpha.data(); }
    uint8_t* AlphaRow(uint32_t y) { return m_alpha.data() + static_cast<std::size_t>(y) * m_width; }
    // The value that means fully opaque in the alpha plane.
    uint8_t AlphaMax() const { return m_alphaMax; }
    void SetAlphaMax(uint8_t value) { m_alphaMax = value; }

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_bitsPerPixel = 0;
    std::size_t m_rowLength = 0;
    std::vector<uint8_t> m_bits;
    std::vector<CPaletteEntry> m_palette;
    std::vector<uint8_t> m_alpha;
    uint8_t m_alphaMax = 255;
};

// True when a width x height picture is within the limits.
bool FitsLimits(uint64_t width, uint64_t height, const CImageLimits& limits);

// Decodes bytes under a codec number of ImageTypeChecker.h (0 reads as BMP).
ImageStatus Decode(const uint8_t* bytes, std::size_t size, int32_t codec, const CImageLimits& limits,
                   CKitImage& image);
// Encodes a 24- or 32-bit picture (32-bit: the fourth byte is alpha) as PNG
// (4), JPEG (3) or BMP (1); other numbers give NotAvailable.
ImageStatus Encode(const CKitImage& image, int32_t codec, std::vector<uint8_t>& out);

// The codecs, one per format.
ImageStatus DecodeBmp(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeIco(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodePng(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeJpeg(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeGif(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeTiff(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeTga(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodePcx(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeWbmp(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image);
ImageStatus DecodeSunRaster(const uint8_t* bytes, std::size_t size, const CImageLimits& limits,
                            CKitImage& image);
ImageStatus EncodePng(const CKitImage& image, std::vector<uint8_t>& out);
ImageStatus EncodeJpeg(const CKitImage& image, std::vector<uint8_t>& out);
ImageStatus EncodeBmp(const CKitImage& image, std::vector<uint8_t>& out);

// Bounded little- and big-endian reads over bytes in memory; a read past the
// end yields 0 and marks the reader failed.
class CByteReader
{
public:
    CByteReader(const uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}
    uint8_t U8();
    uint16_t U16Le();
    uint32_t U32Le();
    uint16_t U16Be();
    uint32_t U32Be();
    bool Skip(std::size_t count);
    bool Seek(uint64_t position);
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_size - m_position; }
    const uint8_t* Here() const { return m_bytes + m_position; }
    bool Failed() const { return m_failed; }

private:
    const uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace NSImageKit
