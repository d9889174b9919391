// The program's own controls on the simulated desktop: windows the window system sees, holding what the
// desktop helpers put in them.

#include <gtest/gtest.h>

#include "client/backend.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "desktop/desktop_backend.h"
#include "desktop/list_files.h"
#include "desktop/list_items_text.h"
#include "desktop/text_box_files.h"
#include "platform/sim/sim_program_controls.h"
#include "support/memory_desktop_system.h"

namespace AolAutomation {
namespace {

struct Fixture {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem window{desktop};
    Testing::MemoryDesktopSystem files;
    ScopedDesktopSystem installed{files};
    WindowHandle form = desktop.Windows().CreateWindow(Sim::Spec("ThunderForm", "Form2"));
};

TEST(SimProgramControlsTest, AListLoadedFromAFileAnswersTheListMessages) {
    Fixture f;
    f.files.AddFile("C:\\names.txt", "Ann\r\n\"Bob, Jr\"\r\ncaf\xE9\r\n");
    Sim::SimProgramList list(f.desktop, f.form);
    LoadListBox(u"C:\\names.txt", list);
    EXPECT_EQ(f.desktop.SendMessageA(list.Window(), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(f.desktop.SendMessageA(list.Window(), LB_GETTEXTLEN, 1, 0), 7);
    EXPECT_EQ(f.desktop.SendMessageA(list.Window(), LB_GETTEXTLEN, 3, 0), LB_ERR);
    EXPECT_EQ(GetListText(list.Window()), u"Ann");
    EXPECT_EQ(ListItemsText(list), u"(Ann), (Bob, Jr), (caf\u00E9)");
}

TEST(SimProgramControlsTest, AComboAnswersTheComboMessagesAndKeepsItsText) {
    Fixture f;
    Sim::SimProgramList combo(f.desktop, f.form, true);
    combo.SetText(u"shown");
    f.desktop.SendMessageTextA(combo.Window(), CB_ADDSTRING, 0, "one");
    combo.AddItem(u"two");
    EXPECT_EQ(combo.ItemCount(), 2);
    EXPECT_EQ(combo.ItemText(0), u"one");
    EXPECT_EQ(combo.ItemText(2), u"");
    EXPECT_EQ(f.desktop.SendMessageA(combo.Window(), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(combo.Text(), u"shown");
    SaveComboBox(u"C:\\c.txt", combo);
    EXPECT_EQ(f.files.Bytes("C:\\c.txt").value_or(""), "one\r\ntwo\r\n");
}

TEST(SimProgramControlsTest, ATextBoxIsAnEditWindowOfTheForm) {
    Fixture f;
    Sim::SimProgramTextBox box(f.desktop, f.form);
    EXPECT_EQ(f.desktop.FindWindowExA(f.form, 0, "Edit", std::nullopt), box.Window());
    f.files.AddFile("C:\\t.txt", "line 1\r\nline 2");
    LoadTextBox(box, u"C:\\t.txt");
    EXPECT_EQ(GetText(box.Window()), u"line 1\r\nline 2");
}

}  // namespace
}  // namespace AolAutomation
