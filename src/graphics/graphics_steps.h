// The steps of InitGraphics and DoneGraphics that belong to the layers above the
// graphics: the timer and the mouse object (devices) and the windows (ui). Graphics
// never calls up into those layers; the shell installs each step at start-up
// (shell/hook_setup.cpp), in the manner of the fatal-error steps, and a step that is
// not installed is skipped.
#pragma once

namespace hullcat {

using GraphicsStep = void (*)();

enum class GraphicsStepKind {
  // InitGraphics, after the glyph strings (step 4): hook the fast timer.
  kStartTimer,
  // InitGraphics, once the engine is current (step 9): create the mouse object and
  // make it the mouse driver (none without a mouse); the shown-pointer flag starts
  // cleared.
  kCreateMouse,
  // InitGraphics, after the background tiles (step 11): the arrow shape, hot spot
  // (0, 0).
  kSetMouseShape,
  // DoneGraphics, first: the deferred close, then every window closed, then the
  // pointer hidden.
  kCloseWindows,
  // DoneGraphics, after the fonts are gone: no mouse driver.
  kDropMouse,
  // DoneGraphics, before text mode: unhook the timer.
  kStopTimer,
};

void SetGraphicsStep(GraphicsStepKind kind, GraphicsStep step);
// Runs the step if one is installed.
void RunGraphicsStep(GraphicsStepKind kind);
// No step installed.
void ResetGraphicsSteps();

}  // namespace hullcat
