#include "tools/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counted in the sizes that malloc reserves, which may exceed those asked for.
std::atomic<std::size_t> bytesInUse{0};
std::atomic<std::size_t> peakInUse{0};

// The size that malloc reserved for the block.
std::size_t BlockSize(void* block) {
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void* CountedAllocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = bytesInUse += BlockSize(block);
    for (std::size_t peak = peakInUse; now > peak && !peakInUse.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void CountedFree(void* block) noexcept {
    if (block != nullptr) {
        bytesInUse -= BlockSize(block);
        std::free(block);
    }
}

}  // namespace

// The array and no-throw forms of the standard library call these.
void* operator new(std::size_t size) {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocate(size);
}
void operator delete(void* block) noexcept {
    CountedFree(block);
}
void operator delete[](void* block) noexcept {
    CountedFree(block);
}
void operator delete(void* block, std::size_t) noexcept {
    CountedFree(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    CountedFree(block);
}

namespace kestrune::tools {

AllocationMeter::AllocationMeter() : Start_(bytesInUse) {
    peakInUse = Start_;
}

std::size_t AllocationMeter::PeakBytes() const {
    return peakInUse - Start_;
}

}  // namespace kestrune::tools
