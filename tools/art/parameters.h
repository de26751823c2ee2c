// Parameter files of the art tools: "key = value" lines, "#" comments.
#pragma once

#include <map>
#include <string>

namespace hullcat::art {

class Parameters {
 public:
  // False (and an error text) when the file cannot be read or a line has no "=".
  bool Read(const std::string& path, std::string& error);
  std::string Text(const std::string& key, const std::string& fallback) const;
  float Number(const std::string& key, float fallback) const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace hullcat::art
