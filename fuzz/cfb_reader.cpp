// Opens the input as a compound file from memory, lists every storage and
// reads every stream through to its end.
#include "common/CompoundStorage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NSCommon::CompoundStorage storage(L"");
    if (!storage.openMemory(data, size))
        return 0;
    storage.entries("/");
    // Reading is bounded by the streams' chains; cap it anyway so that one
    // input cannot make a run slow.
    uint64_t budget = uint64_t(64) << 20;
    std::vector<uint8_t> buffer(4096);
    for (const std::string& path : storage.allStreams("/")) {
        std::string::size_type slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0)
            storage.entries(path.substr(0, slash));
        NSCommon::CompoundStream stream(storage, path);
        const uint64_t size = stream.size();
        uint64_t total = 0;
        while (budget > 0) {
            uint64_t got = stream.read(buffer.data(), buffer.size());
            if (got == 0)
                break;
            total += got;
            budget -= got < budget ? got : budget;
        }
        if (total > size)
            __builtin_trap();
        stream.seek(size / 2);
        stream.read(buffer.data(), buffer.size());
    }
    return 0;
}
