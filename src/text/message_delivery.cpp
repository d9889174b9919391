#include "text/message_delivery.h"

#include <utility>

namespace AolAutomation {

namespace {

TextMessageDelivery& InstalledDelivery() {
    static TextMessageDelivery installed;
    return installed;
}

}  // namespace

TextMessageDelivery SetTextMessageDelivery(TextMessageDelivery delivery) {
    return std::exchange(InstalledDelivery(), std::move(delivery));
}

void DeliverTextMessages() {
    // A copy, so that the routine survives being replaced while it runs.
    const TextMessageDelivery delivery = InstalledDelivery();
    if (delivery) delivery();
}

}  // namespace AolAutomation
