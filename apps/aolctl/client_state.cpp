#include "apps/aolctl/client_state.h"

namespace AolCtl {

namespace {

using namespace AolAutomation::FakeClient;

}  // namespace

AolAutomation::WindowHandle ApplyClientState(Scenario& client, const ClientState& state) {
    client.ShowWelcome("Idler");
    AolAutomation::WindowHandle room = 0;
    std::vector<std::string> people = {"Ann", "Bob", "Cy"};
    if (state.room) {
        std::vector<Member> members = {"Idler", "Ann", "Bob"};
        for (const std::string& name : state.members)
            members.emplace_back(name);
        room = client.OpenRoom("Town Square", members);
    }
    people.insert(people.end(), state.members.begin(), state.members.end());
    people.insert(people.end(), state.known.begin(), state.known.end());
    if (state.im) client.IMArrives(client.OpenIM("Bob", ""), "are you there?");
    if (state.mailbox) {
        std::vector<std::string> first = {"\tAnn\tLunch?", "\tBob\tRe: Lunch?"};
        for (const std::string& mail : state.mails) {
            const std::size_t colon = mail.find(':');
            first.push_back("\t" + mail.substr(0, colon) + "\t" + mail.substr(colon + 1));
        }
        client.OpenMailbox({first, {"\tCy\tOld news"}});
    }
    RoomLinkReaction rooms;
    rooms.delaySeconds = 1;
    rooms.members = {"Idler", "Cy"};
    client.SetRoomLinkReaction(rooms);
    SendIMReaction ims;
    ims.delaySeconds = 0.5;
    ims.signedOn = people;
    client.SetSendIMReaction(ims);
    std::vector<std::string> known = people;
    known.push_back("Idler");
    client.SetKnownScreenNames(known);
    return room;
}

}  // namespace AolCtl
