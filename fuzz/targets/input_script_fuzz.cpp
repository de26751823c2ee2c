// The headless input script (HULLCAT_INPUT): every line parsed into its steps.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/headless/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    hullcat::platform::ParseInputScript(
        std::string_view(reinterpret_cast<const char*>(data), size));
  });
  return 0;
}
