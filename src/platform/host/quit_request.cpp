#include "platform/host/quit_request.h"

namespace hullcat::platform {

namespace {

bool quitRequested = false;

}  // namespace

bool QuitRequested() {
  return quitRequested;
}
void RequestQuit() {
  quitRequested = true;
}
void ClearQuitRequest() {
  quitRequested = false;
}

}  // namespace hullcat::platform
