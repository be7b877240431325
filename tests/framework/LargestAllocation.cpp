/*
 * Records the largest heap request through the address sanitizer's malloc hook. The counters
 * belong to the process, not to the object, so two LargestAllocation objects alive at once would
 * disturb each other.
 */
#include "LargestAllocation.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

[[maybe_unused]] void OnMalloc(const volatile void*, std::size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once another thread has stored a size at
    // least as large.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {}
}

[[maybe_unused]] void OnFree(const volatile void*) {}

bool InstallHooks()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
#else
    return false;
#endif
}

} // namespace

bool LargestAllocation::Available()
{
    static const bool installed = InstallHooks();
    return installed;
}

LargestAllocation::LargestAllocation()
{
    // Reset before watching starts, or the reset could erase a size just recorded.
    largest = 0;
    watching = Available();
}

LargestAllocation::~LargestAllocation()
{
    watching = false;
}

std::size_t LargestAllocation::Bytes() const
{
    return largest;
}
