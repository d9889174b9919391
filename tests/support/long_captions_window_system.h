#pragma once
// A client whose every window claims a caption of one length and reads as that many '~': the inspector's
// and the snapshot's bounds on text are measured and tested against it. The desktop below keeps none of
// these texts, so a claim of any length costs it nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "tests/support/forwarding_window_system.h"

namespace AolAutomation::Testing {

class LongCaptions final : public ForwardingWindowSystem {
  public:
    LongCaptions(WindowSystem& inner, std::int32_t length) : ForwardingWindowSystem(inner), length_(length) {}
    std::int32_t GetWindowTextLengthA(WindowHandle) override { return length_; }
    std::int32_t GetWindowTextA(WindowHandle, std::span<char> buffer) override {
        if (buffer.empty()) return 0;
        const std::size_t n = std::min(buffer.size() - 1, static_cast<std::size_t>(length_));
        std::memset(buffer.data(), '~', n);
        buffer[n] = '\0';
        return static_cast<std::int32_t>(n);
    }

  private:
    std::int32_t length_;
};

}  // namespace AolAutomation::Testing
