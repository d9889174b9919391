#include "automation/im/im_close.h"

#include "automation/im/im_window.h"
#include "client/window_primitives.h"

namespace AolAutomation {

void CloseIMWindow() {
    const WindowHandle window = FindIMWindow();
    if (window == 0) return;
    CloseWin(window);
}

}  // namespace AolAutomation
