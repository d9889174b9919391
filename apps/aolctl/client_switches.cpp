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
        error = arg + (arg == "--mail" ? " needs SENDER:SUBJECT" : " needs a screen name");
        return 0;
    }
    const std::string& value = args[at + 1];
    if (arg == "--mail" && value.find(':') == std::string::npos) {
        error = "--mail takes SENDER:SUBJECT, not \"" + value + "\"";
        return 0;
    }
    list->push_back(value);
    if (arg == "--mail") state.mailbox = true;
    return 2;
}

const std::vector<OptionRow>& StateSwitchRows() {
    static const std::vector<OptionRow> rows = {
        {"--no-room", "", {"no chat room open (else \"Town Square\" with Idler, Ann and Bob)"}, true},
        {"--member", "NAME", {"one more member in the room (repeatable)"}, true},
        {"--im", "", {"an instant message from Bob open: \"are you there?\""}, true},
        {"--mailbox", "", {"the mailbox open: Ann \"Lunch?\", Bob \"Re: Lunch?\"; Cy \"Old news\""}, true},
        {"--mail", "SENDER:SUBJECT", {"one more mail on the mailbox's first page (opens the mailbox)"}, true},
        {"--known", "NAME", {"one more screen name the service knows (also signed on)"}, true},
    };
    return rows;
}

std::string OptionsText(const std::vector<OptionRow>& rows) {
    constexpr std::size_t kColumn = 23;
    std::string text;
    for (const OptionRow& row : rows) {
        std::string head = "  " + std::string(row.name);
        if (!row.value.empty()) head += " " + std::string(row.value);
        for (std::size_t i = 0; i < row.help.size(); ++i) {
            if (i == 0 && head.size() + 2 <= kColumn) {
                text += head + std::string(kColumn - head.size(), ' ');
            } else {
                if (i == 0) text += head + "\n";
                text += std::string(kColumn, ' ');
            }
            text += std::string(row.help[i]) + "\n";
        }
    }
    return text;
}

}  // namespace AolCtl
