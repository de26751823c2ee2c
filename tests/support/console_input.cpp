#include "support/console_input.h"

#include <unistd.h>

#include <cstdlib>

namespace hullcat::test {

ConsoleInput::ConsoleInput(const std::string& input) {
  char path[] = "/tmp/hullcat-stdin-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) std::abort();
  unlink(path);
  if (write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
  lseek(fd, 0, SEEK_SET);
  saved_ = dup(STDIN_FILENO);
  dup2(fd, STDIN_FILENO);
  close(fd);
}

ConsoleInput::~ConsoleInput() {
  dup2(saved_, STDIN_FILENO);
  close(saved_);
}

}  // namespace hullcat::test
