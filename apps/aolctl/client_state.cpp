#include "apps/aolctl/client_state.h"

namespace AolCtl {

namespace {

using namespace AolAutomation::FakeClient;

}  // namespace

std::size_t TakeStateSwitch(const std::vector<std::string>& args, std::size_t at, ClientState& state,
                            std::string& error) {
    const std::string& arg = args[at];
    if (arg == "--no-room") return state.room = false, 1;
    if (arg == "--mailbox") return state.mailbox = true, 1;
    if (arg == "--im") return state.im = true, 1;
    std::vector<std::string>* list = arg == "--member"  ? &state.members
                                     : arg == "--mail"  ? &state.mails
                                     : arg == "--known" ? &state.known
                                                        : nullptr;
    if (list == nullptr) return 0;
    if (at + 1 >= args.size()) {
        error = arg + " needs a value";
        return 0;
    }
    const std::string& value = args[at + 1];
    if (arg == "--mail" && value.find(':') == std::string::npos) {
        error = "--mail takes SENDER:SUBJECT";
        return 0;
    }
    list->push_back(value);
    if (arg == "--mail") state.mailbox = true;
    return 2;
}

std::string_view StateSwitchesText() {
    return "  --no-room            no chat room open (else \"Town Square\" with Idler, Ann and Bob)\n"
           "  --member NAME        one more member in the room (repeatable)\n"
           "  --im                 an instant message from Bob open: \"are you there?\"\n"
           "  --mailbox            the mailbox open: Ann \"Lunch?\", Bob \"Re: Lunch?\"; Cy \"Old news\"\n"
           "  --mail SENDER:SUBJECT  one more mail on the mailbox's first page (opens the mailbox)\n"
           "  --known NAME         one more screen name the service knows (also signed on)\n";
}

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
