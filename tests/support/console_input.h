// Standard input fed from a text for the duration of a test, so that code reading
// keys from the console gets exactly these bytes and then the end of the input.
#pragma once

#include <string>

namespace hullcat::test {

class ConsoleInput {
 public:
  explicit ConsoleInput(const std::string& input);
  ~ConsoleInput();
  ConsoleInput(const ConsoleInput&) = delete;
  ConsoleInput& operator=(const ConsoleInput&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace hullcat::test
