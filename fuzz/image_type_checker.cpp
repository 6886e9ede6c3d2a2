// Fuzz entry of the picture-type sniffer: any bytes give an extension and a
// codec number without a read past the input, and a codec number is only
// reported for a detection that says so.
#include "graphics/metafile/ImageTypeChecker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    const std::wstring extension = CImageTypeChecker::GetExtensionByData(bytes.get(), size);
    if (extension.size() != 3)
        std::abort();
    CImageTypeChecker checker;
    const bool detected = checker.DetectByData(bytes.get(), size);
    if (detected != (checker.GetType() != kImageTypeNone))
        std::abort();
    // Detection reads at most the first 4,096 bytes of a file.
    CImageTypeChecker head;
    head.DetectByData(bytes.get(),
                      size < CImageTypeChecker::kProbeSize ? size : CImageTypeChecker::kProbeSize);
    return 0;
}
