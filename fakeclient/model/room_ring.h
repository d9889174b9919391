#pragma once
// A room's latest lines in one block taken, and touched, when the room opens, so a room that talks for a
// week costs no more memory than one that has just opened.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace AolAutomation::FakeClient {

// A line of a room as the members there see it: who said it and the bytes said.
struct RoomLine {
    std::string speaker;  // the speaker's screen name; empty for a line given with none
    std::string text;     // the line's bytes as said
    // Equal when both fields are.
    friend bool operator==(const RoomLine&, const RoomLine&) = default;
};

// At most `lines` lines whose speakers and texts together fit in `bytes` bytes; a new line drops the oldest
// ones until it fits. A line that alone is longer than the bytes is cut: its speaker to the bytes, then its
// text to what is left, keeping the start of each.
class RoomRing {
  public:
    // Takes the whole block now and writes every byte of it; at least one line and one byte.
    RoomRing(std::size_t lines, std::size_t bytes);

    // The line joins the end, cut as above, after the oldest lines it needs the room of.
    void Push(std::string_view speaker, std::string_view text);
    // Lines pushed so far, dropped ones included.
    std::size_t Count() const { return dropped_ + kept_; }
    // Lines that have dropped off the top.
    std::size_t Dropped() const { return dropped_; }
    // The lines from the `first`-th pushed (from 0) on, oldest first, starting no earlier than the oldest
    // kept.
    std::vector<RoomLine> From(std::size_t first) const;
    // The latest line as kept; an empty line when none is.
    RoomLine Latest() const;
    // The kept lines' texts, oldest first, with `separator` between them.
    std::string Texts(std::string_view separator) const;

  private:
    struct Slot {
        std::uint32_t at;       // where the speaker's first byte is, from the start of the bytes
        std::uint32_t speaker;  // the speaker's bytes, then the text's right after them
        std::uint32_t text;
    };

    // Worked out from the block each time, so a ring moved to another owner takes its block along whole.
    Slot* Slots() const { return std::launder(reinterpret_cast<Slot*>(block_.get())); }
    char* Bytes() const { return reinterpret_cast<char*>(block_.get() + lines_ * sizeof(Slot)); }
    const Slot& SlotOf(std::size_t kept) const { return Slots()[(oldest_ + kept) % lines_]; }
    RoomLine LineOf(const Slot& slot) const;
    void CopyOut(std::size_t at, std::size_t size, std::string& into) const;
    void DropOldest();

    std::size_t lines_;
    std::size_t bytes_;
    std::unique_ptr<std::byte[]> block_;  // the slots, then the bytes
    std::size_t oldest_ = 0;              // the oldest kept line's slot
    std::size_t kept_ = 0;
    std::size_t used_ = 0;  // bytes the kept lines take
    std::size_t end_ = 0;   // where the next line's bytes go
    std::size_t dropped_ = 0;
};

}  // namespace AolAutomation::FakeClient
