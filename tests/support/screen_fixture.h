// The program's screens on a whole test screen: a small ship list of the test's own
// (ShipListFixture), the 640 x 480 user-interface screen with scripted devices,
// fonts whose every glyph is a block 2 pixels wide (so a text's width is twice its
// length), graphics counted as up (so dialogs show their windows), and a trace of
// every text drawn. The screens' own state starts afresh.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/ship_list_fixture.h"
#include "support/ui_screen.h"

namespace hullcat::test {

constexpr int kBlockGlyphWidth = 2;

class ScreenFixture {
 public:
  explicit ScreenFixture(const std::vector<TestHull>& hulls, bool colors256 = true);
  ~ScreenFixture();
  ScreenFixture(const ScreenFixture&) = delete;
  ScreenFixture& operator=(const ScreenFixture&) = delete;

  ShipListFixture& ships() { return *ships_; }
  UiScreen& ui() { return *ui_; }
  ScriptedDevices& devices() { return ui_->devices(); }

  // The texts drawn since the last call, one "x y font colour text" line each.
  std::vector<std::string> Trace();

  // A press and release of the left button at (x, y).
  void Click(int x, int y);

 private:
  ScratchDir dir_;
  std::optional<ShipListFixture> ships_;
  std::optional<UiScreen> ui_;
};

// "x y font colour text", as the trace writes it.
std::string TracedAt(int x, int y, int font, int color, const std::string& text);

// The colour of a trace line.
int ColorOf(const std::string& line);

// Whether some line of `lines` shows `text` at (x, y) (any font and colour).
bool Shows(const std::vector<std::string>& lines, int x, int y, const std::string& text);
// The lines whose text is `text`.
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& text);

}  // namespace hullcat::test
