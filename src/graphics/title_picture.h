// The title picture shown while the program loads its data: a file of blocks that
// decode to 320 x 200 pixels of one palette index each, followed by the 256 palette
// entries (red, green, blue, 6-bit) that make it visible, drawn in the 320 x 200
// 256-colour BIOS mode.
//
// Each block: 16-bit count of the bytes it produces (0 ends the file), an escape
// byte, then tokens until the count is reached: a byte other than the escape is one
// output byte; the escape, a count k and a value v give k copies of v.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hullcat {

constexpr size_t kTitlePixelBytes = 320 * 200;
constexpr size_t kTitlePaletteBytes = 256 * 3;
constexpr size_t kTitleImageBytes = kTitlePixelBytes + kTitlePaletteBytes;  // 64,768
// The whole file is read into one block of memory.
constexpr int32_t kMaxTitleFileBytes = 65520;

// Results of ShowTitlePicture besides 0 (shown) and the DOS error of a file that
// does not open.
constexpr int16_t kTitleNoMemory = -1;
// The display could not show the title mode (no window could be opened).
constexpr int16_t kTitleNoDisplay = -2;
// DOS "invalid data": the blocks do not make exactly one picture and its palette.
constexpr int16_t kTitleInvalidData = 13;

// The title stays on the screen at least this many BIOS ticks (about 1.4 seconds).
constexpr uint32_t kTitleMinimumTicks = 26;

// Decodes the blocks in data[0..size) into out[0..outSize). Decoding stops at a
// block of count 0 or where the data ends (a token cut short produces nothing).
// Gives the number of bytes the blocks produce; bytes beyond outSize are counted
// but never written.
size_t DecodeTitleBlocks(const uint8_t* data, size_t size, uint8_t* out, size_t outSize);

// Reads the title file at `path` and shows it: with `setMode` the adapter goes to
// BIOS mode 13h first; the DAC is blacked out, the pixels go to `target` (64,000
// bytes; nullptr for the adapter's video memory as it is after the mode switch),
// and the palette is loaded at once so the picture appears whole.
// Gives 0 when shown, kTitleNoMemory when the file does not fit in memory, the DOS
// error code when it cannot be opened or read, kTitleInvalidData when its blocks do
// not decode to exactly 64,768 bytes, and kTitleNoDisplay when the display refused
// the mode. Nothing is shown and the mode is left (or set back) as it was unless the
// result is 0.
int16_t ShowTitlePicture(const std::string& path, uint8_t* target, bool setMode);

// The `target` that stands for the adapter's video memory (A000:0000).
constexpr uint8_t* kTitleVideoMemory = nullptr;

// Keeps a shown title on the screen until at least kTitleMinimumTicks have passed
// since `startTicks`, idling tick by tick. Returns at once when no title was shown.
void WaitForTitle(bool titleShown, uint32_t startTicks);

}  // namespace hullcat
