#include "fakeclient/channel/wire.h"

#include <algorithm>
#include <cmath>

namespace AolAutomation::FakeClient::Wire {

namespace {

constexpr int kDeepestMenu = 8;

std::uint32_t Milliseconds(double seconds) {
    return static_cast<std::uint32_t>(std::clamp(std::round(seconds * 1000.0), 0.0, 4.0e9));
}

}  // namespace

std::string CommandName(std::uint32_t command) {
    switch (static_cast<Command>(command)) {
        case Command::Ready:
            return "Ready";
        case Command::OpenStallingWindow:
            return "OpenStallingWindow";
#define AOL_WIRE_COMMAND_NAME(Result, Name, Parameters, Arguments) \
    case Command::Name:                                            \
        return #Name;
            AOL_SCENARIO_OPERATIONS(AOL_WIRE_COMMAND_NAME)
#undef AOL_WIRE_COMMAND_NAME
    }
    return std::to_string(command);
}

Writer& Writer::Number(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
    return *this;
}

Writer& Writer::Text(const std::string& text) {
    Number(static_cast<std::uint32_t>(text.size()));
    bytes_ += text;
    return *this;
}

Writer& Writer::Texts(const std::vector<std::string>& texts) {
    Number(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts)
        Text(text);
    return *this;
}

Writer& Writer::Bytes(const std::vector<std::uint8_t>& bytes) {
    return Text(std::string(bytes.begin(), bytes.end()));
}

Writer& Writer::Messages(const std::vector<Received>& messages) {
    Number(static_cast<std::uint32_t>(messages.size()));
    for (const Received& m : messages)
        Number(m.message).Number(m.wParam).Number(static_cast<std::uint32_t>(m.lParam)).Text(m.text);
    return *this;
}

Writer& Writer::Members(const std::vector<Member>& members) {
    Number(static_cast<std::uint32_t>(members.size()));
    for (const Member& m : members)
        Text(m.name).Number(static_cast<std::uint32_t>(m.record)).Number(m.ticked ? 1 : 0);
    return *this;
}

Writer& Writer::RoomLink(const RoomLinkReaction& reaction) {
    const double milliseconds = std::clamp(std::round(reaction.delaySeconds * 1000.0), 0.0, 4.0e9);
    return Number(static_cast<std::uint32_t>(milliseconds))
        .Number(reaction.full ? 1 : 0)
        .Members(reaction.members);
}

Writer& Writer::SendIM(const SendIMReaction& reaction) {
    return Number(Milliseconds(reaction.delaySeconds))
        .Number(Milliseconds(reaction.stepSeconds))
        .Number(static_cast<std::uint32_t>(reaction.icons))
        .Texts(reaction.signedOn)
        .Texts(reaction.refusing)
        .Texts(reaction.answerFirst)
        .Number(Milliseconds(reaction.answerStepSeconds));
}

Writer& Writer::Sent(const std::vector<SentIM>& sent) {
    Number(static_cast<std::uint32_t>(sent.size()));
    for (const SentIM& im : sent)
        Text(im.to).Text(im.message);
    return *this;
}

Writer& Writer::Switches(const IMSwitches& switches) {
    return Number(switches.on ? 1 : 0).Texts(switches.offFor);
}

bool Reader::Take(std::size_t count, std::string& out) {
    if (!whole_ || bytes_.size() - at_ < count) {
        whole_ = false;
        return false;
    }
    out = bytes_.substr(at_, count);
    at_ += count;
    return true;
}

std::uint32_t Reader::Number() {
    std::string four;
    if (!Take(4, four)) return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(four[static_cast<std::size_t>(i)]);
    return value;
}

std::string Reader::Text() {
    const std::uint32_t size = Number();
    std::string text;
    Take(size, text);
    return text;
}

std::vector<std::string> Reader::Texts() {
    std::vector<std::string> texts;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n)
        texts.push_back(Text());
    if (!whole_) texts.clear();
    return texts;
}

std::vector<std::uint8_t> Reader::Bytes() {
    const std::string text = Text();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<Received> Reader::Messages() {
    std::vector<Received> messages;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        Received m;
        m.message = Number();
        m.wParam = Number();
        m.lParam = static_cast<std::int32_t>(Number());
        m.text = Text();
        messages.push_back(std::move(m));
    }
    if (!whole_) messages.clear();
    return messages;
}

std::vector<Member> Reader::Members() {
    std::vector<Member> members;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        std::string name = Text();
        const auto record = static_cast<MemberRecord>(Number());
        const bool ticked = Number() != 0;
        members.emplace_back(std::move(name), record, ticked);
    }
    if (!whole_) members.clear();
    return members;
}

RoomLinkReaction Reader::RoomLink() {
    RoomLinkReaction reaction;
    reaction.delaySeconds = Number() / 1000.0;
    reaction.full = Number() != 0;
    reaction.members = Members();
    return reaction;
}

SendIMReaction Reader::SendIM() {
    SendIMReaction reaction;
    reaction.delaySeconds = Number() / 1000.0;
    reaction.stepSeconds = Number() / 1000.0;
    reaction.icons = static_cast<std::int32_t>(Number());
    reaction.signedOn = Texts();
    reaction.refusing = Texts();
    reaction.answerFirst = Texts();
    reaction.answerStepSeconds = Number() / 1000.0;
    return reaction;
}

std::vector<SentIM> Reader::Sent() {
    std::vector<SentIM> sent;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        std::string to = Text();
        std::string message = Text();
        sent.push_back(SentIM{std::move(to), std::move(message)});
    }
    if (!whole_) sent.clear();
    return sent;
}

IMSwitches Reader::Switches() {
    IMSwitches switches;
    switches.on = Number() != 0;
    switches.offFor = Texts();
    return switches;
}

// The menus and the account windows.

Writer& Writer::Numbers(const std::vector<std::uint32_t>& numbers) {
    Number(static_cast<std::uint32_t>(numbers.size()));
    for (const std::uint32_t n : numbers)
        Number(n);
    return *this;
}

Writer& Writer::Menu(const std::vector<MenuItem>& items) {
    Number(static_cast<std::uint32_t>(items.size()));
    for (const MenuItem& item : items) {
        Number(static_cast<std::uint32_t>(item.kind)).Text(item.text).Number(item.identifier);
        Menu(item.items);
    }
    return *this;
}

Writer& Writer::Profile(const ProfileReaction& reaction) {
    return Number(static_cast<std::uint32_t>(reaction.answer))
        .Texts(reaction.viewSteps)
        .Number(Milliseconds(reaction.delaySeconds))
        .Number(Milliseconds(reaction.stepSeconds));
}

Writer& Writer::ParentalControls(const ParentalControlsReaction& reaction) {
    return Number(Milliseconds(reaction.windowDelaySeconds))
        .Number(reaction.clicksNeeded)
        .Text(reaction.modalText)
        .Number(Milliseconds(reaction.textDelaySeconds));
}

Writer& Writer::Preferences(const PreferencesReaction& reaction) {
    return Number(Milliseconds(reaction.labelSeconds))
        .Number(reaction.clicksNeeded)
        .Flags(reaction.checkBoxes);
}

Writer& Writer::Flags(const std::vector<bool>& flags) {
    Number(static_cast<std::uint32_t>(flags.size()));
    for (const bool flag : flags)
        Number(flag ? 1 : 0);
    return *this;
}

Writer& Writer::FlagLists(const std::vector<std::vector<bool>>& lists) {
    Number(static_cast<std::uint32_t>(lists.size()));
    for (const auto& flags : lists)
        Flags(flags);
    return *this;
}

std::vector<std::uint32_t> Reader::Numbers() {
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        const std::uint32_t value = Number();
        if (whole_) numbers.push_back(value);
    }
    if (!whole_) numbers.clear();
    return numbers;
}

std::vector<MenuItem> Reader::Menu(int depth) {
    std::vector<MenuItem> items;
    if (depth > kDeepestMenu) {
        whole_ = false;
        return items;
    }
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        MenuItem item;
        const std::uint32_t kind = Number();
        item.kind = kind <= static_cast<std::uint32_t>(MenuItem::Kind::SubMenu)
                        ? static_cast<MenuItem::Kind>(kind)
                        : MenuItem::Kind::Command;
        item.text = Text();
        item.identifier = Number();
        item.items = Menu(depth + 1);
        items.push_back(std::move(item));
    }
    if (!whole_) items.clear();
    return items;
}

ProfileReaction Reader::Profile() {
    ProfileReaction reaction;
    const std::uint32_t answer = Number();
    reaction.answer = answer <= static_cast<std::uint32_t>(ProfileReaction::Answer::Nothing)
                          ? static_cast<ProfileReaction::Answer>(answer)
                          : ProfileReaction::Answer::Nothing;
    reaction.viewSteps = Texts();
    reaction.delaySeconds = Seconds();
    reaction.stepSeconds = Seconds();
    return reaction;
}

ParentalControlsReaction Reader::ParentalControls() {
    ParentalControlsReaction reaction;
    reaction.windowDelaySeconds = Seconds();
    reaction.clicksNeeded = Number();
    reaction.modalText = Text();
    reaction.textDelaySeconds = Seconds();
    return reaction;
}

PreferencesReaction Reader::Preferences() {
    PreferencesReaction reaction;
    reaction.labelSeconds = Seconds();
    reaction.clicksNeeded = Number();
    reaction.checkBoxes = Flags();
    return reaction;
}

std::vector<bool> Reader::Flags() {
    std::vector<bool> flags;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        const bool flag = Number() != 0;
        if (whole_) flags.push_back(flag);
    }
    if (!whole_) flags.clear();
    return flags;
}

std::vector<std::vector<bool>> Reader::FlagLists() {
    std::vector<std::vector<bool>> lists;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        std::vector<bool> flags = Flags();
        if (whole_) lists.push_back(std::move(flags));
    }
    if (!whole_) lists.clear();
    return lists;
}

// Mail.

Writer& Writer::Pages(const std::vector<std::vector<std::string>>& pages) {
    Number(static_cast<std::uint32_t>(pages.size()));
    for (const std::vector<std::string>& entries : pages)
        Texts(entries);
    return *this;
}

Writer& Writer::Mails(const std::vector<SentMail>& mails) {
    Number(static_cast<std::uint32_t>(mails.size()));
    for (const SentMail& mail : mails)
        Text(mail.to).Text(mail.subject).Text(mail.body);
    return *this;
}

std::vector<std::vector<std::string>> Reader::Pages() {
    std::vector<std::vector<std::string>> pages;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n)
        pages.push_back(Texts());
    if (!whole_) pages.clear();
    return pages;
}

std::vector<SentMail> Reader::Mails() {
    std::vector<SentMail> mails;
    for (std::uint32_t n = Number(); n > 0 && whole_; --n) {
        SentMail mail;
        mail.to = Text();
        mail.subject = Text();
        mail.body = Text();
        mails.push_back(std::move(mail));
    }
    if (!whole_) mails.clear();
    return mails;
}

}  // namespace AolAutomation::FakeClient::Wire
