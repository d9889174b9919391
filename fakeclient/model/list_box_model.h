#pragma once
// A list box as the client's list windows behave: entries with an item value, a selection, and the
// list-box messages that read and change them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fakeclient/model/client_host.h"

namespace AolAutomation::FakeClient {

// The entries and selection of one of the client double's list windows; it starts empty, nothing selected.
class ListBoxModel {
  public:
    // One entry of the list.
    struct Entry {
        // The entry's text, as the client's bytes.
        std::string text;
        // The entry's item value (LB_GETITEMDATA), such as the address of a member's record in the client's
        // memory; 0 unless set.
        std::uint32_t data = 0;
    };

    // Adds an entry with `text` and item value `data` after the others; the selection stays as it is.
    void Add(std::string text, std::uint32_t data = 0) { entries_.push_back({std::move(text), data}); }
    // The entries, in list order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The index (from 0) of the selected entry; -1 when none is selected.
    std::int32_t Selection() const { return selection_; }

    // The answer to a list-box message, or nothing for other messages.
    std::optional<std::int32_t> Answer(const HostMessage& message);

  private:
    std::vector<Entry> entries_;
    std::int32_t selection_ = -1;
};

}  // namespace AolAutomation::FakeClient
