#pragma once
// The switches that put the simulated client in a state before the calls (--no-room, --im, --member ...),
// read from the command line; client_state.h applies them.

#include <string>
#include <string_view>
#include <vector>

namespace AolCtl {

struct ClientState {
    bool room = true;                  // --no-room: no chat room open
    bool mailbox = false;              // --mailbox: the mailbox open
    bool im = false;                   // --im: an instant message from Bob open
    std::vector<std::string> members;  // --member NAME: one more member in the room
    std::vector<std::string> mails;    // --mail SENDER:SUBJECT: one more mail on the mailbox's first page
    std::vector<std::string> known;    // --known NAME: one more screen name the service knows
};

// One option as --help shows it: its spelling, the value it takes (empty for none) and what it does (a
// line each, the first beside the option); kept as data so that other documents can be made from it.
struct OptionRow {
    std::string_view name;
    std::string_view value;
    std::vector<std::string_view> help;
    bool simulatedOnly = false;  // the simulated client's (the Linux program's) only
};

// Takes the switch at args[at] (and its value after it) into `state`: how many words it took, 0 when
// args[at] is not one of these switches; `error` says what is wrong with a switch that lacks its value.
std::size_t TakeStateSwitch(const std::vector<std::string>& args, std::size_t at, ClientState& state,
                            std::string& error);

// The switches, in --help's order.
const std::vector<OptionRow>& StateSwitchRows();

// Rows as --help shows them: the option and its value in a column, the help beside it.
std::string OptionsText(const std::vector<OptionRow>& rows);

}  // namespace AolCtl
