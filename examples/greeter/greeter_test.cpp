// The greeter against the client double: on the simulated desktop, or on Windows with the double on real
// windows in a thread of its own. Prints expected and actual for every check that fails.

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <AolAutomation/client/backend.h>
#include <AolAutomation/fakeclient/model/client_model.h>
#include "greeter.h"

#ifdef _WIN32
#include <AolAutomation/fakeclient/win32/thread_client.h>
#include <AolAutomation/platform/win32/win32_window_system.h>
#else
#include <AolAutomation/fakeclient/sim/sim_client_host.h>
#include <AolAutomation/platform/sim/sim_window_system.h>
#endif

namespace {

namespace FC = AolAutomation::FakeClient;
using Lines = std::vector<std::string>;

int failures = 0;

std::string Show(const Lines& lines) {
    std::string shown = "{";
    for (const std::string& line : lines)
        shown += (shown.size() > 1 ? ", \"" : "\"") + line + "\"";
    return shown + "}";
}

template <typename T>
void Check(const char* what, const T& expected, const T& actual) {
    if (expected == actual) return;
    ++failures;
    if constexpr (std::is_same_v<T, Lines>) {
        std::printf("FAILED %s\n  expected %s\n  actual   %s\n", what, Show(expected).c_str(),
                    Show(actual).c_str());
    } else {
        std::printf("FAILED %s\n  expected %d\n  actual   %d\n", what, static_cast<int>(expected),
                    static_cast<int>(actual));
    }
}

// The window system with the client double on it.
class Desk {
  public:
    virtual ~Desk() = default;
    virtual FC::Scenario& Client() = 0;
    // The member comes into the room after `seconds` of the client's time.
    virtual void Enter(AolAutomation::WindowHandle room, const std::string& name, double seconds) = 0;
};

#ifdef _WIN32
class RealDesk final : public Desk {
  public:
    FC::Scenario& Client() override { return client_; }
    void Enter(AolAutomation::WindowHandle room, const std::string& name, double seconds) override {
        client_.Run([&](FC::ClientSide& side) {
            if (seconds == 0) return side.Model().Chat().MemberEnters(room, FC::Member(name));
            FC::ClientSide* at = &side;
            side.Host().After(seconds,
                              [at, room, name] { at->Model().Chat().MemberEnters(room, FC::Member(name)); });
        });
    }

  private:
    AolAutomation::Win32::Win32WindowSystem windows_;
    AolAutomation::ScopedWindowSystem guard_{windows_};
    FC::ThreadClient client_;
};
std::unique_ptr<Desk> MakeDesk() {
    return std::make_unique<RealDesk>();
}
#else
class SimDesk final : public Desk {
  public:
    FC::Scenario& Client() override { return client_; }
    void Enter(AolAutomation::WindowHandle room, const std::string& name, double seconds) override {
        if (seconds == 0) {
            client_.Chat().MemberEnters(room, FC::Member(name));
        } else {
            host_.After(seconds, [this, room, name] { client_.Chat().MemberEnters(room, FC::Member(name)); });
        }
    }

  private:
    AolAutomation::Sim::SimWindowSystem desktop_;
    AolAutomation::ScopedWindowSystem guard_{desktop_};
    FC::SimClientHost host_{desktop_};
    FC::ClientModel client_{host_};
};
std::unique_ptr<Desk> MakeDesk() {
    return std::make_unique<SimDesk>();
}
#endif

void NewcomersAreGreetedOnceEachInListOrder() {
    auto desk = MakeDesk();
    desk->Client().ShowWelcome("Idler");
    const auto room = desk->Client().OpenRoom("Town Square", {"Idler", "Ann"});
    const auto before = Greeter::MembersNow();
    desk->Enter(room, "Cy", 0);
    desk->Enter(room, "Dee", 0);

    Check("greeted", 2, Greeter::GreetNewcomers(before, Greeter::MembersNow()));
    Check("nobody new", 0, Greeter::GreetNewcomers(Greeter::MembersNow(), Greeter::MembersNow()));
    Check("room lines", Lines{"Welcome to the room, Cy!", "Welcome to the room, Dee!"},
          desk->Client().Transcript(room));
}

void WatchGreetsWhoComesInButNotWhoWasThere() {
    auto desk = MakeDesk();
    desk->Client().ShowWelcome("Idler");
    const auto room = desk->Client().OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    desk->Enter(room, "Eve", 1.5);

    Check("greeted", 1, Greeter::Watch(1, 3));
    Check("room lines", Lines{"Welcome to the room, Eve!"}, desk->Client().Transcript(room));
}

void WithoutARoomNothingIsSaid() {
    auto desk = MakeDesk();
    Check("members", 0, static_cast<int>(Greeter::MembersNow().size()));
    Check("greeted", 0, Greeter::Watch(1, 2));
}

}  // namespace

int main() {
    NewcomersAreGreetedOnceEachInListOrder();
    WatchGreetsWhoComesInButNotWhoWasThere();
    WithoutARoomNothingIsSaid();
    std::printf("greeter_test: %s\n", failures == 0 ? "all checks passed" : "FAILED");
    return failures == 0 ? 0 : 1;
}
