#include "apps/aolinspect/simulated_client.h"

#include <cstdio>
#include <optional>
#include <variant>

#include "apps/aolinspect/save_snapshot.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolInspect {

int InspectSimulatedClient(const CommandLine& line) {
    using namespace AolAutomation;
    std::optional<FakeClient::ClientSnapshot> snapshot;
    if (line.snapshot) {
        auto read = FakeClient::ReadSnapshotFile(*line.snapshot);
        if (const std::string* error = std::get_if<std::string>(&read)) {
            std::fprintf(stderr, "aolinspect: %s\n", error->c_str());
            return 2;
        }
        snapshot = std::move(std::get<FakeClient::ClientSnapshot>(read));
    }
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    std::optional<FakeClient::SnapshotClient> played;
    std::optional<FakeClient::ClientModel> client;
    if (snapshot) {
        played.emplace(host, *snapshot);
        if (played->Unplayed() > 0) {
            std::fprintf(stderr, "aolinspect: %s: %zu of its windows could not be made as captured\n",
                         line.snapshot->c_str(), played->Unplayed());
            return 2;
        }
    } else {
        client.emplace(host);
        client->ShowWelcome("Idler");
        if (line.room) client->OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
        if (line.im) client->IMArrives(client->OpenIM("Bob", ""), "are you there?");
        if (line.mailbox) {
            // New, old and sent mail, the client's three pages.
            client->OpenMailbox(
                {{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {"\tCy\tOld news"}, {"\tAnn\tRe: Lunch?"}});
        }
    }
    desktop.DeliverPendingMessages();
    return SaveInspectAndReport(
        line, [&desktop](std::uint32_t process) { return desktop.Memory().ProcessName(process); });
}

}  // namespace AolInspect
