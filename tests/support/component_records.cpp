#include "support/component_records.h"

#include <cstring>

#include "shiplist/component_specs.h"
#include "shiplist/shiplist_state.h"
#include "util/bytes.h"

namespace hullcat::test {

namespace {

void PutName(uint8_t* record, const std::string& name) {
  std::memset(record, 0, kComponentNameLength);
  std::memcpy(record, name.data(), std::min<size_t>(name.size(), kComponentNameLength));
}

void PutCosts(uint8_t* record, int firstOffset, Costs costs) {
  for (size_t i = 0; i < costs.size(); ++i)
    WriteU16(record + firstOffset + 2 * static_cast<int>(i), costs[i]);
}

}  // namespace

void SetEngine(int engine, const std::string& name, Costs costs, uint16_t tech,
               const std::array<uint32_t, 9>& fuelUse) {
  uint8_t* raw = ships.engineSpecs[engine].raw;
  PutName(raw, name);
  PutCosts(raw, kEngineMoney, costs);
  WriteU16(raw + kEngineTech, tech);
  for (int i = 0; i < kWarpFactors; ++i)
    WriteU32(raw + kEngineFuelUse + i * kFuelUseSize, fuelUse[static_cast<size_t>(i)]);
}

void SetBeam(int beam, const std::string& name, Costs costs, uint16_t mass, uint16_t tech,
             uint16_t kill, uint16_t destructive) {
  uint8_t* raw = ships.beamSpecs[beam].raw;
  PutName(raw, name);
  PutCosts(raw, kBeamMoney, costs);
  WriteU16(raw + kBeamMass, mass);
  WriteU16(raw + kBeamTech, tech);
  WriteU16(raw + kBeamKillPower, kill);
  WriteU16(raw + kBeamDestructivePower, destructive);
}

void SetTorpedo(int torpedo, const std::string& name, uint16_t torpedoCost, Costs launcherCosts,
                uint16_t launcherMass, uint16_t tech, uint16_t kill, uint16_t destructive) {
  uint8_t* raw = ships.torpedoSpecs[torpedo].raw;
  PutName(raw, name);
  WriteU16(raw + kTorpedoCost, torpedoCost);
  PutCosts(raw, kTorpedoLauncherMoney, launcherCosts);
  WriteU16(raw + kTorpedoLauncherMass, launcherMass);
  WriteU16(raw + kTorpedoTech, tech);
  WriteU16(raw + kTorpedoKillPower, kill);
  WriteU16(raw + kTorpedoDestructivePower, destructive);
}

void ClearComponents() {
  std::memset(ships.engineSpecs, 0, sizeof ships.engineSpecs);
  std::memset(ships.beamSpecs, 0, sizeof ships.beamSpecs);
  std::memset(ships.torpedoSpecs, 0, sizeof ships.torpedoSpecs);
}

}  // namespace hullcat::test
