/*
 * Turns the text of an input script into a list of steps, stopping at the first bad line.
 * ReadInputScript loads the file and hands its text to ParseInputScript, which cuts it into lines.
 * A `type` line becomes one step per character; any other line is split into words for ParseLine,
 * which tries the commands first and takes what is left as a key. The helpers pass string views
 * into the caller's text, so that text must outlive them, while the finished steps own their data.
 */
#include "platform/headless/input_script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/host/cp437.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {

namespace {

constexpr size_t kMaxScriptBytes = 1 << 20;
constexpr int kMaxWaitTicks = 1000000;
constexpr int kMaxMotionPx = 10000;
constexpr int kMaxWheelNotches = 127;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr std::string_view kTypeCommand = "type";

struct NamedKey {
  std::string_view name;  // lower case
  HostKey key;
};

// Names must be in lower case, since ParseKey compares them with a lowered word. The array size
// has to follow when an entry is added.
constexpr std::array<NamedKey, 43> kNamedKeys = {{
    {"enter", HostKey::kEnter},
    {"esc", HostKey::kEscape},
    {"backspace", HostKey::kBackspace},
    {"tab", HostKey::kTab},
    {"space", HostKey::kSpace},
    {"up", HostKey::kUp},
    {"down", HostKey::kDown},
    {"left", HostKey::kLeft},
    {"right", HostKey::kRight},
    {"home", HostKey::kHome},
    {"end", HostKey::kEnd},
    {"pgup", HostKey::kPageUp},
    {"pgdn", HostKey::kPageDown},
    {"ins", HostKey::kInsert},
    {"del", HostKey::kDelete},
    {"f1", HostKey::kF1},
    {"f2", HostKey::kF2},
    {"f3", HostKey::kF3},
    {"f4", HostKey::kF4},
    {"f5", HostKey::kF5},
    {"f6", HostKey::kF6},
    {"f7", HostKey::kF7},
    {"f8", HostKey::kF8},
    {"f9", HostKey::kF9},
    {"f10", HostKey::kF10},
    {"f11", HostKey::kF11},
    {"f12", HostKey::kF12},
    {"kp0", HostKey::kPad0},
    {"kp1", HostKey::kPad1},
    {"kp2", HostKey::kPad2},
    {"kp3", HostKey::kPad3},
    {"kp4", HostKey::kPad4},
    {"kp5", HostKey::kPad5},
    {"kp6", HostKey::kPad6},
    {"kp7", HostKey::kPad7},
    {"kp8", HostKey::kPad8},
    {"kp9", HostKey::kPad9},
    {"kp.", HostKey::kPadPeriod},
    {"kp+", HostKey::kPadPlus},
    {"kp-", HostKey::kPadMinus},
    {"kp*", HostKey::kPadMultiply},
    {"kp/", HostKey::kPadDivide},
    {"kpenter", HostKey::kPadEnter},
}};

struct Modifier {
  std::string_view prefix;  // lower case
  uint8_t flag;
};

constexpr std::array<Modifier, 3> kModifiers = {{
    {"shift-", kFlagLeftShift},
    {"ctrl-", kFlagCtrl},
    {"alt-", kFlagAlt},
}};

// Newline is absent because lines are already split there. Carriage return counts as a blank, so
// files with CR LF line ends parse the same.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

// The cast matters: std::tolower is undefined for negative char values, which UTF-8 bytes can be.
// The result has as many bytes as the input, and ParseKey relies on that to use one offset in both
// strings.
std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    line = Trim(line);
    if (line.empty()) return words;
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end]))
      ++end;
    words.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
}

// The whole word must be a number: `5x`, `+5` and an empty word fail, as does a value too large
// for int. A number outside low..high is still stored in value, so callers must go by the result.
bool ParseNumber(std::string_view word, int low, int high, int& value) {
  const char* end = word.data() + word.size();
  auto [at, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && at == end && value >= low && value <= high;
}

// Strips the modifier prefixes, then looks up the rest, first as a single character and then as a
// key name. Flags gathered before a failure stay in step, which the caller then drops.
bool ParseKey(std::string_view word, ScriptStep& step, std::string& error) {
  step.kind = ScriptStep::Kind::kKey;
  std::string rest = Lower(word);
  size_t offset = 0;
  bool modified = true;
  // Passes repeat until one finds no prefix, so modifiers may come in any order: `Alt-Ctrl-Del`
  // takes alt- in the first pass, ctrl- in the second, and leaves `del`.
  while (modified) {
    modified = false;
    for (const Modifier& m : kModifiers) {
      // Something must remain after the prefix: `Ctrl--` is Ctrl with the minus key, while `Ctrl-`
      // alone keeps its text and ends as an unknown key.
      if (rest.size() - offset > m.prefix.size() &&
          rest.compare(offset, m.prefix.size(), m.prefix) == 0) {
        step.heldFlags |= m.flag;
        offset += m.prefix.size();
        modified = true;
      }
    }
  }
  const std::string_view name = std::string_view(rest).substr(offset);
  if (name.size() == 1) {
    // With a modifier a letter names its key; alone, its case says whether Shift is held.
    char typed = word[offset];
    // `Alt-I` is looked up as `i`, so it doesn't gain Shift from its capital. Only letters are
    // folded; another character that needs Shift still adds it below.
    if (step.heldFlags != 0 && std::isalpha(static_cast<unsigned char>(typed))) typed = name[0];
    if (auto typedKey = KeyForCharacter(typed)) {
      step.key = typedKey->key;
      if (typedKey->shift) step.heldFlags |= kFlagLeftShift;
      return true;
    }
  }
  // A single character without a key also gets here, but no name is that short, so it ends in the
  // error.
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      step.key = named.key;
      return true;
    }
  }
  error = "unknown key '" + std::string(word) + "'";
  return false;
}

bool ParseButton(std::string_view word, int& button) {
  const std::string name = Lower(word);
  if (name == "left")
    button = kMouseLeft;
  else if (name == "right")
    button = kMouseRight;
  else if (name == "middle")
    button = kMouseMiddle;
  else
    return false;
  return true;
}

// Reads words[1] and words[2] unchecked, so callers must test the argument count first. Both
// limits are inclusive: 639 and 479 are the last valid values.
bool ParsePoint(const std::vector<std::string_view>& words, ScriptStep& step) {
  return ParseNumber(words[1], 0, kScreenWidth - 1, step.first) &&
         ParseNumber(words[2], 0, kScreenHeight - 1, step.second);
}

// Needs at least one word, which holds because blank lines are skipped before the split. Command
// names ignore case, but arguments are passed on as written, so a file name keeps its capitals.
bool ParseLine(const std::vector<std::string_view>& words, ScriptStep& step, std::string& error) {
  const std::string command = Lower(words[0]);
  const size_t arguments = words.size() - 1;
  const std::string pointError = " needs a point of the screen: x from 0 to " +
                                 std::to_string(kScreenWidth - 1) + ", y from 0 to " +
                                 std::to_string(kScreenHeight - 1);
  if (command == "moveto") {
    step.kind = ScriptStep::Kind::kMoveTo;
    if (arguments == 2 && ParsePoint(words, step)) return true;
    error = command + pointError;
    return false;
  }
  if (command == "click") {
    step.kind = ScriptStep::Kind::kClick;
    step.button = kMouseLeft;
    // The order of the tests guards the indexing: words[3] is read only when there are three
    // arguments. With two, the left button set above stands.
    if ((arguments == 2 || arguments == 3) && ParsePoint(words, step) &&
        (arguments == 2 || ParseButton(words[3], step.button))) {
      return true;
    }
    error = command + pointError + ", then left, right or middle";
    return false;
  }
  if (command == "shot") {
    step.kind = ScriptStep::Kind::kShot;
    // The name is a single word, so one with blanks in it counts as several arguments and is
    // refused.
    if (arguments == 1) {
      step.path = std::string(words[1]);
      return true;
    }
    error = "shot needs one file name";
    return false;
  }
  if (command == "quit") {
    step.kind = ScriptStep::Kind::kQuit;
    if (arguments == 0) return true;
    error = "quit takes nothing after it";
    return false;
  }
  if (command == "wait") {
    step.kind = ScriptStep::Kind::kWait;
    if (arguments == 1 && ParseNumber(words[1], 1, kMaxWaitTicks, step.first)) return true;
    error = "wait needs a number of ticks from 1 to " + std::to_string(kMaxWaitTicks);
    return false;
  }
  if (command == "move") {
    step.kind = ScriptStep::Kind::kMove;
    if (arguments == 2 && ParseNumber(words[1], -kMaxMotionPx, kMaxMotionPx, step.first) &&
        ParseNumber(words[2], -kMaxMotionPx, kMaxMotionPx, step.second)) {
      return true;
    }
    error = "move needs two distances from -" + std::to_string(kMaxMotionPx) + " to " +
            std::to_string(kMaxMotionPx);
    return false;
  }
  if (command == "press" || command == "release") {
    step.kind = command == "press" ? ScriptStep::Kind::kPress : ScriptStep::Kind::kRelease;
    // The button goes into first, where the player looks for it on press and release; a click
    // keeps it in button because first holds x.
    if (arguments == 1 && ParseButton(words[1], step.first)) return true;
    error = command + " needs a button: left, right or middle";
    return false;
  }
  if (command == "wheel") {
    step.kind = ScriptStep::Kind::kWheel;
    if (arguments == 1 && ParseNumber(words[1], -kMaxWheelNotches, kMaxWheelNotches, step.first) &&
        step.first != 0) {
      return true;
    }
    error = "wheel needs a number of notches from -" + std::to_string(kMaxWheelNotches) + " to " +
            std::to_string(kMaxWheelNotches) + ", not 0";
    return false;
  }
  // No command matched, so the line can only be a key, and that is one word.
  if (arguments != 0) {
    error = "one key per line: '" + std::string(words[0]) + " ...'";
    return false;
  }
  return ParseKey(words[0], step, error);
}

// "type" and a blank, or "type" alone (an error: no text).
bool IsTypeLine(std::string_view line) {
  if (line.size() < kTypeCommand.size()) return false;
  if (Lower(line.substr(0, kTypeCommand.size())) != kTypeCommand) return false;
  // The blank keeps a longer word such as `types` from being taken as this command. The size test
  // comes first, so the index is in range.
  return line.size() == kTypeCommand.size() || IsBlank(line[kTypeCommand.size()]);
}

}  // namespace

// On an error the steps of the earlier lines stay in the result, so callers must check error
// before using them. Skipped lines count too, which keeps the reported number in step with the
// file.
ParsedScript ParseInputScript(std::string_view text) {
  ParsedScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; then find gives npos and all the remaining text is
    // consumed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // Tested before the split into words, which would lose the blanks inside the text. Only the
    // one blank after the command is dropped: `type  a` with two blanks types a blank and then
    // `a`.
    if (IsTypeLine(line)) {
      if (line.size() <= kTypeCommand.size() + 1) {
        script.error = ScriptError{lineNumber, "type needs a text"};
        return script;
      }
      for (char32_t c : Utf8ToCodePoints(line.substr(kTypeCommand.size() + 1))) {
        ScriptStep step;
        step.kind = ScriptStep::Kind::kCharacter;
        step.first = static_cast<int>(c);
        script.steps.push_back(step);
      }
      continue;
    }
    ScriptStep step;
    std::string error;
    if (!ParseLine(Words(line), step, error)) {
      script.error = ScriptError{lineNumber, error};
      return script;
    }
    script.steps.push_back(step);
  }
  return script;
}

ParsedScript ReadInputScript(const std::string& path) {
  ParsedScript script;
  // C streams, not iostreams: their first use costs more than a short run's start-up.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    script.error = ScriptError{0, "can't read " + path};
    return script;
  }
  std::string text;
  char chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text.append(chunk, got);
    // Checked after each chunk, so memory use stays bounded: text passes the limit by at most 4096
    // bytes. A file of exactly 1048576 bytes is accepted.
    if (text.size() > kMaxScriptBytes) {
      std::fclose(file);
      script.error =
          ScriptError{0, path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes"};
      return script;
    }
  }
  // fread returns 0 both at the end of the file and on an error, so ferror tells them apart. It
  // must be asked before fclose, after which the stream is gone.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    script.error = ScriptError{0, "can't read " + path};
    return script;
  }
  return ParseInputScript(text);
}

}  // namespace hullcat::platform
