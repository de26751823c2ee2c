// Damaged files, one at a time, for every file the program reads: cut short, empty,
// a directory in the file's place, or random bytes of the file's size. Each run goes
// through the screens (the ship list, the function screen, the manual); it must end
// with exit code 0 and the farewell, or exit code 1 and a "FATAL: " line, never with
// a crash, a sanitizer report, a run-time error or a hang. Afterwards the game
// directory holds exactly what it held before, except friday.dat after a "yes".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

const std::string kFarewell = "Thank you for using Vantor.\n";

enum class Damage { kCutShort, kEmpty, kDirectory, kRandomBytes };

const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::kCutShort:
      return "cut short";
    case Damage::kEmpty:
      return "empty";
    case Damage::kDirectory:
      return "a directory";
    default:
      return "random bytes";
  }
}

constexpr Damage kDamages[] = {Damage::kCutShort, Damage::kEmpty, Damage::kDirectory,
                               Damage::kRandomBytes};

// Puts the damaged form of `bytes` at `path` (which does not exist yet).
void WriteDamaged(const std::string& path, const std::string& bytes, Damage damage, uint32_t seed) {
  switch (damage) {
    case Damage::kCutShort:
      WriteFileBytes(path, bytes.substr(0, bytes.size() / 2));
      break;
    case Damage::kEmpty:
      WriteFileBytes(path, "");
      break;
    case Damage::kDirectory:
      std::filesystem::create_directory(path);
      WriteFileBytes(path + "/inside", "a file in the directory");
      break;
    case Damage::kRandomBytes: {
      std::mt19937 random(seed);
      std::string noise(std::max<size_t>(bytes.size(), 64), '\0');
      for (char& c : noise)
        c = static_cast<char>(random());
      WriteFileBytes(path, noise);
      break;
    }
  }
}

// Every entry below `dir` with a digest of its contents ("dir" for a directory).
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().string().substr(dir.size());
    if (entry.is_directory()) {
      entries[name] = "dir";
    } else {
      entries[name] = std::to_string(std::hash<std::string>{}(ReadFileBytes(entry.path())));
    }
  }
  return entries;
}

// A game directory with every file a game may hold, valid: the built-in ship list's
// files, short names, a PHost configuration, hull functions and an SRace file.
std::map<std::string, std::string> GameFiles() {
  std::map<std::string, std::string> files;
  for (const char* name :
       {"hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat", "race.nm"}) {
    files[name] = ReadFileBytes(kBuildDir + "/shiplist/" + name);
  }
  files["names.usr"] = "[HULLS.SHORT]\n1 = First\n[BEAMS.SHORT]\n1 = Lsr\n";
  files["pconfig.src"] =
      ReadFileBytes(std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src");
  files["hullfunc.txt"] =
      "Hull = *\nFunction = Cloak\nPlayersAllowed = 1 2\nHull = 3\n"
      "Level = 2\nFunction = Gravitonic\nPlayersAllowed = *\n";
  files["friday.dat"] = std::string("\2\0\2\0\3\0\4\0\5\0\6\0\7\0\10\0\11\0\12\0\13\0", 22);
  return files;
}

// shiplist.txt is left out of the valid directory (it would take the place of
// hullfunc.txt); its damaged forms are added to it.
const char kShiplistTxt[] =
    "%PHost\nSensorRange = 300\n%hullfunc\nHull = 2\nFunction = Cloak\nPlayersAllowed = *\n";

// Past the question about the SRace file (answered no, or yes) or the warning about
// a short configuration; the manual and back; a ship list, its third and fourth
// hulls marked and compared, the chart of the list and a hull chosen in it; the
// function screen of the third hull, back, and out.
std::string Tour(bool answerYes) {
  return std::string("wait 2\n") + (answerYes ? "y\n" : "n\n") +
         "wait 2\nSpace\nwait 2\nH\nwait 4\nPgDn\nEsc\nwait 2\nEnter\nwait 2\nDown\nDown\n"
         "Ins\nIns\nF2\nwait 2\nEnd\nwait 2\nEsc\nF3\nwait 2\nDown\nEnter\nwait 2\n"
         "Home\nDown\nDown\nF1\nwait 2\nEsc\nwait 2\nEsc\n";
}

struct Case {
  std::string what;
  std::string file;    // the damaged file
  bool inGame = true;  // in the game directory, else beside the program
  Damage damage = Damage::kEmpty;
  bool answerYes = false;
};

struct Outcome {
  RunResult result;
  std::string trace;  // the texts the screens drew
  std::map<std::string, std::string> before, after;
};

// The directories of one run, made before any run starts: a program copied while
// another thread starts a child could not be started itself (the child would hold
// the copy open for writing).
struct Prepared {
  ScratchDir game, side;
  std::unique_ptr<ProgramCopy> program;  // only for a file beside the program
};

std::unique_ptr<Prepared> Prepare(const Case& c, uint32_t seed) {
  static const std::map<std::string, std::string> kGame = GameFiles();
  auto prepared = std::make_unique<Prepared>();
  const ScratchDir& game = prepared->game;
  for (const auto& [name, bytes] : kGame) {
    if (!(c.inGame && name == c.file)) WriteFileBytes(game.File(name), bytes);
  }
  if (c.inGame) {
    const std::string valid = c.file == "shiplist.txt" ? kShiplistTxt : kGame.at(c.file);
    WriteDamaged(game.File(c.file), valid, c.damage, seed);
  } else {
    prepared->program = std::make_unique<ProgramCopy>(
        std::vector<std::string>{"HULLCAT.RES", "title.vn", "names.vn", "hullcat.doc"});
    const std::string path = prepared->program->dir().File(c.file);
    const std::string valid =
        c.file == "vn-res.cfg" ? std::string("extra.res\n") : ReadFileBytes(path);
    std::remove(path.c_str());
    WriteDamaged(path, valid, c.damage, seed);
  }
  prepared->side.Write("input.txt", Tour(c.answerYes));
  return prepared;
}

Outcome RunDamaged(const Case& c, const Prepared& prepared) {
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", prepared.side.File("input.txt")},
                 {"HULLCAT_TRACE", prepared.side.File("trace.txt")},
                 {"HULLCAT_SEED", "3"}};
  options.workingDirectory = prepared.side.path();
  options.timeoutSeconds = 120;
  Outcome outcome;
  outcome.before = Snapshot(prepared.game.path());
  // The title is shown only when its file is the one damaged.
  std::vector<std::string> arguments = {prepared.game.path()};
  if (c.file != "title.vn") arguments.push_back("/t");
  outcome.result =
      prepared.program ? prepared.program->Run(arguments, options) : RunHullcat(arguments, options);
  outcome.after = Snapshot(prepared.game.path());
  outcome.trace = ReadFileBytes(prepared.side.File("trace.txt"));
  return outcome;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  std::vector<std::string> gameFiles;
  for (const auto& [name, bytes] : GameFiles())
    gameFiles.push_back(name);
  gameFiles.push_back("shiplist.txt");
  for (const std::string& file : gameFiles) {
    for (Damage damage : kDamages)
      cases.push_back({file + " " + DamageName(damage), file, true, damage, false});
  }
  for (const char* file : {"HULLCAT.RES", "title.vn", "names.vn", "hullcat.doc", "vn-res.cfg"}) {
    for (Damage damage : kDamages) {
      cases.push_back(
          {std::string(file) + " beside the program " + DamageName(damage), file, false, damage});
    }
  }
  // The one change the program may make: friday.dat deleted after a yes.
  cases.push_back(
      {"race.nm cut short, yes to the SRace question", "race.nm", true, Damage::kCutShort, true});
  return cases;
}

TEST(DamagedFilesE2e, EveryFileDamagedEndsCleanlyAndChangesNothing) {
  const std::vector<Case> cases = Cases();
  std::vector<std::unique_ptr<Prepared>> prepared;
  for (size_t i = 0; i < cases.size(); ++i)
    prepared.push_back(Prepare(cases[i], static_cast<uint32_t>(i + 1)));
  std::vector<Outcome> outcomes(cases.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < cases.size(); i = next++)
      outcomes[i] = RunDamaged(cases[i], *prepared[i]);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back(worker);
  for (std::thread& t : pool)
    t.join();

  int fatal = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const RunResult& r = outcomes[i].result;
    const std::string said = c.what + ": exit " + std::to_string(r.exitCode) + "\n" + r.out + r.err;
    EXPECT_FALSE(r.timedOut) << said;
    EXPECT_EQ(r.signal, 0) << said;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << said;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << said;
    if (r.exitCode == 1) {
      ++fatal;
      EXPECT_NE(r.out.find("FATAL: "), std::string::npos) << said;
    } else {
      EXPECT_EQ(r.exitCode, 0) << said;
      EXPECT_NE(r.out.find(kFarewell), std::string::npos) << said;
      // The tour got through: the ship list, and the function screen wherever the
      // hull functions and the list of hulls are intact.
      EXPECT_NE(outcomes[i].trace.find(" All Ships:\n"), std::string::npos) << said;
      EXPECT_NE(outcomes[i].trace.find(" Compare Hulls\n"), std::string::npos) << said;
      EXPECT_NE(outcomes[i].trace.find(" All Ships by Mass\n"), std::string::npos) << said;
      const bool functions =
          c.file != "hullfunc.txt" && c.file != "shiplist.txt" && c.file != "truehull.dat";
      if (functions) {
        EXPECT_NE(outcomes[i].trace.find(" Ship Functions\n"), std::string::npos) << said;
      }
    }
    std::map<std::string, std::string> expected = outcomes[i].before;
    if (c.answerYes) expected.erase("friday.dat");
    EXPECT_EQ(outcomes[i].after, expected) << said;
  }
  // Most damage is met with a fallback; a broken resource file or hull file ends
  // the program with its message.
  EXPECT_GT(fatal, 0);
  EXPECT_LT(fatal, static_cast<int>(cases.size()) / 2);
}

}  // namespace
}  // namespace hullcat::test
