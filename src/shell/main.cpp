/*
 * Registers the window back end's loader before the program is run.
 */
#include "platform/display/display.h"
#include "shell/startup.h"
#include "shell/window_module.h"

int main(int argc, char** argv) {
  hullcat::platform::SetWindowBackEnd(hullcat::LoadWindowBackEnd);
  hullcat::RunHullcat(argc, argv);
}
