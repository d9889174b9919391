#include "automation/mail/entry_reader.h"

#include <vector>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/win_constants.h"

namespace AolAutomation {

std::optional<std::u16string> EntryReader::Read(std::int32_t n) {
    if (entriesLeft_ <= 0 || textLeft_ < 0) return std::nullopt;
    --entriesLeft_;
    WindowSystem& win = Win();
    const std::int32_t length = win.SendMessageA(list_, LB_GETTEXTLEN, static_cast<std::uint32_t>(n), 0);
    if (length < 0 || length > kMostEntryLength) return std::nullopt;
    // A length past what is left spends the rest: the list has told more than a call reads.
    textLeft_ -= length;
    if (textLeft_ < 0) return std::nullopt;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    win.SendMessageBufferA(list_, LB_GETTEXT, static_cast<std::uint32_t>(n), buffer);
    return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

}  // namespace AolAutomation
