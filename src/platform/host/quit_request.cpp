#include "platform/host/quit_request.h"

#include <signal.h>

#include <initializer_list>

namespace hullcat::platform {

namespace {

volatile sig_atomic_t quitRequested = 0;

void QuitSignalHandler(int signal) {
  if (quitRequested != 0) {
    // The program did not manage to end the normal way: the signal's own action.
    ::signal(signal, SIG_DFL);
    raise(signal);
    return;
  }
  quitRequested = 1;
}

}  // namespace

bool QuitRequested() {
  return quitRequested != 0;
}
void RequestQuit() {
  quitRequested = 1;
}
void ClearQuitRequest() {
  quitRequested = 0;
}

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = QuitSignalHandler;
  // No SA_RESTART: a blocking read or wait returns, and the program sees the request.
  action.sa_flags = 0;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT})
    sigaction(signal, &action, nullptr);
}

}  // namespace hullcat::platform
