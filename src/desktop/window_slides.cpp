#include "desktop/window_slides.h"

#include <cmath>

#include "client/backend.h"

namespace AolAutomation {

namespace {

enum class Edge { Left, Top };

double Read(ProgramForm& window, Edge edge) {
    return edge == Edge::Left ? window.Left() : window.Top();
}

void Write(ProgramForm& window, Edge edge, double twips) {
    if (edge == Edge::Left) {
        window.SetLeft(twips);
    } else {
        window.SetTop(twips);
    }
}

// One loop for all four: `step` signed, `done` the end test on the form and its moved edge. An edge that
// stays put or is no number ends it too, so a form that will not move cannot hold the loop.
template <typename Done>
void Slide(ProgramForm& window, Edge edge, double step, Done done) {
    for (;;) {
        Win().DeliverPendingMessages();
        const double before = Read(window, edge);
        Write(window, edge, std::floor(before) + step);
        const bool ended = done(window, Read(window, edge));
        const double after = Read(window, edge);
        if (ended || after == before || !std::isfinite(after)) return;
    }
}

}  // namespace

void SlideDown(ProgramForm& window) {
    Slide(window, Edge::Top, kSlideStepTwips,
          [](ProgramForm&, double top) { return top > kSlideDownEndTwips; });
}

void SlideUp(ProgramForm& window) {
    Slide(window, Edge::Top, -kSlideStepTwips, [](ProgramForm& w, double top) { return top < -w.Width(); });
}

void SlideLeft(ProgramForm& window) {
    Slide(window, Edge::Left, -kSlideStepTwips,
          [](ProgramForm& w, double left) { return left < -w.Width(); });
}

void SlideRight(ProgramForm& window) {
    Slide(window, Edge::Left, kSlideStepTwips,
          [](ProgramForm& w, double left) { return left > w.ScreenWidth(); });
}

}  // namespace AolAutomation
