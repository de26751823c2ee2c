// Opening the program's data files: from the game directory, else the program
// directory, else a built-in copy in the resource file.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/stream.h"

namespace hullcat {

// A heap FileStream, or nullptr with io.ioStatus set to the DOS error code.
FileStream* OpenFileStream(std::string_view name, uint16_t mode);

// Sets `io.dataStream` to settings.gameDirectory + name, else settings.programDirectory + name,
// else (when `resourceId` is not 0) the unpacked resource of that number. With a non-zero number
// and nothing found the program ends with "Can't open file " followed by the name ("Out of memory"
// when the resource is there but the memory to unpack it is not, "Can't read resource file." when
// its read failed); with 0 a missing file leaves io.dataStream nullptr.
void OpenDataFile(std::string_view name, uint16_t resourceId);
void CloseDataFile();

// Closes the data file after it was read; when the host failed a read of it, the
// program ends with "Can't read file " and the name it was opened by instead: what
// it gave (zeros for a record, a text cut short) cannot be trusted.
void FinishDataFile();

// Ends the program with "Can't read file " and `name` when the host failed an
// operation of `stream`, which the caller has read the file `name` through.
void CheckFileRead(const Stream& stream, std::string_view name);

}  // namespace hullcat
