/*
 * Draws into a 256-colour frame buffer that is reached 64 KB at a time, with rows 640 bytes apart.
 * Create probes, checks and sets the mode, and leaves the window choice, window step and bank
 * positions in the shared `vesa`, on which all bank switching relies. A drawing call turns its
 * first pixel into a linear offset; calls that cover more than one pixel then walk on with a
 * WindowCursor, which moves the window just before an access. Nothing here clips: coordinates must
 * lie on the screen and a rectangle may be at most 640 pixels wide.
 */
#include "graphics/vesa_driver.h"

#include <algorithm>
#include <cstdint>

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/palette.h"
#include "graphics/vesa_probe.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"
#include "util/builtin_settings.h"
#include "util/bytes.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr uint16_t kModeSupported = 0x0001;
constexpr uint8_t kWindowExists = 0x01;
constexpr uint8_t kWindowReadable = 0x02;
constexpr uint8_t kWindowWritable = 0x04;
constexpr uint8_t kWindowComplete = kWindowExists | kWindowReadable | kWindowWritable;
constexpr uint16_t kRequiredWindowKb = 64;
constexpr uint16_t kCrtcVbeVersion = 0x0300;
constexpr uint16_t kVbePaletteVersion = 0x0200;
// Multiplying by 4 puts the polarity value from bit 2 of the flag byte upwards and leaves the two
// lowest bits 0.
constexpr int kPolarityToFlags = 4;
constexpr int kRefreshUnitsPerHz = 100;
constexpr uint32_t kBytesPerRow = 640;
constexpr uint32_t kBankBytes = 65536;

// Banks do not end at row ends: row 102 starts at byte 65280, so its pixel 255 is the last of bank
// 0 and pixel 256 the first of bank 1.
uint16_t BankOf(uint64_t at) {
  return static_cast<uint16_t>(at / kBankBytes);
}

uint16_t WindowOffsetOf(uint64_t at) {
  return static_cast<uint16_t>(at % kBankBytes);
}

uint8_t RotateLeft(uint8_t value, int count) {
  count &= 7;
  if (count == 0) return value;
  return static_cast<uint8_t>((value << count) | (value >> (8 - count)));
}

// A position in the linear memory and the bank the window was last moved to for
// it. Offset() brings the window to the position first: NextBank for the next bank
// on, SelectBank for any other.
class WindowCursor {
 public:
  // The window is moved at construction, so `bank_` matches the hardware from the start. That
  // holds only while nothing else moves the window, so two cursors must not be used in turns.
  WindowCursor(uint64_t at, bool needRead) : at_(at), bank_(BankOf(at)), needRead_(needRead) {
    SelectBank(bank_, needRead_);
  }
  // Has to be called after an Advance and before the next access, since Advance changes the
  // position alone. An offset kept from before an Advance may belong to the previous bank.
  uint16_t Offset() {
    const uint16_t bank = BankOf(at_);
    if (bank == static_cast<uint16_t>(bank_ + 1)) {
      NextBank(needRead_);
    } else if (bank != bank_) {
      SelectBank(bank, needRead_);
    }
    bank_ = bank;
    return WindowOffsetOf(at_);
  }
  // May run past the window's end, or past the last row, without cost: no window call happens
  // until Offset is asked for.
  void Advance(uint32_t bytes) { at_ += bytes; }
  // Between 1 and 65536, never 0, so a loop that takes its chunks from this makes progress on each
  // turn.
  uint32_t LeftInWindow() const { return kBankBytes - WindowOffsetOf(at_); }

 private:
  uint64_t at_;
  uint16_t bank_;
  bool needRead_;
};

// Combines one byte of the window with the colour by the write mode.
void Put(uint16_t offset, uint8_t color, uint8_t mode) {
  // Combining needs the old byte, so the caller must have selected the bank with needRead set;
  // otherwise a separate reading window could still show another bank.
  if (mode != kWriteReplace) {
    const uint8_t old = platform::ReadVideoByte(vesa.windowSegment, offset);
    switch (mode & 3) {
      case kWriteAnd:
        color &= old;
        break;
      case kWriteOr:
        color |= old;
        break;
      default:
        color ^= old;
        break;
    }
  }
  platform::WriteVideoByte(vesa.windowSegment, offset, color);
}

// `count` pixels from the cursor on, of which those whose pattern bit is set are
// combined with the colour; the pattern is anchored at column x.
void Span(WindowCursor& cursor, int x, int count, uint8_t pattern, uint8_t color, uint8_t mode) {
  if (count <= 0) return;
  if (mode == kWriteReplace && pattern == 0xFF) {
    // The run is cut where the window ends: 640 pixels from the start of row 102 are filled as 256
    // bytes at offset 65280, then 384 at offset 0 of the next bank.
    for (auto left = static_cast<uint32_t>(count); left > 0;) {
      const uint16_t offset = cursor.Offset();
      const uint32_t chunk = std::min(left, cursor.LeftInWindow());
      platform::FillVideoBytes(vesa.windowSegment, offset, color, chunk);
      left -= chunk;
      cursor.Advance(chunk);
    }
    return;
  }
  // The loop rotates once more before each test, so the pattern's highest bit belongs to columns
  // divisible by 8. With pattern 0x80 and x = 8, the first rotation gives 0x01 and that pixel is
  // drawn.
  uint8_t bits = RotateLeft(pattern, x & 7);
  for (int i = 0; i < count; ++i, cursor.Advance(1)) {
    bits = RotateLeft(bits, 1);
    if (bits & 1) Put(cursor.Offset(), color, mode);
  }
}

// One image row copied as it is, each byte plus pen.pictureColorBase.
void CopyImageRow(WindowCursor& cursor, const uint8_t* row, int count) {
  uint8_t shifted[kBytesPerRow];
  for (auto left = static_cast<uint32_t>(count); left > 0;) {
    const uint16_t offset = cursor.Offset();
    // The limit of one row keeps a chunk within `shifted`; the window's end can make it shorter
    // still.
    const uint32_t chunk = std::min({left, cursor.LeftInWindow(), kBytesPerRow});
    const uint8_t* bytes = row;
    // The base in a local: the byte stores could otherwise change it, as far as the
    // compiler knows, and the loop would read it again for every byte.
    if (const uint8_t base = pen.pictureColorBase; base != 0) {
      for (uint32_t i = 0; i < chunk; ++i)
        shifted[i] = static_cast<uint8_t>(row[i] + base);
      bytes = shifted;
    }
    platform::WriteVideoBytes(vesa.windowSegment, offset, bytes, chunk);
    row += chunk;
    left -= chunk;
    cursor.Advance(chunk);
  }
}

// `rows` image rows of `count` bytes copied as they are, each byte plus
// pen.pictureColorBase, from the cursor on (rows 640 bytes apart). The rows that lie
// wholly in the window go in one move; a row across the window's end goes by itself.
void CopyImage(WindowCursor& cursor, const uint8_t* source, int stride, int count, int rows) {
  constexpr uint32_t kShiftedBytes = 8192;
  uint8_t shifted[kShiftedBytes];
  const auto width = static_cast<uint32_t>(count);
  for (int r = 0; r < rows;) {
    // Both branches below leave the cursor just past the last pixel of the row they finished, so
    // this step lands on the first pixel of the next one.
    if (r > 0) cursor.Advance(kBytesPerRow - width);
    const uint8_t* row = source + static_cast<ptrdiff_t>(r) * stride;
    const uint16_t offset = cursor.Offset();
    const uint32_t left = cursor.LeftInWindow();
    // Counts the rows that end inside the window. At row 100, column 0, 1536 bytes are left; for a
    // width of 640 that is 1 + 896 / 640 = 2 rows. Row 102 then finds only 256 bytes left, gives 0
    // and is split by CopyImageRow.
    uint32_t whole = left < width ? 0 : 1 + (left - width) / kBytesPerRow;
    // The last limit is what fits in `shifted`, 12 rows at a width of 640. The division needs a
    // width above 0, which PutImage ensures before it calls.
    whole = std::min({whole, static_cast<uint32_t>(rows - r), kShiftedBytes / width});
    if (whole == 0) {
      CopyImageRow(cursor, row, count);
      ++r;
      continue;
    }
    const uint8_t* bytes = row;
    auto bytesStride = static_cast<uint32_t>(stride);
    if (const uint8_t base = pen.pictureColorBase; base != 0) {
      for (uint32_t k = 0; k < whole; ++k) {
        const uint8_t* from = row + static_cast<ptrdiff_t>(k) * stride;
        uint8_t* to = shifted + k * width;
        for (uint32_t i = 0; i < width; ++i)
          to[i] = static_cast<uint8_t>(from[i] + base);
      }
      // The shifted rows are packed without gaps, so the stride changes together with the pointer.
      bytes = shifted;
      bytesStride = width;
    }
    platform::WriteVideoRows(vesa.windowSegment, offset, bytes, bytesStride, width, whole,
                             kBytesPerRow);
    cursor.Advance((whole - 1) * kBytesPerRow + width);
    r += static_cast<int>(whole);
  }
}

// Chooses the reading and writing windows from the mode information; false when
// the windows cannot serve both.
bool ChooseWindows(const uint8_t* info) {
  const uint8_t a = info[platform::kVbeWindowAAttributes];
  const uint8_t b = info[platform::kVbeWindowBAttributes];
  const uint16_t segmentA = ReadU16(info + platform::kVbeWindowASegment);
  const uint16_t segmentB = ReadU16(info + platform::kVbeWindowBSegment);
  // A single window that both reads and writes is preferred, A before B. A secondary window of -1
  // then tells SelectBank and NextBank that one window call per move is enough.
  if ((a & kWindowComplete) == kWindowComplete) {
    vesa.primaryWindow = 0;
    vesa.secondaryWindow = -1;
    vesa.windowSegment = segmentA;
    return true;
  }
  if ((b & kWindowComplete) == kWindowComplete) {
    vesa.primaryWindow = 1;
    vesa.secondaryWindow = -1;
    vesa.windowSegment = segmentB;
    return true;
  }
  const bool bothExist = (a & kWindowExists) && (b & kWindowExists);
  const bool togetherComplete = ((a | b) & kWindowComplete) == kWindowComplete;
  // A pair is accepted only at one common segment, because every access goes through the single
  // `vesa.windowSegment`.
  if (bothExist && togetherComplete && segmentA == segmentB) {
    // Neither window is complete at this point, so if A can be read it cannot be written and B
    // must be the writing one; otherwise the roles are the other way round.
    if (a & kWindowReadable) {
      vesa.secondaryWindow = 0;
      vesa.primaryWindow = 1;
    } else {
      vesa.secondaryWindow = 1;
      vesa.primaryWindow = 0;
    }
    vesa.windowSegment = segmentA;
    return true;
  }
  return false;
}

// Fills the CRTC block from the built-in modeline and asks the BIOS for the nearest
// pixel clock; false when the rate cannot be had.
bool PrepareRefreshRate(const uint8_t* info, uint16_t mode, uint8_t* crtc) {
  const CrtcTimings& t = displaySettings.videoModeline;
  WriteU16(crtc + kCrtcHorizontalTotal, t.horizontalTotal);
  WriteU16(crtc + kCrtcHorizontalSyncStart, t.horizontalSyncStart);
  WriteU16(crtc + kCrtcHorizontalSyncEnd, t.horizontalSyncEnd);
  WriteU16(crtc + kCrtcVerticalTotal, t.verticalTotal);
  WriteU16(crtc + kCrtcVerticalSyncStart, t.verticalSyncStart);
  WriteU16(crtc + kCrtcVerticalSyncEnd, t.verticalSyncEnd);
  crtc[kCrtcFlags] = static_cast<uint8_t>(t.syncPolarity * kPolarityToFlags);
  WriteU16(crtc + kCrtcRefreshRate, static_cast<uint16_t>(t.refreshHz * kRefreshUnitsPerHz));
  // Pixels per second are the totals, blanking included, times the rate: 800 x 525 at 60 Hz gives
  // 25,200,000 Hz. A clock above the mode's maximum is turned down before the BIOS is asked.
  uint32_t clock = static_cast<uint32_t>(t.horizontalTotal) * t.refreshHz * t.verticalTotal;
  if (clock > ReadU32(info + platform::kVbeMaxPixelClock)) return false;
  if (platform::VbeNearestPixelClock(clock, mode) != platform::kVbeOk) return false;
  WriteU32(crtc + kCrtcPixelClock, clock);
  return true;
}

}  // namespace

VesaDriver* VesaDriver::Create(const VesaModeRecord& mode) {
  // Set-up works on a copy, so the caller's record stays unchanged when `windowStep` is filled in.
  VesaModeRecord record = mode;
  if (!ProbeVesa(record)) return nullptr;

  uint8_t info[platform::kVbeModeInfoSize] = {};
  if (platform::VbeGetModeInfo(record.mode, info) != platform::kVbeOk ||
      (ReadU16(info + platform::kVbeModeAttributes) & kModeSupported) == 0) {
    vesa.vesaStatus = kVesaModeUnusable;
    return nullptr;
  }

  // Stored ahead of the window checks, so that each early return up to ChooseWindows reports this
  // status.
  vesa.vesaStatus = kVesaWindowUnusable;
  // WindowCursor splits positions at 65536 bytes, so a window of another size would put pixels in
  // the wrong place.
  if (ReadU16(info + platform::kVbeWindowSize) != kRequiredWindowKb) return nullptr;
  const uint16_t step = WindowStepFor(ReadU16(info + platform::kVbeWindowGranularity));
  if (step == 0) return nullptr;
  vesa.windowStep = step;
  if (!ChooseWindows(info)) return nullptr;

  uint16_t modeAndFlags = record.mode;
  uint8_t crtc[kCrtcBlockSize] = {};
  // The CRTC block is passed only from VBE 3.0 on and when the modeline is enabled; otherwise the
  // mode is set with the BIOS's own timing.
  if (displaySettings.videoModeline.enabled != 0 && vesa.vbeVersion >= kCrtcVbeVersion) {
    if (!PrepareRefreshRate(info, record.mode, crtc)) {
      vesa.vesaStatus = kVesaRefreshUnusable;
      return nullptr;
    }
    modeAndFlags |= platform::kVbeCrtcFlag;
  }

  // From here on a failure of the mode set or of the display leaves the status at 0, which tells
  // it apart from the checks above.
  vesa.vesaStatus = kVesaOk;
  record.windowStep = step;
  vesa.vesaMode = record;
  const bool withCrtc = (modeAndFlags & platform::kVbeCrtcFlag) != 0;
  if (platform::VbeSetMode(modeAndFlags, withCrtc ? crtc : nullptr) != platform::kVbeOk) {
    return nullptr;
  }
  // The BIOS has already switched by now, so a display that refuses the mode is put back to text
  // before giving up.
  if (!platform::DisplayAcceptedMode()) {
    platform::BiosSetMode(platform::kBiosModeText);
    return nullptr;
  }

  auto* driver = new VesaDriver;
  driver->previousMode = platform::kBiosModeText;
  driver->rowAddress_ = record.rowAddress;
  driver->ownMode = platform::BiosGetMode();
  // The mode number with its flags and the CRTC block are kept so that SetMode can later repeat
  // exactly this mode set.
  driver->modeAndFlags_ = modeAndFlags;
  for (int i = 0; i < kCrtcBlockSize; ++i)
    driver->crtc_[i] = crtc[i];
  // SelectBank makes no BIOS call when the recorded position matches, so a value left from an
  // earlier mode would send drawing to the wrong bank.
  vesa.currentBank = vesa.secondaryBank = 0;
  // One byte is one pixel in this mode, so the bytes of a line are also its width.
  driver->width = static_cast<int16_t>(record.bytesPerLine);
  driver->height = static_cast<int16_t>(record.height);
  palette.useVbePalette =
      vesa.vbeVersion >= kVbePaletteVersion && (settings.optionBits & kOptionNoVbePalette) == 0;
  return driver;
}

int16_t VesaDriver::RowsInMemory() {
  // 16 blocks give 1,048,576 / 640 = 1638 whole rows. Even 65535 blocks fit in 32 bits, but from
  // 320 blocks on the row count exceeds an int16_t and is held at 32767.
  const uint32_t rows = static_cast<uint32_t>(vesa.videoMemoryBlocks) * kBankBytes / kBytesPerRow;
  return static_cast<int16_t>(std::min<uint32_t>(rows, INT16_MAX));
}

void VesaDriver::SetMode() {
  const bool withCrtc = (modeAndFlags_ & platform::kVbeCrtcFlag) != 0;
  platform::VbeSetMode(modeAndFlags_, withCrtc ? crtc_ : nullptr);
  vesa.currentBank = vesa.secondaryBank = 0;
}

void VesaDriver::ResetAdapter() {
  // Asking for reading as well brings a separate reading window back to bank 0 along with the
  // writing one.
  SelectBank(0, true);
}

// Multi-row operations use this for their first row only and then add 640 per row, so a row
// function must keep that spacing. A negative x would turn into a huge unsigned offset.
uint64_t VesaDriver::PixelOffset(int x, int y) const {
  const uint32_t row =
      rowAddress_ != nullptr ? rowAddress_(y) : static_cast<uint32_t>(y) * kBytesPerRow;
  return static_cast<uint64_t>(row) + static_cast<uint32_t>(x);
}

void VesaDriver::PutPixel(int x, int y, uint8_t color, uint8_t mode) {
  const uint64_t at = PixelOffset(x, y);
  SelectBank(BankOf(at), mode != kWriteReplace);
  Put(WindowOffsetOf(at), color, mode);
}

uint8_t VesaDriver::GetPixel(int x, int y) {
  const uint64_t at = PixelOffset(x, y);
  SelectBank(BankOf(at), true);
  return platform::ReadVideoByte(vesa.windowSegment, WindowOffsetOf(at));
}

void VesaDriver::HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) {
  WindowCursor cursor(PixelOffset(x1, y), mode != kWriteReplace);
  // Both ends are drawn, hence the 1. With x2 left of x1 the count is 0 or less and Span draws
  // nothing.
  Span(cursor, x1, x2 - x1 + 1, pattern, color, mode);
}

void VesaDriver::FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                          uint8_t mode) {
  WindowCursor cursor(PixelOffset(x1, y1), mode != kWriteReplace);
  const int count = x2 - x1 + 1;
  for (int y = y1; y <= y2; ++y) {
    if (y > y1) cursor.Advance(kBytesPerRow - count);
    // The pattern row follows the screen row, not the rectangle's top, so neighbouring rectangles
    // with the same pattern join without a seam.
    Span(cursor, x1, count, pattern[y & 7], color, mode);
  }
}

void VesaDriver::VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) {
  WindowCursor cursor(PixelOffset(x, y1), mode != kWriteReplace);
  if (mode == kWriteReplace && pattern == 0xFF) {
    // A solid line: the pixels of each window's stretch of the column in one move.
    for (int y = y1; y <= y2;) {
      if (y > y1) cursor.Advance(kBytesPerRow);
      const uint16_t offset = cursor.Offset();
      // Only the pixel itself has to be in the window, not a whole row: at row 100, column 0, the
      // 1536 bytes left give 1535 / 640 + 1 = 3 rows.
      const auto inWindow = static_cast<int>((cursor.LeftInWindow() - 1) / kBytesPerRow + 1);
      const int rows = std::min(inWindow, y2 - y + 1);
      platform::FillVideoColumn(vesa.windowSegment, offset, color, static_cast<uint32_t>(rows),
                                kBytesPerRow);
      // Stops on the last pixel filled rather than after it, so the single step of 640 at the
      // loop's top reaches the next row.
      cursor.Advance(static_cast<uint32_t>(rows - 1) * kBytesPerRow);
      y += rows;
    }
    return;
  }
  uint8_t bits = RotateLeft(pattern, y1 & 7);
  for (int y = y1; y <= y2; ++y) {
    if (y > y1) cursor.Advance(kBytesPerRow);
    bits = RotateLeft(bits, 1);
    if (bits & 1) Put(cursor.Offset(), color, mode);
  }
}

void VesaDriver::PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source,
                          int transparent, uint8_t zeroColor, uint8_t mode) {
  const int count = x2 - x1 + 1;
  if (count <= 0 || y2 < y1) return;
  // With both values 0 nothing is replaced or skipped: a 0 is written as 0, and any other byte
  // differs from `transparent`. Only then may the rows be copied unseen.
  const bool direct = mode == kWriteReplace && zeroColor == 0 && transparent == 0;
  WindowCursor cursor(PixelOffset(x1, y1), mode != kWriteReplace);
  if (direct) {
    CopyImage(cursor, source, stride, count, y2 - y1 + 1);
    return;
  }
  for (int y = y1; y <= y2; ++y) {
    if (y > y1) cursor.Advance(kBytesPerRow - count);
    const uint8_t* row = source + static_cast<ptrdiff_t>(y - y1) * stride;
    for (int i = 0; i < count; ++i, cursor.Advance(1)) {
      // The base is added before the tests, so `transparent` is compared with the shifted value.
      // With a base of 16, a source byte of 240 becomes 0 and is drawn in zeroColor.
      const auto v = static_cast<uint8_t>(row[i] + pen.pictureColorBase);
      // Zero is tested first, so a `transparent` of 0 skips no pixel.
      if (v == 0) {
        Put(cursor.Offset(), zeroColor, mode);
      } else if (v != transparent) {
        Put(cursor.Offset(), v, mode);
      }
    }
  }
}

void VesaDriver::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                          const uint8_t* buffer) {
  if (bytesWide <= 0 || rows <= 0) return;
  const auto pixels = static_cast<uint32_t>(8 * bytesWide);
  WindowCursor cursor(PixelOffset(xByte * 8, y), false);
  for (int r = 0; r < rows; ++r) {
    if (r > 0) cursor.Advance(kBytesPerRow - pixels);
    const uint8_t* bits = buffer + static_cast<ptrdiff_t>(r) * stride;
    // From the first to the last byte with bits set, the part of the row within the
    // window is stored in one move, so the window moves for no byte without bits. A
    // byte whose pixels straddle the end of the window (rows and banks both start at
    // multiples of 8, so only a row address of another layout makes one) goes pixel
    // by pixel.
    int first = 0, last = bytesWide - 1;
    while (first <= last && bits[first] == 0)
      ++first;
    if (first > last) {
      // An empty row still moves the cursor by its full width, because the step at the loop's top
      // assumes it stands at the row's end.
      cursor.Advance(pixels);
      continue;
    }
    while (bits[last] == 0)
      --last;
    const auto end = static_cast<uint32_t>(8 * (last + 1));
    auto done = static_cast<uint32_t>(8 * first);
    cursor.Advance(done);
    while (done < end) {
      const uint16_t offset = cursor.Offset();
      uint32_t chunk = std::min(end - done, cursor.LeftInWindow());
      if (done % 8 == 0 && chunk >= 8) {
        // Rounds down to whole pattern bytes, as the next store must start at a byte of `bits`
        // again.
        chunk &= ~7U;
        platform::StoreVideoBits(vesa.windowSegment, offset, bits + done / 8, chunk, color);
      } else {
        chunk = 1;
        if ((bits[done / 8] & (0x80 >> (done % 8))) != 0)
          platform::WriteVideoByte(vesa.windowSegment, offset, color);
      }
      cursor.Advance(chunk);
      done += chunk;
    }
    // Completes the row: with 4 bytes of which only the middle two have bits, the cursor moves 8,
    // then 16, then 8 pixels, 32 in all.
    cursor.Advance(pixels - end);
  }
}

void VesaDriver::ReadRows(int row, int count, uint8_t* target) {
  WindowCursor cursor(PixelOffset(0, row), true);
  // Rows follow each other without gaps, so the block is read as one run cut only at window ends;
  // `target` must hold count * 640 bytes.
  for (uint32_t left = static_cast<uint32_t>(count) * kBytesPerRow; left > 0;) {
    const uint16_t offset = cursor.Offset();
    const uint32_t chunk = std::min(left, cursor.LeftInWindow());
    platform::ReadVideoBytes(vesa.windowSegment, offset, target, chunk);
    target += chunk;
    left -= chunk;
    cursor.Advance(chunk);
  }
}

void VesaDriver::WriteRows(int row, int count, const uint8_t* source) {
  WindowCursor cursor(PixelOffset(0, row), false);
  for (uint32_t left = static_cast<uint32_t>(count) * kBytesPerRow; left > 0;) {
    const uint16_t offset = cursor.Offset();
    const uint32_t chunk = std::min(left, cursor.LeftInWindow());
    platform::WriteVideoBytes(vesa.windowSegment, offset, source, chunk);
    source += chunk;
    left -= chunk;
    cursor.Advance(chunk);
  }
}

void VesaDriver::CopyRows(int fromRow, int toRow, int count) {
  if (count <= 0 || fromRow < 0 || toRow < 0) return;
  // Whichever buffer is used must hold kChunkRows rows of 640 bytes.
  uint8_t* buffer = graphics.rowBuffer != nullptr ? graphics.rowBuffer : ownRowBuffer_;
  constexpr int kChunkRows = static_cast<int>(kRowBufferSize / kBytesPerRow);
  for (int done = 0; done < count; done += kChunkRows) {
    const int rows = std::min(kChunkRows, count - done);
    // A chunk is read completely before it is written. In an overlapping move to lower row
    // numbers, no row is therefore overwritten before it has been read.
    ReadRows(fromRow + done, rows, buffer);
    WriteRows(toRow + done, rows, buffer);
  }
}

}  // namespace hullcat
