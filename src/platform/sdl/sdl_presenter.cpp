/*
 * Uploads each frame to a streaming texture and draws it into its letterboxed place, through an
 * enlarged intermediate texture when sharp scaling needs one. Start must succeed before Present
 * draws anything; Restart and TargetsLost rebuild or discard textures while keeping the renderer
 * and the scale mode. The renderer is borrowed and is not destroyed here.
 */
#include "platform/sdl/sdl_presenter.h"

namespace hullcat::platform {

namespace {

constexpr int kBytesPerPixel = 4;

// Takes the pointer by reference to null it, so destroying twice is harmless.
void Destroy(SDL_Texture*& texture) {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = nullptr;
}

}  // namespace

SdlPresenter::~SdlPresenter() {
  Drop();
}

bool SdlPresenter::Start(SDL_Renderer* renderer) {
  // Textures belong to the renderer that made them, so the old ones go before the new renderer is
  // stored.
  Drop();
  renderer_ = renderer;
  return Restart();
}

bool SdlPresenter::Restart() {
  Destroy(whole_);
  Destroy(screen_);
  wholeScale_ = 0;
  if (renderer_ == nullptr) return false;
  targetsSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidthPx, kScreenHeightPx);
  return screen_ != nullptr;
}

void SdlPresenter::Drop() {
  Destroy(whole_);
  Destroy(screen_);
  wholeScale_ = 0;
  renderer_ = nullptr;
}

// The screen texture can stay, because it is no render target and Present refills it each frame.
void SdlPresenter::TargetsLost() {
  Destroy(whole_);
  wholeScale_ = 0;
}

int SdlPresenter::outputWidth() const {
  int width = 0;
  int height = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
  return width;
}

int SdlPresenter::outputHeight() const {
  int width = 0;
  int height = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
  return height;
}

PixelRect SdlPresenter::Place() const {
  int width = 0;
  int height = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
  return LetterboxRect(width, height, mode_);
}

SDL_Texture* SdlPresenter::WholeMultiple(int scale) {
  if (whole_ != nullptr && wholeScale_ == scale) return whole_;
  Destroy(whole_);
  // Stays 0 if creation fails, so the next frame tries again. At scale 2 the texture is 1280 x
  // 960.
  wholeScale_ = 0;
  whole_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                             kScreenWidthPx * scale, kScreenHeightPx * scale);
  if (whole_ == nullptr) return nullptr;
  SDL_SetTextureScaleMode(whole_, SDL_ScaleModeLinear);
  wholeScale_ = scale;
  return whole_;
}

void SdlPresenter::Present(const uint32_t* screen) {
  if (renderer_ == nullptr || screen_ == nullptr) return;
  SDL_UpdateTexture(screen_, nullptr, screen, kScreenWidthPx * kBytesPerPixel);
  const PixelRect place = Place();
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SharpSteps steps;
  if (mode_ == ScaleMode::kSharp) steps = SharpScalingSteps(place);

  // The sharp way to a place that is no whole multiple: the screen to the multiple
  // above it, pixels copied; from there filtered down.
  SDL_Texture* source = screen_;
  // Set on each frame, because the fallback below may have left the texture linear.
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  // A multiple of 1 would only copy the screen unchanged, so it skips the extra pass.
  if (steps.filtered && steps.wholeScale > 1 && targetsSupported_) {
    if (SDL_Texture* whole = WholeMultiple(steps.wholeScale);
        whole != nullptr && SDL_SetRenderTarget(renderer_, whole) == 0) {
      SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = whole;
    }
  }
  // Also reached when the target texture could not be made or selected.
  if (source == screen_ && steps.filtered) SDL_SetTextureScaleMode(screen_, SDL_ScaleModeLinear);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clears the bars around the place, which the copy does not cover.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace hullcat::platform
