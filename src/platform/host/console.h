// The text console: standard output and the keyboard while no graphics mode is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hullcat::platform {

// Writes a text in the display character set to standard output, unbuffered, so
// that nothing written before an abrupt end is lost. Characters 80h..FFh appear as
// their UTF-8 equivalents; control characters (CR included) pass unchanged.
void ConsoleWrite(std::string_view text);

// ConsoleWrite followed by the host's line end.
void ConsoleWriteLine(std::string_view text);

// A text mode set clears the screen of a PC; a host terminal keeps what was
// written, so the program's next output starts on a line of its own instead:
// this ends a line left open (such as "Loading main data files...").
void ConsoleEndPartialLine();

// Writes bytes as they are; safe to call from a signal handler.
void ConsoleWriteRaw(const char* bytes, size_t count);

// Blocking read of one key as a BIOS key code (character in the low byte, scan
// code in the high byte for keys without a character). From a terminal one key is
// taken in raw mode; otherwise one byte of standard input, a line feed counting as
// Enter (13). The end of the input counts as ESC (27), and so does every read once
// the program has been asked to end (QuitRequested).
uint16_t ConsoleReadKey();

}  // namespace hullcat::platform
