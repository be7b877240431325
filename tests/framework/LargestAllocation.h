#pragma once

#include <cstddef>

// Watches the heap while it lives and reports the largest single allocation made meanwhile, so a
// test can show that a reader refuses a size before allocating it. Needs the address sanitizer's
// allocator; elsewhere Available() is false.
class LargestAllocation
{
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    static bool Available();
    std::size_t Bytes() const;
};
