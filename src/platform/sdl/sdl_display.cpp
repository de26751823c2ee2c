#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "platform/display/display_geometry.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_vector.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_keys.h"

namespace hullcat::platform {

namespace {

constexpr char kWindowTitle[] = "Hullcat";
constexpr int kBytesPerPixel = 4;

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
      input_.PointerAt(ScreenInWindow(), x, y);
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
    if (renderer_ == nullptr) return;
    SDL_UpdateTexture(texture_, nullptr, screen, kScreenWidthPx * kBytesPerPixel);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PixelRect box = LetterboxRect(width, height);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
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

  bool CreateWindow() {
    int scale = 1;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0)
      scale = InitialWindowScale(desktop.w, desktop.h);
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidthPx * scale, kScreenHeightPx * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, kScreenWidthPx, kScreenHeightPx);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidthPx, kScreenHeightPx);
    if (texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    // The program draws its own pointer: the host's is hidden over the window (and
    // shows again outside it).
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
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
    input_.PointerAt(ScreenInWindow(), globalX - windowX, globalY - windowY);
  }

  void CloseWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  // Where the screen lies in the window, in the window coordinates of mouse events:
  // the letterbox of the output (which may have more pixels than the window has
  // points), brought to window points.
  PixelRect ScreenInWindow() const {
    int width = 0;
    int height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
    int outputWidth = width;
    int outputHeight = height;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (outputWidth <= 0 || outputHeight <= 0) return LetterboxRect(width, height);
    const PixelRect box = LetterboxRect(outputWidth, outputHeight);
    return {box.x * width / outputWidth, box.y * height / outputHeight,
            box.width * width / outputWidth, box.height * height / outputHeight};
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      RequestQuit();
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
    if (window_ != nullptr) input_.Handle(event, ScreenInWindow());
  }

  bool videoStarted_ = false;
  bool windowFailed_ = false;
  bool redrawRequested_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SdlInput input_;
};

}  // namespace

std::unique_ptr<DisplayBackEnd> CreateSdlDisplay() {
  return std::make_unique<SdlDisplay>();
}

}  // namespace hullcat::platform
