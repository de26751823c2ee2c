#include "platform/input/host_keys.h"

#include <array>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {

namespace {

// Which lock key swaps the plain and the shifted keystroke of a key.
enum class Lock : uint8_t { kNone, kCaps, kNum };

struct KeyRow {
  uint8_t scan;
  Lock lock;
  uint16_t plain, shifted, ctrl, alt;
};

// The character the BIOS stores for the keys of the cursor block, so that they can
// be told from their twins on the keypad.
constexpr uint8_t kCursorBlockCharacter = 0xE0;
// Alt with a cursor key moves its scan code by this much.
constexpr uint8_t kAltCursorOffset = 0x50;
constexpr uint8_t kScanF1 = 0x3B;
constexpr uint8_t kScanShiftF1 = 0x54;
constexpr uint8_t kScanCtrlF1 = 0x5E;
constexpr uint8_t kScanAltF1 = 0x68;
constexpr uint8_t kScanAltDigit1 = 0x78;

constexpr uint16_t Code(uint8_t scan, uint8_t character) {
  return static_cast<uint16_t>(scan << 8 | character);
}

constexpr KeyRow Letter(uint8_t scan, char lower) {
  const auto c = static_cast<uint8_t>(lower);
  return {scan,
          Lock::kCaps,
          Code(scan, c),
          Code(scan, static_cast<uint8_t>(c - 'a' + 'A')),
          Code(scan, static_cast<uint8_t>(c - 'a' + 1)),
          Code(scan, 0)};
}

// Digit n (0..9) of the top row; Ctrl gives a keystroke only with 2 (NUL) and 6 (RS).
constexpr KeyRow Digit(int n, char shifted) {
  const auto scan = static_cast<uint8_t>(n == 0 ? 0x0B : 0x01 + n);
  const auto altScan = static_cast<uint8_t>(n == 0 ? kScanAltDigit1 + 9 : kScanAltDigit1 + n - 1);
  uint16_t ctrl = 0;
  if (n == 2) ctrl = Code(0x03, 0x00);
  if (n == 6) ctrl = Code(0x07, 0x1E);
  return {scan,
          Lock::kNone,
          Code(scan, static_cast<uint8_t>('0' + n)),
          Code(scan, static_cast<uint8_t>(shifted)),
          ctrl,
          Code(altScan, 0)};
}

constexpr KeyRow Symbol(uint8_t scan, char plain, char shifted, uint8_t ctrlCharacter,
                        uint8_t altScan) {
  return {scan,
          Lock::kNone,
          Code(scan, static_cast<uint8_t>(plain)),
          Code(scan, static_cast<uint8_t>(shifted)),
          ctrlCharacter != 0 ? Code(scan, ctrlCharacter) : uint16_t{0},
          Code(altScan, 0)};
}

constexpr KeyRow Function(int n) {
  // F11 and F12 came later and have codes of their own.
  if (n >= 11) {
    const auto k = static_cast<uint8_t>(n - 11);
    return {static_cast<uint8_t>(0x57 + k),
            Lock::kNone,
            Code(0x85 + k, 0),
            Code(0x87 + k, 0),
            Code(0x89 + k, 0),
            Code(0x8B + k, 0)};
  }
  const auto k = static_cast<uint8_t>(n - 1);
  return {static_cast<uint8_t>(kScanF1 + k),
          Lock::kNone,
          Code(kScanF1 + k, 0),
          Code(kScanShiftF1 + k, 0),
          Code(kScanCtrlF1 + k, 0),
          Code(kScanAltF1 + k, 0)};
}

constexpr KeyRow CursorBlock(uint8_t scan, uint8_t ctrlScan) {
  return {scan,
          Lock::kNone,
          Code(scan, kCursorBlockCharacter),
          Code(scan, kCursorBlockCharacter),
          Code(ctrlScan, kCursorBlockCharacter),
          Code(static_cast<uint8_t>(scan + kAltCursorOffset), 0)};
}

// A keypad key that is a cursor key or, with Num Lock (or Shift), a digit.
constexpr KeyRow Keypad(uint8_t scan, char digit, uint8_t ctrlScan) {
  return {
      scan, Lock::kNum, Code(scan, 0), Code(scan, static_cast<uint8_t>(digit)), Code(ctrlScan, 0),
      0};
}

constexpr KeyRow Fixed(uint8_t scan, uint16_t plain, uint16_t shifted, uint16_t ctrl,
                       uint16_t alt) {
  return {scan, Lock::kNone, plain, shifted, ctrl, alt};
}

// In the order of HostKey.
// clang-format off
constexpr std::array<KeyRow, kHostKeyCount> kKeyRows = {{
    Letter(0x1E, 'a'), Letter(0x30, 'b'), Letter(0x2E, 'c'), Letter(0x20, 'd'),
    Letter(0x12, 'e'), Letter(0x21, 'f'), Letter(0x22, 'g'), Letter(0x23, 'h'),
    Letter(0x17, 'i'), Letter(0x24, 'j'), Letter(0x25, 'k'), Letter(0x26, 'l'),
    Letter(0x32, 'm'), Letter(0x31, 'n'), Letter(0x18, 'o'), Letter(0x19, 'p'),
    Letter(0x10, 'q'), Letter(0x13, 'r'), Letter(0x1F, 's'), Letter(0x14, 't'),
    Letter(0x16, 'u'), Letter(0x2F, 'v'), Letter(0x11, 'w'), Letter(0x2D, 'x'),
    Letter(0x15, 'y'), Letter(0x2C, 'z'),
    Digit(0, ')'), Digit(1, '!'), Digit(2, '@'), Digit(3, '#'), Digit(4, '$'),
    Digit(5, '%'), Digit(6, '^'), Digit(7, '&'), Digit(8, '*'), Digit(9, '('),
    //     scan  plain shifted ctrl  Alt scan
    Symbol(0x0C, '-',  '_',    0x1F, 0x82),
    Symbol(0x0D, '=',  '+',    0,    0x83),
    Symbol(0x1A, '[',  '{',    0x1B, 0x1A),
    Symbol(0x1B, ']',  '}',    0x1D, 0x1B),
    Symbol(0x27, ';',  ':',    0,    0x27),
    Symbol(0x28, '\'', '"',    0,    0x28),
    Symbol(0x29, '`',  '~',    0,    0x29),
    Symbol(0x2B, '\\', '|',    0x1C, 0x2B),
    Symbol(0x33, ',',  '<',    0,    0x33),
    Symbol(0x34, '.',  '>',    0,    0x34),
    Symbol(0x35, '/',  '?',    0,    0x35),
    //    scan  plain   shifted ctrl    Alt
    Fixed(0x56, 0x565C, 0x567C, 0,      0),       // the 102nd key
    //    scan  plain   shifted ctrl    Alt
    Fixed(0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00),  // Enter
    Fixed(0x01, 0x011B, 0x011B, 0x011B, 0x0100),  // Esc
    Fixed(0x0E, 0x0E08, 0x0E08, 0x0E7F, 0x0E00),  // Backspace
    Fixed(0x0F, 0x0F09, 0x0F00, 0x9400, 0xA500),  // Tab
    Fixed(0x39, 0x3920, 0x3920, 0x3920, 0x3920),  // Space
    Function(1), Function(2), Function(3), Function(4), Function(5), Function(6),
    Function(7), Function(8), Function(9), Function(10), Function(11), Function(12),
    //          scan  Ctrl scan
    CursorBlock(0x47, 0x77),  // Home
    CursorBlock(0x48, 0x8D),  // Up
    CursorBlock(0x49, 0x84),  // PgUp
    CursorBlock(0x4B, 0x73),  // Left
    CursorBlock(0x4D, 0x74),  // Right
    CursorBlock(0x4F, 0x75),  // End
    CursorBlock(0x50, 0x91),  // Down
    CursorBlock(0x51, 0x76),  // PgDn
    CursorBlock(0x52, 0x92),  // Ins
    CursorBlock(0x53, 0x93),  // Del
    //     scan  digit Ctrl scan
    Keypad(0x52, '0', 0x92),
    Keypad(0x4F, '1', 0x75),
    Keypad(0x50, '2', 0x91),
    Keypad(0x51, '3', 0x76),
    Keypad(0x4B, '4', 0x73),
    Keypad(0x4C, '5', 0x8F),
    Keypad(0x4D, '6', 0x74),
    Keypad(0x47, '7', 0x77),
    Keypad(0x48, '8', 0x8D),
    Keypad(0x49, '9', 0x84),
    Keypad(0x53, '.', 0x93),
    Fixed(0x4E, 0x4E2B, 0x4E2B, 0x9000, 0x4E00),  // keypad +
    Fixed(0x4A, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00),  // keypad -
    Fixed(0x37, 0x372A, 0x372A, 0x9600, 0x3700),  // keypad *
    Fixed(0x35, 0xE02F, 0xE02F, 0x9500, 0xA400),  // keypad /
    Fixed(0x1C, 0xE00D, 0xE00D, 0xE00A, 0xA600),  // keypad Enter
}};
// clang-format on

constexpr bool EveryKeyHasARow() {
  for (const KeyRow& row : kKeyRows) {
    if (row.scan == 0) return false;
  }
  return true;
}
static_assert(EveryKeyHasARow(), "a key of HostKey has no row in kKeyRows");

const KeyRow& RowOf(HostKey key) {
  return kKeyRows[static_cast<size_t>(key)];
}

}  // namespace

uint8_t ScanCodeOf(HostKey key) {
  return RowOf(key).scan;
}

bool IsExtendedKey(HostKey key) {
  return (key >= HostKey::kHome && key <= HostKey::kDelete) || key == HostKey::kPadDivide ||
         key == HostKey::kPadEnter;
}

bool TypesCharacter(HostKey key) {
  return key <= HostKey::kNonUsBackslash || key == HostKey::kSpace;
}

uint16_t BiosKeystroke(HostKey key, uint8_t flags) {
  const KeyRow& row = RowOf(key);
  // The BIOS looks at Alt first, then Ctrl, then Shift.
  if ((flags & kFlagAlt) != 0) return row.alt;
  if ((flags & kFlagCtrl) != 0) return row.ctrl;
  bool shift = (flags & (kFlagLeftShift | kFlagRightShift)) != 0;
  if (row.lock == Lock::kCaps && (flags & kFlagCapsLock) != 0) shift = !shift;
  if (row.lock == Lock::kNum && (flags & kFlagNumLock) != 0) shift = !shift;
  return shift ? row.shifted : row.plain;
}

std::optional<TypedKey> KeyForCharacter(char c) {
  // The main keyboard ends before Enter; the keypad's twins of its characters are
  // not chosen.
  constexpr auto kMainKeys = static_cast<size_t>(HostKey::kEnter);
  const auto wanted = static_cast<uint8_t>(c);
  if (wanted <= ' ' || wanted >= 0x7F) return std::nullopt;
  for (size_t i = 0; i < kMainKeys; ++i) {
    const auto key = static_cast<HostKey>(i);
    if ((kKeyRows[i].plain & 0xFF) == wanted) return TypedKey{key, false};
    if ((kKeyRows[i].shifted & 0xFF) == wanted) return TypedKey{key, true};
  }
  return std::nullopt;
}

}  // namespace hullcat::platform
