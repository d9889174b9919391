#include "automation/im/send_im_window.h"

#include "automation/navigation/keyword.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/nth_child.h"

namespace AolAutomation::SendIMWindow {

namespace {

constexpr std::int32_t kSendIMSendIcon = 9;
constexpr std::int32_t kAvailabilityIcon = 10;

}  // namespace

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

WindowHandle SendIconOf(WindowHandle window) {
    return NthChild(window, ClientNames::kIcon, kSendIMSendIcon);
}

WindowHandle AvailabilityIconOf(WindowHandle window) {
    return NthChild(window, ClientNames::kIcon, kAvailabilityIcon);
}

}  // namespace AolAutomation::SendIMWindow
