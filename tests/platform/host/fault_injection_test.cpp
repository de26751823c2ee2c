/*
 * Checks the means of making a chosen operation fail: the parsing of its setting into a FaultPlan,
 * the counting of operations by kind, and the effect on file services, heap blocks and standard
 * error. SetFaultPlan replaces the one plan in force and sets the counts back to zero, so a test
 * sets its plan just before the operations it wants numbered. Numbers start at 1, and a 0 in
 * failAt leaves that kind alone.
 */
#include "platform/host/fault_injection.h"

#include <gtest/gtest.h>

#include <string>

#include "io/memory.h"
#include "platform/host/dos_files.h"
#include "support/scratch_dir.h"

namespace hullcat::platform {
namespace {

using test::ScratchDir;

TEST(FaultPlan, SettingValuesAndTheirPlans) {
  // The remove field holds the number given for "delete", which is a C++ keyword and can't name a
  // field.
  struct Case {
    const char* text;
    uint32_t alloc, read, open, remove;
    bool count;
  };
  // Items may come in any order, and 4294967295 is the largest number that fits in 32 bits.
  const Case cases[] = {
      {"alloc:12", 12, 0, 0, 0, false},
      {"read:3,count", 0, 3, 0, 0, true},
      {"count,delete:1,open:7", 0, 0, 7, 1, true},
      {"alloc:1,read:2,open:3,delete:4", 1, 2, 3, 4, false},
      {"read:4294967295", 0, 4294967295u, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto plan = ParseFaultPlan(c.text);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->failAt[static_cast<size_t>(FaultKind::kAlloc)], c.alloc);
    EXPECT_EQ(plan->failAt[static_cast<size_t>(FaultKind::kRead)], c.read);
    EXPECT_EQ(plan->failAt[static_cast<size_t>(FaultKind::kOpen)], c.open);
    EXPECT_EQ(plan->failAt[static_cast<size_t>(FaultKind::kDelete)], c.remove);
    EXPECT_EQ(plan->reportCounts, c.count);
  }
}

TEST(FaultPlan, MalformedValuesAreRejected) {
  // A number is digits only, with no sign, blank or trailing letter, and 4294967296 is one too
  // large for 32 bits. Kinds are in lower case, none may be given twice, and an empty item between
  // or beside commas spoils the whole setting.
  for (const char* text :
       {"", "read", "read:", "read:0", "read:-1", "read:+3", "read:3x", "read: 3", "Read:3",
        "write:3", "read:4294967296", "read:3,read:4", "count,count", "read:3,", ",read:3",
        "read:3,,count", "alloc:1;read:2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseFaultPlan(text).has_value());
  }
  EXPECT_EQ(FaultPlanError("x"),
            "HULLCAT_FAIL must be alloc:N, read:N, open:N, delete:N (N from 1) or count, "
            "separated by commas, not 'x'.");
}

TEST(FaultInjection, OnlyTheChosenOperationFailsAndEveryOneCounts) {
  FaultPlan plan;
  plan.failAt[static_cast<size_t>(FaultKind::kRead)] = 3;
  SetFaultPlan(plan);
  std::string fails;
  // Call 3 fails and calls 4 to 6 succeed again. The failed call is counted too, which makes six.
  for (int i = 0; i < 6; ++i)
    fails += InjectedFault(FaultKind::kRead) ? 'x' : '.';
  EXPECT_EQ(fails, "..x...");
  EXPECT_EQ(FaultCount(FaultKind::kRead), 6u);
  EXPECT_EQ(FaultCount(FaultKind::kOpen), 0u);
  // A new plan counts from the start again.
  SetFaultPlan(plan);
  EXPECT_EQ(FaultCount(FaultKind::kRead), 0u);
}

// Each service fails as the host fails it, with the DOS code the program sees for
// that host error, and works again on the next call.
TEST(FaultInjection, FileServicesFailAsTheHostWould) {
  ScratchDir dir;
  dir.Write("a.dat", std::string("abc"));
  const std::string name = dir.File("a.dat");
  FaultPlan plan;
  plan.failAt[static_cast<size_t>(FaultKind::kOpen)] = 1;
  plan.failAt[static_cast<size_t>(FaultKind::kRead)] = 1;
  plan.failAt[static_cast<size_t>(FaultKind::kDelete)] = 1;
  SetFaultPlan(plan);

  int16_t handle = 0;
  EXPECT_EQ(DosOpen(name, kOpenReadOnly, &handle), DosErrorFromErrno(EACCES));
  EXPECT_EQ(handle, -1);
  ASSERT_EQ(DosOpen(name, kOpenReadOnly, &handle), kDosOk);
  char buffer[4] = {};
  // Starts at 9, as handle starts at 0 above, so that the values checked after a failure must have
  // been written by the failing call.
  uint16_t got = 9;
  EXPECT_EQ(DosRead(handle, buffer, 3, &got), DosErrorFromErrno(EIO));
  EXPECT_EQ(got, 0);
  // The failed read must not move the file position: this one still gets all three bytes from the
  // start.
  EXPECT_EQ(DosRead(handle, buffer, 3, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "abc");
  DosClose(handle);
  EXPECT_EQ(DosDelete(name), DosErrorFromErrno(EACCES));
  // A refused deletion leaves the file in place, so the next call has something to delete.
  EXPECT_TRUE(dir.Exists("a.dat"));
  EXPECT_EQ(DosDelete(name), kDosOk);
}

TEST(FaultInjection, TheChosenBlockOfTheHeapIsRefused) {
  FaultPlan plan;
  plan.failAt[static_cast<size_t>(FaultKind::kAlloc)] = 2;
  SetFaultPlan(plan);
  void* first = AllocZeroed(16);
  void* second = AllocZeroed(16);
  void* third = AllocZeroed(16);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  // The second block was refused, so only the first and third are given back.
  FreeBlock(first);
  FreeBlock(third);
}

// The lines a run writes to standard error: the operation it failed, by kind, number
// and subject, and with "count" the counts at its end.
TEST(FaultInjection, ReportsTheFailedOperationAndTheCounts) {
  ScratchDir dir;
  dir.Write("b.dat", std::string("x"));
  FaultPlan plan;
  plan.failAt[static_cast<size_t>(FaultKind::kRead)] = 2;
  plan.reportCounts = true;
  SetFaultPlan(plan);
  int16_t handle = 0;
  ASSERT_EQ(DosOpen(dir.File("b.dat"), kOpenReadOnly, &handle), kDosOk);
  char byte = 0;
  uint16_t got = 0;
  ::testing::internal::CaptureStderr();
  DosRead(handle, &byte, 1, &got);
  // This is read number 2, the one the plan fails. It still counts, so the last line says read:2.
  DosRead(handle, &byte, 1, &got);
  ReportFaultCounts();
  const std::string said = ::testing::internal::GetCapturedStderr();
  DosClose(handle);
  EXPECT_EQ(said, "HULLCAT_FAIL read:2 failed: " + dir.File("b.dat") +
                      "\nHULLCAT_FAIL count alloc:0,read:2,open:1,delete:0\n");
}

}  // namespace
}  // namespace hullcat::platform
