// The text viewer on its own, for looking at it and for the end-to-end run while no
// screen of the program opens it: starts graphics with the resource file of a
// program directory, shows one text file in the viewer until ESC (the input script's
// `shot` steps take pictures of it), and leaves graphics.
//
//   viewer_probe <program directory> <text file> [/v]
//
// /v forces the 16-colour mode, as the program's option does.
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "io/resource_file.h"
#include "platform/display/display.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "platform/sdl/sdl_display.h"
#include "shell/hook_setup.h"
#include "shell/startup.h"
#include "util/program_settings.h"
#include "viewer/text_viewer.h"

int main(int argc, char** argv) {
  using namespace hullcat;
  if (argc < 3) {
    std::fprintf(stderr, "usage: viewer_probe <program directory> <text file> [/v]\n");
    return 2;
  }
  platform::InstallFaultHandlers();
  platform::InstallQuitSignals();
  InstallProgramHooks();
  platform::SetWindowBackEnd(platform::CreateSdlDisplay);
  platform::StartDisplay();
  programDirectory = std::string(argv[1]) + "/";
  optVga16 = argc > 3 && std::strcmp(argv[3], "/v") == 0;
  OpenMainResources();
  InitGraphics(false, platform::BiosTicks());
  ResetClip();
  ViewTextFile(argv[2]);
  DoneGraphics();
  delete theResources;
  theResources = nullptr;
  std::printf("viewer closed\n");
  std::fflush(stdout);
  platform::Halt(0);
}
