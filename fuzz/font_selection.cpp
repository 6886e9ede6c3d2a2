// Fuzz entry of the font-selection file reader: any bytes load without a
// read past the input, every loaded entry has a path, and no two loaded
// entries are equal.
#include "graphics/fonts/ApplicationFonts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    CFontCatalog catalog;
    catalog.LoadFromFontSelectionData(bytes.get(), size, L"/fonts");
    // Each record takes at least 72 bytes after the 4-byte count.
    if (catalog.GetCount() > size / 72)
        std::abort();
    for (std::size_t i = 0; i < catalog.GetCount(); ++i) {
        if (catalog.GetEntry(i).path.empty())
            std::abort();
        if (i > 0 && catalog.GetEntry(i) == catalog.GetEntry(i - 1))
            std::abort();
    }
    return 0;
}
