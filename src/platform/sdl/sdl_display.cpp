#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/backend/display_geometry.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_vector.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_presenter.h"

namespace hullcat::platform {

namespace {

constexpr char kWindowTitle[] = "Hullcat";
constexpr int kIconBytesPerPixel = 4;

class SdlDisplay final : public DisplayBackEnd {
 public:
  ~SdlDisplay() override {
    CloseWindow();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool ShowMode(VideoMode mode) override {
    if (mode == VideoMode::kText) {
      CloseWindow();
      return true;
    }
    if (window_ == nullptr && !OpenWindow()) return false;
    redrawRequested_ = true;
    return true;
  }

  void PumpEvents() override {
    if (!videoStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
      Handle(event);
    input_.Flush();
    if (window_ == nullptr) return;
    // Also catches the modifiers let go of while another window had the keyboard.
    SetKeyboardFlags(KeyboardFlagsFromSdl(SDL_GetModState(), KeyboardFlags()));
    // The pointer's place even when it has not moved (a new window, a mouse reset).
    if (SDL_GetMouseFocus() == window_) {
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      input_.PointerAt(Mapping(), x, y);
    }
    if (input_.TakeFullscreenToggle()) ToggleFullscreen();
  }

  void WaitForEvents(uint32_t timeoutUs) override {
    const int timeoutMs = static_cast<int>((timeoutUs + 999) / 1000);
    if (!videoStarted_) {
      SDL_Delay(static_cast<Uint32>(timeoutMs));
      return;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) == 0) return;
    Handle(event);
    PumpEvents();
  }

  bool TakeRedrawRequest() override {
    bool requested = redrawRequested_;
    redrawRequested_ = false;
    return requested;
  }

  void Present(const uint32_t* screen) override {
    if (renderer_ != nullptr) presenter_.Present(screen);
  }

  void SetScaleMode(ScaleMode mode) override { presenter_.SetScaleMode(mode); }

  void SetIcon(int widthPx, int heightPx, const uint8_t* rgba) override {
    iconWidth_ = widthPx;
    iconHeight_ = heightPx;
    icon_.assign(rgba, rgba + static_cast<size_t>(widthPx) * heightPx * kIconBytesPerPixel);
    if (window_ != nullptr) ShowIcon();
  }

 private:
  bool StartVideo() {
    if (videoStarted_) return true;
    // Ctrl-C and the fault signals stay with the program's own handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!ShowsOnScreen()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_SetError("no display to open a window on");
      return false;
    }
    videoStarted_ = true;
    return true;
  }

  // Without a display SDL falls back to drivers that draw into memory; a window
  // there would be a headless run nobody asked for. They count only when named in
  // SDL_VIDEODRIVER.
  static bool ShowsOnScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked != nullptr && std::string_view(asked).find(driver) != std::string_view::npos;
  }

  // A display that could not give a window once is not asked again, so the reason
  // is told once and later modes fail at once.
  bool OpenWindow() {
    if (windowFailed_) return false;
    if (!StartVideo() || !CreateWindow()) {
      std::fprintf(stderr, "Hullcat: no window: %s\n", SDL_GetError());
      CloseWindow();
      windowFailed_ = true;
      return false;
    }
    return true;
  }

  // The window opens at the screen's size, where the window manager can put its
  // frame around it, and then takes the largest whole multiple of the screen that
  // fits the display's usable area with that frame. It is never made smaller than
  // the screen: below that, rows and columns of text would be lost.
  bool CreateWindow() {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidthPx, kScreenHeightPx,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    if (!presenter_.Start(renderer_)) return false;
    // After the renderer, which may make the host window anew for its kind of
    // drawing, losing the size hints given before.
    FitWindowToDisplay();
    ShowIcon();
    // The program draws its own pointer: the host's is hidden over the window (and
    // shows again outside it).
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
  }

  void ShowIcon() {
    if (icon_.empty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon_.data(), iconWidth_, iconHeight_, 32,
                                           iconWidth_ * kIconBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  // The window and its frame centred in the usable area. The minimum size goes to
  // the window manager again afterwards: moving the window rewrites its size hints.
  void FitWindowToDisplay() {
    SDL_Rect usable;
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
      int top = 0;
      int left = 0;
      int bottom = 0;
      int right = 0;
      // The window manager tells the size of its frame as the window is mapped; the
      // events already queued bring it in (they stay queued for PumpEvents).
      SDL_PumpEvents();
      if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
      }
      const int scale = InitialWindowScale(usable.w, usable.h, left + right, top + bottom);
      const int width = kScreenWidthPx * scale;
      const int height = kScreenHeightPx * scale;
      SDL_SetWindowSize(window_, width, height);
      SDL_SetWindowPosition(window_, usable.x + (usable.w - width - left - right) / 2 + left,
                            usable.y + (usable.h - height - top - bottom) / 2 + top);
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidthPx, kScreenHeightPx);
  }

  // Full screen at the desktop's resolution, the screen scaled and letterboxed as
  // in a window; and back.
  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redrawRequested_ = true;
  }

  // A pointer that leaves the window stops at its edge (the last motion inside may
  // not have reached it).
  void PointerLeft() {
    int globalX = 0;
    int globalY = 0;
    int windowX = 0;
    int windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    input_.PointerAt(Mapping(), globalX - windowX, globalY - windowY);
  }

  void CloseWindow() {
    presenter_.Drop();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
  }

  // Where the screen lies in the window: its place in the renderer's output (which
  // may have more pixels than the window has points), with both sizes.
  WindowMapping Mapping() const {
    WindowMapping mapping;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &mapping.windowWidth, &mapping.windowHeight);
    mapping.outputWidthPx = presenter_.outputWidth();
    mapping.outputHeightPx = presenter_.outputHeight();
    if (mapping.outputWidthPx <= 0 || mapping.outputHeightPx <= 0) {
      mapping.outputWidthPx = mapping.windowWidth;
      mapping.outputHeightPx = mapping.windowHeight;
    }
    mapping.place =
        LetterboxRect(mapping.outputWidthPx, mapping.outputHeightPx, presenter_.scaleMode());
    return mapping;
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      RequestQuit();
      return;
    }
    // Some renderers lose their textures when the window changes (a full screen on
    // another device, a lost device); the next frame draws again on new ones.
    if (event.type == SDL_RENDER_TARGETS_RESET) {
      presenter_.TargetsLost();
      redrawRequested_ = true;
      return;
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      presenter_.Restart();
      redrawRequested_ = true;
      return;
    }
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          RequestQuit();
          break;
        case SDL_WINDOWEVENT_LEAVE:
          if (window_ != nullptr) PointerLeft();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          redrawRequested_ = true;
          break;
        default:
          break;
      }
      return;
    }
    if (window_ != nullptr) input_.Handle(event, Mapping());
  }

  bool videoStarted_ = false;
  bool windowFailed_ = false;
  bool redrawRequested_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlPresenter presenter_;
  SdlInput input_;
  std::vector<uint8_t> icon_;
  int iconWidth_ = 0;
  int iconHeight_ = 0;
};

}  // namespace

std::unique_ptr<DisplayBackEnd> CreateSdlDisplay() {
  return std::make_unique<SdlDisplay>();
}

}  // namespace hullcat::platform
