// The host display of the emulated video adapter. StartDisplay picks the back end
// from HULLCAT_VIDEO (unset or "sdl": a window; "headless": none, with the virtual
// clock and scripted input from HULLCAT_INPUT) and connects it to the adapter: the
// window opens when a graphics mode is set and closes on the return to text mode,
// and while the program idles the display takes the host's input and presents a new
// frame when the picture or the palette changed, at most 60 times a second.
// HULLCAT_SCREENSHOT names a PNG file that gets the visible screen each time the
// program leaves a graphics mode. HULLCAT_SCALE chooses how the window scales the
// screen (see ScaleMode in display_geometry.h); the headless back end keeps it at
// 640 x 480.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace hullcat::platform {

enum class DisplayKind { kSdl, kHeadless };

class DisplayBackEnd;

// The window back end that HULLCAT_VIDEO "sdl" (or no setting) asks for. The program
// installs it before StartDisplay; the core of the program carries none, so that
// tests and tools run without a window system. Without one installed that setting
// is refused like an unknown one.
using WindowBackEndFactory = std::unique_ptr<DisplayBackEnd> (*)();
void SetWindowBackEnd(WindowBackEndFactory factory);

// The back end a HULLCAT_VIDEO value names (without regard to case; none: SDL), or
// nothing for a value that names none.
std::optional<DisplayKind> DisplayKindFromSetting(const std::optional<std::string>& value);

constexpr int kBadHostSettingExitCode = 1;

// Ends the program with kBadHostSettingExitCode after an error line when
// HULLCAT_VIDEO, HULLCAT_SCALE or HULLCAT_INPUT is wrong. The display is closed again on every way
// out of the program.
void StartDisplay();
// The icon of the program's window (see DisplayBackEnd::SetIcon); nothing before
// StartDisplay.
void SetWindowIcon(int widthPx, int heightPx, const uint8_t* rgba);

// Closes the window and disconnects the display; a graphics mode still on is
// left, so the screenshot is taken.
void StopDisplay();
bool DisplayStarted();

// The present step: the host's input, then a new frame if one is due. The display
// runs it whenever the program idles; input waits may call it too.
void ServiceDisplay();

// The frames presented since StartDisplay, and the last of them: 640 x 480 pixels of
// 0x00RRGGBB, valid until the next present step or mode change; nullptr when none
// is up.
uint32_t PresentedFrameCount();
const uint32_t* PresentedScreen();

}  // namespace hullcat::platform
