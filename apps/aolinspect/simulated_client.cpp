#include "apps/aolinspect/simulated_client.h"

#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_desktop.h"

namespace AolInspect {

std::string InspectSimulatedClient(const CommandLine& line) {
    using namespace AolAutomation;
    Sim::SimDesktop desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    client.ShowWelcome("Idler");
    if (line.room) client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    if (line.im) client.IMArrives(client.OpenIM("Bob", ""), "are you there?");
    if (line.mailbox) {
        client.OpenMailbox({{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {"\tCy\tOld news"}});
    }
    desktop.DeliverPendingMessages();
    return Inspect(line.inspect);
}

}  // namespace AolInspect
