#pragma once
// What the duplicate sweeps remove, worked out from a list's entries read once. The sweeps' own walk
// compares every pair of positions, reading both entries afresh each time; the plan finds the same
// entries with a hash of the same comparison and gives them in the walk's order, each at the position the
// list holds it when its turn comes.

#include <cstdint>
#include <string>
#include <vector>

namespace AolAutomation {

// An entry as the duplicate sweeps compare it: sender and subject, exactly (letter case counts).
struct EntryKey {
    std::u16string sender;   // between the first and the second TAB
    std::u16string subject;  // after the second TAB, without NUL characters
    // Equal when both fields are.
    friend bool operator==(const EntryKey&, const EntryKey&) = default;
};

// One later copy of a kept entry.
struct DuplicateRemoval {
    std::int32_t position = 0;  // where the list holds it when it goes, after the removals before it
    std::int32_t entry = 0;     // its index in the keys the plan was made from
};

// One step of the walk: a kept entry and its later copies, removed one after the other.
struct DuplicateStep {
    std::int32_t position = 0;  // the kept entry's position; the steps take 0, 1, 2, ... from the first
    std::vector<DuplicateRemoval> removals;  // its copies, in list order
};

// The steps of the walk, in order.
struct DuplicatePlan {
    std::vector<DuplicateStep> steps;  // one per kept entry, from the first

    // The walk over a list of `count` entries (its count when the sweep began) whose entries from
    // position `first` on are `keys`; the entries before `first` are done with. Each entry up to the first
    // with an empty sender is kept unless it repeats an earlier one; every later entry that repeats a kept
    // one is removed, the copies of the first kept entry first. There is a step for each kept entry that
    // has a position after it within `count`.
    static DuplicatePlan For(const std::vector<EntryKey>& keys, std::int32_t first, std::int32_t count);
};

}  // namespace AolAutomation
