#include "automation/mail/duplicate_plan.h"

#include <functional>
#include <unordered_map>

namespace AolAutomation {

namespace {

struct KeyHash {
    std::size_t operator()(const EntryKey& key) const {
        const std::hash<std::u16string> hash;
        return hash(key.sender) * 31 + hash(key.subject);
    }
};

// How many entries before an index have gone: a Fenwick tree over the entries' indexes.
class RemovedBefore {
  public:
    explicit RemovedBefore(std::size_t size) : tree_(size + 1, 0) {}
    void Remove(std::size_t index) {
        for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }
    std::int32_t Before(std::size_t index) const {
        std::int32_t n = 0;
        for (std::size_t i = index; i > 0; i -= i & (~i + 1))
            n += tree_[i];
        return n;
    }

  private:
    std::vector<std::int32_t> tree_;
};

}  // namespace

DuplicatePlan DuplicatePlan::For(const std::vector<EntryKey>& keys, std::int32_t first, std::int32_t count) {
    // The walk ends at the first entry with an empty sender; entries after it are only ever copies.
    std::size_t end = 0;
    while (end < keys.size() && !keys[end].sender.empty())
        ++end;

    // The kept entries in order, each with its copies in list order.
    std::unordered_map<EntryKey, std::size_t, KeyHash> keptIndex;
    std::vector<std::size_t> kept;
    std::vector<std::vector<std::size_t>> copies;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto found = keptIndex.find(keys[i]);
        if (found != keptIndex.end()) {
            copies[found->second].push_back(i);
        } else if (i < end) {
            keptIndex.emplace(keys[i], kept.size());
            kept.push_back(i);
            copies.emplace_back();
        }
    }

    DuplicatePlan plan;
    RemovedBefore removed(keys.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::int32_t position = first + static_cast<std::int32_t>(k);
        if (position + 1 >= count) break;
        DuplicateStep step{position, {}};
        for (const std::size_t copy : copies[k]) {
            step.removals.push_back({first + static_cast<std::int32_t>(copy) - removed.Before(copy),
                                     static_cast<std::int32_t>(copy)});
            removed.Remove(copy);
        }
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

}  // namespace AolAutomation
