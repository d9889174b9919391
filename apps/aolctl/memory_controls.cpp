#include "apps/aolctl/memory_controls.h"

namespace AolCtl {

std::u16string MemoryList::ItemText(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return {};
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace AolCtl
