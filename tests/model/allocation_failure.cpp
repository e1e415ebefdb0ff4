// Replaces the global allocation functions of this test program so that a test can make one
// chosen allocation fail. Memory comes from malloc and goes back to free in every variant.
#include "allocation_failure.h"

#include <cstdlib>
#include <new>

namespace {

long allocationsUntilFailure = 0;  // 0: disarmed

void* allocate(std::size_t size)
{
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace plotrin::testing {

void failAllocation(long n) { allocationsUntilFailure = n; }
void allocateNormally() { allocationsUntilFailure = 0; }

}  // namespace plotrin::testing

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
