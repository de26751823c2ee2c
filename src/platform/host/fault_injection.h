// Injected failures of the host's services (the host setting HULLCAT_FAIL): the Nth
// allocation of the program's heap, the Nth file read, the Nth file open or the Nth
// file deletion of a run fails as the host would fail it (no memory; EIO; EACCES),
// so that every point of a run where such an operation can fail can be tried.
//
//   alloc:N   the Nth block of the program's heap (io/memory.h) is not given
//   read:N    the Nth DosRead fails with the host's I/O error
//   open:N    the Nth DosOpen is refused (access denied)
//   delete:N  the Nth DosDelete is refused (access denied)
//   count     at the end of the run, standard error gets the number of operations
//             of each kind the run made, so that a sweep knows its range
//
// Several are separated by commas ("read:3,count"); each kind at most once. Every
// operation of a kind counts, from the first one of the run, whether or not it
// would have worked; only the chosen one fails, and only once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hullcat::platform {

enum class FaultKind : uint8_t { kAlloc, kRead, kOpen, kDelete };
constexpr size_t kFaultKindCount = 4;

// The name of a kind in the setting: "alloc", "read", "open", "delete".
std::string_view FaultKindName(FaultKind kind);

struct FaultPlan {
  // The operation of each kind (counted from 1) that fails; 0: none.
  std::array<uint32_t, kFaultKindCount> failAt{};
  bool reportCounts = false;
};

// The plan a HULLCAT_FAIL value describes, or nothing when it is malformed (an
// unknown kind, a number that is missing, 0, not decimal or above 4294967295, an empty
// item, a kind given twice).
std::optional<FaultPlan> ParseFaultPlan(std::string_view text);

// The message for a malformed value.
std::string FaultPlanError(std::string_view text);

// Puts a plan in force and starts counting from 0.
void SetFaultPlan(const FaultPlan& plan);

// Counts one operation of `kind`; true when this is the one that must fail.
bool InjectedFault(FaultKind kind);

// Writes "HULLCAT_FAIL read:57 failed: <subject>" to standard error when the
// operation that InjectedFault chose fails; the subject names what it was done to
// (the file's name, the block's size), so that a run says which operation it lost.
void ReportInjectedFault(FaultKind kind, std::string_view subject);

// Operations of `kind` counted since the plan was set.
uint32_t FaultCount(FaultKind kind);

// With "count" in the plan, writes the line "HULLCAT_FAIL count alloc:12,read:3,
// open:8,delete:0" (the counts in the setting's own form) to standard error. Halt
// calls it on every way out, a run-time error's included, so it does not allocate.
void ReportFaultCounts();

}  // namespace hullcat::platform
