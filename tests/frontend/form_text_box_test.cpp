// Form1's reason box saved to a file and loaded back through the forms seam, and Form1's window slid.

#include "frontend/form_text_box.h"

#include <gtest/gtest.h>

#include "client/backend.h"
#include "desktop/desktop_backend.h"
#include "desktop/text_box_files.h"
#include "desktop/window_slides.h"
#include "platform/sim/sim_program_controls.h"
#include "platform/simforms/sim_forms_engine.h"
#include "support/memory_desktop_system.h"

namespace AolIdle {
namespace {

using namespace AolAutomation;

TEST(FormTextBoxTest, TheReasonBoxRoundTripsThroughAFile) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem window(desktop);
    AolAutomation::Testing::MemoryDesktopSystem files;
    ScopedDesktopSystem installed(files);
    SimFormsEngine engine(desktop);
    FormTextBox reason(engine, ControlId::Text1);
    engine.SetText(ControlId::Text1, u"out to lunch, back soon");
    SaveTextBox(reason, u"C:\\reason.txt");
    EXPECT_EQ(files.Bytes("C:\\reason.txt").value_or(""), "out to lunch, back soon\r\n");
    engine.SetText(ControlId::Text1, u"");
    LoadTextBox(reason, u"C:\\reason.txt");
    EXPECT_EQ(engine.Text(ControlId::Text1), u"out to lunch, back soon\r\n");
}

TEST(FormTextBoxTest, Form1SlidesOffTheLeftOfTheScreen) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem window(desktop);
    SimFormsEngine engine(desktop);
    Sim::SimProgramForm form(desktop, engine.Form());
    EXPECT_EQ(form.Width(), 3840);
    SlideLeft(form);
    EXPECT_LT(form.Left(), -3840);
    EXPECT_GE(form.Left(), -3840 - 300);
    EXPECT_EQ(desktop.Windows().Bounds(engine.Form()).left * Sim::kTwipsPerPixel, form.Left());
}

}  // namespace
}  // namespace AolIdle
