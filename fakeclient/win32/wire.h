#pragma once
// The bytes of the control channel between a test and fakeclient.exe: the commands, and the values of a
// request or a reply written one after another (numbers as 4 bytes, little end first; texts and lists
// with their count in front). A reader that runs out of bytes gives zeros and empties from then on.

#include <cstdint>
#include <string>
#include <vector>

#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient::Wire {

enum class Command : std::uint32_t {
    Ready = 1,  // fakeclient.exe to the test: its control window is up (the notice's sender)
    OpenRoom,
    OpenChild,
    ShowWelcome,
    CloseWindow,
    Transcript,
    MessagesReceived,
    KeywordsReceived,
    Frame,
    InputBox,
    KeywordBox,
    PlantMemory,
    OpenStallingWindow,
    ShowDialog,
    SetRoomLinkReaction,
    // Mail.
    OpenMailbox,
    OpenIncomingMailWindow,
    MailEntries,
    SetMailRemoveRefused,
    SetKnownScreenNames,
    MailsSent,
};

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
    std::vector<std::vector<std::string>> Pages();
    std::vector<SentMail> Mails();
    // Whether every read so far found its bytes.
    bool Whole() const { return whole_; }

  private:
    // Takes `count` bytes, or nothing (and no longer whole) when fewer remain.
    bool Take(std::size_t count, std::string& out);

    std::string bytes_;
    std::size_t at_ = 0;
    bool whole_ = true;
};

}  // namespace AolAutomation::FakeClient::Wire
