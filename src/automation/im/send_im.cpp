#include "automation/im/send_im.h"

#include "automation/im/im_window.h"
#include "automation/im/send_im_window.h"
#include "client/backend.h"
#include "client/client_dialog.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"

namespace AolAutomation {

void SendIM(const std::u16string& screenName, const std::u16string& message) {
    WindowSystem& win = Win();
    const WindowHandle area = SendIMWindow::OpenFor(screenName);
    // Without the client no window could come.
    if (area == 0) return;

    WindowHandle window = 0, box = 0, send = 0;
    const bool ready = WaitUntil([&] {
        DeliverMessages();
        window = SendIMWindow::In(area);
        box = SendIMWindow::MessageBoxOf(window);
        send = SendIMWindow::SendIconOf(window);
        return window != 0 && box != 0 && send != 0;
    });
    if (!ready) return;
    SetText(box, message);
    ClickWin(send);

    WindowHandle dialog = 0;
    const bool answered = WaitUntil([&] {
        DeliverMessages();
        dialog = FindClientDialog();
        window = SendIMWindow::In(area);
        return dialog != 0 || window == 0;
    });
    // Without an answer, or with the window gone because the message went, there is nothing to dismiss.
    if (!answered || dialog == 0) return;
    const WindowHandle button = DialogFirstButton(dialog);
    win.PostMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    win.PostMessageA(button, WM_KEYUP, VK_SPACE, 0);
    CloseWin(window);
}

void ReplyIM(const std::u16string& reply) {
    const WindowHandle window = FindIMWindow();
    if (window == 0) return;
    const WindowHandle box = IMReplyBox(window);
    const WindowHandle send = IMSendIcon(window);
    SetText(box, reply);
    DeliverMessages();
    ClickWin(send);
}

}  // namespace AolAutomation
