#include "fakeclient/model/room_chatter.h"

#include <array>

namespace AolAutomation::FakeClient {

namespace {

constexpr std::array<std::string_view, 12> kRemarks = {
    "hey all",
    "<font color=#0000FF>wb</font>",
    "lol",
    "a/s/l?",
    "<b>brb</b>, phone",
    "anyone here from ohio?",
    "<font color=#008000>back</font>",
    "this room is dead today",
    "<font face=comic sans ms><font color=#800080>hiya room!!</font>",
    "<u>who</u> is idle?",
    "\xB7\xBA\xB7 sup \xB7\xBA\xB7",  // the decorations members borrow
    "k, gotta go eat",
};

}  // namespace

std::span<const std::string_view> Remarks() {
    return kRemarks;
}

RoomChatter::RoomChatter(ClientModel& client, ClientHost& host, WindowHandle room,
                         std::vector<std::string> speakers, Options options)
    : client_(client),
      host_(host),
      room_(room),
      speakers_(std::move(speakers)),
      options_(options),
      random_(options.seed) {}

RoomChatter::~RoomChatter() {
    *alive_ = false;
}

void RoomChatter::Start() {
    if (!speakers_.empty()) ScheduleNext(options_.firstGapSeconds);
}

void RoomChatter::ScheduleNext(std::optional<double> gapSeconds) {
    std::uniform_real_distribution<double> gap(options_.minGapSeconds, options_.maxGapSeconds);
    host_.After(gapSeconds ? *gapSeconds : gap(random_), [this, alive = std::weak_ptr<bool>(alive_)] {
        const auto flag = alive.lock();
        if (!flag || !*flag) return;
        std::uniform_int_distribution<std::size_t> who(0, speakers_.size() - 1);
        std::uniform_int_distribution<std::size_t> what(0, kRemarks.size() - 1);
        const std::string& speaker = speakers_[who(random_)];
        client_.MemberSays(room_, speaker, std::string(kRemarks[what(random_)]));
        ScheduleNext();
    });
}

}  // namespace AolAutomation::FakeClient
