#include "sim_tier.h"

namespace AolAutomation::Testing {

std::unique_ptr<Tier> MakeTier() {
    return std::make_unique<SimTier>();
}

}  // namespace AolAutomation::Testing
