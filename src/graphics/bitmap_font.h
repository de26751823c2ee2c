// A proportional bitmap font from the resource file, and its rendering.
//
// A string is drawn in two stages: its glyphs are combined into a one-bit-per-pixel
// render buffer exactly as wide as the screen (80 bytes a row), which is then
// transferred to the screen in `pen.drawColor` by the glyph transfer of the video mode;
// a background box and the accent pixels of accent fonts follow. Text whose width
// plus (x mod 8) exceeds 640 pixels is cut at the end of the buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "graphics/font_data.h"
#include "io/stream.h"

namespace hullcat {

constexpr int kRenderBufferStride = 80;  // bytes per row: 640 pixels

class BitmapFont : public BaseObject {
 public:
  ~BitmapFont() override;

  // Draws with the top left corner at (x, y), origin-relative.
  virtual void Draw(int x, int y, std::string_view text);
  // The sum of the character widths; 0 without data.
  virtual int Width(std::string_view text) const;
  // The font's height whatever the text; 0 without data.
  virtual int Height(std::string_view text) const;
  // Reads the font from a stream positioned on its resource (the stream's size is the
  // resource's). Without the memory for the data or the render buffer, or with more
  // than 65520 bytes, the font is left without data.
  virtual void Load(Stream& stream);
  virtual void Reserved(int16_t, int16_t, int16_t, int16_t) {}
  // The video mode's transfer of render buffer rows to the screen.
  virtual void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                        const uint8_t* buffer) = 0;

  FontView View() const { return FontView(data, dataSize); }

  uint8_t* data = nullptr;
  uint32_t dataSize = 0;
  uint8_t* renderBuffer = nullptr;
  uint32_t renderBufferSize = 0;

 protected:
  BitmapFont() = default;

 private:
  // Every character's width, rows and accent pixels, read once when the font is
  // loaded: drawing and measuring look them up.
  using Glyph = FontView::Glyph;

  void Release();
  // Transfers buffer rows, cut to the clip rectangle when `pen.clipText` is on and to
  // the surface always (clearing the cut-off bits in the buffer).
  void ClippedTransfer(int xByte, int y, int bytesWide, int rows, uint8_t color);

  std::array<Glyph, kFontGlyphCount> glyphs_{};
  int height_ = 0;
  bool hasAccents_ = false;
};

// The glyph transfer of the 16-colour mode.
class Vga16BitmapFont : public BitmapFont {
 public:
  void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                const uint8_t* buffer) override;
};

// The glyph transfer of the 256-colour mode.
class VesaBitmapFont : public BitmapFont {
 public:
  void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                const uint8_t* buffer) override;
};

// A font object of the variant for the colour mode, without data yet.
BitmapFont* NewBitmapFont(bool colors256);

}  // namespace hullcat
