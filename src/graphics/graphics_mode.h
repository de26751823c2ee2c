// Into graphics and back: the mode choice between the VESA 256-colour mode and the
// 16-colour VGA mode, Windows detection, the fonts, the drawing engine, the palette,
// and the messages of a graphics start that fails.
#pragma once

#include <cstdint>

namespace hullcat {

// The size of graphics.rowBuffer.
constexpr uint32_t kRowBufferSize = 8192;

// The whole start of graphics. On failure it returns to text mode and ends the
// program with exit code 1 (a missing font through FatalError).
void InitGraphics(bool titleShown, uint32_t startTicks);
// The whole return to text mode; harmless when graphics never started.
void DoneGraphics();
// BIOS text mode 03h.
void SetTextMode();

// Sets settings.optWindows when the multiplex call or the DOS true version reports
// Windows (skipped when settings.optWindows is already set).
void DetectWindows();
// Settles on 256 colours or 16: 256 when /x asked for them (settings.optForce256),
// else when the VESA mode is there and neither /v nor Windows asks for 16.
void ChooseDisplayMode();
// Whether 256 colours are in use, as the last ChooseDisplayMode settled (16 before
// it ran). The screens draw their 256-colour variants when it holds.
bool Uses256Colors();

}  // namespace hullcat
