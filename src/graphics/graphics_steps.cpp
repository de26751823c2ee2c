/*
 * Keeps one function pointer per step kind in a table indexed by the enumerator; installing a step
 * replaces the one before it.
 */
#include "graphics/graphics_steps.h"

#include <array>
#include <cstddef>

namespace hullcat {

namespace {

// Depends on kStopTimer being the last enumerator; a kind added after it would index past the
// table.
constexpr size_t kStepCount = static_cast<size_t>(GraphicsStepKind::kStopTimer) + 1;
std::array<GraphicsStep, kStepCount> steps{};

}  // namespace

void SetGraphicsStep(GraphicsStepKind kind, GraphicsStep step) {
  steps[static_cast<size_t>(kind)] = step;
}

void RunGraphicsStep(GraphicsStepKind kind) {
  GraphicsStep step = steps[static_cast<size_t>(kind)];
  if (step != nullptr) step();
}

void ResetGraphicsSteps() {
  steps.fill(nullptr);
}

}  // namespace hullcat
