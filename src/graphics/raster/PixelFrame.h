#pragma once
// The two holders of 32-bit raster pictures: CPixelFrame, a plain frame that
// converters fill from picture files, shrink and save; and Aggplus::CImage,
// the reference-counted picture that the drawing interface's DrawImage takes.
// Pixels are blue, green, red, alpha (straight alpha), 4 bytes each; a
// negative stride means the rows are stored bottom-up.
#include "graphics/raster/KitImage.h"
#include "graphics/renderer/IRenderer.h"

#include <cstdint>
#include <string>

class CPixelFrame
{
public:
    CPixelFrame() = default;
    CPixelFrame(const CPixelFrame&) = delete;
    CPixelFrame& operator=(const CPixelFrame&) = delete;
    CPixelFrame(CPixelFrame&& other) noexcept;
    CPixelFrame& operator=(CPixelFrame&& other) noexcept;
    ~CPixelFrame() { Clear(); }

    // Frees the pixels (delete[]) and sets every field to 0.
    void Clear();

    // Reads the file under a codec number of ImageTypeChecker.h; 0 detects the
    // number from the content (nothing detected reads as BMP). Number 11 asks
    // for the JPEG 2000 reader, which this build does not have. True when the
    // frame was filled (stride -4 x width, rows bottom-up).
    bool OpenFile(const std::wstring& path, int32_t codec);
    bool OpenFile(const std::wstring& path, int32_t codec, const NSImageKit::CImageLimits& limits);
    // Converts a decoded picture of 1, 2, 4, 8, 24 or 32 bits per pixel; any
    // other depth clears the frame and fails.
    bool FromKitImage(const NSImageKit::CKitImage& image);
    // Resamples to newWidth x newHeight; freeOld frees the old pixels, which
    // otherwise stay the caller's. The frame is untouched on failure.
    bool Resize(uint32_t newWidth, uint32_t newHeight, bool freeOld);
    // Writes the pixels as BMP (1), JPEG (3) or PNG (4). A stride of 0 is read
    // as 4 x width. The file appears only when it was written completely: it
    // is written under a temporary name in the destination's folder and
    // renamed at the end. An empty frame is refused.
    bool SaveFile(const std::wstring& path, int32_t codec) const;

    // Why the last OpenFile, Resize or SaveFile failed.
    NSImageKit::ImageStatus GetLastStatus() const { return m_lastStatus; }

    uint32_t width = 0;
    uint32_t height = 0;
    int32_t stride = 0;
    uint8_t* pixels = nullptr; // new[], owned by the frame
    bool greyscale = false;    // the decoded picture had a grey ramp palette

private:
    // The frame's pixels as a 24- or 32-bit picture, bottom row first.
    bool ToKitImage(NSImageKit::CKitImage& image) const;

    mutable NSImageKit::ImageStatus m_lastStatus = NSImageKit::ImageStatus::Ok;
};

namespace Aggplus {

class CImage : public IGrObject
{
public:
    static constexpr int32_t kStatusLoaded = 0;
    static constexpr int32_t kStatusNotLoaded = 8;

    // An empty picture (status 8) with one reference and one use.
    CImage();
    // Loads the file with LoadFile.
    explicit CImage(const std::wstring& path);
    ~CImage() override;

    // Replaces the pixels with the picture in the file (its codec found from
    // the content); status 0 on success, 8 when it cannot be read.
    bool LoadFile(const std::wstring& path);
    // Gives back one use of a holder inside the graphics library; the last
    // one deletes the picture. Returns the new use count.
    int32_t ReleaseUse();

    // Public so that a caller can build a picture on its own storage (rows
    // top to bottom, stride 4 x width, external set).
    int32_t status = kStatusNotLoaded;
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t stride = 0;
    uint8_t* pixels = nullptr;
    bool external = false; // the pixels are not the picture's to free
    int32_t useCount = 1;

private:
    void FreePixels();
};

} // namespace Aggplus
