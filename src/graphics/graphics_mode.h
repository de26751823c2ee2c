// Into graphics and back: the mode choice between the VESA 256-colour mode and the
// 16-colour VGA mode, Windows detection, the fonts, the drawing engine, the palette,
// and the messages of a graphics start that fails.
#pragma once

#include <cstdint>

namespace hullcat {

// Graphics mode is on; the fatal exit and the screens consult it.
extern bool graphicsActive;
// The VESA adapter has at least 10 x 64 KB (and the rows are not limited): the
// engine then has 960 rows instead of 820.
extern bool largeVideoMemory;
// Scratch buffer for row copies, 8192 bytes, only in 256-colour mode.
extern uint8_t* rowBuffer;
constexpr uint32_t kRowBufferSize = 8192;

// The whole start of graphics. On failure it returns to text mode and ends the
// program with exit code 1 (a missing font through FatalError).
void InitGraphics(bool titleShown, uint32_t startTicks);
// The whole return to text mode; harmless when graphics never started.
void DoneGraphics();
// BIOS text mode 03h.
void SetTextMode();

// Sets optWindows when the multiplex call or the DOS true version reports Windows
// (skipped when optWindows is already set).
void DetectWindows();
// Settles on 256 colours (optForce256) or 16, unless optForce256 is already set.
void ChooseDisplayMode();

}  // namespace hullcat
