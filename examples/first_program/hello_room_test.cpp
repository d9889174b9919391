// The routines of hello_room.h against the simulated desktop and the client double: the test of the first
// program. Prints expected and actual for every check that fails.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <AolAutomation/AolAutomation.h>
#include <AolAutomation/fakeclient/model/client_model.h>
#include <AolAutomation/fakeclient/sim/sim_client_host.h>
#include <AolAutomation/platform/sim/sim_window_system.h>

#include "hello_room.h"

namespace {

namespace FC = AolAutomation::FakeClient;

int failures = 0;

void Check(const char* what, const std::string& expected, const std::string& actual) {
    if (expected == actual) return;
    ++failures;
    std::printf("FAILED %s\n  expected \"%s\"\n  actual   \"%s\"\n", what, expected.c_str(), actual.c_str());
}

// The simulated desktop in the slot, and the client double on it.
struct SimulatedClient {
    AolAutomation::Sim::SimWindowSystem desktop;
    AolAutomation::ScopedWindowSystem slot{desktop};
    FC::SimClientHost host{desktop};
    FC::ClientModel client{host};
};

void SaysTheLineInTheOpenRoomAsWindows1252() {
    SimulatedClient sim;
    const AolAutomation::WindowHandle room = sim.client.OpenRoom("Town Square", {"Idler", "Ann"});

    Check("said", "yes", HelloRoom::SayInRoom(u"Caf\u00e9 au lait?") ? "yes" : "no");
    const std::vector<std::string> lines = sim.client.Transcript(room);
    Check("room lines", "1", std::to_string(lines.size()));
    if (lines.empty()) return;
    // The room holds the bytes that crossed the window system: é is the single byte 0xE9.
    Check("bytes", "Caf\xE9 au lait?", lines.back());
    Check("round trip", "yes", AolAutomation::FromAnsi(lines.back()) == u"Caf\u00e9 au lait?" ? "yes" : "no");
}

void WithoutARoomNothingIsSaid() {
    SimulatedClient sim;
    Check("said", "no", HelloRoom::SayInRoom(u"anyone?") ? "yes" : "no");
}

void MembersGoToARealFileWithNoDesktopInstalled() {
    SimulatedClient sim;
    sim.client.ShowWelcome("Idler");
    sim.client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "hello_room_test_members.txt";
    std::filesystem::remove(file);

    Check("saved", "2", std::to_string(HelloRoom::SaveMembers(AolAutomation::FromAnsi(file.string()))));
    std::ifstream in(file, std::ios::binary);
    Check("file", "Ann\r\nBob\r\n", std::string(std::istreambuf_iterator<char>(in), {}));
    std::filesystem::remove(file);
}

}  // namespace

int main() {
    SaysTheLineInTheOpenRoomAsWindows1252();
    WithoutARoomNothingIsSaid();
    MembersGoToARealFileWithNoDesktopInstalled();
    std::printf("hello_room_test: %s\n", failures == 0 ? "all checks passed" : "FAILED");
    return failures == 0 ? 0 : 1;
}
