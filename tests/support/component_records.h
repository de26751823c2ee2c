// Component records of a test's own, written into the loaded ship list
// (ships.engineSpecs, beamSpecs, torpedoSpecs) at the records' named offsets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hullcat::test {

// Money, tritanium, duranium, molybdenum.
using Costs = std::array<uint16_t, 4>;

void SetEngine(int engine, const std::string& name, Costs costs, uint16_t tech,
               const std::array<uint32_t, 9>& fuelUse);
void SetBeam(int beam, const std::string& name, Costs costs, uint16_t mass, uint16_t tech,
             uint16_t kill, uint16_t destructive);
void SetTorpedo(int torpedo, const std::string& name, uint16_t torpedoCost, Costs launcherCosts,
                uint16_t launcherMass, uint16_t tech, uint16_t kill, uint16_t destructive);

// Every record of the three files zero, as a file too short to read leaves them.
void ClearComponents();

// A name that fills all 20 bytes of its field.
inline const std::string kFullComponentName = "ABCDEFGHIJKLMNOPQRST";

}  // namespace hullcat::test
