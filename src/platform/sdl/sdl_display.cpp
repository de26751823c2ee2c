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
    // Also catches the modifiers let go of while another window had the keyboard.
    if (window_ != nullptr)
      SetKeyboardFlags(KeyboardFlagsFromSdl(SDL_GetModState(), KeyboardFlags()));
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

  bool OpenWindow() {
    if (!StartVideo() || !CreateWindow()) {
      std::fprintf(stderr, "Hullcat: no window: %s\n", SDL_GetError());
      CloseWindow();
      return false;
    }
    input_.Reset();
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
    // The program draws its own pointer.
    SDL_ShowCursor(SDL_DISABLE);
    return true;
  }

  void CloseWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  // Where the screen lies in the window, in the window coordinates of mouse events.
  PixelRect ScreenInWindow() const {
    int width = 0;
    int height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
    return LetterboxRect(width, height);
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
