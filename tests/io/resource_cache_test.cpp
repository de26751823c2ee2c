#include "io/resource_cache.h"

#include <gtest/gtest.h>

#include <random>

#include "io/memory.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"

namespace hullcat {
namespace {

using test::Bytes;
using test::ToBytes;

TEST(ResourceCache, SameResourceTwiceIsOneHandleWithTwoLocks) {
  test::ResourceState state;
  state.Install({{5, ToBytes("hello")}});
  MemHandle* a = LoadRawResource(5);
  MemHandle* b = LoadRawResource(5);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->lockCount, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(a->data), a->size), "hello");
  UnlockHandle(a);
  UnlockHandle(b);
  EXPECT_EQ(ResidentBytes(), 5u);
  EXPECT_EQ(LockedBytes(), 0u);
  EXPECT_TRUE(DiscardOldestBlock());
  EXPECT_EQ(ResidentBytes(), 0u);
  EXPECT_FALSE(DiscardOldestBlock());
  EXPECT_EQ(LoadRawResource(6), nullptr);
}

TEST(ResourceCache, DiscardsTheBlockUsedLongestAgoAndNeverALockedOne) {
  test::ResourceState state;
  state.Install({{1, Bytes(100, 1)}, {2, Bytes(100, 2)}, {3, Bytes(100, 3)}});
  MemHandle* locked = LoadRawResource(1);  // oldest, but stays locked
  MemHandle* older = LoadRawResource(2);
  MemHandle* newer = LoadRawResource(3);
  UnlockHandle(older);
  UnlockHandle(newer);
  LockHandle(older);  // using it makes it the newest
  UnlockHandle(older);
  ASSERT_TRUE(DiscardOldestBlock());
  EXPECT_EQ(newer->kind, kHandleFree);
  EXPECT_EQ(older->kind, kHandleRawResource);
  ASSERT_TRUE(DiscardOldestBlock());
  EXPECT_EQ(older->kind, kHandleFree);
  EXPECT_FALSE(DiscardOldestBlock());
  EXPECT_EQ(locked->kind, kHandleRawResource);
  UnlockHandle(locked);
}

TEST(ResourceCache, AllocationDiscardsCachedBlocksBeforeFailing) {
  test::ResourceState state;
  state.Install({{1, Bytes(3000, 1)}, {2, Bytes(3000, 2)}});
  UnlockHandle(LoadRawResource(1));
  MemHandle* kept = LoadRawResource(2);
  SetHeapLimit(HeapBytesInUse() + 1000);
  void* block = AllocZeroed(3500);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(ResidentBytes(), 3000u);  // resource 1 went, the locked 2 stayed
  EXPECT_EQ(AllocZeroed(5000), nullptr);
  FreeBlock(block);
  UnlockHandle(kept);
}

// The program's own arrays take the same heap: cached blocks that nobody holds go
// before the heap gives up with the run-time error.
TEST(ResourceCache, HeapAllocDiscardsCachedBlocksBeforeGivingUp) {
  test::ResourceState state;
  state.Install({{1, Bytes(3000, 1)}});
  UnlockHandle(LoadRawResource(1));
  SetHeapLimit(HeapBytesInUse() + 1000);
  void* array = HeapAlloc(3500);
  EXPECT_NE(array, nullptr);
  EXPECT_EQ(ResidentBytes(), 0u);
  FreeBlock(array);
}

// The relief is asked only once no cached block is left, one block at a time.
int reliefCalls = 0;
void* reliefBlock = nullptr;
bool GiveUpTheReliefBlock() {
  ++reliefCalls;
  if (reliefBlock == nullptr) return false;
  FreeBlock(reliefBlock);
  reliefBlock = nullptr;
  return true;
}

TEST(ResourceCache, TheReliefGivesUpBlocksAfterTheCache) {
  test::ResourceState state;
  state.Install({{1, Bytes(2000, 1)}});
  UnlockHandle(LoadRawResource(1));
  reliefBlock = AllocZeroed(2000);
  reliefCalls = 0;
  SetMemoryRelief(GiveUpTheReliefBlock);
  SetHeapLimit(HeapBytesInUse() + 1000);
  void* block = AllocZeroed(3500);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(reliefCalls, 1);
  EXPECT_EQ(AllocZeroed(2000), nullptr);
  EXPECT_EQ(reliefCalls, 2);
  FreeBlock(block);
  SetMemoryRelief(nullptr);
}

// A block whose read the host failed holds zeros: it is not kept as the resource,
// and the resource is read again the next time it is asked for.
TEST(ResourceCache, AResourceWhoseReadFailsIsNotKept) {
  test::ResourceState state;
  state.Install({{5, ToBytes("hello")},
                 {6, tools::PackResource(ToBytes("packed"))},
                 {8, tools::PackResource(ToBytes("no room"))}});
  {
    const test::InjectedFault fault(platform::FaultKind::kRead, 1);
    EXPECT_EQ(LoadRawResource(5), nullptr);
    EXPECT_EQ(LastResourceFailure(), ResourceFailure::kReadError);
  }
  EXPECT_EQ(ResidentBytes(), 0u);
  MemHandle* raw = LoadRawResource(5);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(raw->data), raw->size), "hello");
  {
    const test::InjectedFault fault(platform::FaultKind::kRead, 1);
    EXPECT_EQ(LoadResource(6), nullptr);
    EXPECT_EQ(LastResourceFailure(), ResourceFailure::kReadError);
  }
  MemHandle* unpacked = LoadResource(6);
  ASSERT_NE(unpacked, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(unpacked->data), unpacked->size), "packed");
  // The other ways of getting nothing say so too (the two locked blocks fill a heap
  // of no size).
  EXPECT_EQ(LoadRawResource(7), nullptr);
  EXPECT_EQ(LastResourceFailure(), ResourceFailure::kMissing);
  SetHeapLimit(0);
  EXPECT_EQ(LoadResource(8), nullptr);
  EXPECT_EQ(LastResourceFailure(), ResourceFailure::kNoMemory);
  SetHeapLimit(kDefaultHeapLimit);
  UnlockHandle(raw);
  UnlockHandle(unpacked);
}

TEST(ResourceCache, SizeLimitIs65000Bytes) {
  test::ResourceState state;
  state.Install({{1, Bytes(65000, 7)}, {2, Bytes(65001, 7)}});
  MemHandle* fits = LoadRawResource(1);
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(fits->size, 65000);
  UnlockHandle(fits);
  EXPECT_EQ(LoadRawResource(2), nullptr);
}

TEST(Unpack, ExampleChunk) {
  const uint8_t packed[] = {5, 0, 0, 0, 5, 0, 0xFF, 0x41, 0xFF, 0x03, 0x42, 0x43, 0, 0};
  uint8_t out[5] = {};
  EXPECT_EQ(UnpackResource(packed, sizeof packed, out, sizeof out), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), "ABBBC");
}

TEST(Unpack, HostileDataStaysInsideBothBuffers) {
  struct Case {
    const char* what;
    Bytes packed;
    size_t outSize;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           // Chunks claim more output than the header: the rest is dropped.
           {"overlong run", {3, 0, 0, 0, 3, 0, 0xFF, 0xFF, 200, 'x', 0, 0}, 3, "xxx"},
           {"second chunk beyond size",
            {2, 0, 0, 0, 2, 0, 0, 'a', 'b', 2, 0, 0, 'c', 'd'},
            2,
            "ab"},
           // Data that ends early leaves the rest as it was (zero).
           {"ends inside a chunk", {4, 0, 0, 0, 4, 0, 0, 'a', 'b'}, 4, std::string("ab\0\0", 4)},
           {"ends inside a run",
            {4, 0, 0, 0, 4, 0, 0xEE, 'a', 0xEE, 3},
            4,
            std::string("a\0\0\0", 4)},
           {"ends in a chunk header", {4, 0, 0, 0, 4}, 4, std::string(4, '\0')},
           {"no chunks", {4, 0}, 4, std::string(4, '\0')},
           {"zero repeat", {2, 0, 0, 0, 2, 0, 0xEE, 0xEE, 0, 'z', 'q', 'r', 0, 0}, 2, "qr"},
       }) {
    std::string out(c.outSize, '\0');
    UnpackResource(c.packed.data(), c.packed.size(), reinterpret_cast<uint8_t*>(out.data()),
                   out.size());
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(Unpack, NoOutputBlockTakesNothing) {
  // Found by fuzzing: output for a block of no bytes (no pointer at all) was still
  // "written" with a memset of length 0 on a null pointer.
  const uint8_t packed[] = {0, 0, 0, 0, 3, 0, 0xFF, 'a', 0xFF, 2, 'b', 0, 0};
  EXPECT_EQ(UnpackResource(packed, sizeof packed, nullptr, 0), 0u);
}

TEST(ResourceCache, LoadResourceUnpacksAndKeepsTheRawBlockUnlocked) {
  test::ResourceState state;
  Bytes text = ToBytes("packed text, packed text");
  state.Install({{9, tools::PackResource(text)}});
  MemHandle* h = LoadResource(9);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->kind, kHandleUnpackedResource);
  EXPECT_EQ(Bytes(h->data, h->data + h->size), text);
  EXPECT_EQ(LoadResource(9), h);
  EXPECT_EQ(h->lockCount, 2);
  EXPECT_EQ(LockedBytes(), text.size());
  UnlockHandle(h);
  UnlockHandle(h);
}

TEST(MemoryBlockStream, ReadsNoFurtherThanTheBlock) {
  test::ResourceState state;
  MemHandle* h = NewHandle(kHandleRawResource, 10);
  for (int i = 0; i < 10; ++i)
    h->data[i] = static_cast<uint8_t>('0' + i);
  MemoryBlockStream s(h);
  char buffer[8];
  EXPECT_EQ(s.Read(buffer, 8), 8);
  EXPECT_EQ(s.Read(buffer, 8), 2);
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_EQ(s.Read(buffer, 8), 0);
  s.Seek(0x10003);
  EXPECT_EQ(s.GetPos(), 3);
  EXPECT_EQ(s.Write("ab", 2), 2);
  EXPECT_EQ(h->data[3], 'a');
  EXPECT_EQ(s.GetSize(), 10);
}

}  // namespace
}  // namespace hullcat
