#pragma once
// The bytes of the control channel between a test and the client double (fakeclient.exe, or the loopback in
// the test's own process): the commands, and the values of a request or a reply written one after another
// (numbers as 4 bytes, little end first; texts and lists with their count in front). A reader that runs out
// of bytes gives zeros and empties from then on.

#include <cstdint>
#include <string>
#include <vector>

#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient::Wire {

// The channel's commands: the notice that the client is up, the stalling window of a Windows test, and one
// per scenario operation, in the order of its rows.
#define AOL_WIRE_COMMAND(Result, Name, Parameters, Arguments) Name,
enum class Command : std::uint32_t {
    Ready = 1,  // fakeclient.exe to the test: its control window is up (the notice's sender)
    OpenStallingWindow,
    AOL_SCENARIO_OPERATIONS(AOL_WIRE_COMMAND)
};
#undef AOL_WIRE_COMMAND

// The command's name as written above ("OpenRoom"); its number for one that is none of them.
std::string CommandName(std::uint32_t command);

class Writer {
  public:
    Writer& Number(std::uint32_t value);
    Writer& Text(const std::string& text);
    Writer& Texts(const std::vector<std::string>& texts);
    Writer& Bytes(const std::vector<std::uint8_t>& bytes);
    Writer& Messages(const std::vector<Received>& messages);
    // A member as name, record kind and ticked state; a room link's delay in milliseconds.
    Writer& Members(const std::vector<Member>& members);
    Writer& RoomLink(const RoomLinkReaction& reaction);
    // Instant messages: delays in milliseconds as for a room link.
    Writer& SendIM(const SendIMReaction& reaction);
    Writer& Sent(const std::vector<SentIM>& sent);
    Writer& Switches(const IMSwitches& switches);
    // Menus item by item, submenus inside; the reactions of the account windows, seconds in milliseconds.
    Writer& Numbers(const std::vector<std::uint32_t>& numbers);
    Writer& Menu(const std::vector<MenuItem>& items);
    Writer& Profile(const ProfileReaction& reaction);
    Writer& ParentalControls(const ParentalControlsReaction& reaction);
    Writer& Preferences(const PreferencesReaction& reaction);
    Writer& Flags(const std::vector<bool>& flags);
    Writer& FlagLists(const std::vector<std::vector<bool>>& lists);
    // Mail: a mailbox's pages as a list of entry lists; sent mails as recipients, subject and text.
    Writer& Pages(const std::vector<std::vector<std::string>>& pages);
    Writer& Mails(const std::vector<SentMail>& mails);
    const std::string& Done() const { return bytes_; }

  private:
    std::string bytes_;
};

class Reader {
  public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint32_t Number();
    std::string Text();
    std::vector<std::string> Texts();
    std::vector<std::uint8_t> Bytes();
    std::vector<Received> Messages();
    std::vector<Member> Members();
    RoomLinkReaction RoomLink();
    SendIMReaction SendIM();
    std::vector<SentIM> Sent();
    IMSwitches Switches();
    std::vector<std::uint32_t> Numbers();
    // Submenus deeper than a few levels are not believed: the reader stops there, no longer whole.
    std::vector<MenuItem> Menu(int depth = 0);
    ProfileReaction Profile();
    ParentalControlsReaction ParentalControls();
    PreferencesReaction Preferences();
    std::vector<bool> Flags();
    std::vector<std::vector<bool>> FlagLists();
    std::vector<std::vector<std::string>> Pages();
    std::vector<SentMail> Mails();
    // Whether every read so far found its bytes.
    bool Whole() const { return whole_; }

  private:
    // Takes `count` bytes, or nothing (and no longer whole) when fewer remain.
    bool Take(std::size_t count, std::string& out);
    double Seconds() { return Number() / 1000.0; }

    std::string bytes_;
    std::size_t at_ = 0;
    bool whole_ = true;
};

}  // namespace AolAutomation::FakeClient::Wire
