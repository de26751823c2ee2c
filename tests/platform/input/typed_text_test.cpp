#include "platform/input/typed_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {
namespace {

class TypedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyboardBuffer();
    SetKeyboardVector(nullptr);
  }
  void TearDown() override { SetUp(); }

  static std::vector<uint16_t> Typed(const char* utf8, std::optional<HostKey> key) {
    TypeText(utf8, key);
    std::vector<uint16_t> keystrokes;
    while (KeystrokeWaiting())
      keystrokes.push_back(ReadKeystroke());
    return keystrokes;
  }
};

TEST_F(TypedTextTest, CharactersKeepTheirKeyOrFindTheUsKeyThatTypesThem) {
  struct Case {
    const char* text;
    std::optional<HostKey> key;
    std::vector<uint16_t> keystrokes;
  };
  const Case cases[] = {
      {"q", HostKey::kA, {0x1E71}},  // q on the key of a French keyboard's place of A
      {"q", std::nullopt, {0x1071}},
      {"Ab", std::nullopt, {0x1E41, 0x3062}},
      {" ", std::nullopt, {0x3920}},
      {"\xC3\xA9", std::nullopt, {0x0082}},
      // Only the first character was typed by the key pressed.
      {"^a", HostKey::kEquals, {0x0D5E, 0x1E61}},
      // Nothing for characters the code page lacks, or that would be control keys.
      {"\xE2\x82\xAC", std::nullopt, {}},
      {"\xE2\x98\xBA\x01\x7F", std::nullopt, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Typed(c.text, c.key), c.keystrokes) << c.text;
}

TEST_F(TypedTextTest, TheKeyboardVectorSeesTheKeysPlace) {
  SetKeyboardVector([](uint8_t scanCode, bool extended) -> uint16_t {
    return scanCode == 0x35 && !extended ? 0x1234 : 0;
  });
  EXPECT_EQ(Typed("/-", std::nullopt), (std::vector<uint16_t>{0x1234, 0x0C2D}));
}

}  // namespace
}  // namespace hullcat::platform
