// The screen on an SDL renderer: the 640 x 480 screen texture and its scaling to
// its place in the renderer's output (ScaleMode). The sharp scaling draws the screen
// by nearest neighbour into a texture of a whole multiple of its size and copies
// that, filtered linearly, to the place; a renderer without texture targets filters
// the screen texture straight to the place.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/backend/display_geometry.h"

namespace hullcat::platform {

class SdlPresenter {
 public:
  SdlPresenter() = default;
  ~SdlPresenter();
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // Takes the renderer (which outlives the presenter's textures: Drop them before
  // destroying it). False when the screen texture cannot be made.
  bool Start(SDL_Renderer* renderer);
  // Frees the textures.
  void Drop();
  // After the renderer lost its textures: makes them again.
  bool Restart();
  // The renderer lost the contents of its target textures: the whole-multiple
  // texture is made again on the next frame.
  void TargetsLost();

  void SetScaleMode(ScaleMode mode) { mode_ = mode; }
  ScaleMode scaleMode() const { return mode_; }

  // Where the screen goes in the renderer's output now.
  PixelRect Place() const;
  int outputWidth() const;
  int outputHeight() const;

  // Draws the screen (640 x 480 pixels of 0x00RRGGBB) and shows the frame.
  void Present(const uint32_t* screen);

 private:
  // The texture of `scale` times the screen's size, made when the scale changes.
  SDL_Texture* WholeMultiple(int scale);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Texture* whole_ = nullptr;
  int wholeScale_ = 0;
  bool targetsSupported_ = false;
  ScaleMode mode_ = ScaleMode::kSharp;
};

}  // namespace hullcat::platform
