#pragma once
// The state the client double is put in before the calls, by switches, through the scenario interface: the
// program does so itself on Linux, and the Windows tests do the same to fakeclient.exe.

#include <string>
#include <string_view>
#include <vector>

#include "fakeclient/model/scenario.h"

namespace AolCtl {

struct ClientState {
    bool room = true;                  // --no-room: no chat room open
    bool mailbox = false;              // --mailbox: the mailbox open
    bool im = false;                   // --im: an instant message from Bob open
    std::vector<std::string> members;  // --member NAME: one more member in the room
    std::vector<std::string> mails;    // --mail SENDER:SUBJECT: one more mail on the mailbox's first page
    std::vector<std::string> known;    // --known NAME: one more screen name the service knows
};

// Takes the switch at args[at] (and its value after it) into `state`: how many words it took, 0 when
// args[at] is not one of these switches; `error` says what is wrong with a switch that lacks its value.
std::size_t TakeStateSwitch(const std::vector<std::string>& args, std::size_t at, ClientState& state,
                            std::string& error);

// The switches as --help shows them.
std::string_view StateSwitchesText();

// Signs the user on as "Idler" and opens what `state` asks for; the client answers the room links, the
// Send Instant Message link and the screen-name check as a quiet evening would: the members of the room
// and Cy are signed on and known.
// Gives the room it opened; 0 for none.
AolAutomation::WindowHandle ApplyClientState(AolAutomation::FakeClient::Scenario& client,
                                             const ClientState& state);

}  // namespace AolCtl
