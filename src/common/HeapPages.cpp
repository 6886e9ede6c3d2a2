#include "common/HeapPages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace NSCommon {

namespace {

// Virtual address space only: pages are used when touched. The reserve stays
// with the heap (freed memory is not handed back below it), which suits a
// process that converts one document and ends.
constexpr std::size_t kReserve = std::size_t(1) << 30;
// Below the allocator's mmap threshold, so it comes from the heap and makes
// it grow.
constexpr std::size_t kProbe = 96 * 1024;
// The allocator's own padding, put back when no reserve was made.
constexpr int kDefaultPad = 128 * 1024;
// The start of the heap stays on small pages: a small run lives in it, and a
// 2 MiB page there would be mostly empty memory that still counts as used.
// A large run pays a couple of thousand small faults for it, nothing beside
// its reading.
constexpr std::size_t kSmallPagedStart = std::size_t(8) << 20;
constexpr std::uintptr_t kLargePage = std::uintptr_t(1) << 21;

} // namespace

bool PlaceHeapOnLargePages()
{
#if defined(__GLIBC__)
    // The free top of the heap is handed back first, so the probe cannot be
    // served from it and has to grow the heap.
    ::malloc_trim(0);
    const auto before = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (::mallopt(M_TOP_PAD, static_cast<int>(kReserve)) != 1)
        return false;
    void* probe = std::malloc(kProbe);
    const auto after = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const auto at = reinterpret_cast<std::uintptr_t>(probe);
    // The probe must have grown the heap by the reserve and lie in it (an
    // allocator other than the C library's leaves the break alone).
    const bool grown = probe != nullptr && after > before && after - before >= kReserve && at < after &&
                       after - at <= kReserve + kProbe + (std::size_t(1) << 21);
    bool advised = false;
    if (grown) {
        const std::uintptr_t start = (at + kSmallPagedStart + kLargePage - 1) & ~(kLargePage - 1);
        advised = ::madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE) == 0;
    }
    std::free(probe);
    if (!grown)
        ::mallopt(M_TOP_PAD, kDefaultPad);
    return advised;
#else
    return false;
#endif
}

bool PrepareHeapForConversion()
{
#if defined(__GLIBC__)
    ::mallopt(M_MXFAST, 0);
#endif
    return PlaceHeapOnLargePages();
}

} // namespace NSCommon
