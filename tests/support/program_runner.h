// Runs a program as a child process and collects what it did.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hullcat::test {

struct RunOptions {
  std::string workingDirectory;            // empty: the test's own
  std::map<std::string, std::string> env;  // added to (or replacing in) the environment
  std::string input;                       // fed to standard input, then closed
  int timeoutSeconds = 60;
  // Once standard output holds `signalOnOutput`, the program gets `signal` (once).
  std::string signalOnOutput;
  int signal = 0;
};

struct RunResult {
  int exitCode = -1;  // -1 when killed by a signal or the timeout
  int signal = 0;
  bool timedOut = false;
  std::string out;
  std::string err;
};

RunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const RunOptions& options = {});

}  // namespace hullcat::test
