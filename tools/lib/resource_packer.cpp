/*
 * Encodes data as escape-coded runs, lays out resource files and reads the manifest that lists
 * their contents. The binary writers append to a byte vector through the little-endian Put
 * helpers, so the vector's size doubles as the current file offset. PackResource works chunk by
 * chunk through EncodeChunk, while BuildResourceFile takes each resource's bytes as they are and
 * does no packing itself.
 */
#include "lib/resource_packer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace hullcat::tools {

namespace {

constexpr size_t kChunkInput = 8192;
// A coded run takes three bytes, so four equal bytes are the first that save anything.
constexpr size_t kShortestRun = 4;
// The run length is stored in one byte.
constexpr size_t kLongestRun = 255;
constexpr uint16_t kResourceSignature = 0x5248;  // "HR"

// Encodes one chunk with the given escape byte.
Bytes EncodeChunk(const uint8_t* data, size_t size, uint8_t escape) {
  Bytes codes;
  size_t i = 0;
  while (i < size) {
    uint8_t value = data[i];
    size_t run = 1;
    while (i + run < size && run < kLongestRun && data[i + run] == value)
      ++run;
    // A value equal to the escape is coded even when it stands alone, since it would otherwise
    // read as the start of a code. With escape 00, the bytes 05 05 05 05 05 00 07 become 00 05 05,
    // 00 01 00, 07.
    if (run >= kShortestRun || value == escape) {
      codes.push_back(escape);
      codes.push_back(static_cast<uint8_t>(run));
      codes.push_back(value);
    } else {
      codes.insert(codes.end(), run, value);
    }
    i += run;
  }
  return codes;
}

}  // namespace

void PutU16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutI16(Bytes& out, int16_t value) {
  // The cast keeps the bit pattern, so -1 is written as FF FF.
  PutU16(out, static_cast<uint16_t>(value));
}
void PutU32(Bytes& out, uint32_t value) {
  PutU16(out, static_cast<uint16_t>(value));
  PutU16(out, static_cast<uint16_t>(value >> 16));
}
void PutI32(Bytes& out, int32_t value) {
  PutU32(out, static_cast<uint32_t>(value));
}

void PutField(Bytes& out, const std::string& text, size_t width, bool padWithNul) {
  // Text longer than `width` is cut, and text of exactly `width` gets no padding or terminator.
  for (size_t i = 0; i < width; ++i) {
    out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : (padWithNul ? 0 : ' '));
  }
}

Bytes PackResource(const Bytes& data) {
  Bytes out;
  PutU16(out, static_cast<uint16_t>(data.size()));
  PutU16(out, 0);
  for (size_t start = 0; start < data.size(); start += kChunkInput) {
    size_t size = std::min(kChunkInput, data.size() - start);
    const uint8_t* chunk = data.data() + start;
    // The rarest byte value costs the least as the escape; try the few rarest.
    std::array<size_t, 256> counts{};
    for (size_t i = 0; i < size; ++i)
      ++counts[chunk[i]];
    std::array<int, 256> order;
    for (int v = 0; v < 256; ++v)
      order[v] = v;
    // Being stable, the sort leaves equal counts in value order, so the same data packs to the
    // same bytes with any standard library.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return counts[a] < counts[b]; });
    Bytes best;
    uint8_t bestEscape = 0;
    for (int k = 0; k < 4; ++k) {
      auto escape = static_cast<uint8_t>(order[k]);
      Bytes codes = EncodeChunk(chunk, size, escape);
      // On a tie the earlier candidate, the rarer or lower byte, stays.
      if (k == 0 || codes.size() < best.size()) {
        best = std::move(codes);
        bestEscape = escape;
      }
    }
    // This is the count of unpacked bytes, not the length of the codes that follow.
    PutU16(out, static_cast<uint16_t>(size));
    out.push_back(bestEscape);
    out.insert(out.end(), best.begin(), best.end());
  }
  PutU16(out, 0);
  return out;
}

Bytes BuildResourceFile(const std::map<uint16_t, Bytes>& resources) {
  Bytes out;
  PutU16(out, kResourceSignature);
  PutU32(out, 0);  // directory offset, filled in below
  PutU16(out, static_cast<uint16_t>(resources.size()));
  Bytes directory;
  // An entry is number, offset and size, 10 bytes. The header takes 8, so resources of 5 and 3
  // bytes lie at offsets 8 and 13 and the directory at 16.
  for (const auto& [number, data] : resources) {
    PutU16(directory, number);
    PutU32(directory, static_cast<uint32_t>(out.size()));
    PutU32(directory, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
  }
  uint32_t directoryOffset = static_cast<uint32_t>(out.size());
  // The offset field starts at byte 2, after the signature.
  for (int i = 0; i < 4; ++i)
    out[2 + i] = static_cast<uint8_t>(directoryOffset >> (8 * i));
  out.insert(out.end(), directory.begin(), directory.end());
  return out;
}

bool ReadManifest(const std::string& manifestPath, std::vector<ManifestEntry>& entries,
                  std::string& error) {
  std::ifstream in(manifestPath);
  if (!in) {
    error = manifestPath + ": cannot be read";
    return false;
  }
  // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, which leaves the base empty.
  std::string base = manifestPath.substr(0, manifestPath.find_last_of('/') + 1);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    ManifestEntry entry;
    std::string kind, file, extra;
    char* end = nullptr;
    unsigned long number = std::strtoul(first.c_str(), &end, 10);
    // The number must use up its whole word, and a fourth word on the line is refused. Entries
    // read before a bad line stay in `entries`.
    if (*end != '\0' || number > 65535 || !(words >> kind >> file) || (words >> extra) ||
        (kind != "raw" && kind != "packed")) {
      error = manifestPath + ":" + std::to_string(lineNumber) +
              ": expected \"<number> raw|packed <file>\"";
      return false;
    }
    entry.number = static_cast<uint16_t>(number);
    entry.packed = kind == "packed";
    entry.path = file[0] == '/' ? file : base + file;
    entries.push_back(entry);
  }
  return true;
}

bool ReadWholeFile(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteWholeFile(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out);
}

}  // namespace hullcat::tools
