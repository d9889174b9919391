#include "automation/navigation/menu_runner.h"

#include <array>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/client_tree.h"
#include "client/win_constants.h"
#include "text/letter_case.h"

namespace AolAutomation {

namespace {

// What the window system gives for an item that has no command: one outside the menu, or a submenu's.
constexpr std::uint32_t kNoCommand = 0xFFFFFFFFu;
// The text buffer: 100 characters, of which the window system fills at most 99 and a NUL.
constexpr std::size_t kItemBuffer = 100;
// GetMenuStringA's flag: by command identifier.
constexpr std::uint32_t kByCommand = 1;

void RunCommand(WindowHandle frame, std::uint32_t identifier) {
    if (identifier == kNoCommand) return;
    Win().SendMessageA(frame, WM_COMMAND, identifier, 0);
}

}  // namespace

void RunMenu(std::int32_t menuPosition, std::int32_t itemPosition) {
    WindowSystem& win = Win();
    const WindowHandle frame = ClientFrame();
    const MenuHandle dropDown = win.GetSubMenu(win.GetMenu(frame), menuPosition);
    RunCommand(frame, win.GetMenuItemID(dropDown, itemPosition));
}

void RunMenuByText(const std::u16string& text) {
    WindowSystem& win = Win();
    const WindowHandle frame = ClientFrame();
    const MenuHandle bar = win.GetMenu(frame);
    const std::u16string wanted = LowerCaseText(text);
    // The counts are the client's word: the walk looks at kMostWalkSteps items at most, whatever they claim.
    std::int32_t steps = 0;
    const std::int32_t entries = win.GetMenuItemCount(bar);
    for (std::int32_t entry = 0; entry < entries && steps < kMostWalkSteps; ++entry) {
        const MenuHandle dropDown = win.GetSubMenu(bar, entry);
        const std::int32_t items = win.GetMenuItemCount(dropDown);
        ++steps;
        for (std::int32_t item = 0; item < items && steps < kMostWalkSteps; ++item, ++steps) {
            const std::uint32_t identifier = win.GetMenuItemID(dropDown, item);
            std::array<char, kItemBuffer> buffer;
            buffer.fill(' ');
            win.GetMenuStringA(dropDown, identifier, buffer, kByCommand);
            // The whole buffer is compared: what the window system wrote, its NUL and the spaces after.
            const std::u16string stored =
                LowerCaseText(FromAnsi(std::string_view(buffer.data(), buffer.size())));
            if (stored.find(wanted) == std::u16string::npos) continue;
            // The first match wins; when it is an item with no command (a submenu's), nothing is run.
            RunCommand(frame, identifier);
            return;
        }
    }
}

}  // namespace AolAutomation
