#pragma once
// How much memory code allocates through operator new. A test program that uses the meter
// compiles allocation_meter.cpp into itself, which replaces the global operator new and delete
// to count every allocation; sanitizer builds, which replace them too, leave such tests out.
#include <cstddef>

namespace testing_support {

class AllocationMeter {
public:
    AllocationMeter();  // measures from now on, one meter at a time

    // The most bytes that were allocated at one time since the meter started, beyond what was
    // allocated when it started.
    std::size_t peakBytes() const;

private:
    std::size_t start_;
};

}  // namespace testing_support
