#pragma once
// A form of the program slid across the screen in steps of 300 twips until it has gone past an edge.

#include "client/program_controls.h"

namespace AolAutomation {

inline constexpr double kSlideStepTwips = 300;
inline constexpr double kSlideDownEndTwips = 7200;

// Each turn lets the window system deliver pending messages, moves the edge from its whole part by one
// step, and tests the end after the move, so the form always moves at least once. A slide also ends when a
// turn leaves the edge where it was (a form that will not move).
// Down: until the top edge is below 7200. Up: until the top edge is less than minus the form's width.
// Left: until the left edge is less than minus the form's width. Right: until the left edge is beyond the
// screen's width, read afresh each turn.
void SlideDown(ProgramForm& window);
void SlideUp(ProgramForm& window);
void SlideLeft(ProgramForm& window);
void SlideRight(ProgramForm& window);

}  // namespace AolAutomation
