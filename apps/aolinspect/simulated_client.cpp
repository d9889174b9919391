#include "apps/aolinspect/simulated_client.h"

#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_desktop.h"

namespace AolInspect {

Inspection InspectSimulatedClient(const CommandLine& line) {
    using namespace AolAutomation;
    Sim::SimDesktop desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    client.ShowWelcome("Idler");
    if (line.room) client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    if (line.im) client.IMArrives(client.OpenIM("Bob", ""), "are you there?");
    if (line.mailbox) {
        // New, old and sent mail, the client's three pages.
        client.OpenMailbox(
            {{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {"\tCy\tOld news"}, {"\tAnn\tRe: Lunch?"}});
    }
    desktop.DeliverPendingMessages();
    return Inspect(line.inspect, [&desktop](std::uint32_t process) { return desktop.ProcessName(process); });
}

}  // namespace AolInspect
