#pragma once

// This test program's operator new can be told to fail one allocation, the
// way it would when memory runs out: the throwing forms throw std::bad_alloc
// and the nothrow forms return null.

// The allocation after the next count ones fails (0: the very next), once.
void failAllocationAfter(int count);

// Disarms a failure that has not happened yet.
void stopFailingAllocations();

// True when the armed failure has happened since failAllocationAfter.
bool allocationFailed();
