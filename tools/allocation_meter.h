// Measures the heap memory that a piece of code takes, for tests and benchmarks.
//
// A program that links the kestrune_allocation_meter object library has its global
// operator new and delete replaced by ones that keep count of the bytes in use.
#pragma once

#include <cstddef>

namespace kestrune::tools {

// The most bytes in use at once since the meter was made, above those in use when
// it was made. Use one meter at a time: each one restarts the peak.
class AllocationMeter {
public:
    AllocationMeter();
    std::size_t PeakBytes() const;

private:
    std::size_t Start_;
};

}  // namespace kestrune::tools
