#include "mkfonts/font_choices.h"

namespace hullcat::tools {

namespace {

// Coverage thresholds of the accent fonts, out of 255: at these sizes stems are
// mostly fully covered, and edge pixels from about a quarter on soften the steps
// without blurring the shapes.
constexpr CoverageRule kAccentRule{true, 160, 64};
constexpr CoverageRule kPlainRule{false, 128, 0};

}  // namespace

const std::vector<FontChoice>& FontChoices() {
  static const std::vector<FontChoice> choices = {
      {0,
       {FaceKind::kSansBold, FaceKind::kSans, FaceKind::kSansMono},
       12,
       16,
       0,
       false,
       kAccentRule},
      {1, {FaceKind::kFixed, FaceKind::kSansMono}, 16, 16, 8, true, kPlainRule},
      {2, {FaceKind::kSans, FaceKind::kSansMono}, 9, 10, 0, false, kAccentRule},
      {3, {FaceKind::kSans, FaceKind::kSansMono}, 11, 15, 0, false, kAccentRule},
      {4,
       {FaceKind::kSansBold, FaceKind::kSans, FaceKind::kSansMono},
       18,
       22,
       0,
       false,
       kAccentRule},
  };
  return choices;
}

}  // namespace hullcat::tools
