#pragma once
// Pictures of a legacy binary document on their way into the package the
// converter writes: each becomes a media entry and a relationship whose
// target names the same file, "media/image<n><extension>", so the two can
// never disagree about the picture's type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DocFileFormat {

// OfficeArt picture types (the BLIP types of the drawing format).
enum BlipType : uint32_t {
    blipEmf = 2,
    blipWmf = 3,
    blipPict = 4,
    blipJpeg = 5,
    blipPng = 6,
    blipDib = 7,
    blipTiff = 17,
    blipCmykJpeg = 18,
};

// The extension, with its dot, of a picture type; ".png" for a type without
// one of its own.
const wchar_t* BlipTypeExtension(uint32_t type);

// One picture for the media folder of the package.
struct MediaEntry
{
    MediaEntry(std::wstring extension, std::vector<uint8_t> bytes, uint32_t kind)
        : extension(std::move(extension)), bytes(std::move(bytes)), kind(kind)
    {
    }

    std::wstring extension; // with its dot
    std::vector<uint8_t> bytes;
    uint32_t kind; // the picture type, or 1 for a metafile from the picture store
};

// A picture of the document's picture store: its type and, when the store
// has it, its record's header and data blocks.
struct BlipStoreEntry
{
    uint32_t type = 0;
    bool hasRecord = false;
    std::vector<uint8_t> header;
    std::vector<uint8_t> data;
};

// The picture descriptor of an inline picture: bytes of its own, or a
// reference to a picture-store entry.
struct PictureDescriptor
{
    std::vector<uint8_t> bytes;
    // The metafile's extents, the right and bottom of its placeable header.
    uint16_t extentX = 0;
    uint16_t extentY = 0;
    std::array<uint8_t, 114> metafileDescription{};
    const BlipStoreEntry* blipStoreEntry = nullptr; // not owned
};

// The pictures stored so far. Picture n (from 1) is media[n - 1] and has
// the relationship target targets[n - 1], built from the same extension.
class PictureMedia
{
public:
    // Appends the picture and registers its target; returns the target.
    const std::wstring& Add(MediaEntry entry);

    const std::vector<MediaEntry>& Media() const { return m_media; }
    const std::vector<std::wstring>& Targets() const { return m_targets; }

private:
    std::vector<MediaEntry> m_media;
    std::vector<std::wstring> m_targets;
};

// How bytes that a descriptor holds itself are classified: a device-
// independent bitmap (a 40-byte information header whose width and height
// are at most 100,000, or a 12-byte core header), else a metafile.
bool IsDeviceIndependentBitmap(const std::vector<uint8_t>& bytes);

// Stores one picture. A bitmap of the descriptor's own is written as a
// ".bmp" file (a file header before the bytes), a metafile as a ".wmf" with
// a placeable header and the descriptor's metafile description before it;
// a picture-store entry keeps its type (a metafile's two blocks joined, a
// bitmap's data block). False, with nothing stored, when there is no
// descriptor, no bytes and no usable store entry, or a type it cannot store.
bool StorePicture(const PictureDescriptor* picture, PictureMedia& media);

} // namespace DocFileFormat
