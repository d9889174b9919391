#pragma once
// A desktop with no windows that runs a callback at every message delivery, to see what a routine that
// lets messages through looks like from inside an event handler.

#include <functional>

#include "client/backend.h"
#include "client/null_window_system.h"

namespace AolAutomation::Testing {

class DeliveryProbe final : public NullWindowSystem {
  public:
    explicit DeliveryProbe(std::function<void()> onDelivery)
        : onDelivery_(std::move(onDelivery)), guard_(*this) {}
    void DeliverPendingMessages() override { onDelivery_(); }

  private:
    std::function<void()> onDelivery_;
    ScopedWindowSystem guard_;
};

}  // namespace AolAutomation::Testing
