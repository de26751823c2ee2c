/*
 * Loads the hull list, completes each record and derives an armament class from it. ReadHullSpecs
 * allocates two parallel blocks, the hull records in `ships` and the short names private to this
 * code, both indexed 0..hullCount with the custom hull at 0. ClassifyHulls needs those records, so
 * it comes after the load. FreeHullSpecs releases both blocks.
 */
#include "shiplist/hull_file.h"

#include <cstring>
#include <string>

#include "io/data_files.h"
#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/memory.h"
#include "io/resource_catalogue.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat {

namespace {

// A short name as the program keeps it: a length byte and up to 13 characters.
struct ShortNameRecord {
  // Counts the characters in use; the text has no terminating NUL, so it must be read by this
  // length.
  uint8_t length;
  char text[kHullShortNameLength];
};
static_assert(sizeof(ShortNameRecord) == 14);

ShortNameRecord* hullShortNames = nullptr;

// Must stay below 65536 to fit the 16-bit count. The largest hull list, 220 * 60 = 13200 bytes,
// goes through in one piece.
constexpr int kStreamChunk = 60000;

void MakeCustomHull(HullSpec& custom) {
  // Fields not set below, such as tech level, fuel and costs, stay zero. The picture resource is
  // filled in later by ReadHullSpecs.
  std::memset(custom.raw, 0, sizeof custom.raw);
  StringToField(custom.raw + kHullName, kHullNameLength, "(custom)");
  custom.SetField(kHullPictureNumber, kCustomHullPicture);
  custom.SetField(kHullCrew, 10000);
  custom.SetField(kHullEngines, 6);
  custom.SetField(kHullMass, 1000);
  custom.SetField(kHullCargo, 10000);
  custom.SetField(kHullFighterBays, 50);
  custom.SetField(kHullTorpedoLaunchers, 20);
  custom.SetField(kHullBeams, 20);
}

// Reads `bytes` bytes in pieces that fit the stream's 16-bit counts.
void ReadLarge(Stream& stream, uint8_t* out, uint32_t bytes) {
  while (bytes > 0) {
    auto n = static_cast<uint16_t>(bytes > kStreamChunk ? kStreamChunk : bytes);
    ReadExact(stream, out, n);
    out += n;
    bytes -= n;
  }
}

}  // namespace

std::string HullShortName(int hull) {
  // Hull 0 is accepted here, unlike in IsValidHull, because the custom hull has a short name too.
  if (hullShortNames == nullptr || hull < 0 || hull > ships.hullCount) return std::string();
  const ShortNameRecord& r = hullShortNames[hull];
  return std::string(r.text, r.length);
}

void SetHullShortName(int hull, const std::string& text) {
  if (hullShortNames == nullptr || hull < 0 || hull > ships.hullCount) return;
  ShortNameRecord& r = hullShortNames[hull];
  std::string cut = CutString(text, kHullShortNameLength);
  r.length = static_cast<uint8_t>(cut.size());
  std::memcpy(r.text, cut.data(), cut.size());
}

bool HullShortNamesPresent() {
  return hullShortNames != nullptr;
}

void LoadHullSpecs() {
  OpenDataFile("hullspec.dat", kResourceHullspecDat);
  ReadHullSpecs(*io.dataStream);
  FinishDataFile();
}

void ReadHullSpecs(Stream& stream) {
  int32_t size = stream.GetSize();
  // The division drops an incomplete record at the end: 6335 bytes give 105 hulls and the last 5
  // bytes are ignored.
  int32_t records = size > 0 ? size / kHullRecordSize : 0;
  // The upper limit also protects hullClass, which has room for kMaxHulls hulls.
  if (records == 0 || records > kMaxHulls) FatalError("Invalid Hull specification file.");
  ships.hullCount = static_cast<int16_t>(records);
  // One entry more than the file holds, for the custom hull at index 0.
  const uint32_t total = static_cast<uint32_t>(ships.hullCount + 1);
  ships.hullSpecs = static_cast<HullSpec*>(HeapAlloc(total * kHullRecordSize));
  stream.Seek(0);
  ReadLarge(stream, ships.hullSpecs[1].raw,
            static_cast<uint32_t>(ships.hullCount) * kHullRecordSize);

  MakeCustomHull(ships.hullSpecs[0]);
  hullShortNames = static_cast<ShortNameRecord*>(HeapAlloc(total * sizeof(ShortNameRecord)));
  // Set before the loop so that hull 0 keeps this name instead of taking "(custom)" from its
  // record. SetHullShortName does nothing until hullCount and the block are in place.
  SetHullShortName(0, "custom");
  for (int i = 0; i <= ships.hullCount; ++i) {
    if (hullShortNames[i].length == 0) SetHullShortName(i, ships.hullSpecs[i].Name());
    // Overwrites whatever the file had in this field: picture number 37 becomes resource 1037, and
    // the custom hull's 200 becomes 1200.
    ships.hullSpecs[i].SetField(
        kHullPictureResource,
        static_cast<int16_t>(ships.hullSpecs[i].Field(kHullPictureNumber) + kPictureResourceBase));
  }
  // Comes after the loop, which would otherwise replace the fixed picture. The count check keeps a
  // shorter list from being written past its end.
  if (ships.hullCount >= kHullWithFixedPictureA) {
    ships.hullSpecs[kHullWithFixedPictureA].SetField(kHullPictureResource, kFixedPictureResourceA);
  }
  if (ships.hullCount >= kHullWithFixedPictureB) {
    ships.hullSpecs[kHullWithFixedPictureB].SetField(kHullPictureResource, kFixedPictureResourceB);
  }
}

void ClassifyHulls() {
  for (int h = 1; h <= ships.hullCount; ++h) {
    const HullSpec& hull = ships.hullSpecs[h];
    // The order of the tests ranks the weapons: a hull with beams and launchers but no bays is
    // class 2.
    if (hull.Field(kHullFighterBays) > 0) {
      ships.hullClass[h] = 3;
    } else if (hull.Field(kHullTorpedoLaunchers) > 0) {
      ships.hullClass[h] = 2;
    } else if (hull.Field(kHullBeams) > 0) {
      ships.hullClass[h] = 1;
    } else {
      ships.hullClass[h] = 0;
    }
  }
}

void FreeHullSpecs() {
  // Each block on its own: a read that ended the program half-way has the records
  // without their short names.
  FreeBlock(ships.hullSpecs);
  FreeBlock(hullShortNames);
  // IsValidHull and HullShortName test these pointers, so they must be cleared; hullCount keeps
  // its old value here.
  ships.hullSpecs = nullptr;
  hullShortNames = nullptr;
}

}  // namespace hullcat
