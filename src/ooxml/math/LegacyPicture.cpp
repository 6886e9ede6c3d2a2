#include "ooxml/math/LegacyPicture.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace DocFileFormat {

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kFileHeaderSize = 14;
constexpr int64_t kMaxBitmapSide = 100000;

uint32_t U16At(const std::vector<uint8_t>& bytes, std::size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8;
}

uint32_t U32At(const std::vector<uint8_t>& bytes, std::size_t at)
{
    return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Where the pixels start in a bitmap file: after the file header, the DIB
// header, its colour masks and its palette. Counts come from the file, so
// the sum is taken in 64 bits and kept inside the file.
uint32_t PixelOffset(const std::vector<uint8_t>& dib)
{
    const uint32_t headerSize = U32At(dib, 0);
    uint64_t offset = kFileHeaderSize + static_cast<uint64_t>(headerSize);
    if (headerSize == kCoreHeaderSize) {
        const uint32_t bitCount = U16At(dib, 10);
        if (bitCount <= 8)
            offset += 3ULL << bitCount; // RGBTRIPLE entries
    } else {
        const uint32_t bitCount = U16At(dib, 14);
        const uint32_t compression = U32At(dib, 16);
        const uint64_t used = U32At(dib, 32);
        if (headerSize == kInfoHeaderSize && (compression == 3 || compression == 6))
            offset += compression == 3 ? 12 : 16; // colour masks after the header
        offset += 4 * (used != 0 ? used : (bitCount <= 8 ? 1ULL << bitCount : 0));
    }
    return static_cast<uint32_t>(std::min<uint64_t>(offset, kFileHeaderSize + dib.size()));
}

// The bytes of a ".bmp" file for a device-independent bitmap; empty when the
// file would not fit the 32-bit size of its header.
std::vector<uint8_t> BitmapFile(const std::vector<uint8_t>& dib)
{
    const uint64_t size = kFileHeaderSize + static_cast<uint64_t>(dib.size());
    if (size > std::numeric_limits<uint32_t>::max())
        return {};
    std::vector<uint8_t> file;
    file.reserve(static_cast<std::size_t>(size));
    file.push_back('B');
    file.push_back('M');
    PutU32(file, static_cast<uint32_t>(size));
    PutU32(file, 0); // reserved
    PutU32(file, PixelOffset(dib));
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// A placeable metafile: the 22-byte header (bounds 0, 0, extentX, extentY at
// 1,440 units per inch, with its checksum), the descriptor's metafile
// description, then the bytes.
std::vector<uint8_t> PlaceableMetafile(const PictureDescriptor& picture)
{
    std::vector<uint8_t> file;
    file.reserve(22 + picture.metafileDescription.size() + picture.bytes.size());
    PutU32(file, 0x9AC6CDD7); // key
    PutU16(file, 0);          // handle
    PutU16(file, 0);          // left
    PutU16(file, 0);          // top
    PutU16(file, picture.extentX);
    PutU16(file, picture.extentY);
    PutU16(file, 1440);
    PutU32(file, 0); // reserved
    uint32_t checksum = 0;
    for (std::size_t at = 0; at < 20; at += 2)
        checksum ^= U16At(file, at);
    PutU16(file, checksum);
    file.insert(file.end(), picture.metafileDescription.begin(), picture.metafileDescription.end());
    file.insert(file.end(), picture.bytes.begin(), picture.bytes.end());
    return file;
}

bool StoreOwnBytes(const PictureDescriptor& picture, PictureMedia& media)
{
    if (IsDeviceIndependentBitmap(picture.bytes)) {
        std::vector<uint8_t> file = BitmapFile(picture.bytes);
        if (file.empty())
            return false;
        media.Add(MediaEntry(BlipTypeExtension(blipDib), std::move(file), blipDib));
        return true;
    }
    media.Add(MediaEntry(BlipTypeExtension(blipWmf), PlaceableMetafile(picture), blipWmf));
    return true;
}

bool StoreFromPictureStore(const BlipStoreEntry& entry, PictureMedia& media)
{
    if (!entry.hasRecord)
        return false;
    switch (entry.type) {
    case blipEmf:
    case blipWmf: {
        std::vector<uint8_t> joined;
        joined.reserve(entry.header.size() + entry.data.size());
        joined.insert(joined.end(), entry.header.begin(), entry.header.end());
        joined.insert(joined.end(), entry.data.begin(), entry.data.end());
        media.Add(MediaEntry(BlipTypeExtension(entry.type), std::move(joined), 1));
        return true;
    }
    case blipJpeg:
    case blipPng:
    case blipDib:
    case blipTiff:
    case blipCmykJpeg:
        media.Add(MediaEntry(BlipTypeExtension(entry.type), entry.data, entry.type));
        return true;
    default:
        return false;
    }
}

} // namespace

const wchar_t* BlipTypeExtension(uint32_t type)
{
    switch (type) {
    case blipEmf:
        return L".emf";
    case blipWmf:
        return L".wmf";
    case blipJpeg:
    case blipCmykJpeg:
        return L".jpg";
    case blipPng:
        return L".png";
    case blipDib:
        return L".bmp";
    case blipTiff:
        return L".tif";
    default:
        return L".png";
    }
}

const std::wstring& PictureMedia::Add(MediaEntry entry)
{
    const std::size_t number = m_media.size() + 1;
    m_targets.push_back(L"media/image" + NSCommon::IntToWide(static_cast<int64_t>(number)) + entry.extension);
    m_media.push_back(std::move(entry));
    return m_targets.back();
}

bool IsDeviceIndependentBitmap(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() >= kInfoHeaderSize && U32At(bytes, 0) == kInfoHeaderSize) {
        // Signed in the header (a negative height is a top-down bitmap); in
        // 64 bits, since the magnitude of INT32_MIN does not fit 32.
        const int64_t width = static_cast<int32_t>(U32At(bytes, 4));
        const int64_t height = static_cast<int32_t>(U32At(bytes, 8));
        return std::llabs(width) <= kMaxBitmapSide && std::llabs(height) <= kMaxBitmapSide;
    }
    return bytes.size() >= kCoreHeaderSize && U32At(bytes, 0) == kCoreHeaderSize;
}

bool StorePicture(const PictureDescriptor* picture, PictureMedia& media)
{
    if (picture == nullptr)
        return false;
    if (!picture->bytes.empty())
        return StoreOwnBytes(*picture, media);
    return picture->blipStoreEntry != nullptr && StoreFromPictureStore(*picture->blipStoreEntry, media);
}

} // namespace DocFileFormat
