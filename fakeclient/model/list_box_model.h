#pragma once
// A list box as the client's list windows behave: entries with an item value, a selection, and the
// list-box messages that read and change them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fakeclient/model/client_host.h"

namespace AolAutomation::FakeClient {

class ListBoxModel {
  public:
    struct Entry {
        std::string text;
        std::uint32_t data = 0;
    };

    void Add(std::string text, std::uint32_t data = 0) { entries_.push_back({std::move(text), data}); }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::int32_t Selection() const { return selection_; }

    // The answer to a list-box message, or nothing for other messages.
    std::optional<std::int32_t> Answer(const HostMessage& message);

  private:
    std::vector<Entry> entries_;
    std::int32_t selection_ = -1;
};

}  // namespace AolAutomation::FakeClient
