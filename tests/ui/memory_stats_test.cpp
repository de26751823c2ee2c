// The three memory statistics lines.
#include <gtest/gtest.h>

#include <string>

#include "io/memory.h"
#include "io/resource_cache.h"
#include "support/ui_screen.h"
#include "ui/memory_stats.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

TEST(MemoryStats, Lines) {
  test::UiScreen ui;
  // Both windows are declared after ui, so they are destroyed before the screen they are open on.
  Window main(0, 0, 639, 479, 0);
  OpenWindow(&main, false);
  EXPECT_EQ(MemoryStatsLine(kStatsWindows), "UI: Windows: 1");
  Window popup(10, 10, 20, 20, 0);
  OpenWindow(&popup, false);
  EXPECT_EQ(MemoryStatsLine(kStatsWindows), "UI: Windows: 2");

  // The resident and locked sizes are read again here, so they must not change between the two
  // calls; the other three numbers are 0.
  EXPECT_EQ(MemoryStatsLine(kStatsCache),
            "SWAP: Free: 0; Resident: " + std::to_string(ResidentBytes()) +
                "; Locked: " + std::to_string(LockedBytes()) + "; Swapped: 0; Holes: 0");

  const std::string heap = MemoryStatsLine(kStatsHeap);
  const std::string free = std::to_string(LargestFreeBlock());
  // Only the start is compared, because the stack figure varies from run to run.
  EXPECT_EQ(heap.rfind("MEM: Free: " + free + "; Available: " + free + "; Stack: ", 0), 0u) << heap;
  // Takes the number after the last space, which is the stack figure.
  const long stack = std::stol(heap.substr(heap.rfind(' ') + 1));
  EXPECT_GT(stack, 16 * 1024) << heap;  // the main thread has its stack mostly free
}

}  // namespace
}  // namespace hullcat
