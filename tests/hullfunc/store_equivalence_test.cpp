// The assignment store against what it held before its lists were indexed: the
// digests of the whole store after reading large random definition files were taken
// from the store that searched its lists one by one, and a plain model of that store
// follows random sequences of the store's operations step by step.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "io/byte_stream.h"
#include "lib/large_text_files.h"
#include "support/hull_function_fixture.h"

namespace hullcat {
namespace {

// Every list in order (count, then each function, players and kind), then the
// restricted-function table, folded with FNV-1a.
uint64_t StoreDigest() {
  uint64_t digest = 14695981039346656037ull;
  // Each 32-bit value goes in as four bytes, lowest first, so the digest is the same on hosts of
  // either byte order.
  auto add = [&digest](uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      digest ^= (value >> (8 * i)) & 0xFF;
      digest *= 1099511628211ull;
    }
  };
  add(static_cast<uint32_t>(AssignmentListCount()));
  for (int list = 0; list < AssignmentListCount(); ++list) {
    const AssignmentList* l = AssignmentListOf(list);
    // The count separates the lists: without it, a record moved from the end of one list to the
    // start of the next would leave the digest unchanged.
    add(l->count);
    for (uint32_t i = 0; i < l->count; ++i) {
      add(l->items[i].function);
      add(l->items[i].players);
      add(l->items[i].kind);
    }
  }
  add(static_cast<uint32_t>(RestrictedFunctionCount()));
  // Restricted functions are numbered from 1 above the base, as PlainStore::Register hands them
  // out.
  for (int k = 1; k <= RestrictedFunctionCount(); ++k) {
    int basic = -1;
    uint16_t levels = 0;
    ResolveFunction(kRestrictedFunctionBase + k, basic, levels);
    add(static_cast<uint32_t>(basic));
    add(levels);
  }
  return digest;
}

// Counts records, not players: a record whose player mask has become 0 stays in its list and is
// counted too.
uint32_t TotalAssignments() {
  uint32_t total = 0;
  for (int list = 0; list < AssignmentListCount(); ++list)
    total += AssignmentListOf(list)->count;
  return total;
}

// The first three fields feed the generators, the last three are the results expected from them. A
// change to the random name or file generators makes the recorded results invalid, even if the
// store is unchanged.
struct RecordedStore {
  uint32_t seed;
  int hulls;
  int lines;
  uint64_t digest;
  uint32_t assignments;
  int restricted;
};

TEST(StoreEquivalence, LargeRandomFilesGiveTheRecordedStores) {
  const RecordedStore kRecorded[] = {
      {1, 120, 20000, 0xd57cde3f90ed16afull, 21231, 673},
      {4, 220, 30000, 0x742ee0245697310cull, 41223, 837},
      {3, 1, 5000, 0xabb17c58721ce99cull, 391, 284},
  };
  for (const RecordedStore& r : kRecorded) {
    const std::vector<std::string> names = tools::RandomHullNames(r.seed, r.hulls);
    test::HullFunctionFixture store(names);
    ByteStream file(tools::RandomHullFunctionFile(r.seed, r.lines, names));
    ReadDefinitions(file, true);
    // Promotion belongs to the recorded state, so it has to run before the digest is taken.
    PromoteUniversalFunctions();
    EXPECT_EQ(StoreDigest(), r.digest) << "seed " << r.seed;
    EXPECT_EQ(TotalAssignments(), r.assignments) << "seed " << r.seed;
    EXPECT_EQ(RestrictedFunctionCount(), r.restricted) << "seed " << r.seed;
  }
}

// The store as plain lists searched one by one, the way the store worked before it
// had an index.
class PlainStore {
 public:
  // One list for each hull, at its own number from 1, and list 0 in front of them.
  explicit PlainStore(int hulls) : lists_(static_cast<size_t>(hulls) + 1) {}

  // Bits in remove win over bits in add: players 0x0006 with add 0x0001 and remove 0x0002 become
  // 0x0005. A list number out of range changes nothing.
  void Add(int list, int function, uint16_t add, uint16_t remove, uint8_t kind) {
    if (list < 0 || list >= static_cast<int>(lists_.size())) return;
    std::vector<Assignment>& l = lists_[static_cast<size_t>(list)];
    // A found record keeps its place even when its mask drops to 0, and a later add fills it again
    // there. Erasing it would shift the items that Difference compares by position.
    if (Assignment* a = Find(l, function, kind)) {
      a->players = static_cast<uint16_t>((a->players | add) & ~remove);
      return;
    }
    uint16_t players = static_cast<uint16_t>(add & ~remove);
    if (players != 0) l.push_back(Assignment{static_cast<uint16_t>(function), players, kind});
  }

  // Gives back the number under which a function limited to some levels is known. All levels need
  // no entry, so the basic number itself comes back; a basic number outside 0 to 40 gives -1. The
  // first new pair gets base + 1, the next base + 2, and asking for the first pair again gives
  // base + 1.
  int Register(int basic, uint16_t levels) {
    if (basic < 0 || basic > 40) return -1;
    uint16_t mask = levels & kAllLevels;
    if (mask == kAllLevels) return basic;
    for (size_t k = 0; k < restricted_.size(); ++k) {
      if (restricted_[k].first == basic && restricted_[k].second == mask)
        return kRestrictedFunctionBase + static_cast<int>(k) + 1;
    }
    restricted_.emplace_back(basic, mask);
    return kRestrictedFunctionBase + static_cast<int>(restricted_.size());
  }

  // The restricted functions stay registered, so numbers given out earlier keep their meaning
  // after a clear.
  void Clear() {
    for (auto& l : lists_)
      l.clear();
  }

  // Moves what every hull grants to the universal list, judged by the players common to all hulls.
  // With two hulls holding 0x0006 and 0x0007 for a function, the mask is 0x0006: the universal
  // list gets 0x0006, the first hull's record is emptied and the second keeps 0x0007. With a
  // single hull the inner search does not run, and its whole mask is promoted.
  void Promote() {
    const size_t last = lists_.size() - 1;
    if (last < 1) return;
    for (size_t i = 0; i < lists_[1].size(); ++i) {
      const Assignment candidate = lists_[1][i];
      if (candidate.kind != kAssignedToHull) continue;
      uint16_t mask = candidate.players & kAllPlayers;
      for (size_t h = 2; h <= last && mask != 0; ++h) {
        const Assignment* other = Find(lists_[h], candidate.function, kAssignedToHull);
        mask = other == nullptr ? 0 : static_cast<uint16_t>(mask & other->players);
      }
      // Also passes over records that an earlier promotion emptied.
      if (mask == 0) continue;
      Add(kUniversalList, candidate.function, mask, 0, kUniversal);
      for (size_t h = 1; h <= last; ++h) {
        Assignment* same = Find(lists_[h], candidate.function, kAssignedToHull);
        // Only an exact match is emptied; a record with further players keeps them all, including
        // those now universal.
        if (same != nullptr && same->players == mask) same->players = 0;
      }
    }
  }

  // The first difference from the store, or an empty text.
  std::string Difference() const {
    // Order counts as well as content, since items are compared by position. The count is checked
    // before the items, which keeps the index inside both lists.
    if (AssignmentListCount() != static_cast<int>(lists_.size())) return "list count";
    for (size_t list = 0; list < lists_.size(); ++list) {
      const AssignmentList* l = AssignmentListOf(static_cast<int>(list));
      const std::vector<Assignment>& want = lists_[list];
      if (l->count != want.size()) return "count of list " + std::to_string(list);
      for (size_t i = 0; i < want.size(); ++i) {
        const Assignment& a = l->items[i];
        if (a.function != want[i].function || a.players != want[i].players ||
            a.kind != want[i].kind) {
          return "list " + std::to_string(list) + " item " + std::to_string(i);
        }
      }
    }
    // Comparing the count is enough here, because the random test compares the number from each
    // registration as it happens.
    if (RestrictedFunctionCount() != static_cast<int>(restricted_.size()))
      return "restricted count";
    return "";
  }

 private:
  static Assignment* Find(std::vector<Assignment>& list, int function, uint8_t kind) {
    for (Assignment& a : list) {
      if (a.function == function && a.kind == kind) return &a;
    }
    return nullptr;
  }
  static const Assignment* Find(const std::vector<Assignment>& list, int function, uint8_t kind) {
    // The cast only lets both overloads share one search: nothing is written, and the result is
    // const again.
    return Find(const_cast<std::vector<Assignment>&>(list), function, kind);
  }

  std::vector<std::vector<Assignment>> lists_;
  std::vector<std::pair<int, uint16_t>> restricted_;
};

TEST(StoreEquivalence, RandomOperationsMatchThePlainStore) {
  constexpr uint8_t kKinds[] = {kAssignedToHull, kAssignedToShip, kUniversal};
  for (int hulls : {1, 2, 40}) {
    test::HullFunctionFixture store(hulls);
    PlainStore plain(hulls);
    std::mt19937 random(static_cast<uint32_t>(hulls));
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    // Follows the store's count so that function numbers run from base + 0 to base + count + 1,
    // one past the registered numbers at either end.
    int restricted = 0;
    for (int step = 1; step <= 30000; ++step) {
      // Of 1000 draws, 700 add, 290 register, 3 clear and 7 promote. Clears are rare so that the
      // lists have time to grow between them.
      const int op = below(1000);
      if (op < 700) {
        // Functions often repeat, so that existing assignments are found and changed.
        int function = below(3) == 0 ? kRestrictedFunctionBase + below(restricted + 2) : below(43);
        // Gives -1 to hulls + 1, so both sides also get list numbers just outside the valid range.
        int list = below(hulls + 3) - 1;
        uint16_t add = static_cast<uint16_t>(random());
        uint16_t remove = below(3) == 0 ? static_cast<uint16_t>(random()) : 0;
        uint8_t kind = kKinds[below(3)];
        AddAssignment(list, function, add, remove, kind);
        plain.Add(list, function, add, remove, kind);
      } else if (op < 990) {
        // Gives -1 to 42, which includes numbers that registration must refuse.
        int basic = below(44) - 1;
        // Half the draws are any 16 bits; the others clear one of the low 11 bits, as 5 gives
        // 0x07FF ^ 0x0020 = 0x07DF. These few masks repeat often and so reach the search for an
        // existing pair.
        uint16_t levels =
            static_cast<uint16_t>(below(2) == 0 ? random() : 0x07FF ^ (1u << below(11)));
        int number = RegisterFunction(basic, levels);
        ASSERT_EQ(number, plain.Register(basic, levels)) << hulls << " hulls, step " << step;
        restricted = RestrictedFunctionCount();
      } else if (op < 993) {
        ClearAssignments();
        plain.Clear();
      } else {
        PromoteUniversalFunctions();
        plain.Promote();
      }
      // A full comparison walks every list, so it is made every 500 steps and after each clear or
      // promotion, which touch many records at once.
      if (step % 500 == 0 || op >= 990) {
        ASSERT_EQ(plain.Difference(), "") << hulls << " hulls, step " << step;
      }
    }
    ASSERT_EQ(plain.Difference(), "") << hulls << " hulls";
  }
}

}  // namespace
}  // namespace hullcat
