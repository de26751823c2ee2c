/*
 * Reads "key = value" lines into a map and looks them up as text or numbers, with a fallback for
 * absent keys. Reading a second file adds to the map, and a repeated key takes the later value.
 */
#include "art/parameters.h"

#include <cstdlib>
#include <fstream>

namespace hullcat::art {

namespace {

std::string Trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool Parameters::Read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
      error = path + ":" + std::to_string(number) + ": expected key = value";
      return false;
    }
    // The first "=" splits the line, so "a = b = c" stores "b = c" under "a".
    values_[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
  }
  return true;
}

std::string Parameters::Text(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

float Parameters::Number(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  // The fallback covers a missing key alone; text that is no number gives 0.
  return it == values_.end() ? fallback : std::strtof(it->second.c_str(), nullptr);
}

}  // namespace hullcat::art
