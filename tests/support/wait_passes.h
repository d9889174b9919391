#pragma once
// Waits as call tables: a wait's passes each begin with a message delivery, and how many passes see the
// same state depends on the clock, not on the routine. Keeping each run of identical passes once leaves
// the states the routine saw, in order, the same on every tier.

#include <algorithm>
#include <string>
#include <vector>

namespace AolAutomation::Testing {

inline constexpr const char* kDelivery = "DeliverPendingMessages()";

// The calls with every pass (a delivery and the calls up to the next delivery) that repeats the pass
// before it left out. A pass that repeats it and goes on (the last pass of a wait, followed by what the
// routine does next) keeps only what follows the repeat.
inline std::vector<std::string> WithoutRepeatedPasses(const std::vector<std::string>& calls) {
    std::vector<std::string> kept, previous, current;
    bool inPass = false;
    auto endPass = [&] {
        const bool repeats = inPass && !previous.empty() && current.size() >= previous.size() &&
                             std::equal(previous.begin(), previous.end(), current.begin());
        if (!repeats) {
            kept.insert(kept.end(), current.begin(), current.end());
            if (inPass) previous = current;
        } else {
            kept.insert(kept.end(), current.begin() + static_cast<std::ptrdiff_t>(previous.size()),
                        current.end());
        }
        current.clear();
    };
    for (const std::string& call : calls) {
        if (call == kDelivery) {
            endPass();
            inPass = true;
        }
        (inPass ? current : kept).push_back(call);
    }
    endPass();
    return kept;
}

}  // namespace AolAutomation::Testing
