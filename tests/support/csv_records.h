// CSV (RFC 4180) read back into records of fields, for the tests that compare the
// export with what the screens draw.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hullcat::test {

// The records of a CSV text: quoted fields may hold commas, doubled quotes and line
// breaks; records end with CR LF (or LF). Nothing for a quote left open.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(const std::string& text);

// The records after the header row, each as a map from the header's names.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& text);

}  // namespace hullcat::test
