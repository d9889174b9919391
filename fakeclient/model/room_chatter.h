#pragma once
// Members of a room who say something now and then, each remark a while after the one before, as in a
// room that is never quiet for long.

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

// What a member may say, as the room's bytes (some with the chat markup members like to use).
std::span<const std::string_view> Remarks();

class RoomChatter {
  public:
    struct Options {
        // Each remark comes a random time in [minGap, maxGap] seconds after the one before it.
        double minGapSeconds = 20;
        double maxGapSeconds = 40;
        std::uint32_t seed = 1;
    };

    // `speakers` take turns at random; nothing is said until Start.
    RoomChatter(ClientModel& client, ClientHost& host, WindowHandle room, std::vector<std::string> speakers,
                Options options);
    // No remark comes after the chatter is gone, even one already scheduled.
    ~RoomChatter();
    RoomChatter(const RoomChatter&) = delete;
    RoomChatter& operator=(const RoomChatter&) = delete;

    void Start();

  private:
    void ScheduleNext();

    ClientModel& client_;
    ClientHost& host_;
    WindowHandle room_;
    std::vector<std::string> speakers_;
    Options options_;
    std::mt19937 random_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace AolAutomation::FakeClient
