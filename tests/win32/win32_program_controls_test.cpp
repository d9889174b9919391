// The program's own controls on real windows, filled and read by the desktop helpers through the Win32
// layer, and a real window slid across the screen.

#include <gtest/gtest.h>

#include "platform/win32/windows_sdk.h"

#include <string>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "desktop/desktop_backend.h"
#include "desktop/list_files.h"
#include "desktop/list_items_text.h"
#include "desktop/text_box_files.h"
#include "desktop/window_slides.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_desktop_system.h"
#include "platform/win32/win32_program_controls.h"
#include "platform/win32/win32_window_system.h"

namespace AolAutomation {
namespace {

using Win32::FromNative;

// Members are built in the order declared and destroyed in reverse, so each system exists before
// the guard that refers to it and outlives that guard. The destructor's body runs before any of
// them goes.
struct Fixture {
    Win32::Win32WindowSystem windowSystem;
    ScopedWindowSystem window{windowSystem};
    Win32::Win32DesktopSystem desktop;
    ScopedDesktopSystem installed{desktop};
    // The slide test relies on this place and size: left 100, top 50, width 256 pixels.
    HWND form = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "Form2", WS_POPUP | WS_VISIBLE, 100, 50, 256,
                                  65, nullptr, nullptr, nullptr, nullptr);
    std::string folder;

    // The process id keeps test programs running at the same time apart. Tests within one process
    // use the same folder name one after another, each removing the folder at its end.
    Fixture() {
        char base[MAX_PATH + 1] = {};
        ::GetTempPathA(MAX_PATH, base);
        folder = std::string(base) + "aolctl" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(folder.c_str(), nullptr);
    }
    // RemoveDirectoryA takes only an empty folder, so the files go first, and a test that saves
    // under a new name must add it to this list. Deleting one that was never made merely fails.
    ~Fixture() {
        for (const char* name : {"\\l.txt", "\\c.txt", "\\t.txt"})
            ::DeleteFileA((folder + name).c_str());
        ::RemoveDirectoryA(folder.c_str());
        ::DestroyWindow(form);
    }
    // The control needs no cleanup of its own: destroying the form destroys its children.
    HWND Child(const char* className, DWORD style) {
        return ::CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, form,
                                 nullptr, nullptr, nullptr);
    }
    // `name` brings its own leading backslash.
    std::u16string Path(const char* name) { return FromAnsi(folder + name); }
};

TEST(Win32ProgramControlsTest, AListBoxRoundTripsThroughAFile) {
    Fixture f;
    HWND box = f.Child("LISTBOX", 0);
    Win32::Win32ProgramList list(FromNative(box));
    // The items hold what a careless file format would lose: a comma, a leading space and a
    // character outside ASCII.
    for (const char16_t* item : {u"Ann", u"Bob, Jr", u" lead", u"caf\u00E9"})
        list.AddItem(item);
    SaveListBox(f.Path("\\l.txt"), list);
    HWND other = f.Child("LISTBOX", 0);
    Win32::Win32ProgramList loaded(FromNative(other));
    LoadListBox(f.Path("\\l.txt"), loaded);
    // Asks the window directly, so the count does not rest on the wrapper under test.
    EXPECT_EQ(::SendMessageA(other, LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(ListItemsText(loaded), u"(Ann), (Bob, Jr), ( lead), (caf\u00E9)");
    // The four items have indexes 0 to 3, so 4 is just past the end and gives empty text.
    EXPECT_EQ(loaded.ItemText(4), u"");
}

TEST(Win32ProgramControlsTest, AComboBoxRoundTripsThroughAFile) {
    Fixture f;
    HWND box = f.Child("COMBOBOX", CBS_DROPDOWN);
    Win32::Win32ProgramList combo(FromNative(box), true);
    combo.AddItem(u"one");
    combo.AddItem(u"two, three");
    SaveComboBox(f.Path("\\c.txt"), combo);
    Win32::Win32ProgramList loaded(FromNative(f.Child("COMBOBOX", CBS_DROPDOWN)), true);
    LoadComboBox(f.Path("\\c.txt"), loaded);
    EXPECT_EQ(loaded.ItemCount(), 2);
    EXPECT_EQ(loaded.ItemText(1), u"two, three");
}

TEST(Win32ProgramControlsTest, ATextBoxRoundTripsThroughAFile) {
    Fixture f;
    Win32::Win32ProgramTextBox box(FromNative(f.Child("EDIT", ES_MULTILINE)));
    box.SetText(u"line 1\r\nline 2");
    SaveTextBox(box, f.Path("\\t.txt"));
    // Emptied first, so the text found afterwards can only have come from the file.
    box.SetText(u"");
    LoadTextBox(box, f.Path("\\t.txt"));
    // The round trip is not exact: the text comes back with a closing line break it did not have.
    EXPECT_EQ(box.Text(), u"line 1\r\nline 2\r\n");
}

TEST(Win32ProgramControlsTest, AFormSlidesPastTheScreensRightEdge) {
    Fixture f;
    Win32::Win32ProgramForm form(FromNative(f.form));
    // The form measures in its own units, so the scale is taken from the known 256 pixels. At 15
    // units a pixel, for example, the width would be 3840 and the left edge 1500.
    const double perPixel = form.Width() / 256;
    EXPECT_GT(perPixel, 0);
    EXPECT_EQ(form.Left(), 100 * perPixel);
    SlideRight(form);
    EXPECT_GT(form.Left(), form.ScreenWidth());
    EXPECT_LE(form.Left(), form.ScreenWidth() + 300);
    RECT frame{};
    ::GetWindowRect(f.form, &frame);
    // Checks that the real window moved as well, allowing a pixel for rounding between units.
    EXPECT_NEAR(frame.left, form.Left() / perPixel, 1);
    EXPECT_EQ(frame.top, 50);
}

}  // namespace
}  // namespace AolAutomation
