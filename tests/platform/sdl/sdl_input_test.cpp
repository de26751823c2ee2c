/*
 * Feeds made-up SDL events to SdlInput and checks what a program would then read from the BIOS
 * keyboard buffer and the mouse driver. A key press alone does not settle its keystroke: the text
 * event that may follow supplies the character, while the press supplies the scan code. Flush
 * settles what is still open after the last event. Mouse events go through a window mapping to a
 * place on the 640 x 480 screen.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {
namespace {

SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The copy leaves out the last byte of the field, and strncpy fills what a shorter text leaves
  // with zeros, so these texts end in a zero.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyboardBuffer();
    SetKeyboardFlags(0);
    SetKeyboardVector(nullptr);
    ResetMouseHardware();
  }
  void TearDown() override { SetUp(); }

  std::vector<uint16_t> Keystrokes(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events)
      input_.Handle(event, kScreen);
    // Must come before the buffer is read. Right Alt+F with no text after it has no later event to
    // show that it typed nothing, unlike AltGr+Q, which is followed by its @.
    input_.Flush();
    std::vector<uint16_t> keystrokes;
    while (KeystrokeWaiting())
      keystrokes.push_back(ReadKeystroke());
    return keystrokes;
  }

  static constexpr WindowMapping kScreen{{0, 0, 640, 480}, 640, 480, 640, 480};
  // One object serves all cases of a table, so nothing held from one case may leak into the next.
  SdlInput input_;
};

struct TypingCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<uint16_t> keystrokes;
};

// Characters come from the host's text input in the user's layout, with the scan
// code of the key's place; Ctrl and Alt go by place.
TEST_F(SdlInputTest, TypingOnGermanAndFrenchKeyboards) {
  // The high byte is the scan code of the key's place and the low byte the code page 437
  // character. German Shift+7 gives 08h for the 7 key and 2Fh for the slash; the French circumflex
  // and e give 12h for the E key and 88h for the joined letter, and the dead key alone stores
  // nothing. With left Alt the text is ignored and the character byte is 0, except for Space.
  const TypingCase cases[] = {
      {"German Shift+7 is /", {KeyDown(SDL_SCANCODE_7, '7', KMOD_LSHIFT), Text("/")}, {0x082F}},
      {"German Shift+5 is %", {KeyDown(SDL_SCANCODE_5, '5', KMOD_LSHIFT), Text("%")}, {0x0625}},
      {"German < key", {KeyDown(SDL_SCANCODE_NONUSBACKSLASH, '<'), Text("<")}, {0x563C}},
      {"German Shift++ is *",
       {KeyDown(SDL_SCANCODE_RIGHTBRACKET, '+', KMOD_LSHIFT), Text("*")},
       {0x1B2A}},
      {"German sharp s", {KeyDown(SDL_SCANCODE_MINUS, 0xDF), Text("\xC3\x9F")}, {0x0CE1}},
      {"German y on the Z key", {KeyDown(SDL_SCANCODE_Z, 'y'), Text("y")}, {0x2C79}},
      {"German AltGr+Q is @", {KeyDown(SDL_SCANCODE_Q, 'q', KMOD_RALT), Text("@")}, {0x1040}},
      {"German AltGr+7 is {", {KeyDown(SDL_SCANCODE_7, '7', KMOD_RALT), Text("{")}, {0x087B}},
      {"euro sign has no code page 437 form",
       {KeyDown(SDL_SCANCODE_E, 'e', KMOD_RALT), Text("\xE2\x82\xAC")},
       {}},
      {"Alt with the German y key is Alt by place",
       {KeyDown(SDL_SCANCODE_Z, 'y', KMOD_LALT), Text("y")},
       {0x2C00}},
      {"Ctrl with the French A key is Ctrl by place",
       {KeyDown(SDL_SCANCODE_Q, 'a', KMOD_LCTRL)},
       {0x1011}},
      {"French e acute", {KeyDown(SDL_SCANCODE_2, 0xE9), Text("\xC3\xA9")}, {0x0382}},
      {"French dead circumflex, then e",
       {KeyDown(SDL_SCANCODE_LEFTBRACKET, SDLK_CARET), KeyDown(SDL_SCANCODE_E, 'e'),
        Text("\xC3\xAA")},
       {0x1288}},
      {"Caps Lock a", {KeyDown(SDL_SCANCODE_A, 'a', KMOD_CAPS), Text("A")}, {0x1E41}},
      {"Space", {KeyDown(SDL_SCANCODE_SPACE, ' '), Text(" ")}, {0x3920}},
      {"Alt+Space", {KeyDown(SDL_SCANCODE_SPACE, ' ', KMOD_LALT), Text(" ")}, {0x3920}},
  };
  for (const TypingCase& c : cases) {
    EXPECT_EQ(Keystrokes(c.events), c.keystrokes) << c.name;
    // The flags are global and SetUp does not run between cases, so modifiers of one case must not
    // reach the next.
    SetKeyboardFlags(0);
  }
}

TEST_F(SdlInputTest, KeysThatTypeNoCharacterGoByPlace) {
  // Right Alt is decided by the text: F with "f" typed only its own letter and becomes Alt+F,
  // 0x2100, whereas an @ from the Q key counts as a character. A keypad digit has its character
  // from the press, so the text after it must not add a second keystroke.
  const TypingCase cases[] = {
      {"right Alt typing nothing of its own is Alt",
       {KeyDown(SDL_SCANCODE_F, 'f', KMOD_RALT), Text("f")},
       {0x2100}},
      {"right Alt with no text at all", {KeyDown(SDL_SCANCODE_F, 'f', KMOD_RALT)}, {0x2100}},
      {"keypad 8", {KeyDown(SDL_SCANCODE_KP_8, SDLK_KP_8)}, {0x4800}},
      {"keypad 8 with Num Lock, its text not typed twice",
       {KeyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), Text("8")},
       {0x4838}},
      {"Enter", {KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN)}, {0x1C0D}},
      {"grey Up", {KeyDown(SDL_SCANCODE_UP, SDLK_UP)}, {0x48E0}},
      {"F1", {KeyDown(SDL_SCANCODE_F1, SDLK_F1)}, {0x3B00}},
      {"Alt+Enter is the host's", {KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)}, {}},
  };
  for (const TypingCase& c : cases) {
    EXPECT_EQ(Keystrokes(c.events), c.keystrokes) << c.name;
    SetKeyboardFlags(0);
  }
  // The last case stored no keystroke but left one request for the fullscreen switch; taking it
  // clears it.
  EXPECT_TRUE(input_.TakeFullscreenToggle());
  EXPECT_FALSE(input_.TakeFullscreenToggle());
}

TEST_F(SdlInputTest, ThePointerIsTheHostPointersPlaceOnTheScreen) {
  // A window of 1440 x 960 points: the screen twice its size, with bars left and right.
  const WindowMapping letterbox{{80, 0, 1280, 960}, 1440, 960, 1440, 960};
  struct Case {
    int windowX, windowY;
    MousePoint screen;
  };
  // The bar's 80 points come off first, then the scale of two: (281 - 80) / 2 gives 100 and 101 /
  // 2 gives 50, rounded down. At the right edge (1439 - 80) / 2 is 679, which is held to 639.
  const Case cases[] = {
      {80 + 201, 101, {100, 50}},
      {10, 500, {0, 250}},  // over the bar left of the screen
      {1439, 959, {639, 479}},
      {-300, -40, {0, 0}},  // outside the window while a button is held
  };
  for (const Case& c : cases) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = c.windowX;
    motion.motion.y = c.windowY;
    input_.Handle(motion, letterbox);
    EXPECT_EQ(MousePointerPosition(), c.screen) << c.windowX << "," << c.windowY;
  }

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;  // away from the user
  input_.Handle(wheel, letterbox);
  int8_t notches = 0;
  MouseButtonState(notches);
  // SDL counts a turn away from the user as positive and the mouse driver as negative, so the sign
  // is turned round.
  EXPECT_EQ(notches, -1);
}

}  // namespace
}  // namespace hullcat::platform
