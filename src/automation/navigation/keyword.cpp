#include "automation/navigation/keyword.h"

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/win_constants.h"

namespace AolAutomation {

WindowHandle KeywordBox() {
    WindowSystem& win = Win();
    const WindowHandle combo = win.FindWindowExA(ClientToolbar(), 0, ClientNames::kComboBox, std::nullopt);
    return win.FindWindowExA(combo, 0, ClientNames::kEdit, std::nullopt);
}

void Keyword(const std::u16string& text) {
    WindowSystem& win = Win();
    const WindowHandle box = KeywordBox();
    win.SendMessageTextA(box, WM_SETTEXT, 0, ToAnsi(text));
    win.SendMessageA(box, WM_CHAR, 32, 0);
    win.SendMessageA(box, WM_CHAR, 13, 0);
}

}  // namespace AolAutomation
