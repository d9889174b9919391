#include "automation/im/im_window.h"

#include "client/ansi_text.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/window_primitives.h"

namespace AolAutomation {

namespace {

// The phrase's first occurrence may have at most this many characters before it.
constexpr std::size_t kMostBeforePhrase = 2;

}  // namespace

WindowHandle FindIMWindow() {
    const std::u16string phrase = FromAnsi(ClientNames::kInstantMessage);
    return FindMdiChild([&](WindowHandle child) {
        const std::size_t at = GetCaption(child).find(phrase);
        return at != std::u16string::npos && at <= kMostBeforePhrase;
    });
}

}  // namespace AolAutomation
