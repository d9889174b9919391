#include "automation/im/im_text.h"

#include "automation/im/im_window.h"
#include "client/window_primitives.h"

namespace AolAutomation {

namespace {

// The characters of `text` after position `from` (0-based) and the one character there; empty when the
// text ends before that.
std::u16string AfterOneMore(const std::u16string& text, std::size_t from) {
    return from + 1 < text.size() ? text.substr(from + 1) : std::u16string();
}

}  // namespace

std::u16string GetIMText() {
    return GetText(IMConversationBox(FindIMWindow()));
}

std::u16string GetIMSender() {
    const std::u16string caption = GetCaption(FindIMWindow());
    const std::size_t colon = caption.find(u':');
    if (colon == std::u16string::npos) return {};
    return AfterOneMore(caption, colon + 1);
}

std::u16string GetIMLastMessage() {
    const std::u16string text = GetIMText();
    const std::size_t tab = text.rfind(u'\t');
    // Without a tab only the first character is skipped, as if a tab stood before the text.
    std::u16string rest = tab == std::u16string::npos ? AfterOneMore(text, 0) : AfterOneMore(text, tab + 1);
    if (!rest.empty()) rest.pop_back();
    return rest;
}

}  // namespace AolAutomation
