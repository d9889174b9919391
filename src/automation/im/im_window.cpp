#include "automation/im/im_window.h"

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/nth_child.h"
#include "client/window_primitives.h"

namespace AolAutomation {

namespace {

// The phrase's first occurrence may have at most this many characters before it.
constexpr std::size_t kMostBeforePhrase = 2;
constexpr std::int32_t kIMSendIcon = 9;

}  // namespace

WindowHandle FindIMWindow() {
    const std::u16string phrase = FromAnsi(ClientNames::kInstantMessage);
    return FindMdiChild([&](WindowHandle child) {
        const std::size_t at = GetCaption(child).find(phrase);
        return at != std::u16string::npos && at <= kMostBeforePhrase;
    });
}

WindowHandle IMConversationBox(WindowHandle window) {
    return Win().FindWindowExA(window, 0, ClientNames::kRichText, std::nullopt);
}

WindowHandle IMReplyBox(WindowHandle window) {
    return NthChild(window, ClientNames::kRichText, 2);
}

WindowHandle IMSendIcon(WindowHandle window) {
    return NthChild(window, ClientNames::kIcon, kIMSendIcon);
}

}  // namespace AolAutomation
