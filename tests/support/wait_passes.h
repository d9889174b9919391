#pragma once
// Waits as call tables: a wait's passes each begin with a message delivery, and how many passes see the
// same state depends on the clock, not on the routine. Keeping each run of identical passes once leaves
// the states the routine saw, in order, the same on every tier.

#include <algorithm>
#include <string>
#include <vector>

#include "support/call_rows.h"

namespace AolAutomation::Testing {

inline bool IsDelivery(const Call& call) {
    return call.operation == "DeliverPendingMessages";
}

// The calls with every pass (a delivery and the calls up to the next delivery) that repeats the pass
// before it left out. A pass that repeats it and goes on (the last pass of a wait, followed by what the
// routine does next) keeps only what follows the repeat.
inline CallRows WithoutRepeatedPasses(const CallRows& calls) {
    CallRows kept, previous, current;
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
    for (const Call& call : calls) {
        if (IsDelivery(call)) {
            endPass();
            inPass = true;
        }
        (inPass ? current : kept).push_back(call);
    }
    endPass();
    return kept;
}

}  // namespace AolAutomation::Testing
