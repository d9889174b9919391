#pragma once
// Members of a room who say something now and then, each remark a while after the one before, as in a
// room that is never quiet for long.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

// What a member may say, as the room's bytes (some with the chat markup members like to use).
std::span<const std::string_view> Remarks();

// Chatter in one room of the client double: each remark one of Remarks(), said by one of the speakers,
// both picked at random, as the client model's MemberSays.
class RoomChatter {
  public:
    // The pace of the chatter and its randomness: each remark comes a random time in [minGap, maxGap]
    // seconds after the one before it.
    struct Options {
        double minGapSeconds = 20;  // The shortest time between two remarks, in seconds.
        double maxGapSeconds = 40;  // The longest time between two remarks, in seconds.
        std::uint32_t seed = 1;     // Seeds the random gaps, speakers and remarks: one seed, one chatter.
        // The first remark this many seconds after Start, so someone trying the client sees the room
        // talk at once; none: a random gap, as between any two remarks.
        std::optional<double> firstGapSeconds = std::nullopt;
    };

    // `speakers` take turns at random; nothing is said until Start.
    RoomChatter(ClientModel& client, ClientHost& host, WindowHandle room, std::vector<std::string> speakers,
                Options options);
    // No remark comes after the chatter is gone, even one already scheduled.
    ~RoomChatter();
    RoomChatter(const RoomChatter&) = delete;
    RoomChatter& operator=(const RoomChatter&) = delete;

    // Schedules the first remark, a random gap from now (or firstGapSeconds); each remark schedules the next.
    // With no speakers nothing is ever said.
    void Start();

  private:
    void ScheduleNext(std::optional<double> gapSeconds = std::nullopt);

    ClientModel& client_;
    ClientHost& host_;
    WindowHandle room_;
    std::vector<std::string> speakers_;
    Options options_;
    std::mt19937 random_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace AolAutomation::FakeClient
