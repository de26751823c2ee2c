// The program's memory: a heap of limited size, so that running out of memory is a
// condition the program meets and handles, not a host failure. Cached resources (see
// resource_cache.h) live in the same heap and are given up, least recently used first, when an
// allocation would not fit.
//
// "The largest free block" is the heap size minus what is allocated from it. The
// heap size defaults to 8 MiB; SetHeapLimit lowers it (the start-up reads the host
// setting HULLCAT_HEAP_LIMIT, in bytes).
#pragma once

#include <cstdint>

namespace hullcat {

constexpr uint32_t kDefaultHeapLimit = 8u * 1024 * 1024;

void SetHeapLimit(uint32_t bytes);
uint32_t HeapLimit();
uint32_t HeapBytesInUse();
uint32_t LargestFreeBlock();

// A block of `size` zero bytes, making room (RelieveMemory) while the largest free
// block is too small; nullptr when nothing is left to give up.
void* AllocZeroed(uint32_t size);

// A new block of `newSize` bytes holding the first min(oldSize, newSize) bytes of
// `block`, which is released; nullptr (and `block` untouched) when there is no room.
void* ResizeBlock(uint32_t newSize, void* block, uint32_t oldSize);

// Blocks that a layer above can do without (the background tiles, the optional
// font): once no cached block is left to discard, making room asks the relief to
// give up one of them, so that what a larger heap loaded in passing never makes a
// later required allocation fail where a smaller heap would not. True when it gave
// one up.
using MemoryRelief = bool (*)();
void SetMemoryRelief(MemoryRelief relief);

// One step of making room: the unlocked cached block used longest ago is
// discarded, else the relief gives up a block; false when neither could.
bool RelieveMemory();

// Makes room (as above) until the largest free block is larger than `size`; true
// when it then is.
bool RoomAbove(uint32_t size);

// Gives a block back; nothing for nullptr.
void FreeBlock(void* block);

// The run-time heap for the program's own arrays: like AllocZeroed (unlocked cached
// blocks are given up first), but a missing block ends the program with run-time
// error 203.
void* HeapAlloc(uint32_t size);

}  // namespace hullcat
