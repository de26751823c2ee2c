/*
 * Loads a packed title picture, unpacks it into a temporary block and shows it, returning 0 or a
 * result code. The unpacked image is the pixels followed by the palette, and its size must match
 * exactly before the display is touched. The mode is then set if asked for, the palette blacked
 * out, the pixels copied and the real palette loaded. The packed file and the image are separate
 * blocks, and each way out frees what is still held.
 */
#include "graphics/title_picture.h"

#include <algorithm>
#include <cstring>

#include "io/memory.h"
#include "io/stream.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "platform/video/video_adapter.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr size_t kBlockHeaderBytes = 3;  // 16-bit count, escape byte
constexpr size_t kRunTokenBytes = 3;     // escape, count, value

// Reads the whole file into `buffer` (allocated here). Gives 0 or a result code.
int16_t ReadTitleFile(const std::string& path, uint8_t*& buffer, uint16_t& size) {
  FileStream file(path, platform::kOpenReadOnly);
  // An errorInfo of 0 is replaced by a code of its own, because the caller takes 0 for success.
  if (file.status != kStreamOk) return file.errorInfo != 0 ? file.errorInfo : kTitleInvalidData;
  int32_t fileSize = file.GetSize();
  if (file.status != kStreamOk || fileSize < 0) {
    return file.errorInfo != 0 ? file.errorInfo : kTitleInvalidData;
  }
  // The limits are tested on the 32-bit size, before it is cut to 16 bits below.
  if (fileSize > kMaxTitleFileBytes || LargestFreeBlock() < static_cast<uint32_t>(fileSize)) {
    return kTitleNoMemory;
  }
  size = static_cast<uint16_t>(fileSize);
  buffer = static_cast<uint8_t*>(AllocZeroed(size));
  if (buffer == nullptr) return kTitleNoMemory;
  ReadExact(file, buffer, size);
  if (file.status != kStreamOk) {
    int16_t error = file.errorInfo != 0 ? file.errorInfo : kTitleInvalidData;
    FreeBlock(buffer);
    buffer = nullptr;
    return error;
  }
  return 0;
}

// The index is written once. The DAC moves on to the next entry by itself after three data bytes.
void BlackOutDac() {
  platform::DacWritePortIndex(0);
  for (size_t i = 0; i < kTitlePaletteBytes; ++i)
    platform::DacWritePortData(0);
}

void LoadDac(const uint8_t* palette) {
  platform::DacWritePortIndex(0);
  for (size_t i = 0; i < kTitlePaletteBytes; ++i)
    platform::DacWritePortData(palette[i]);
}

}  // namespace

// Each block gives its unpacked size and its escape byte, then literals and runs. A count of 5
// with escape 0xFF and the data 07 FF 04 09 gives 7 9 9 9 9. A literal equal to the escape byte
// has to be stored as a run of one.
size_t DecodeTitleBlocks(const uint8_t* data, size_t size, uint8_t* out, size_t outSize) {
  size_t produced = 0;
  size_t at = 0;
  auto emit = [&](uint8_t value, size_t count) {
    if (produced < outSize) {
      size_t room = std::min(count, outSize - produced);
      std::memset(out + produced, value, room);
    }
    // The count goes on past the end of the buffer although nothing more is written, so the caller
    // can tell an oversized picture from one that fits.
    produced += count;
  };
  while (at + kBlockHeaderBytes <= size) {
    uint16_t blockBytes = ReadU16(data + at);
    // A block size of 0 marks the end of the data. The loop also ends when fewer than three bytes
    // are left for a header.
    if (blockBytes == 0) break;
    uint8_t escape = data[at + 2];
    at += kBlockHeaderBytes;
    // A run may overshoot the block's count; the next block starts after it.
    size_t blockEnd = produced + blockBytes;
    while (produced < blockEnd && at < size) {
      if (data[at] != escape) {
        emit(data[at], 1);
        ++at;
      } else {
        // A run cut off by the end of the data is dropped, and the bytes produced so far are
        // reported.
        if (at + kRunTokenBytes > size) return produced;
        emit(data[at + 2], data[at + 1]);
        at += kRunTokenBytes;
      }
    }
    if (produced < blockEnd) break;  // the data ended inside the block
  }
  return produced;
}

int16_t ShowTitlePicture(const std::string& path, uint8_t* target, bool setMode) {
  uint8_t* file = nullptr;
  uint16_t fileSize = 0;
  if (int16_t error = ReadTitleFile(path, file, fileSize); error != 0) return error;
  auto* image = static_cast<uint8_t*>(AllocZeroed(kTitleImageBytes));
  if (image == nullptr) {
    FreeBlock(file);
    return kTitleNoMemory;
  }
  // Decoded off screen first, so that a damaged file changes nothing on the screen.
  size_t produced = DecodeTitleBlocks(file, fileSize, image, kTitleImageBytes);
  FreeBlock(file);
  // Too little and too much data are both refused here, with the screen still unchanged.
  if (produced != kTitleImageBytes) {
    FreeBlock(image);
    return kTitleInvalidData;
  }
  if (setMode) {
    // The old mode is kept so that it can be set again if the display does not accept the title
    // mode.
    const uint8_t before = platform::BiosGetMode();
    platform::BiosSetMode(platform::kBiosModeTitle);
    // Without a window for it the picture is not shown.
    if (!platform::DisplayAcceptedMode()) {
      platform::BiosSetMode(before);
      FreeBlock(image);
      return kTitleNoDisplay;
    }
  }
  // The palette is black while the pixels are copied, so the new picture never shows in the old
  // colours. Loading the palette last makes it appear at once.
  BlackOutDac();
  size_t targetBytes = kTitlePixelBytes;
  // Without a target the pixels go to video memory, and no more than it holds. A target from the
  // caller must have room for kTitlePixelBytes.
  if (target == nullptr) {
    target = platform::VideoMemory();
    targetBytes = std::min(kTitlePixelBytes, platform::VideoMemorySize());
  }
  if (target != nullptr) {
    std::memcpy(target, image, targetBytes);
    platform::NoteVideoChange();
  }
  LoadDac(image + kTitlePixelBytes);
  FreeBlock(image);
  return 0;
}

// The time counts from startTicks, so work done since then shortens the wait, and there is none
// once the minimum has passed.
void WaitForTitle(bool titleShown, uint32_t startTicks) {
  if (!titleShown) return;
  while (platform::BiosTicks() - startTicks < kTitleMinimumTicks)
    platform::IdleUntilNextTick();
}

}  // namespace hullcat
