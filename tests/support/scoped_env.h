// Sets (or, with nullptr, removes) an environment variable for the life of the
// object and puts the old value back afterwards.
#pragma once

#include <optional>
#include <string>

namespace hullcat::test {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace hullcat::test
