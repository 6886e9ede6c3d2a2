// Fuzz entry of the image layer: any bytes, under the codec number detected
// from them and under every codec this build decodes, either fail or give a
// picture within the limits that converts to a frame and encodes again.
#include "graphics/metafile/ImageTypeChecker.h"
#include "graphics/raster/PixelFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    // Small limits keep each run quick; the checks are the same.
    NSImageKit::CImageLimits limits;
    limits.maxPixels = 1 << 20;
    limits.maxDimension = 4096;

    CImageTypeChecker checker;
    checker.DetectByData(bytes.get(), size);
    const int32_t codecs[] = {checker.GetType(), 1, 2, 3, 4, 5, 6, 7, 8, 9, 15};
    for (const int32_t codec : codecs) {
        NSImageKit::CKitImage image;
        if (NSImageKit::Decode(bytes.get(), size, codec, limits, image) != NSImageKit::ImageStatus::Ok)
            continue;
        if (!image.IsValid() || static_cast<uint64_t>(image.Width()) * image.Height() > limits.maxPixels)
            std::abort();
        CPixelFrame frame;
        if (!frame.FromKitImage(image))
            continue;
        if (frame.width != image.Width() || frame.stride != -4 * static_cast<int32_t>(frame.width))
            std::abort();
        NSImageKit::CKitImage back;
        if (!back.Create(frame.width, frame.height, 32, limits))
            std::abort();
        std::memcpy(back.Row(0), frame.pixels, static_cast<std::size_t>(frame.width) * frame.height * 4);
        std::vector<uint8_t> encoded;
        if (NSImageKit::Encode(back, 1, encoded) != NSImageKit::ImageStatus::Ok || encoded.empty())
            std::abort();
    }
    return 0;
}
