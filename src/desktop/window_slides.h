#pragma once
// A form of the program slid across the screen in steps of 300 twips until it has gone past an edge.
// Each turn lets the window system deliver pending messages, moves the edge from its whole part by one
// step, and tests the end after the move, so the form always moves at least once. A slide also ends when a
// turn leaves the edge where it was (a form that will not move).

#include "client/program_controls.h"

namespace AolAutomation {

// How far each turn of a slide moves the form, in twips.
inline constexpr double kSlideStepTwips = 300;
// SlideDown ends once the form's top edge is below this, in twips from the top of the screen.
inline constexpr double kSlideDownEndTwips = 7200;

// Slides the form down, one step a turn, until its top edge is below kSlideDownEndTwips (7200).
void SlideDown(ProgramForm& window);
// Slides the form up, one step a turn, until its top edge is less than minus the form's width.
void SlideUp(ProgramForm& window);
// Slides the form left, one step a turn, until its left edge is less than minus the form's width.
void SlideLeft(ProgramForm& window);
// Slides the form right, one step a turn, until its left edge is beyond the screen's width, read afresh
// each turn.
void SlideRight(ProgramForm& window);

}  // namespace AolAutomation
