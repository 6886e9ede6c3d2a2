#include "common/ProcessEnd.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORVEX_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DORVEX_ADDRESS_SANITIZER 1
#endif

namespace NSCommon {

namespace {

std::atomic<bool> g_endsAfterWork{false};

// A process keeps a model or two; plain pointers in static storage, so that
// no destructor runs at exit and a leak check finds them reachable (volatile:
// the table is never read, and its stores must not be optimised away).
constexpr int kKeptCapacity = 16;
const void* volatile g_kept[kKeptCapacity];
std::atomic<int> g_keptCount{0};

} // namespace

void EndProcessAfterWork()
{
#if !defined(DORVEX_ADDRESS_SANITIZER)
    g_endsAfterWork.store(true, std::memory_order_relaxed);
#endif
}

bool ProcessEndsAfterWork()
{
    return g_endsAfterWork.load(std::memory_order_relaxed);
}

bool ProcessEndDetail::Keep(const void* object)
{
    const int slot = g_keptCount.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kKeptCapacity)
        return false;
    g_kept[slot] = object;
    return true;
}

} // namespace NSCommon
