/*
 * Makes pseudo-random text in the style of hull function definitions and host configurations,
 * mixing well-formed lines with misspelt keys, out-of-range numbers and junk. Each public function
 * starts its own Draw from the seed and the helpers share it by reference, so every choice takes
 * the next number of one sequence. Adding, dropping or reordering a draw therefore changes the
 * text that follows for a given seed. The line builders pick from the name lists they are given,
 * which must not be empty.
 */
#include "lib/large_text_files.h"

#include <initializer_list>
#include <random>
#include <string_view>

namespace hullcat::tools {

namespace {

// The generators draw a little past these limits, so that numbers out of range turn up as well.
constexpr int kPlayers = 11;
constexpr int kBasicFunctions = 41;
constexpr int kLevels = 10;

// Draws from the raw output of the engine, so that every standard library gives the
// same sequence.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  // 0 to n - 1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  // True with probability percent / 100.
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // An empty vector would make Below divide by zero.
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937 engine_;
};

// Function cuts prefixes of at least three characters from these names, so no entry may be shorter
// than "Tow".
constexpr std::string_view kFunctionNames[] = {
    "MerlinAlchemy",
    "NeutronicRefinery",
    "AriesRefinery",
    "HeatsTo50",
    "CoolsTo50",
    "HeatsTo100",
    "Hyperdrive",
    "Gravitonic",
    "ScansAllWormholes",
    "Gambling",
    "AntiCloak",
    "ImperialAssault",
    "Chunneling",
    "Ramscoop",
    "FullBioscan",
    "AdvancedCloak",
    "Cloak",
    "Bioscan",
    "GloryDeviceLowDamage",
    "GloryDeviceHighDamage",
    "Unclonable",
    "CloneOnce",
    "Ungiveable",
    "GiveOnce",
    "Level2Tow",
    "Tow",
    "ChunnelSelf",
    "ChunnelOthers",
    "ChunnelTarget",
    "PlanetImmunity",
    "OreCondenser",
    "Boarding",
    "AntiCloakImmunity",
    "Academy",
    "Repairs",
    "FullWeaponry",
    "HardenedEngines",
    "Commander",
    "IonShield",
    "HardenedCloak",
    "AdvancedAntiCloak",
};

// The parts joined in order: the elements of a braced list are evaluated from left
// to right, the operands of "+" in no fixed order, and each part may draw.
std::string Cat(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts)
    text += part;
  return text;
}

std::string MixedCase(Draw& draw, std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Chance comes first in both conditions, so every character costs two draws, letter or not. A
    // letter raised here can be lowered again by the next line, so a small letter ends as a
    // capital in about 27 of 100 cases.
    if (draw.Chance(30) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (draw.Chance(10) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Spaces(Draw& draw) {
  // The empty entry stands twice, so two gaps in five have no space at all.
  static constexpr std::string_view kGaps[] = {"", "", " ", "  ", "\t"};
  return std::string(draw.Pick(kGaps));
}

std::string HullItem(Draw& draw, const std::vector<std::string>& hullNames) {
  const int count = static_cast<int>(hullNames.size());
  switch (draw.Below(10)) {
    case 0:
    case 1:
      return "*";
    case 2:
    case 3:
      // With 20 names this gives 1 to 23, so up to three numbers past the last hull.
      return std::to_string(1 + draw.Below(count + 3));
    case 4:
    case 5: {
      // The two ends are drawn independently and not sorted, so "7-3" can come up as well as
      // "3-7".
      int a = 1 + draw.Below(count + 2);
      int b = 1 + draw.Below(count + 2);
      return Cat({std::to_string(a), Spaces(draw), "-", Spaces(draw), std::to_string(b)});
    }
    case 6:
    case 7: {
      const std::string& name = hullNames[static_cast<size_t>(draw.Below(count))];
      // The prefix runs from one character to the whole name. An empty name would make Below
      // divide by zero.
      size_t length = 1 + static_cast<size_t>(draw.Below(static_cast<int>(name.size())));
      return MixedCase(draw, std::string_view(name).substr(0, length));
    }
    case 8:
      return std::to_string(draw.Below(300)) + "x";
    default:
      return Cat({"Nothing", std::to_string(draw.Below(9))});
  }
}

std::string HullList(Draw& draw, const std::vector<std::string>& hullNames) {
  std::string list;
  int items = 1 + draw.Below(4);
  for (int i = 0; i < items; ++i) {
    // The double comma leaves an empty item in the list.
    if (i > 0) list += draw.Chance(90) ? "," : ",,";
    list += Cat({Spaces(draw), HullItem(draw, hullNames), Spaces(draw)});
  }
  return list;
}

// Builds one to five items separated by spaces. Numbers run from 0 to 13, with or without a minus
// sign, so some lie past the 11 players; a sign may also stand alone, and "x" with a digit is
// mixed in.
std::string PlayerList(Draw& draw) {
  std::string list;
  int items = 1 + draw.Below(5);
  for (int i = 0; i < items; ++i) {
    if (i > 0) list += draw.Chance(85) ? " " : "  ";
    switch (draw.Below(8)) {
      case 0:
        list += "*";
        break;
      case 1:
        list += draw.Chance(50) ? "+" : "-";
        break;
      case 2:
      case 3:
        list += Cat({"-", std::to_string(draw.Below(kPlayers + 3))});
        break;
      case 4:
        list += Cat({"x", std::to_string(draw.Below(5))});
        break;
      default:
        list += std::to_string(draw.Below(kPlayers + 3));
        break;
    }
  }
  return list;
}

// One case in four is a single level, one is an open range such as "4-", and the other two have
// both ends, in either order. The first number is 0 to 12, the second 0 to 11.
std::string Levels(Draw& draw) {
  std::string a = std::to_string(draw.Below(kLevels + 3));
  switch (draw.Below(4)) {
    case 0:
      return a;
    case 1:
      return Cat({a, Spaces(draw), "-", Spaces(draw)});
    default:
      return Cat({a, Spaces(draw), "-", Spaces(draw), std::to_string(draw.Below(kLevels + 2))});
  }
}

std::string Function(Draw& draw) {
  if (draw.Chance(25)) return std::to_string(draw.Below(kBasicFunctions + 5));
  std::string_view name = draw.Pick(kFunctionNames);
  // Below gives 0 to size - 3, so the prefix has three characters up to the whole name: 3 to 5 for
  // "Cloak". A short one can fit several names, as "Clo" fits both Cloak and CloneOnce.
  size_t length = 3 + static_cast<size_t>(draw.Below(static_cast<int>(name.size()) - 2));
  return MixedCase(draw, name.substr(0, length));
}

std::string Key(Draw& draw, std::string_view key) {
  std::string text = MixedCase(draw, key);
  // One key in twenty gets an extra letter, such as "Levels" for "Level".
  if (draw.Chance(5)) text += "s";
  return Cat({Spaces(draw), text, Spaces(draw)});
}

std::string DefinitionLine(Draw& draw, const std::vector<std::string>& hullNames) {
  // The limits below are cumulative percentages: Level takes 30 to 49, a fifth of the lines.
  int kind = draw.Below(100);
  if (kind < 12) return Cat({Key(draw, "Hull"), "=", Spaces(draw), HullList(draw, hullNames)});
  if (kind < 30) return Cat({Key(draw, "Function"), "=", Spaces(draw), Function(draw)});
  if (kind < 50) return Cat({Key(draw, "Level"), "=", Spaces(draw), Levels(draw)});
  if (kind < 75) return Cat({Key(draw, "PlayersAllowed"), "=", Spaces(draw), PlayerList(draw)});
  if (kind < 85) return Cat({Key(draw, "RacesAllowed"), "=", Spaces(draw), PlayerList(draw)});
  if (kind < 89) return Cat({Key(draw, "AssignTo"), "=", draw.Chance(50) ? "Ship" : "Hulls"});
  // Clear is much rarer than Default: 1 percent of lines times 3 percent, about 3 lines in 10,000.
  if (kind < 90) return draw.Chance(3) ? "Initialize = Clear" : "Initialize = Default";
  if (kind < 92) return draw.Chance(70) ? "% hullfunc" : "%other";
  if (kind < 95) return "# a comment, Hull = *";
  if (kind < 97) return "";
  if (kind < 99) return Cat({"Unknown = ", std::to_string(draw.Below(100))});
  return "no equals sign here";
}

constexpr std::string_view kWords[] = {"Yes", "No", "True", "false", "Allies", "enemy", "x"};

std::string NumberToken(Draw& draw) {
  switch (draw.Below(8)) {
    case 0:
      return Cat({"$", std::to_string(draw.Below(100))});
    case 1:
      return std::string(draw.Pick(kWords));
    case 2:
      return Cat({"-", std::to_string(draw.Below(1000))});
    case 3:
      // More than a 32-bit integer can hold.
      return "99999999999";
    default:
      return std::to_string(draw.Below(5000));
  }
}

std::string ConfigValue(Draw& draw) {
  switch (draw.Below(6)) {
    case 0: {
      std::string list;
      // Gives 1 to 12 values, so a list can be shorter than the number of players or one longer.
      int players = 1 + draw.Below(kPlayers + 1);
      for (int p = 0; p < players; ++p)
        list += Cat({p > 0 ? "," : "", Spaces(draw), NumberToken(draw)});
      return list;
    }
    case 1:
      return Cat({"T", std::to_string(draw.Below(500)), " D", std::to_string(draw.Below(500)), " M",
                  std::to_string(draw.Below(500)), " $", std::to_string(draw.Below(999))});
    case 2:
      return Cat({"My Game #", std::to_string(draw.Below(10))});
    default:
      return NumberToken(draw);
  }
}

std::string ConfigLine(Draw& draw, const std::vector<std::string>& optionNames) {
  int kind = draw.Below(100);
  if (kind < 80) {
    // The value may be of any kind, since it is drawn without regard to the option picked.
    return Cat({Spaces(draw), MixedCase(draw, draw.Pick(optionNames)), Spaces(draw), "=",
                Spaces(draw), ConfigValue(draw)});
  }
  if (kind < 88) return Cat({"NoSuchOption", std::to_string(draw.Below(50)), " = 1"});
  if (kind < 92) return "# comment";
  // "%PHost" takes 80 percent of these lines, and the other two share the rest equally.
  if (kind < 94) return draw.Chance(80) ? "%PHost" : (draw.Chance(50) ? "%flak" : "%other");
  if (kind < 97) return "";
  return "junk without an equals sign";
}

}  // namespace

std::vector<std::string> RandomHullNames(uint32_t seed, int count) {
  static constexpr std::string_view kFirst[] = {"MERLIN", "Scout",  "Outrider", "Mercury",
                                                "Large",  "Small",  "Heavy",    "Dark",
                                                "Iron",   "Nebula", "Star",     "Q-Tanker"};
  static constexpr std::string_view kSecond[] = {"Class Cruiser", "Freighter", "Destroyer",
                                                 "Battleship",    "Carrier",   "Frigate",
                                                 "Transport",     "Escort",    "Tender"};
  Draw draw(seed);
  std::vector<std::string> names;
  for (int h = 1; h <= count; ++h) {
    std::string name = Cat({std::string(draw.Pick(kFirst)), " ", std::string(draw.Pick(kSecond))});
    // Names without the number can repeat, since there are only 12 * 9 = 108 pairs of words.
    if (draw.Chance(50)) name += Cat({" ", std::to_string(h)});
    // The longest pair has 22 characters, so the cut only matters for numbers of eight digits or
    // more.
    names.push_back(name.substr(0, 30));
  }
  return names;
}

std::string RandomHullFunctionFile(uint32_t seed, int lines,
                                   const std::vector<std::string>& hullNames) {
  Draw draw(seed);
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += DefinitionLine(draw, hullNames);
    // Both kinds of line ending can occur in one file.
    text += draw.Chance(10) ? "\r\n" : "\n";
  }
  return text;
}

// The same scheme as RandomHullFunctionFile, but with plain LF endings, so no draw is spent on
// them. Zero or fewer lines give an empty text.
std::string RandomHostConfigFile(uint32_t seed, int lines,
                                 const std::vector<std::string>& optionNames) {
  Draw draw(seed);
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += ConfigLine(draw, optionNames);
    text += "\n";
  }
  return text;
}

}  // namespace hullcat::tools
