#include "automation/im/send_im_window.h"

#include "automation/navigation/keyword.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"

namespace AolAutomation::SendIMWindow {

WindowHandle OpenFor(const std::u16string& screenName) {
    const WindowHandle area = MdiClientArea();
    // Without the client there is no keyword box to type into.
    if (area != 0) Keyword(u"aol://9293:" + screenName);
    return area;
}

WindowHandle In(WindowHandle area) {
    return Win().FindWindowExA(area, 0, ClientNames::kChild, ClientNames::kSendInstantMessage);
}

WindowHandle MessageBoxOf(WindowHandle window) {
    return Win().FindWindowExA(window, 0, ClientNames::kRichText, std::nullopt);
}

}  // namespace AolAutomation::SendIMWindow
