#include "automation/im/im_availability.h"

#include "automation/im/im_locators.h"
#include "automation/im/send_im_window.h"
#include "client/client_dialog.h"
#include "client/wait.h"
#include "client/window_primitives.h"

namespace AolAutomation {

namespace {

// The answer is taken as written once its text is this long; shorter texts are the dialog still filling.
constexpr std::size_t kShortestAnswer = 16;
constexpr std::u16string_view kAvailable = u"is online and able to receive";

// Ends the check: the window found is closed, so a check leaves nothing open.
bool Close(WindowHandle window, bool answer) {
    if (window != 0) CloseWin(window);
    return answer;
}

}  // namespace

bool CheckIMAvailable(const std::u16string& screenName) {
    const WindowHandle area = SendIMWindow::OpenFor(screenName);
    // Without the client no window could come.
    if (area == 0) return false;

    WindowHandle window = 0, icon = 0;
    const bool ready = WaitUntil([&] {
        DeliverMessages();
        window = SendIMWindow::In(area);
        const WindowHandle box = SendIMWindow::MessageBoxOf(window);
        icon = SendIMWindow::AvailabilityIconOf(window);
        return window != 0 && box != 0 && icon != 0;
    });
    if (!ready) return Close(window, false);
    DeliverMessages();
    ClickWin(icon);

    WindowHandle dialog = 0, ok = 0;
    const bool shown = WaitUntil([&] {
        DeliverMessages();
        dialog = FindClientDialog();
        ok = DialogOkButton(dialog);
        return dialog != 0 && ok != 0;
    });
    if (!shown) return Close(window, false);

    std::u16string answer;
    const bool written = WaitUntil([&] {
        DeliverMessages();
        const WindowHandle text = Locators::kAvailabilityAnswer.in(dialog);
        answer = GetText(text);
        return text != 0 && answer.size() >= kShortestAnswer;
    });
    const bool available = written && answer.find(kAvailable) != std::u16string::npos;
    PressSpace(ok);
    return Close(window, available);
}

}  // namespace AolAutomation
