#include "ooxml/types/PictureKind.h"

#include <cstdlib>

namespace SimpleTypes {
namespace {

constexpr int kBlipWmf = 3;
constexpr int kBlipPng = 6;
constexpr int kBlipDib = 7;
constexpr int64_t kMaxSide = 100000;

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t ReadI32(const uint8_t* p)
{
    const uint32_t u = ReadU32(p);
    return u <= 0x7FFFFFFFu ? static_cast<int32_t>(u) : -static_cast<int32_t>(~u) - 1;
}

// Rows of at least `width` bytes fit in what follows the header: a cheap
// sign that the data is really there for a 24-bit or deeper bitmap.
int Classify(std::size_t size, std::size_t headerSize, int64_t width, int64_t height, unsigned bitCount)
{
    if (height == 0 || width < 0)
        return kBlipDib;
    const int64_t available = static_cast<int64_t>(size) - static_cast<int64_t>(headerSize);
    if (available < 0)
        return kBlipDib;
    return available / height >= width && bitCount >= 24 ? kBlipPng : kBlipDib;
}

} // namespace

std::wstring BlipTypeToContentType(int blipType)
{
    switch (blipType) {
    case 2:
        return L"image/x-emf";
    case 3:
        return L"image/x-wmf";
    case 5:
    case 18:
        return L"image/jpeg";
    case 6:
        return L"image/png";
    case 7:
        return L"image/bmp";
    case 17:
        return L"image/tiff";
    default:
        return L"image/png";
    }
}

int BlipTypeOfDib(const uint8_t* data, std::size_t size)
{
    // Too short to hold even the header size: nothing to tell, as with no bytes.
    if (data == nullptr || size < 4)
        return kBlipDib;
    const uint32_t headerSize = ReadU32(data);
    switch (headerSize) {
    case 40:  // information header
    case 52:  // with colour masks
    case 56:  // with colour and alpha masks
    case 108: // version 4
    case 124: // version 5
    {
        if (size < 16)
            return kBlipDib;
        const int64_t width = ReadI32(data + 4);
        // A negative height marks a top-down bitmap.
        const int64_t height = std::llabs(static_cast<long long>(ReadI32(data + 8)));
        if (width > kMaxSide || height > kMaxSide)
            return kBlipWmf;
        return Classify(size, headerSize, width, height, ReadU16(data + 14));
    }
    case 12: // core header
        if (size < 12)
            return kBlipDib;
        return Classify(size, 12, ReadU16(data + 4), ReadU16(data + 6), ReadU16(data + 10));
    default:
        return kBlipWmf;
    }
}

} // namespace SimpleTypes
