// The export beside the screen: for every hull of a game, with and without a PHost
// configuration, the figures, texts and races the detail panel draws (read through
// the text trace while the cursor walks the list of all ships) are those the export
// holds, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "e2e/hullcat_e2e.h"
#include "support/csv_records.h"
#include "support/traced_text.h"

namespace hullcat::test {
namespace {

const std::string kSourceDir = HULLCAT_SOURCE_DIR;

// The labels of the panel whose values the test reads.
const char* const kLabels[] = {
    "Mass:",       "Engines:",  "Tech:",    "Crew:",      "Cargo:", "Fuel:",      "Weapons:",
    "Short Name:", "Mine Hit:", "Hull ID:", "Fuel burn:", "Money:", "Tritanium:", "Duranium:",
    "Molybdenum:", "Build:",    "Kill:",    "Scrap:",     "Races:", "Resources:", "PBPs:"};

constexpr size_t kRaceCount = 11;

bool IsLabel(const std::string& text) {
  for (const char* label : kLabels)
    if (text == label) return true;
  return false;
}

// One drawing of the panel's values: by label, and the races under "Races:" in the
// order drawn with whether they are drawn in a colour of their own (can build).
struct PanelDraw {
  std::string name;
  std::map<std::string, std::string> values;
  std::vector<std::string> functionLines;
  std::vector<std::pair<std::string, bool>> races;
};

// The panels drawn, one for each hull the cursor showed. A drawing starts with the
// hull's name at the place where the names of the first two hulls were drawn (the
// main screen draws a hull's name elsewhere); its values are the texts drawn on a
// label's line, right of the label and left of the next one; its races the texts
// below "Races:".
std::vector<PanelDraw> PanelDraws(const std::vector<TracedText>& trace,
                                  const std::string& firstName, const std::string& secondName) {
  std::map<std::string, TracedText> labels;
  const TracedText* nameAt = nullptr;
  for (const TracedText& t : trace) {
    if (IsLabel(t.text) && labels.count(t.text) == 0) labels[t.text] = t;
    if (nameAt != nullptr || t.text != firstName) continue;
    for (const TracedText& other : trace)
      if (other.text == secondName && other.x == t.x && other.y == t.y) nameAt = &t;
  }
  std::vector<PanelDraw> draws;
  if (nameAt == nullptr || labels.count("Races:") == 0) return draws;
  const TracedText racesLabel = labels["Races:"];
  // Function lines start at the left of the weapons' label, below the hull id.
  const TracedText weaponsLabel = labels["Weapons:"];
  const TracedText hullIdLabel = labels["Hull ID:"];
  const TracedText moneyLabel = labels["Money:"];
  for (const TracedText& t : trace) {
    if (t.x == nameAt->x && t.y == nameAt->y) {
      draws.push_back({t.text, {}, {}, {}});
      continue;
    }
    if (draws.empty() || IsLabel(t.text)) continue;
    PanelDraw& draw = draws.back();
    // What the screen draws after the last panel (the main screen again) comes after
    // the panel's own texts: the first eleven races and the first value of each label
    // are the panel's.
    if (t.y > racesLabel.y) {
      if (t.x >= racesLabel.x && draw.races.size() < kRaceCount)
        draw.races.push_back({t.text, t.color != 0});
      continue;
    }
    if (t.x == weaponsLabel.x && t.y > hullIdLabel.y && t.y < moneyLabel.y) {
      draw.functionLines.push_back(t.text);
      continue;
    }
    const TracedText* owner = nullptr;
    for (const auto& [text, label] : labels) {
      if (label.y == t.y && label.x < t.x && (owner == nullptr || label.x > owner->x))
        owner = &label;
    }
    if (owner != nullptr) draw.values.insert({owner->text, t.text});
  }
  return draws;
}

// The number in a panel text: its digits and sign, without the thousands separators
// and the unit ("1,234 kt" gives "1234").
std::string Number(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c == ',') continue;
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
      digits += c;
    } else if (!digits.empty()) {
      break;
    }
  }
  return digits;
}

struct GameRun {
  std::vector<std::map<std::string, std::string>> hulls;  // the export's hull table
  std::vector<PanelDraw> panels;                          // in the order of hull ids
  std::vector<std::map<std::string, std::string>> races;  // the export's race table
};

// The export of `game` and the panels the program draws for all ships, sorted by
// hull id, the cursor moved from the first hull to the last.
GameRun Run(const ScratchDir& game) {
  GameRun run;
  RunResult exported = RunHullcat({"--export=csv", game.path()});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  run.hulls = CsvRows(exported.out);
  exported = RunHullcat({"--export=csv", "--table=races", game.path()});
  run.races = CsvRows(exported.out);
  if (run.hulls.size() < 2) return run;

  ScratchDir side;
  std::string script = "wait 2\nI\nEnter\nwait 2\n";
  for (size_t i = 1; i < run.hulls.size(); ++i)
    script += "Down\n";
  script += "wait 2\nEsc\nEsc\n";
  side.Write("input.txt", script);
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", side.File("input.txt")},
                 {"HULLCAT_TRACE", side.File("trace.txt")},
                 // The main screen then shows the first hull, its name where the panel
                 // does not draw it.
                 {"HULLCAT_SEED", "106"}};
  const RunResult shown = RunHullcat({game.path(), "/t"}, options);
  EXPECT_EQ(shown.exitCode, 0) << shown.out;
  run.panels = PanelDraws(ReadTextTrace(side.File("trace.txt")), run.hulls[0].at("name"),
                          run.hulls[1].at("name"));
  return run;
}

// A game of the built-in ship list with the hull functions of the README's
// screenshots (several kinds of function, some for some players or levels), with or
// without a PHost configuration that burns fuel and builds by priority points.
void MakeGame(const ScratchDir& game, bool phost) {
  CopyFile(kSourceDir + "/docs/screenshots/hullfunc.txt", game.File("hullfunc.txt"));
  if (!phost) return;
  std::string config = ReadFileBytes(kSourceDir + "/data/config/phost-defaults.src");
  auto set = [&](const std::string& line, const std::string& to) {
    const size_t at = config.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    config.replace(at, line.size(), to);
  };
  set("BuildQueue = PAL", "BuildQueue = PBP");
  set("FuelUsagePerTurnFor100KT = 0", "FuelUsagePerTurnFor100KT = 5");
  set("FuelUsagePerFightFor100KT = 0", "FuelUsagePerFightFor100KT = 13");
  set("MineHitDamageFor100KT = 100", "MineHitDamageFor100KT = 150");
  game.Write("pconfig.src", config);
}

void ComparePanelsWithExport(bool phost) {
  ScratchDir game;
  MakeGame(game, phost);
  const GameRun run = Run(game);
  ASSERT_GT(run.hulls.size(), 100u);
  ASSERT_EQ(run.panels.size(), run.hulls.size());
  ASSERT_EQ(run.races.size(), 11u);

  // Label, export column, and whether the panel shows a number (with its unit).
  struct Figure {
    const char* label;
    const char* column;
  };
  const Figure numbers[] = {
      {"Mass:", "mass"},         {"Engines:", "engines"},      {"Tech:", "tech"},
      {"Crew:", "crew"},         {"Cargo:", "cargo"},          {"Fuel:", "fuel"},
      {"Hull ID:", "id"},        {"Money:", "money"},          {"Tritanium:", "tritanium"},
      {"Duranium:", "duranium"}, {"Molybdenum:", "molybdenum"}};
  for (size_t i = 0; i < run.hulls.size(); ++i) {
    const auto& hull = run.hulls[i];
    const PanelDraw& panel = run.panels[i];
    const std::string what = "hull " + hull.at("id") + (phost ? " with PHost" : "");
    EXPECT_EQ(panel.name, hull.at("name")) << what;
    for (const Figure& f : numbers) {
      ASSERT_EQ(panel.values.count(f.label), 1u) << what << " " << f.label;
      EXPECT_EQ(Number(panel.values.at(f.label)), hull.at(f.column)) << what << " " << f.label;
    }
    EXPECT_EQ(panel.values.at("Short Name:"), hull.at("short_name")) << what;
    EXPECT_EQ(panel.values.at("Weapons:"), hull.at("weapons")) << what;
    EXPECT_EQ(Number(panel.values.at("Mine Hit:")), hull.at("mine_hit_percent")) << what;

    // The fuel burn and the priority points are exported where the panel shows them.
    const auto burnAt = panel.values.find("Fuel burn:");
    const std::string burn = burnAt == panel.values.end() ? "" : burnAt->second;
    EXPECT_EQ(burn.empty(), hull.at("fuel_per_turn").empty()) << what << " " << burn;
    if (!burn.empty()) {
      EXPECT_EQ(Number(burn), hull.at("fuel_per_turn")) << what;
      EXPECT_EQ(Number(burn.substr(burn.find(", "))), hull.at("fuel_per_fight")) << what;
    }
    for (const Figure& f : {Figure{"Build:", "pbp_build"}, Figure{"Kill:", "pbp_kill"},
                            Figure{"Scrap:", "pbp_scrap"}}) {
      const bool shown = panel.values.count(f.label) == 1;
      EXPECT_EQ(shown, !hull.at(f.column).empty()) << what << " " << f.label;
      if (shown) {
        EXPECT_EQ(Number(panel.values.at(f.label)), hull.at(f.column)) << what;
      }
    }

    // The panel shows the function lines as the export words them: all of them, or
    // when they do not fit the first ones and a count of the rest.
    std::vector<std::string> exported;
    std::istringstream lines(hull.at("functions"));
    for (std::string line; std::getline(lines, line);)
      exported.push_back(line);
    std::vector<std::string> shown = panel.functionLines;
    if (!shown.empty() && shown.back().rfind("... (+", 0) == 0) {
      const size_t rest = std::stoul(Number(shown.back()));
      shown.pop_back();
      EXPECT_EQ(shown.size() + rest, exported.size()) << what;
      exported.resize(std::min(exported.size(), shown.size()));
    }
    EXPECT_EQ(shown, exported) << what;
    ASSERT_EQ(panel.races.size(), 11u) << what;
    for (int p = 1; p <= 11; ++p) {
      EXPECT_EQ(panel.races[p - 1].first, run.races[p - 1].at("adjective")) << what;
      EXPECT_EQ(panel.races[p - 1].second ? "true" : "false",
                hull.at("player_" + std::to_string(p) + "_can_build"))
          << what << " player " << p;
    }
  }
}

TEST(ExportPanelE2e, EveryHullsFiguresAreThoseThePanelDraws) {
  ComparePanelsWithExport(false);
}

TEST(ExportPanelE2e, WithAPHostConfigurationToo) {
  ComparePanelsWithExport(true);
}

}  // namespace
}  // namespace hullcat::test
