/*
 * Cuts a hull file into 60-byte records and derives from each hull a role, a picture resource
 * number and a seed. A hull's number is its position in the vector plus one, so the order from
 * ReadHullRecords must be kept for HullForResource to work. DefaultTraits invents figures from a
 * generator seeded by the picture number alone, so the same number gives the same figures.
 */
#include "art/hull_traits.h"

#include <algorithm>
#include <cmath>

#include "art/random.h"
#include "util/bytes.h"

namespace hullcat::art {

namespace {

constexpr size_t kRecordBytes = 60;
constexpr size_t kNameBytes = 30;
constexpr size_t kPictureOffset = 30;
constexpr size_t kFuelOffset = 40;
constexpr size_t kCrewOffset = 42;
constexpr size_t kEnginesOffset = 44;
constexpr size_t kMassOffset = 46;
constexpr size_t kTechOffset = 48;
constexpr size_t kCargoOffset = 50;
constexpr size_t kBaysOffset = 52;
constexpr size_t kLaunchersOffset = 54;
constexpr size_t kBeamsOffset = 56;

constexpr int kFixedPictureHullA = 104;
constexpr int kFixedPictureHullB = 105;
constexpr int kFixedPictureResourceA = 1152;
constexpr int kFixedPictureResourceB = 1153;
constexpr int kPictureResourceBase = 1000;

// A name that fills all 30 bytes has no terminator, so the length limit also ends the loop.
std::string NameOf(const uint8_t* field) {
  std::string name;
  for (size_t i = 0; i < kNameBytes && field[i] != 0; ++i)
    name += static_cast<char>(field[i]);
  // The unsigned cast keeps characters from 0x80 up, which would be negative where char is signed
  // and be trimmed as blanks.
  while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ')
    name.pop_back();
  return name;
}

int Field(const uint8_t* record, size_t offset) {
  return ReadI16(record + offset);
}

}  // namespace

ShipRole RoleOf(const HullTraits& hull) {
  if (hull.bays > 0) return ShipRole::kCarrier;
  if (hull.launchers > 0 || hull.beams > 0) return ShipRole::kWarship;
  // Either test is enough: mass 200 with cargo 50 passes the first, mass 30 with cargo 15 the
  // second (30 >= 30), while mass 200 with cargo 40 fails both.
  if (hull.cargo >= 50 || hull.cargo * 2 >= hull.mass) return ShipRole::kFreighter;
  return ShipRole::kUtility;
}

std::vector<HullTraits> ReadHullRecords(const tools::Bytes& file) {
  std::vector<HullTraits> hulls;
  for (size_t at = 0; at + kRecordBytes <= file.size(); at += kRecordBytes) {
    const uint8_t* r = file.data() + at;
    HullTraits h;
    h.name = NameOf(r);
    h.pictureNumber = Field(r, kPictureOffset);
    h.fuel = Field(r, kFuelOffset);
    h.crew = Field(r, kCrewOffset);
    h.engines = Field(r, kEnginesOffset);
    h.mass = Field(r, kMassOffset);
    h.tech = Field(r, kTechOffset);
    h.cargo = Field(r, kCargoOffset);
    h.bays = Field(r, kBaysOffset);
    h.launchers = Field(r, kLaunchersOffset);
    h.beams = Field(r, kBeamsOffset);
    hulls.push_back(h);
  }
  return hulls;
}

int PictureResourceOf(int hullNumber, const HullTraits& hull) {
  if (hullNumber == kFixedPictureHullA) return kFixedPictureResourceA;
  if (hullNumber == kFixedPictureHullB) return kFixedPictureResourceB;
  return hull.pictureNumber + kPictureResourceBase;
}

std::optional<HullTraits> HullForResource(const std::vector<HullTraits>& hulls, int resource) {
  for (size_t i = 0; i < hulls.size(); ++i) {
    // The first match wins when several hulls share a picture number.
    if (PictureResourceOf(static_cast<int>(i) + 1, hulls[i]) == resource) return hulls[i];
  }
  return std::nullopt;
}

HullTraits DefaultTraits(int pictureNumber) {
  Random random(0xC0FFEEull + static_cast<uint64_t>(pictureNumber) * 7919u);
  HullTraits h;
  h.pictureNumber = pictureNumber;
  h.name = "HULL " + std::to_string(pictureNumber);
  // Uniform in the logarithm, so about half the masses fall below 119, the geometric mean of 15
  // and 950.
  h.mass = static_cast<int>(std::exp(random.Uniform(std::log(15.0f), std::log(950.0f))));
  h.engines = std::clamp(1 + h.mass / 150 + random.Int(0, 1), 1, 8);
  h.tech = random.Int(1, 10);
  h.crew = h.mass * random.Int(1, 4);
  h.fuel = h.mass * random.Int(1, 3);
  // The order of the tests matters: a roll under 0.15 with a mass of 150 or less falls through to
  // the cargo branch.
  float role = random.Unit();
  if (role < 0.15f && h.mass > 150) {
    h.bays = random.Int(2, 12);
    h.beams = random.Int(0, 8);
    h.cargo = random.Int(20, 150);
  } else if (role < 0.4f) {
    // At least 50 cargo and no weapons, which RoleOf takes for a freighter.
    h.cargo = std::max(50, h.mass * random.Int(1, 4));
  } else if (role < 0.5f) {
    h.cargo = random.Int(0, 20);
  } else {
    h.beams = random.Int(1, std::clamp(h.mass / 40, 2, 10));
    h.launchers = random.Chance(0.6f) ? random.Int(1, std::clamp(h.mass / 60, 1, 10)) : 0;
    h.cargo = random.Int(10, std::max(20, h.mass / 3));
  }
  return h;
}

uint64_t SeedOf(const HullTraits& hull) {
  return HashText(hull.name) ^ (static_cast<uint64_t>(hull.pictureNumber) * 0x9E3779B97F4A7C15ull);
}

std::vector<int> BuiltInPictureNumbers() {
  std::vector<int> numbers;
  for (int p = 1; p <= 103; ++p)
    numbers.push_back(p);
  numbers.push_back(152);
  numbers.push_back(153);
  return numbers;
}

}  // namespace hullcat::art
