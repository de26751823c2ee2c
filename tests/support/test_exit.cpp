/*
 * Turns the end of the program into an exception and collects standard output in a temporary file.
 * ExpectProgramExit joins the two: it installs the hook, runs the body under capture and reports
 * the exit code with the text.
 */
#include "support/test_exit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/host/runtime.h"

namespace hullcat::test {

namespace {

[[noreturn]] void ThrowingExit(int code) {
  throw ProgramExit{code};
}

}  // namespace

void InstallThrowingExitHook() {
  platform::SetExitHook(ThrowingExit);
}

std::string CaptureStdout(const std::function<void()>& body) {
  char path[] = "/tmp/hullcat-stdout-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) std::abort();
  // Keeps a second descriptor for the real output, so it can be put back on both the normal and
  // the throwing path.
  int saved = dup(STDOUT_FILENO);
  dup2(fd, STDOUT_FILENO);
  auto restore = [&] {
    dup2(saved, STDOUT_FILENO);
    close(saved);
  };
  try {
    body();
  } catch (...) {
    restore();
    close(fd);
    unlink(path);
    throw;
  }
  restore();
  std::string out;
  // The writes moved the offset that both descriptors share, so reading must start from the
  // beginning again.
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<size_t>(n));
  close(fd);
  unlink(path);
  return out;
}

ExitResult ExpectProgramExit(const std::function<void()>& body) {
  InstallThrowingExitHook();
  ExitResult result;
  bool exited = false;
  result.output = CaptureStdout([&] {
    // Caught inside the capture, because an exception leaving CaptureStdout would lose the output.
    try {
      body();
    } catch (const ProgramExit& e) {
      exited = true;
      result.code = e.code;
    }
  });
  EXPECT_TRUE(exited) << "the code did not end the program";
  return result;
}

}  // namespace hullcat::test
