// Window slides: where the form ends, on the simulated desktop's forms and on forms that will not move.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "desktop/window_slides.h"
#include "platform/sim/sim_program_controls.h"
#include "platform/sim/sim_window_system.h"
#include "support/memory_desktop_controls.h"

namespace AolAutomation {
namespace {

struct SlidesFixture {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace{desktop};
    ScopedWindowSystem installed{trace};
    long Deliveries() const {
        return std::count(trace.Calls().begin(), trace.Calls().end(), "DeliverPendingMessages()");
    }
};

enum class Way { Down, Up, Left, Right };

void Slide(Way way, ProgramForm& form) {
    switch (way) {
        case Way::Down:
            SlideDown(form);
            break;
        case Way::Up:
            SlideUp(form);
            break;
        case Way::Left:
            SlideLeft(form);
            break;
        case Way::Right:
            SlideRight(form);
            break;
    }
}

TEST(WindowSlidesTest, EndPositionsAndTurns) {
    struct Row {
        const char* what;
        Way way;
        double left, top, width, screenWidth;
        double endLeft, endTop;
        long turns;
    };
    const Row rows[] = {
        {"down from the top stops past 7200", Way::Down, 0, 0, 3840, 15360, 0, 7500, 25},
        {"down from 7200 itself moves once", Way::Down, 0, 7200, 3840, 15360, 0, 7500, 1},
        {"down from below the line moves once", Way::Down, 0, 9000, 3840, 15360, 0, 9300, 1},
        {"up uses the width, not the height", Way::Up, 0, 0, 3840, 15360, 0, -3900, 13},
        {"up from past the end moves once", Way::Up, 0, -5000, 3840, 15360, 0, -5300, 1},
        {"left stops past minus the width", Way::Left, 1000, 0, 3840, 15360, -4100, 0, 17},
        {"right ends at most a step beyond the screen", Way::Right, 0, 0, 3840, 15360, 15600, 0, 52},
        {"right from the screen's edge itself moves once", Way::Right, 15360, 0, 3840, 15360, 15660, 0, 1},
        {"a fraction of a twip: moves from the whole part", Way::Down, 0, 7000.75, 3840, 15360, 0, 7300, 1},
        {"a negative fraction: the whole part is below it", Way::Left, -0.5, 0, 0, 15360, -301, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SlidesFixture f;
        Testing::MemoryForm form(row.left, row.top, row.width, row.screenWidth);
        Slide(row.way, form);
        EXPECT_EQ(form.Left(), row.endLeft);
        EXPECT_EQ(form.Top(), row.endTop);
        EXPECT_EQ(f.Deliveries(), row.turns);
    }
}

TEST(WindowSlidesTest, ARightSlideReadsTheScreenWidthEveryTurn) {
    // A screen that narrows while the form slides: the slide stops as soon as the form has passed it.
    class NarrowingForm final : public ProgramForm {
      public:
        double Left() override { return left_; }
        double Top() override { return 0; }
        void SetLeft(double twips) override { left_ = twips; }
        void SetTop(double) override {}
        double Width() override { return 100; }
        double ScreenWidth() override { return screen_ -= 1000; }

      private:
        double left_ = 0;
        double screen_ = 10000;
    } form;
    SlidesFixture f;
    SlideRight(form);
    EXPECT_EQ(form.Left(), 2400);
}

TEST(WindowSlidesTest, AFormThatWillNotMoveEndsTheSlideInOneTurn) {
    for (Way way : {Way::Down, Way::Up, Way::Left, Way::Right}) {
        SlidesFixture f;
        Testing::MemoryForm form(100.5, 200.25, 3840, 15360);
        form.RefuseMoves();
        Slide(way, form);
        EXPECT_EQ(form.Writes(), 1);
        EXPECT_EQ(f.Deliveries(), 1);
    }
}

TEST(WindowSlidesTest, TheSimulatedFormMovesItsWindowOnTheDesktop) {
    SlidesFixture f;
    f.desktop.Screen().SetScreenSize(1024, 768);
    Sim::WindowSpec spec = Sim::Spec("ThunderForm", "Form1");
    spec.rect = Sim::Rect{100, 50, 256, 65};
    const WindowHandle window = f.desktop.Windows().CreateWindow(spec);
    Sim::SimProgramForm form(f.desktop, window);
    EXPECT_EQ(form.Width(), 3840);
    EXPECT_EQ(form.ScreenWidth(), 15360);
    SlideRight(form);
    EXPECT_EQ(form.Left(), 15600);
    EXPECT_EQ(f.desktop.Windows().Bounds(window), (Sim::Rect{1040, 50, 256, 65}));
    SlideDown(form);
    EXPECT_EQ(form.Top(), 7350);
    EXPECT_EQ(f.desktop.Windows().Bounds(window).top, 490);
}

}  // namespace
}  // namespace AolAutomation
