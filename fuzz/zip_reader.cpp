// Opens the input as a zip archive from memory, walks every entry and reads
// it whole and in part, under caps low enough to keep each run short. Also
// feeds the input to the one-shot inflater.
#include "common/ArchiveHelper.h"
#include "common/ArchiveReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NSCommon::CArchiveLimits limits;
    limits.maxTotalBytes = 16u << 20;
    limits.maxEntries = 1000;
    limits.ratioCheckFloor = 1u << 20;
    limits.maxEntryBufferBytes = 4u << 20;

    NSCommon::CZipReader reader;
    reader.SetLimits(limits);
    if (reader.OpenMemory(data, size) && reader.GoToFirstEntry()) {
        do {
            NSCommon::CZipEntryInfo entry;
            if (!reader.GetCurrentEntry(entry))
                break;
            std::vector<std::wstring> segments;
            NSCommon::SplitSafeEntryName(entry.name, segments);
            uint64_t sum = 0;
            const auto sink = [&sum](const uint8_t* bytes, std::size_t n) {
                for (std::size_t i = 0; i < n; ++i)
                    sum += bytes[i];
                return true;
            };
            reader.ReadCurrentEntry(sink, 0, nullptr);
            reader.ReadCurrentEntry(sink, 100, "password");
        } while (reader.GoToNextEntry());
    }

    std::vector<uint8_t> out(64 * 1024);
    std::size_t length = out.size();
    CArchiveHelper::InflateBuffer(out.data(), length, data, size);
    return 0;
}
