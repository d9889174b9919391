#include "apps/aolctl/client_switches.h"

namespace AolCtl {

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

}  // namespace AolCtl
