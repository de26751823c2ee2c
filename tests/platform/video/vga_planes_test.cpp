/*
 * Tests a model of the VGA's four bit planes with its latches and its graphics and sequencer
 * registers. Table cases and small scenes check single reads, writes and pixels against results
 * worked out by hand. The run and move tests then do the same work on two objects, once by a
 * single fast call and once byte by byte through Read and Write, and require equal planes and
 * latches. A read loads the latches that a later write combines or stores, so the order of the two
 * matters throughout.
 */
#include "platform/video/vga_planes.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace hullcat::platform {
namespace {

using Bytes4 = std::array<uint8_t, 4>;

// Every plane's byte at offset 0 differs, and each bit pattern shows which source a
// result bit came from.
constexpr Bytes4 kPlanesBefore = {0x0F, 0xF0, 0x33, 0xCC};

// Gives each plane its own byte, which a CPU write cannot do in one step. The tests call it before
// they set the registers.
void LoadPlanes(VgaPlanes& vga, uint16_t offset, const Bytes4& bytes) {
  for (int p = 0; p < 4; ++p)
    vga.SetPlaneByte(p, offset, bytes[p]);
}

Bytes4 PlaneBytes(const VgaPlanes& vga, uint16_t offset) {
  return {vga.PlaneByte(0, offset), vga.PlaneByte(1, offset), vga.PlaneByte(2, offset),
          vga.PlaneByte(3, offset)};
}

// The index stays selected afterwards, which the run test relies on when it compares the selected
// register.
void SetGraphics(VgaPlanes& vga, uint8_t index, uint8_t value) {
  vga.SelectGraphicsRegister(index);
  vga.WriteGraphicsRegister(value);
}

TEST(VgaPlanes, EachWriteModeWithEachFunctionAndBitMask) {
  struct Case {
    const char* what;
    uint8_t writeMode, function, rotate, bitMask, setReset, enableSetReset, mapMask, value;
    Bytes4 after;
  };
  // Bits outside the bit mask come from the latch. In the masked set/reset XOR case plane 0 gives
  // FFh ^ 0Fh = F0h; mask 3Ch keeps 30h of it and takes 03h from the latch, so 33h is stored. In
  // write mode 2 each of the low four bits of the value fills a whole plane. In mode 3 the value
  // is itself a mask: 3Ch lets set/reset through, and plane 0 becomes 3Ch with the latch's 03h,
  // 3Fh.
  const std::vector<Case> cases = {
      {"0 replace", 0, 0, 0, 0xFF, 0, 0, 0x0F, 0xA5, {0xA5, 0xA5, 0xA5, 0xA5}},
      {"0 AND", 0, 1, 0, 0xFF, 0, 0, 0x0F, 0xA5, {0x05, 0xA0, 0x21, 0x84}},
      {"0 OR", 0, 2, 0, 0xFF, 0, 0, 0x0F, 0xA5, {0xAF, 0xF5, 0xB7, 0xED}},
      {"0 XOR", 0, 3, 0, 0xFF, 0, 0, 0x0F, 0xA5, {0xAA, 0x55, 0x96, 0x69}},
      {"0 bit mask keeps the latch", 0, 0, 0, 0x0F, 0, 0, 0x0F, 0xA5, {0x05, 0xF5, 0x35, 0xC5}},
      {"0 rotated right", 0, 0, 4, 0xFF, 0, 0, 0x0F, 0x1E, {0xE1, 0xE1, 0xE1, 0xE1}},
      {"0 set/reset", 0, 0, 0, 0xFF, 0x05, 0x0F, 0x0F, 0xA5, {0xFF, 0x00, 0xFF, 0x00}},
      {"0 set/reset on two planes",
       0,
       0,
       0,
       0xFF,
       0x05,
       0x03,
       0x0F,
       0xA5,
       {0xFF, 0x00, 0xA5, 0xA5}},
      {"0 set/reset XOR masked", 0, 3, 0, 0x3C, 0x05, 0x0F, 0x0F, 0x00, {0x33, 0xF0, 0x0F, 0xCC}},
      {"0 map mask", 0, 0, 0, 0xFF, 0, 0, 0x05, 0x00, {0x00, 0xF0, 0x00, 0xCC}},
      {"2 replace masked", 2, 0, 0, 0x81, 0, 0, 0x0F, 0x06, {0x0E, 0xF1, 0xB3, 0x4C}},
      {"2 AND", 2, 1, 0, 0xFF, 0, 0, 0x0F, 0x05, {0x0F, 0x00, 0x33, 0x00}},
      {"2 OR", 2, 2, 0, 0xFF, 0, 0, 0x0F, 0x0A, {0x0F, 0xFF, 0x33, 0xFF}},
      {"2 XOR masked", 2, 3, 0, 0xF0, 0, 0, 0x0F, 0x0F, {0xFF, 0x00, 0xC3, 0x3C}},
      {"2 ignores set/reset and rotation",
       2,
       0,
       3,
       0xFF,
       0x0F,
       0x0F,
       0x0F,
       0x01,
       {0xFF, 0x00, 0x00, 0x00}},
      {"3 set/reset through the masked CPU byte",
       3,
       0,
       0,
       0xFF,
       0x0F,
       0,
       0x0F,
       0x3C,
       {0x3F, 0xFC, 0x3F, 0xFC}},
  };
  for (const Case& c : cases) {
    VgaPlanes vga;
    LoadPlanes(vga, 0, kPlanesBefore);
    // Loads the latches from the planes just set; without it the AND, OR, XOR and masked cases
    // would combine with other bytes than the table assumes.
    vga.Read(0);
    SetGraphics(vga, VgaPlanes::kGraphicsMode, c.writeMode);
    // The function is in bits 3 and 4 of this register and the rotation in bits 0 to 2, so XOR
    // without rotation is 18h.
    SetGraphics(vga, VgaPlanes::kDataRotate, static_cast<uint8_t>(c.function << 3 | c.rotate));
    SetGraphics(vga, VgaPlanes::kBitMask, c.bitMask);
    SetGraphics(vga, VgaPlanes::kSetReset, c.setReset);
    SetGraphics(vga, VgaPlanes::kEnableSetReset, c.enableSetReset);
    vga.SelectSequencerRegister(VgaPlanes::kSequencerMapMask);
    vga.WriteSequencerRegister(c.mapMask);
    vga.Write(0, c.value);
    EXPECT_EQ(PlaneBytes(vga, 0), c.after) << c.what;
  }
}

TEST(VgaPlanes, WriteMode1StoresTheLatchesOfTheLastRead) {
  VgaPlanes vga;
  LoadPlanes(vga, 100, kPlanesBefore);
  LoadPlanes(vga, 200, {1, 2, 3, 4});
  vga.Read(100);
  // Neither the CPU byte, the function, nor the bit mask plays a part.
  SetGraphics(vga, VgaPlanes::kGraphicsMode, 1);
  SetGraphics(vga, VgaPlanes::kDataRotate, 3 << 3);
  SetGraphics(vga, VgaPlanes::kBitMask, 0x00);
  vga.Write(200, 0x5A);
  EXPECT_EQ(PlaneBytes(vga, 200), kPlanesBefore);
  vga.SelectSequencerRegister(VgaPlanes::kSequencerMapMask);
  vga.WriteSequencerRegister(0x08);
  vga.Read(300);  // zeros
  vga.Write(200, 0);
  // Only plane 3 is in map mask 08h, so it alone takes the zero latch; the other planes keep what
  // the write before stored.
  EXPECT_EQ(PlaneBytes(vga, 200), (Bytes4{0x0F, 0xF0, 0x33, 0x00}));
}

TEST(VgaPlanes, ReadsLoadTheLatchesAndGiveOnePlaneOrAColourMatch) {
  VgaPlanes vga;
  LoadPlanes(vga, 65535, kPlanesBefore);
  for (uint8_t plane = 0; plane < 4; ++plane) {
    SetGraphics(vga, VgaPlanes::kReadMapSelect, plane);
    EXPECT_EQ(vga.Read(65535), kPlanesBefore[plane]) << int{plane};
  }
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(vga.Latch(p), kPlanesBefore[p]);
  // Read mode 1: bits whose pixel has colour 5 (planes 0 and 2 set, 1 and 3 clear).
  SetGraphics(vga, VgaPlanes::kGraphicsMode, 0x08);
  SetGraphics(vga, VgaPlanes::kColorCompare, 0x05);
  // Planes 0 and 2 must have the bit and planes 1 and 3 must not: 0Fh & 33h, with the bits of F0h
  // and CCh taken out, leaves 03h.
  EXPECT_EQ(vga.Read(65535), 0x03);
  SetGraphics(vga, VgaPlanes::kColorDontCare, 0x01);  // plane 0 alone decides
  EXPECT_EQ(vga.Read(65535), 0x0F);
}

TEST(VgaPlanes, ResetGivesTheBiosDefaultsAndPixelsMapToPlaneBits) {
  VgaPlanes vga;
  SetGraphics(vga, VgaPlanes::kBitMask, 0x11);
  SetGraphics(vga, VgaPlanes::kGraphicsMode, 2);
  vga.StorePixel(9, 1, 0x0B);
  vga.Reset();
  EXPECT_EQ(vga.GraphicsRegisterValue(VgaPlanes::kBitMask), 0xFF);
  EXPECT_EQ(vga.GraphicsRegisterValue(VgaPlanes::kGraphicsMode), 0);
  EXPECT_EQ(vga.PixelAt(9, 1), 0);
  // Pixel (9, 1): bit 6 of byte 81.
  vga.StorePixel(9, 1, 0x0B);
  // The byte is 1 * 80 + 9 / 8 = 81 and the bit 80h >> 1 = 40h. Colour 0Bh has bits 0, 1 and 3, so
  // plane 2 stays clear.
  EXPECT_EQ(PlaneBytes(vga, 81), (Bytes4{0x40, 0x40, 0x00, 0x40}));
  EXPECT_EQ(vga.PixelAt(9, 1), 0x0B);
  // Past the end of a plane there is nothing.
  vga.StorePixel(639, 819, 0x0F);
  // The pixel would be in byte 819 * 80 + 79 = 65599. Were the offset wrapped to 63, the store and
  // the read would agree and give 15.
  EXPECT_EQ(vga.PixelAt(639, 819), 0);
}

TEST(VgaPlanes, ARunUnderMasksEqualsItsBytesOneByOne) {
  // Every write mode with every function, rotated values, set/reset on some planes
  // and a partial map mask, over random planes and masks; the last run reaches the
  // end of the planes and is cut there.
  std::mt19937 rng(1707);
  struct Run {
    uint16_t offset;
    uint32_t count;
  };
  // The second run has room for only 6 of its 20 bytes, 65530 to 65535.
  for (const Run run : {Run{1000, 80}, Run{65530, 20}}) {
    for (int mode = 0; mode < 4; ++mode) {
      for (int function = 0; function < 4; ++function) {
        VgaPlanes fast, plain;
        const auto value = static_cast<uint8_t>(rng());
        std::vector<uint8_t> masks(run.count);
        for (uint8_t& m : masks)
          m = static_cast<uint8_t>(rng());
        for (VgaPlanes* vga : {&fast, &plain}) {
          // Made anew from the same seed for each object, so that both start with the same planes.
          std::mt19937 planes(static_cast<uint32_t>(mode * 4 + function));
          for (uint32_t i = 0; i < run.count && run.offset + i < 65536; ++i)
            LoadPlanes(*vga, static_cast<uint16_t>(run.offset + i),
                       {static_cast<uint8_t>(planes()), static_cast<uint8_t>(planes()),
                        static_cast<uint8_t>(planes()), static_cast<uint8_t>(planes())});
          SetGraphics(*vga, VgaPlanes::kGraphicsMode, static_cast<uint8_t>(mode));
          SetGraphics(*vga, VgaPlanes::kDataRotate, static_cast<uint8_t>(function << 3 | 3));
          SetGraphics(*vga, VgaPlanes::kSetReset, 0x0A);
          // Set/reset has planes 1 and 3 and is enabled for planes 1 and 2. In write mode 0 plane
          // 1 is thus fed FFh, while planes 0 and 3 take the rotated value; map mask 0Bh leaves
          // plane 2 untouched.
          SetGraphics(*vga, VgaPlanes::kEnableSetReset, 0x06);
          vga->SelectSequencerRegister(VgaPlanes::kSequencerMapMask);
          vga->WriteSequencerRegister(0x0B);
        }
        fast.WriteUnderMasks(run.offset, masks.data(), run.count, value);
        for (uint32_t i = 0; i < run.count && run.offset + i < 65536; ++i) {
          const auto at = static_cast<uint16_t>(run.offset + i);
          SetGraphics(plain, VgaPlanes::kBitMask, masks[i]);
          // Each byte needs its own read first, since the masked-out bits come from the latches.
          // In write mode 1 this stores every byte back as it was, so that run must change
          // nothing.
          plain.Read(at);
          plain.Write(at, value);
        }
        const std::string what = "write mode " + std::to_string(mode) + ", function " +
                                 std::to_string(function) + ", from " + std::to_string(run.offset);
        for (uint32_t i = 0; i < run.count && run.offset + i < 65536; ++i) {
          const auto at = static_cast<uint16_t>(run.offset + i);
          ASSERT_EQ(PlaneBytes(fast, at), PlaneBytes(plain, at)) << what << ", byte " << at;
        }
        // Both must end with the last byte as it was before its write, since the read comes first.
        for (int p = 0; p < 4; ++p)
          EXPECT_EQ(fast.Latch(p), plain.Latch(p)) << what << ", latch " << p;
        // The loop leaves the bit mask register selected, holding the mask of the last byte
        // stored. The fast object last had enable set/reset selected, so WriteUnderMasks has to
        // leave the same selection and value itself; for the cut run that is the sixth mask, not
        // the twentieth.
        EXPECT_EQ(fast.ReadGraphicsRegister(), plain.ReadGraphicsRegister()) << what;
        EXPECT_EQ(fast.GraphicsRegisterValue(VgaPlanes::kBitMask),
                  plain.GraphicsRegisterValue(VgaPlanes::kBitMask))
            << what;
      }
    }
  }
}

TEST(VgaPlanes, ALatchedMoveEqualsItsBytesOneByOne) {
  // Write mode 1 under a partial map mask: apart, onto itself one byte further up
  // (each byte then repeats the first), and to the end of the planes.
  struct Move {
    uint16_t from, to;
    uint32_t count;
  };
  // From 200 to 201 each read sees the byte just written, so byte 200 spreads over the whole run;
  // a copy that allows for overlap would shift the bytes instead. The last move has room for 36 of
  // its 100 bytes.
  for (const Move move : {Move{100, 5000, 400}, Move{200, 201, 50}, Move{1000, 65500, 100}}) {
    VgaPlanes fast, plain;
    for (VgaPlanes* vga : {&fast, &plain}) {
      std::mt19937 planes(7);
      // The step is 1 below 4096 and grows to 16 at the end, so every source byte is filled while
      // the upper planes are filled thinly.
      for (uint32_t i = 0; i < 65536; i += 1 + i / 4096)
        LoadPlanes(*vga, static_cast<uint16_t>(i),
                   {static_cast<uint8_t>(planes()), static_cast<uint8_t>(planes()),
                    static_cast<uint8_t>(planes()), static_cast<uint8_t>(planes())});
      SetGraphics(*vga, VgaPlanes::kGraphicsMode, 1);
      vga->SelectSequencerRegister(VgaPlanes::kSequencerMapMask);
      vga->WriteSequencerRegister(0x0D);
    }
    // The comparison holds only while a write stores the latches, so the test stops here
    // otherwise.
    ASSERT_TRUE(fast.CopiesLatches());
    fast.MoveLatched(move.from, move.to, move.count);
    for (uint32_t i = 0; i < move.count && move.to + i < 65536; ++i) {
      plain.Read(static_cast<uint16_t>(move.from + i));
      plain.Write(static_cast<uint16_t>(move.to + i), 0);
    }
    const std::string what = "from " + std::to_string(move.from) + " to " + std::to_string(move.to);
    // All of the planes are compared, not just the target, so that a store past the run or wrapped
    // round to offset 0 is found.
    for (uint32_t at = 0; at < 65536; ++at)
      ASSERT_EQ(PlaneBytes(fast, static_cast<uint16_t>(at)),
                PlaneBytes(plain, static_cast<uint16_t>(at)))
          << what << ", byte " << at;
    // The latches must hold the last byte moved; for the cut move that is the one from 1035, not
    // from 1099.
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(fast.Latch(p), plain.Latch(p)) << what;
  }
}

}  // namespace
}  // namespace hullcat::platform
