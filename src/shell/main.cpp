#include "platform/display/display.h"
#include "platform/sdl/sdl_display.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  hullcat::platform::SetWindowBackEnd(hullcat::platform::CreateSdlDisplay);
  hullcat::RunHullcat(argc, argv);
}
