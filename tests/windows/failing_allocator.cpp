/*
 * Replaces the program's operator new and delete with malloc and free, plus a countdown that makes
 * one chosen allocation fail. The throwing and nothrow forms share the countdown, and the array
 * forms forward to the single ones, so each request counts once.
 */
#include "tests/windows/failing_allocator.h"

#include <cstdlib>
#include <new>

namespace {

int allocationsBeforeFailure = -1;  // -1: none armed
bool failed = false;

// True when this allocation is the one to fail.
bool failThisOne() {
    if (allocationsBeforeFailure < 0) return false;
    // Tests the old value, then lowers it: armed with 2, the calls see 2, 1 and 0, and the third
    // fails, leaving -1, which disarms it.
    if (allocationsBeforeFailure-- > 0) return false;
    failed = true;
    return true;
}

void* allocate(std::size_t size) {
    // malloc(0) may return null, which would pass for memory running out.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void failAllocationAfter(int count) {
    allocationsBeforeFailure = count;
    failed = false;
}

void stopFailingAllocations() {
    // failed is kept, so allocationFailed still answers after disarming.
    allocationsBeforeFailure = -1;
}

bool allocationFailed() {
    return failed;
}

void* operator new(std::size_t size) {
    void* memory = failThisOne() ? nullptr : allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return failThisOne() ? nullptr : allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
