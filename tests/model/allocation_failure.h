// Lets a test make one chosen allocation of this test program fail with std::bad_alloc.
#pragma once

namespace plotrin::testing {

// The n-th allocation from now on (counted from 1) throws std::bad_alloc; later ones succeed.
void failAllocation(long n);
// Disarms a failure that has not happened yet.
void allocateNormally();

}  // namespace plotrin::testing
