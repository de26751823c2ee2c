/*
 * Builds hull and component files in memory as fixed-size records, each a name followed by zero
 * bytes.
 */
#include "support/shiplist_bytes.h"

namespace hullcat::test {

namespace {

constexpr size_t kHullRecord = 60;
constexpr size_t kHullName = 30;
constexpr size_t kComponentName = 20;

}  // namespace

tools::Bytes HullFileOf(const std::vector<std::string>& names) {
  tools::Bytes out;
  for (const std::string& name : names) {
    tools::PutField(out, name, kHullName);
    // A 30-byte name and 30 zero bytes make up the 60-byte record.
    out.resize(out.size() + kHullRecord - kHullName, 0);
  }
  return out;
}

tools::Bytes ComponentFileOf(const std::vector<std::string>& names, size_t count,
                             size_t recordSize) {
  tools::Bytes out;
  for (size_t i = 0; i < count; ++i) {
    tools::PutField(out, i < names.size() ? names[i] : std::string(), kComponentName);
    // The record size must be at least 20, or this would cut into the name just written.
    out.resize(out.size() + recordSize - kComponentName, 0);
  }
  return out;
}

}  // namespace hullcat::test
