// Fuzz entry of the media registries' parameter blocks: both registries
// restore from the bytes (the first byte picks which), must refuse anything
// cut short or out of range without changing, and the restored image
// registry writes its media list.
#include "editor_binary/shared/ImageManager.h"
#include "editor_binary/stream/BinaryStreamWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace NSEditorBinary;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    // An exact-size copy so that any over-read is caught.
    const int32_t length = static_cast<int32_t>(size - 1);
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[length ? length : 1]);
    if (length)
        std::memcpy(bytes.get(), data + 1, length);

    if (data[0] % 2 == 0) {
        CImageManager manager;
        if (!manager.Restore(bytes.get(), length)) {
            Check(manager.GetMaxSize() == 2000 && manager.GetMediaFolder().empty());
            return 0;
        }
        Check(manager.GetMediaFolder().size() <= size);
        CBinaryStreamWriter writer;
        manager.WriteMediaList(writer);
        Check(writer.IsOk());
    } else {
        CImageManager2 registry;
        if (!registry.Restore(bytes.get(), length))
            Check(registry.GetNextImageNumber() == 0 && registry.GetDstMedia().empty());
    }
    return 0;
}
