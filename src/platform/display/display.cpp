#include "platform/display/display.h"

#include <signal.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "platform/backend/display_back_end.h"
#include "platform/backend/display_geometry.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/screen_converter.h"
#include "platform/display/screenshot.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/input_script.h"
#include "platform/host/clock.h"
#include "platform/host/console.h"
#include "platform/host/process.h"
#include "platform/host/runtime.h"
#include "platform/input/input_wait.h"
#include "platform/video/video_adapter.h"

namespace hullcat::platform {

namespace {

constexpr uint64_t kMicrosPerSecond = 1000000;

struct Display {
  std::unique_ptr<DisplayBackEnd> backEnd;
  FramePacer pacer;
  ScreenConverter converter;
  // The screen presented last; it lives while a graphics mode is shown. It is made
  // without filling it: the first conversion writes every pixel before it is shown.
  std::unique_ptr<uint32_t[]> screen;
  uint32_t presentedFrames = 0;
  bool virtualClockBefore = false;
};

// Never destroyed with the program's statics. The program ends through Halt, which
// closes the display first; only a library ends it with exit(), as Xlib does when
// the X server goes away, and then closing the window on the lost connection would
// wait for ever.
std::unique_ptr<Display>& display = *new std::unique_ptr<Display>;
WindowBackEndFactory windowBackEnd = nullptr;
ExitProcedure savedExitProc = nullptr;
bool exitProcChained = false;

bool IsGraphics(VideoMode mode) {
  return mode != VideoMode::kText;
}

uint64_t NowUs() {
  if (VirtualClockInUse()) {
    return static_cast<uint64_t>(static_cast<double>(BiosTicks()) * kMicrosPerSecond /
                                 kTicksPerSecond);
  }
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

bool OnModeChange(VideoMode mode) {
  if (!display) return true;
  display->pacer.Reset();
  if (!IsGraphics(mode)) {
    display->screen.reset();
  } else if (!display->screen) {
    display->screen.reset(new uint32_t[kScreenPixels]);
  }
  return display->backEnd->ShowMode(mode);
}

void OnModeLeave(VideoMode next) {
  const VideoMode current = CurrentVideoMode();
  if (IsGraphics(current) && next != current) TakeScreenshot();
  if (IsGraphics(current) && !IsGraphics(next)) ConsoleEndPartialLine();
}

// The fault handlers run on the alternate signal stack; there neither SDL nor the
// PNG writer may be called, and the host takes the window down with the process.
bool OnSignalStack() {
  stack_t current{};
  return sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_ONSTACK) != 0;
}

void DisplayExitProcedure() {
  runtime.exitProc = savedExitProc;
  exitProcChained = false;
  if (!OnSignalStack()) StopDisplay();
}

void ChainExitProcedure() {
  if (exitProcChained) return;
  savedExitProc = runtime.exitProc;
  runtime.exitProc = DisplayExitProcedure;
  exitProcChained = true;
}

void UnchainExitProcedure() {
  // Only the head of the chain can be taken out; further down, the procedure stays
  // and finds the display stopped.
  if (exitProcChained && runtime.exitProc == DisplayExitProcedure) {
    runtime.exitProc = savedExitProc;
    exitProcChained = false;
  }
}

// The wait of an idle program: until the host's next event, the next tick, or the
// moment a frame held back by the pacer falls due, whichever comes first.
void WaitForHostEvents(uint32_t timeoutUs) {
  if (!display) return;
  if (IsGraphics(CurrentVideoMode()) && DisplayAcceptedMode() &&
      display->pacer.Waiting(VideoChangeCount()) && timeoutUs > FramePacer::kMinFrameIntervalUs) {
    timeoutUs = static_cast<uint32_t>(FramePacer::kMinFrameIntervalUs);
  }
  display->backEnd->WaitForEvents(timeoutUs);
}

[[noreturn]] void BadSetting(const std::string& line) {
  ConsoleWriteLine(line);
  Halt(kBadHostSettingExitCode);
}

std::vector<ScriptStep> LoadInputScript() {
  auto path = HostSetting("HULLCAT_INPUT");
  if (!path) return {};
  ParsedScript script = ReadInputScript(*path);
  if (script.error) {
    std::string where = "HULLCAT_INPUT";
    if (script.error->line > 0) where += " line " + std::to_string(script.error->line);
    BadSetting(where + ": " + script.error->message + ".");
  }
  return std::move(script.steps);
}

}  // namespace

void SetWindowBackEnd(WindowBackEndFactory factory) {
  windowBackEnd = factory;
}

std::optional<DisplayKind> DisplayKindFromSetting(const std::optional<std::string>& value) {
  if (!value) return DisplayKind::kSdl;
  std::string name;
  for (char c : *value)
    name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (name == "sdl") return DisplayKind::kSdl;
  if (name == "headless") return DisplayKind::kHeadless;
  return std::nullopt;
}

void StartDisplay() {
  StopDisplay();
  const auto setting = HostSetting("HULLCAT_VIDEO");
  const auto kind = DisplayKindFromSetting(setting);
  if (!kind) BadSetting("HULLCAT_VIDEO must be sdl or headless, not '" + *setting + "'.");
  if (*kind == DisplayKind::kSdl && windowBackEnd == nullptr) {
    BadSetting("HULLCAT_VIDEO: this program has no window back end; use headless.");
  }
  const auto scaleSetting = HostSetting("HULLCAT_SCALE");
  const auto scaleMode = ScaleModeFromSetting(scaleSetting);
  if (!scaleMode) {
    BadSetting("HULLCAT_SCALE must be sharp or integer, not '" + *scaleSetting + "'.");
  }
  const ScaleMode scale = *scaleMode;

  auto started = std::make_unique<Display>();
  started->virtualClockBefore = VirtualClockInUse();
  if (*kind == DisplayKind::kHeadless) {
    started->backEnd = CreateHeadlessDisplay(LoadInputScript(), SaveScreenPicture);
    UseVirtualClock(true);
  } else {
    started->backEnd = windowBackEnd();
  }
  started->backEnd->SetScaleMode(scale);
  SetScreenshotPath(HostSetting("HULLCAT_SCREENSHOT").value_or(""));
  display = std::move(started);
  SetModeLeaveHook(OnModeLeave);
  SetModeChangeHook(OnModeChange);
  SetIdleHook(ServiceDisplay);
  SetHostEventWait(WaitForHostEvents);
  ChainExitProcedure();
}

void SetWindowIcon(int widthPx, int heightPx, const uint8_t* rgba) {
  if (display && rgba != nullptr && widthPx > 0 && heightPx > 0)
    display->backEnd->SetIcon(widthPx, heightPx, rgba);
}

void StopDisplay() {
  if (!display) return;
  if (IsGraphics(CurrentVideoMode())) TakeScreenshot();
  SetIdleHook(nullptr);
  SetHostEventWait(nullptr);
  SetModeChangeHook(nullptr);
  SetModeLeaveHook(nullptr);
  UseVirtualClock(display->virtualClockBefore);
  display.reset();
  UnchainExitProcedure();
}

bool DisplayStarted() {
  return display != nullptr;
}

void ServiceDisplay() {
  if (!display) return;
  display->backEnd->PumpEvents();
  if (display->backEnd->TakeRedrawRequest()) display->pacer.RequestRedraw();
  if (!IsGraphics(CurrentVideoMode()) || !DisplayAcceptedMode()) return;
  const uint32_t changes = VideoChangeCount();
  const uint64_t now = NowUs();
  if (!display->pacer.Due(changes, now)) return;
  if (!display->screen) return;
  if (!display->converter.Convert(display->screen.get())) return;
  display->backEnd->Present(display->screen.get());
  display->pacer.Presented(changes, now);
  display->presentedFrames++;
}

uint32_t PresentedFrameCount() {
  return display ? display->presentedFrames : 0;
}

const uint32_t* PresentedScreen() {
  if (!display || display->presentedFrames == 0 || !display->screen) return nullptr;
  return display->screen.get();
}

}  // namespace hullcat::platform
