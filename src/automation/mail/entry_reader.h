#pragma once
// Reads the entries of one mail list for one call, within bounds no real mailbox comes near, so a client
// that lies about its count or its lengths ends the list there instead of stretching the call.

#include <cstdint>
#include <optional>
#include <string>

#include "client/client_tree.h"
#include "client/window_handle.h"

namespace AolAutomation {

// The longest entry believed: a length past it tells no entry.
inline constexpr std::int32_t kMostEntryLength = 1 << 16;
// The characters one call reads from a list in all, entries read again included.
inline constexpr std::int64_t kMostListText = std::int64_t{1} << 22;

// One call's reads of one list: at most kMostWalkSteps entries and kMostListText characters.
class EntryReader {
  public:
    // A reader of `list` with the whole of a call's bounds before it.
    explicit EntryReader(WindowHandle list) : list_(list) {}

    // The text of entry `n` (LB_GETTEXTLEN, then LB_GETTEXT into a buffer of that length and a NUL), or
    // nothing: the list tells no such entry (a negative length), a length past kMostEntryLength, or the
    // call's bounds are spent, after which nothing is sent to the list any more.
    std::optional<std::u16string> Read(std::int32_t n);

  private:
    WindowHandle list_;
    std::int32_t entriesLeft_ = kMostWalkSteps;
    std::int64_t textLeft_ = kMostListText;
};

}  // namespace AolAutomation
