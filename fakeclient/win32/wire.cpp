#include "fakeclient/win32/wire.h"

#include <algorithm>
#include <cmath>

namespace AolAutomation::FakeClient::Wire {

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
