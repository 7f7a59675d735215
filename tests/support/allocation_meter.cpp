/*
 * Replaces the global operator new and delete for the whole test program, so that each block
 * carries its own size and two atomics keep the live byte total and its highest value.
 * AllocationMeter records the total when it starts and lowers the shared peak to it. peakBytes()
 * then reports the highest total reached since that moment, minus the starting total.
 */
#include "tests/support/allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Bytes handed out and not yet released, headers excluded.
std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

// Each block starts with its size, in room that keeps the block's own alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = allocated += size;
    // Raises peak to now unless another thread already set it higher; a failed
    // compare_exchange_weak reloads highest, so the loop stops once peak is at least now. Example:
    // peak 100 and now 140 sets peak to 140; now 90 leaves it at 100.
    for (std::size_t highest = peak; now > highest && !peak.compare_exchange_weak(highest, now);) {
    }
    return static_cast<char*>(block) + kHeader;
}

void release(void* pointer)
{
    if (!pointer)
        return;
    // The size written by allocate sits kHeader bytes before the pointer the caller holds.
    void* block = static_cast<char*>(pointer) - kHeader;
    allocated -= *static_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    // Forwards to the nothrow operator new above, so array allocations are counted the same way.
    return operator new(size, tag);
}

void operator delete(void* pointer) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer) noexcept
{
    release(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    release(pointer);
}

namespace testing_support {

AllocationMeter::AllocationMeter() : start_(allocated)
{
    // Peak is shared, so a meter started later lowers what an earlier meter reports.
    peak = start_;
}

std::size_t AllocationMeter::peakBytes() const
{
    return peak - start_;
}

}  // namespace testing_support
