// Shows a test picture in one graphics mode through the display of HULLCAT_VIDEO
// and reports the input it gets, until Esc, a close request or the given number of
// ticks. With `display_probe 12 0` under a real display it is a hand check of the
// window: colour bars through the DAC, one-pixel checks that show whether pixels
// stay sharp, a white border that shows the letterbox, and a marker that follows
// the mouse. A third argument "fault" ends it with a fault signal once the picture
// is up.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/display.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/mouse_state.h"
#include "platform/sdl/sdl_display.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace {

using namespace hullcat::platform;

constexpr uint16_t kEscKeystroke = 0x011B;
constexpr uint8_t kWhite = 15;

int width = 0;
int height = 0;

void Put(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  StorePixel(x, y, colour);
}

void DrawPicture(bool sixteen) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t colour = 0;
      if (sixteen) {
        colour = static_cast<uint8_t>(y < height / 2 ? x * 16 / width : ((x + y) % 2) * kWhite);
      } else {
        colour = static_cast<uint8_t>(x * 16 / width + 16 * (y * 16 / height));
      }
      Put(x, y, colour);
    }
  }
  for (int x = 0; x < width; ++x) {
    Put(x, 0, kWhite);
    Put(x, height - 1, kWhite);
  }
  for (int y = 0; y < height; ++y) {
    Put(0, y, kWhite);
    Put(width - 1, y, kWhite);
  }
  for (int i = 0; i < 256; ++i) {
    auto ramp = [&](int shift) { return static_cast<uint8_t>(((i >> shift) & 3) * 21); };
    SetDac(static_cast<uint8_t>(i), {ramp(0), ramp(2), ramp(4)});
  }
  SetDac(0, {0, 0, 0});
  SetDac(kWhite, {63, 63, 63});
  NoteVideoChange();
}

void DrawMarker(int x, int y, uint8_t colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx)
      Put(x + dx, y + dy, colour);
  }
  NoteVideoChange();
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "12";
  const long ticks = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  InstallFaultHandlers();
  // The window, as the program has it; HULLCAT_VIDEO=headless goes without.
  SetWindowBackEnd(CreateSdlDisplay);
  StartDisplay();
  if (std::strcmp(mode, "13") == 0) {
    BiosSetMode(kBiosModeTitle);
  } else if (std::strcmp(mode, "vesa") == 0) {
    VbeSetMode(kVesaMode640x480, nullptr);
  } else {
    BiosSetMode(kBiosModeVga16);
  }
  if (!DisplayAcceptedMode()) {
    BiosSetMode(kBiosModeText);
    std::printf("refused\n");
    std::fflush(stdout);
    Halt(1);
  }
  const bool title = CurrentVideoMode() == VideoMode::kTitle;
  width = title ? kTitleWidth : kSurfaceWidth;
  height = title ? kTitleHeight : kVisibleRows;
  DrawPicture(CurrentVideoMode() == VideoMode::kVga16);
  if (argc > 3 && std::strcmp(argv[3], "fault") == 0) raise(SIGSEGV);

  uint16_t buttonCount = 0;
  MouseReset(buttonCount);
  int x = width / 2;
  int y = height / 2;
  for (long tick = 0; ticks <= 0 || tick < ticks; ++tick) {
    IdleUntilNextTick();
    bool done = QuitRequested();
    while (KeystrokeWaiting()) {
      const uint16_t keystroke = ReadKeystroke();
      std::printf("key %04X\n", keystroke);
      done = done || keystroke == kEscKeystroke;
    }
    int16_t dx = 0;
    int16_t dy = 0;
    int8_t wheel = 0;
    MouseMotion(dx, dy);
    const uint8_t buttons = MouseButtonState(wheel);
    if (dx != 0 || dy != 0) {
      x = std::min(std::max(x + dx, 0), width - 1);
      y = std::min(std::max(y + dy, 0), height - 1);
      DrawMarker(x, y, kWhite);
    }
    if (dx != 0 || dy != 0 || buttons != 0 || wheel != 0) {
      std::printf("mouse %d %d buttons %d wheel %d\n", x, y, buttons, wheel);
    }
    std::fflush(stdout);
    if (done) break;
  }
  BiosSetMode(kBiosModeText);
  std::printf("done, %u frames\n", PresentedFrameCount());
  std::fflush(stdout);
  Halt(0);
}
