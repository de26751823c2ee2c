#include "graphics/graphics_mode.h"

#include <algorithm>
#include <string>

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_state.h"
#include "graphics/graphics_steps.h"
#include "graphics/palette.h"
#include "graphics/text.h"
#include "graphics/tile_image.h"
#include "graphics/title_picture.h"
#include "graphics/vesa_driver.h"
#include "graphics/vesa_probe.h"
#include "graphics/vga16_driver.h"
#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/memory.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "platform/host/console.h"
#include "platform/host/runtime.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr uint16_t kWindowsRunning = 0x0000;
constexpr uint16_t kNtDosBoxVersion = 0x3205;
constexpr uint16_t kLargeMemoryBlocks = 10;
constexpr int16_t kRowsLargeMemory = 960;
constexpr int16_t kRowsNormal = 820;
// The graphics start ends like a fatal error: the project reports every failure
// with a non-zero exit code.
constexpr int kGraphicsFailureExitCode = kFatalExitCode;

// What the graphics can do without when memory runs out: the background tiles fall
// back on plain colours, the optional font is as if it were missing.
bool GiveUpOptionalGraphics() {
  if (drawing.frameTile != nullptr) {
    FreeTileImage(drawing.frameTile);
    return true;
  }
  if (drawing.panelTile != nullptr) {
    FreeTileImage(drawing.panelTile);
    return true;
  }
  if (graphics.fontTable[kOptionalFontSlot] != nullptr) {
    InstallFont(kOptionalFontSlot, nullptr);
    return true;
  }
  return false;
}

void LeaveGraphicsForFatalError() {
  if (graphics.graphicsActive || platform::CurrentVideoMode() != platform::VideoMode::kText) {
    SetTextMode();
  }
}

void LoadFonts(bool colors256) {
  for (int i = 0; i <= kOptionalFontSlot; ++i) {
    const auto id = static_cast<uint16_t>(kResourceFontBase + i);
    if (io.theResources != nullptr && io.theResources->Select(id)) {
      BitmapFont* font = NewBitmapFont(colors256);
      font->Load(*io.theResources);
      // A required font that is there but did not load could not be read, or found
      // no memory.
      if (font->data == nullptr && i != kOptionalFontSlot) {
        const bool unreadable = HostFailed(*io.theResources);
        delete font;
        FatalError(unreadable ? "Error loading fonts." : "Out of memory");
      }
      InstallFont(static_cast<uint8_t>(i), font);
    } else if (i != kOptionalFontSlot) {
      FatalError("Error loading fonts.");
    }
  }
}

[[noreturn]] void FailGraphicsStart(bool colors256) {
  SetTextMode();
  platform::ConsoleWriteLine("FATAL: Can't initialize graphics mode.");
  if (colors256) {
    switch (vesa.vesaStatus) {
      case kVesaNoBios:
        platform::ConsoleWriteLine("- VESA BIOS not available.");
        break;
      case kVesaModeUnusable:
        platform::ConsoleWriteLine("- 640x480 in 256 colors not supported.");
        break;
      case kVesaWindowUnusable:
        platform::ConsoleWriteLine(
            "- Hardware configuration not supported. Please run the VESA.EXE program");
        platform::ConsoleWriteLine(
            "  that came with VNT and mail its output to Brannoc. Force VNT to 16 colors");
        platform::ConsoleWriteLine(
            "  with \"VN /v\" until I found a solution for your graphics board.");
        break;
      case kVesaRefreshUnusable:
        platform::ConsoleWriteLine("- Requested refresh rate (`Video.Modeline') not supported.");
        break;
      default:
        break;
    }
  }
  platform::Halt(kGraphicsFailureExitCode);
}

}  // namespace

void SetTextMode() {
  platform::BiosSetMode(platform::kBiosModeText);
}

void DetectWindows() {
  if (settings.optWindows) return;
  if (platform::MultiplexWindowsCheck() == kWindowsRunning) {
    settings.optWindows = true;
  } else if (platform::DosTrueVersion() == kNtDosBoxVersion) {
    settings.optWindows = true;
  }
}

void ChooseDisplayMode() {
  graphics.colors256 = settings.optForce256;
  if (graphics.colors256) return;
  if (settings.optWindows) settings.optVga16 = true;
  if (!settings.optVga16 && ProbeVesa(vesa.vesaModeRecord)) graphics.colors256 = true;
}

bool Uses256Colors() {
  return graphics.colors256;
}

void InitGraphics(bool titleShown, uint32_t startTicks) {
  SetFatalLeaveGraphics(LeaveGraphicsForFatalError);
  SetMemoryRelief(GiveUpOptionalGraphics);

  // No fonts yet.
  ClearFonts();

  // Windows and the display mode.
  DetectWindows();
  ChooseDisplayMode();
  const bool colors256 = Uses256Colors();

  // Fonts 0 to 3 are required, font 4 is optional.
  LoadFonts(colors256);

  // Special signs and the fast timer.
  ChooseGlyphStrings();
  RunGraphicsStep(GraphicsStepKind::kStartTimer);

  // The title picture stays up long enough to be seen.
  WaitForTitle(titleShown, startTicks);

  // The drawing engine of the mode; without one the start fails.
  GraphicsDriver* engine = nullptr;
  if (colors256) {
    engine = VesaDriver::Create(vesa.vesaModeRecord);
    if (engine != nullptr) graphics.rowBuffer = static_cast<uint8_t*>(HeapAlloc(kRowBufferSize));
  } else {
    engine = Vga16Driver::Create(platform::kBiosModeVga16);
  }
  if (engine == nullptr) FailGraphicsStart(colors256);

  // The engine becomes current.
  SetActiveDriver(engine);
  graphics.largeVideoMemory =
      colors256 && !displaySettings.limitVideoRows && vesa.videoMemoryBlocks >= kLargeMemoryBlocks;

  // The mouse object, and the text settings.
  RunGraphicsStep(GraphicsStepKind::kCreateMouse);
  pen.currentFont = kDefaultFont;
  pen.textAccentColor = kDefaultAccentColor;
  pen.textBackColor = kNoTextBackground;

  // Background tiles (256-colour mode only).
  LoadBackgroundTiles();

  // The mouse pointer's shape.
  RunGraphicsStep(GraphicsStepKind::kSetMouseShape);

  // The rows below the screen are work space, as far as the video memory goes.
  const int16_t rowsInMemory = colors256 ? VesaDriver::RowsInMemory() : Vga16Driver::kRowsInPlanes;
  engine->height =
      std::min(graphics.largeVideoMemory ? kRowsLargeMemory : kRowsNormal, rowsInMemory);

  // Palette.
  if (displaySettings.blackWhiteSetting) settings.optMono = true;
  SetBrightness(palette.brightnessLevel);
  ApplyPalette();

  // Graphics are on (the shown-pointer flag was cleared with the mouse object).
  graphics.graphicsActive = true;
}

void DoneGraphics() {
  RunGraphicsStep(GraphicsStepKind::kCloseWindows);
  FreeBackgroundTiles();
  delete drawing.activeDriver;
  drawing.activeDriver = nullptr;
  ClearFonts();
  RunGraphicsStep(GraphicsStepKind::kDropMouse);
  RunGraphicsStep(GraphicsStepKind::kStopTimer);
  SetTextMode();
  FreeBlock(graphics.rowBuffer);
  graphics.rowBuffer = nullptr;
  palette.useVbePalette = false;
  graphics.graphicsActive = false;
  SetFatalLeaveGraphics(nullptr);
  SetMemoryRelief(nullptr);
}

}  // namespace hullcat
