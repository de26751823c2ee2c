#include "platform/host/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/host/cp437.h"
#include "platform/host/quit_request.h"

namespace hullcat::platform {

namespace {

constexpr uint16_t kKeyEnter = 13;
constexpr uint16_t kKeyEsc = 27;
constexpr uint16_t kKeyBackspace = 8;

int ReadByte() {
  unsigned char c;
  for (;;) {
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    // A request to end (a termination signal) reads as the end of the input.
    if (n < 0 && errno == EINTR && !QuitRequested()) continue;
    return -1;
  }
}

// Reads one key from a terminal in raw mode. Cursor and function keys arrive as
// escape sequences; the ones the console dialogs use are turned into their scan
// codes, the rest are reported as ESC.
uint16_t ReadTerminalKey() {
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return kKeyEsc;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int c = ReadByte();
  uint16_t key = kKeyEsc;
  if (c == 27) {
    // A lone ESC, or the start of a sequence such as ESC [ D.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    int c2 = ReadByte();
    if (c2 == '[' || c2 == 'O') {
      int c3 = ReadByte();
      switch (c3) {
        case 'D':
          key = 0x4B00;
          break;
        case 'C':
          key = 0x4D00;
          break;
        case 'A':
          key = 0x4800;
          break;
        case 'B':
          key = 0x5000;
          break;
        default:
          key = 0;
          break;
      }
    }
  } else if (c == '\n' || c == '\r') {
    key = kKeyEnter;
  } else if (c == 127) {
    key = kKeyBackspace;
  } else if (c >= 0) {
    key = static_cast<uint16_t>(c);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

// Whether the last byte written to standard output ended a line (or nothing was
// written yet).
bool atLineStart = true;

}  // namespace

void ConsoleWriteRaw(const char* bytes, size_t count) {
  if (count > 0) atLineStart = bytes[count - 1] == '\n';
  while (count > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += n;
    count -= static_cast<size_t>(n);
  }
}

void ConsoleWrite(std::string_view text) {
  std::string utf8 = Cp437ToUtf8(text);
  ConsoleWriteRaw(utf8.data(), utf8.size());
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWriteRaw("\n", 1);
}

void ConsoleEndPartialLine() {
  if (!atLineStart) ConsoleWriteRaw("\n", 1);
}

uint16_t ConsoleReadKey() {
  if (QuitRequested()) return kKeyEsc;
  if (isatty(STDIN_FILENO)) return ReadTerminalKey();
  int c = ReadByte();
  if (c < 0) return kKeyEsc;
  if (c == '\n') return kKeyEnter;
  return static_cast<uint16_t>(c);
}

}  // namespace hullcat::platform
