#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

std::size_t ClientModel::RoomLineCount(WindowHandle room) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.lines.size();
}

std::vector<RoomLine> ClientModel::RoomLinesFrom(WindowHandle room, std::size_t first) const {
    auto it = rooms_.find(room);
    if (it == rooms_.end() || first >= it->second.lines.size()) return {};
    const auto& lines = it->second.lines;
    return std::vector<RoomLine>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

}  // namespace AolAutomation::FakeClient
