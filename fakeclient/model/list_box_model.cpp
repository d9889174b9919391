#include "fakeclient/model/list_box_model.h"

#include <algorithm>

#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::FakeClient {

std::optional<std::int32_t> ListBoxModel::Answer(const HostMessage& message) {
    const auto index = static_cast<std::int32_t>(message.wParam);
    const bool valid = index >= 0 && index < static_cast<std::int32_t>(entries_.size());
    const auto at = static_cast<std::size_t>(index);
    switch (message.message) {
        case LB_GETCOUNT:
            return static_cast<std::int32_t>(entries_.size());
        case LB_GETTEXTLEN:
            return valid ? static_cast<std::int32_t>(entries_[at].text.size()) : LB_ERR;
        case LB_GETTEXT: {
            if (!valid) return LB_ERR;
            // The caller promises room for the whole entry; never write past what it really gave.
            if (message.buffer.empty()) return LB_ERR;
            return CopyToBuffer(entries_[at].text, message.buffer, message.buffer.size());
        }
        case LB_GETITEMDATA:
            return valid ? static_cast<std::int32_t>(entries_[at].data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid) return LB_ERR;
            entries_[at].data = static_cast<std::uint32_t>(message.lParam);
            return 0;
        case LB_SETCURSEL:
            selection_ = valid ? index : -1;
            return valid ? index : LB_ERR;
        case LB_GETCURSEL:
            return selection_;
        case LB_ADDSTRING:
            entries_.push_back({message.text, 0});
            return static_cast<std::int32_t>(entries_.size()) - 1;
        case LB_DELETESTRING:
            if (!valid) return LB_ERR;
            entries_.erase(entries_.begin() + index);
            if (selection_ >= static_cast<std::int32_t>(entries_.size())) selection_ = -1;
            return static_cast<std::int32_t>(entries_.size());
        case LB_RESETCONTENT:
            entries_.clear();
            selection_ = -1;
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace AolAutomation::FakeClient
