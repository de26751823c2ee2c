// Writing resources: the packed resource format and the resource file layout.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hullcat::tools {

using Bytes = std::vector<uint8_t>;

// Packs data (at most 65535 bytes) into the packed resource format: the unpacked
// size, two unused bytes, then chunks that each choose the escape byte that makes
// them smallest, ended by a chunk count of 0.
Bytes PackResource(const Bytes& data);

// A whole resource file: header, the data of every resource in number order, and
// the directory at the end.
Bytes BuildResourceFile(const std::map<uint16_t, Bytes>& resources);

// One line of a resource manifest: "<number> raw|packed <file>", the file relative
// to the manifest's directory.
struct ManifestEntry {
  uint16_t number = 0;
  bool packed = false;
  std::string path;  // resolved against the manifest's directory
};

// Reads a manifest; blank lines and lines starting with "#" are skipped. Gives false
// and an error text for a malformed line.
bool ReadManifest(const std::string& manifestPath, std::vector<ManifestEntry>& entries,
                  std::string& error);

// Little-endian helpers for tools that write the game's binary files.
void PutU16(Bytes& out, uint16_t value);
void PutI16(Bytes& out, int16_t value);
void PutU32(Bytes& out, uint32_t value);
void PutI32(Bytes& out, int32_t value);
// A fixed-width text field padded with blanks (or with NULs when `padWithNul`).
void PutField(Bytes& out, const std::string& text, size_t width, bool padWithNul = false);

bool ReadWholeFile(const std::string& path, Bytes& out);
bool WriteWholeFile(const std::string& path, const Bytes& data);

}  // namespace hullcat::tools
