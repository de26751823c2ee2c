#include "graphics/vesa_driver.h"

#include "graphics/display_settings.h"
#include "graphics/palette.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "util/builtin_settings.h"
#include "util/bytes.h"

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
constexpr int kPolarityToFlags = 4;
constexpr int kRefreshUnitsPerHz = 100;

// Chooses the reading and writing windows from the mode information; false when
// the windows cannot serve both.
bool ChooseWindows(const uint8_t* info) {
  const uint8_t a = info[platform::kVbeWindowAAttributes];
  const uint8_t b = info[platform::kVbeWindowBAttributes];
  const uint16_t segmentA = ReadU16(info + platform::kVbeWindowASegment);
  const uint16_t segmentB = ReadU16(info + platform::kVbeWindowBSegment);
  if ((a & kWindowComplete) == kWindowComplete) {
    primaryWindow = 0;
    secondaryWindow = -1;
    windowSegment = segmentA;
    return true;
  }
  if ((b & kWindowComplete) == kWindowComplete) {
    primaryWindow = 1;
    secondaryWindow = -1;
    windowSegment = segmentB;
    return true;
  }
  const bool bothExist = (a & kWindowExists) && (b & kWindowExists);
  const bool togetherComplete = ((a | b) & kWindowComplete) == kWindowComplete;
  if (bothExist && togetherComplete && segmentA == segmentB) {
    if (a & kWindowReadable) {
      secondaryWindow = 0;
      primaryWindow = 1;
    } else {
      secondaryWindow = 1;
      primaryWindow = 0;
    }
    windowSegment = segmentA;
    return true;
  }
  return false;
}

// Fills the CRTC block from the built-in modeline and asks the BIOS for the nearest
// pixel clock; false when the rate cannot be had.
bool PrepareRefreshRate(const uint8_t* info, uint16_t mode, uint8_t* crtc) {
  const CrtcTimings& t = videoModeline;
  WriteU16(crtc + kCrtcHorizontalTotal, t.horizontalTotal);
  WriteU16(crtc + kCrtcHorizontalSyncStart, t.horizontalSyncStart);
  WriteU16(crtc + kCrtcHorizontalSyncEnd, t.horizontalSyncEnd);
  WriteU16(crtc + kCrtcVerticalTotal, t.verticalTotal);
  WriteU16(crtc + kCrtcVerticalSyncStart, t.verticalSyncStart);
  WriteU16(crtc + kCrtcVerticalSyncEnd, t.verticalSyncEnd);
  crtc[kCrtcFlags] = static_cast<uint8_t>(t.syncPolarity * kPolarityToFlags);
  WriteU16(crtc + kCrtcRefreshRate, static_cast<uint16_t>(t.refreshHz * kRefreshUnitsPerHz));
  uint32_t clock = static_cast<uint32_t>(t.horizontalTotal) * t.refreshHz * t.verticalTotal;
  if (clock > ReadU32(info + platform::kVbeMaxPixelClock)) return false;
  if (platform::VbeNearestPixelClock(clock, mode) != platform::kVbeOk) return false;
  WriteU32(crtc + kCrtcPixelClock, clock);
  return true;
}

}  // namespace

VesaDriver::VesaDriver(uint8_t* pixels, int rows)
    : SurfaceDriver(Colors::kTwoFiftySix, pixels, platform::kSurfaceWidth, rows) {}

VesaDriver* VesaDriver::Create(const VesaModeRecord& mode) {
  VesaModeRecord record = mode;
  if (!ProbeVesa(record)) return nullptr;

  uint8_t info[platform::kVbeModeInfoSize] = {};
  if (platform::VbeGetModeInfo(record.mode, info) != platform::kVbeOk ||
      (ReadU16(info + platform::kVbeModeAttributes) & kModeSupported) == 0) {
    vesaStatus = kVesaModeUnusable;
    return nullptr;
  }

  vesaStatus = kVesaWindowUnusable;
  if (ReadU16(info + platform::kVbeWindowSize) != kRequiredWindowKb) return nullptr;
  const uint16_t step = WindowStepFor(ReadU16(info + platform::kVbeWindowGranularity));
  if (step == 0) return nullptr;
  windowStep = step;
  if (!ChooseWindows(info)) return nullptr;

  uint16_t modeAndFlags = record.mode;
  uint8_t crtc[kCrtcBlockSize] = {};
  if (videoModeline.enabled != 0 && vbeVersion >= kCrtcVbeVersion) {
    if (!PrepareRefreshRate(info, record.mode, crtc)) {
      vesaStatus = kVesaRefreshUnusable;
      return nullptr;
    }
    modeAndFlags |= platform::kVbeCrtcFlag;
  }

  vesaStatus = kVesaOk;
  record.windowStep = step;
  vesaMode = record;
  const bool withCrtc = (modeAndFlags & platform::kVbeCrtcFlag) != 0;
  if (platform::VbeSetMode(modeAndFlags, withCrtc ? crtc : nullptr) != platform::kVbeOk ||
      !platform::DisplayAcceptedMode() || platform::VideoMemory() == nullptr) {
    return nullptr;
  }

  const int rows = static_cast<int>(platform::VideoMemorySize() / platform::kSurfaceWidth);
  auto* driver = new VesaDriver(platform::VideoMemory(), rows);
  driver->previousMode = platform::kBiosModeText;
  driver->ownMode = platform::BiosGetMode();
  driver->modeAndFlags_ = modeAndFlags;
  for (int i = 0; i < kCrtcBlockSize; ++i)
    driver->crtc_[i] = crtc[i];
  currentBank = secondaryBank = 0;
  driver->width = static_cast<int16_t>(record.bytesPerLine);
  driver->height = static_cast<int16_t>(record.height);
  useVbePalette = vbeVersion >= kVbePaletteVersion && (optionBits & kOptionNoVbePalette) == 0;
  return driver;
}

VesaDriver::~VesaDriver() {
  platform::BiosSetMode(previousMode);
}

void VesaDriver::SetMode() {
  const bool withCrtc = (modeAndFlags_ & platform::kVbeCrtcFlag) != 0;
  platform::VbeSetMode(modeAndFlags_, withCrtc ? crtc_ : nullptr);
  currentBank = secondaryBank = 0;
  if (platform::VideoMemory() != nullptr) Rebind(platform::VideoMemory());
}

void VesaDriver::ResetAdapter() {
  SelectBank(0, true);
}

}  // namespace hullcat
