/*
 * Counts operations by kind and tells the caller when a count reaches the number planned for it;
 * making the operation fail is left to the caller. ParseFaultPlan builds a plan from text, and
 * SetFaultPlan installs it and clears the counts that InjectedFault then advances.
 * ReportInjectedFault prints the current count, so it has to run before the next operation of the
 * same kind is counted.
 */
#include "platform/host/fault_injection.h"

#include <unistd.h>

#include <string>

#include "util/digits.h"

namespace hullcat::platform {

namespace {

// Indexed by the value of FaultKind, so the order must match the enumerators.
constexpr std::array<std::string_view, kFaultKindCount> kKindNames = {"alloc", "read", "open",
                                                                      "delete"};
constexpr std::string_view kCountItem = "count";

struct FaultState {
  FaultPlan plan;
  std::array<uint32_t, kFaultKindCount> counts{};
};
FaultState faults;

size_t IndexOf(FaultKind kind) {
  return static_cast<size_t>(kind);
}

// A decimal number from 1 to 4294967295, nothing else.
std::optional<uint32_t> PositiveNumber(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > UINT32_MAX) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// Moves the caller's pointer past the text; there is no bounds check and no terminating zero.
void Append(char*& out, std::string_view text) {
  for (char c : text)
    *out++ = c;
}

// Standard error: the program's own output stays as it is.
void WriteError(const char* from, const char* end) {
  while (from < end) {
    const ssize_t n = write(STDERR_FILENO, from, static_cast<size_t>(end - from));
    if (n <= 0) return;
    from += n;
  }
}

}  // namespace

std::string_view FaultKindName(FaultKind kind) {
  return kKindNames[IndexOf(kind)];
}

std::optional<FaultPlan> ParseFaultPlan(std::string_view text) {
  FaultPlan plan;
  for (;;) {
    const size_t comma = text.find(',');
    // Without a comma this takes the rest of the text. "read:3,count" gives failAt[1] = 3, then
    // reportCounts. An empty text or a trailing comma leaves an empty item, which fails for lack
    // of a colon.
    const std::string_view item = text.substr(0, comma);
    if (item == kCountItem) {
      if (plan.reportCounts) return std::nullopt;
      plan.reportCounts = true;
    } else {
      const size_t colon = item.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string_view name = item.substr(0, colon);
      size_t kind = 0;
      while (kind < kFaultKindCount && kKindNames[kind] != name)
        ++kind;
      // A nonzero failAt also marks a kind as already given, which works because PositiveNumber
      // rejects 0.
      if (kind == kFaultKindCount || plan.failAt[kind] != 0) return std::nullopt;
      const auto n = PositiveNumber(item.substr(colon + 1));
      if (!n) return std::nullopt;
      plan.failAt[kind] = *n;
    }
    if (comma == std::string_view::npos) return plan;
    text.remove_prefix(comma + 1);
  }
}

std::string FaultPlanError(std::string_view text) {
  return "HULLCAT_FAIL must be alloc:N, read:N, open:N, delete:N (N from 1) or count, "
         "separated by commas, not '" +
         std::string(text) + "'.";
}

void SetFaultPlan(const FaultPlan& plan) {
  faults.plan = plan;
  faults.counts = {};
}

bool InjectedFault(FaultKind kind) {
  const size_t i = IndexOf(kind);
  // A count that would wrap stays at its largest value: no operation fails twice.
  if (faults.counts[i] == UINT32_MAX) return false;
  ++faults.counts[i];
  // The count is at least 1 here, so a failAt of 0 never matches.
  return faults.counts[i] == faults.plan.failAt[i];
}

void ReportInjectedFault(FaultKind kind, std::string_view subject) {
  const size_t i = IndexOf(kind);
  const std::string line = "HULLCAT_FAIL " + std::string(kKindNames[i]) + ":" +
                           std::to_string(faults.counts[i]) + " failed: " + std::string(subject) +
                           "\n";
  WriteError(line.data(), line.data() + line.size());
}

uint32_t FaultCount(FaultKind kind) {
  return faults.counts[IndexOf(kind)];
}

void ReportFaultCounts() {
  if (!faults.plan.reportCounts) return;
  // For each kind, 8 covers the longest name (6), the colon and the comma; 64 covers the
  // 19-character prefix and the line feed. A longer kind name needs more room.
  char line[64 + kFaultKindCount * (kMaxDecimalDigits + 8)];
  char* out = line;
  Append(out, "HULLCAT_FAIL count ");
  for (size_t i = 0; i < kFaultKindCount; ++i) {
    if (i > 0) *out++ = ',';
    Append(out, kKindNames[i]);
    *out++ = ':';
    out += WriteDecimalDigits(faults.counts[i], out);
  }
  *out++ = '\n';
  WriteError(line, out);
}

}  // namespace hullcat::platform
