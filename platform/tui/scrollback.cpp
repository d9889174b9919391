#include <algorithm>
#include <utility>

#include "platform/tui/room_picture.h"

namespace AolIdle::Tui {

Scrollback::Scrollback(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

void Scrollback::Add(RoomLinePicture line) {
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back(std::move(line));
}

const RoomLinePicture& Scrollback::FromNewest(std::size_t back) const {
    return lines_[lines_.size() - 1 - back];
}

}  // namespace AolIdle::Tui
