// The component screens' texts and figures as data: the labels, units and order of
// each kind, the bars' scales (an engine's own largest fuel use, the largest power
// of the file), the largest numbers, empty records, and the list rows under their
// headings.
#include "componentview/component_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shiplist/ship_list.h"
#include "support/component_records.h"
#include "support/fresh_state.h"

namespace hullcat {
namespace {

using Strings = std::vector<std::string>;

std::vector<std::string> Labels(const ComponentDetails& d) {
  Strings labels = {d.costHeading};
  for (const LabelledFigure& f : d.figures)
    labels.push_back(f.label);
  labels.push_back(d.barsHeading);
  for (const ComponentBar& b : d.bars)
    labels.push_back(b.label);
  return labels;
}

std::vector<std::string> Texts(const ComponentDetails& d) {
  Strings texts = {d.name, d.money.text, d.tritanium.text, d.duranium.text, d.molybdenum.text};
  for (const LabelledFigure& f : d.figures)
    texts.push_back(f.figure.text);
  for (const ComponentBar& b : d.bars)
    texts.push_back(b.figure.text);
  return texts;
}

class ComponentDetailsTest : public test::FreshStateTest {};

TEST_F(ComponentDetailsTest, EachKindsFiguresUnderTheirLabels) {
  test::SetEngine(1, "Ion Sail", {7, 6, 2, 1}, 2,
                  {115, 510, 1970, 6140, 16985, 43535, 105815, 247280, 560695});
  test::SetBeam(3, "Arc Projector", {6, 1, 3, 1}, 2, 3, 13, 8);
  test::SetTorpedo(4, "Fusion Spike", 6, {11, 1, 2, 1}, 3, 3, 4, 23);
  struct Case {
    int kind, number;
    Strings labels, texts;
    Strings row;
  };
  const std::vector<Case> cases = {
      {kComponentEngine,
       1,
       {"Resources:", "Tech:", "Fuel use:", "Warp 1", "Warp 2", "Warp 3", "Warp 4", "Warp 5",
        "Warp 6", "Warp 7", "Warp 8", "Warp 9"},
       {"Ion Sail", "7 mc", "6 kt", "2 kt", "1 kt", "2", "115", "510", "1,970", "6,140", "16,985",
        "43,535", "105,815", "247,280", "560,695"},
       {"1", "Ion Sail", "7", "6", "2", "1", "2", "560,695"}},
      {kComponentBeam,
       3,
       {"Resources:", "Mass:", "Tech:", "Power:", "Kill power:", "Destructive power:"},
       {"Arc Projector", "6 mc", "1 kt", "3 kt", "1 kt", "2 kt", "3", "13", "8"},
       {"3", "Arc Projector", "6", "1", "3", "1", "2", "3", "13", "8"}},
      {kComponentTorpedo,
       4,
       {"Launcher:", "Launcher mass:", "Tech:", "Torpedo cost:", "Power:", "Kill power:",
        "Destructive power:"},
       {"Fusion Spike", "11 mc", "1 kt", "2 kt", "1 kt", "3 kt", "3", "6 mc", "4", "23"},
       {"4", "Fusion Spike", "11", "1", "2", "1", "3", "3", "6", "4", "23"}},
  };
  for (const Case& c : cases) {
    const ComponentDetails d = ComposeComponentDetails(c.kind, c.number);
    EXPECT_FALSE(d.empty) << c.kind;
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.number, c.number);
    EXPECT_EQ(Labels(d), c.labels) << c.kind;
    EXPECT_EQ(Texts(d), c.texts) << c.kind;
    EXPECT_EQ(ComponentRowCells(d), c.row) << c.kind;
    EXPECT_EQ(ComponentColumnHeadings(c.kind).size(), c.row.size()) << c.kind;
  }
}

// An engine's bars against its own largest fuel use; a weapon's against the largest
// of its file, which may be another weapon's.
TEST_F(ComponentDetailsTest, BarsAreScaledToTheirSet) {
  test::SetEngine(1, "Low", {}, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90});
  test::SetEngine(2, "High", {}, 1, {1, 2, 3, 4, 5, 6, 7, 4294967295, 9});
  test::SetBeam(1, "Crew Killer", {}, 1, 1, 40, 3);
  test::SetBeam(10, "Hull Breaker", {}, 1, 1, 5, 60);
  test::SetTorpedo(2, "Lone", 1, {}, 1, 1, 0, 0);
  struct Case {
    int kind, number;
    std::vector<int64_t> largest;
  };
  const std::vector<Case> cases = {
      {kComponentEngine, 1, std::vector<int64_t>(9, 90)},
      {kComponentEngine, 2, std::vector<int64_t>(9, 4294967295)},
      {kComponentBeam, 1, {40, 60}},
      {kComponentBeam, 10, {40, 60}},
      {kComponentTorpedo, 2, {0, 0}},  // nothing to measure: no bar at all
  };
  for (const Case& c : cases) {
    std::vector<int64_t> largest;
    for (const ComponentBar& bar : ComposeComponentDetails(c.kind, c.number).bars)
      largest.push_back(bar.largest);
    EXPECT_EQ(largest, c.largest) << c.kind << " " << c.number;
  }
  EXPECT_EQ(ComposeComponentDetails(kComponentEngine, 2).bars[7].figure,
            (ComponentFigure{4294967295, "4,294,967,295"}));
}

// A record of zeros (a file too short, a slot left unused) and a number beyond the
// file are empty: labels kept, no text, no figure, a row of empty cells. A named
// component of zero figures is not empty: its zeros show.
TEST_F(ComponentDetailsTest, EmptyRecordsShowNothingButZerosOfANamedOneShow) {
  test::ClearComponents();
  test::SetBeam(2, "Dud", {}, 0, 0, 0, 0);
  for (int kind : {kComponentEngine, kComponentBeam, kComponentTorpedo}) {
    for (int number : {1, ComponentCount(kind), ComponentCount(kind) + 1, 0}) {
      const ComponentDetails d = ComposeComponentDetails(kind, number);
      EXPECT_TRUE(d.empty) << kind << " " << number;
      for (const std::string& text : Texts(d))
        EXPECT_EQ(text, "") << kind << " " << number;
      for (const std::string& label : Labels(d))
        EXPECT_NE(label, "") << kind << " " << number;
      EXPECT_EQ(ComponentRowCells(d), Strings(ComponentColumnHeadings(kind).size()))
          << kind << " " << number;
    }
  }
  const ComponentDetails dud = ComposeComponentDetails(kComponentBeam, 2);
  EXPECT_FALSE(dud.empty);
  EXPECT_EQ(Texts(dud), (Strings{"Dud", "0 mc", "0 kt", "0 kt", "0 kt", "0 kt", "0", "0", "0"}));
}

TEST_F(ComponentDetailsTest, TheLargestSixteenBitFigures) {
  test::SetTorpedo(10, test::kFullComponentName, 65535, {65535, 65535, 65535, 65535}, 65535, 65535,
                   65535, 65535);
  const ComponentDetails d = ComposeComponentDetails(kComponentTorpedo, 10);
  EXPECT_EQ(Texts(d),
            (Strings{test::kFullComponentName, "65,535 mc", "65,535 kt", "65,535 kt", "65,535 kt",
                     "65,535 kt", "65,535", "65,535 mc", "65,535", "65,535"}));
  EXPECT_EQ(ComponentRowCells(d)[1], test::kFullComponentName);
}

}  // namespace
}  // namespace hullcat
