// Mail entries with bytes of the upper half and NULs, read by the library from a client on another thread
// and in another process; and the client's record of them carried back over the control channel.

#include <gtest/gtest.h>

#include "automation/mail/mail_lists.h"
#include "client/ansi_text.h"
#include "support/memory_controls.h"
#include "win32/support/clients.h"
#include "win32/support/wine.h"

namespace AolAutomation {
namespace {

// Every byte from 0x80 to 0xFF, in the sender and the subject.
const std::string kUpperHalf = [] {
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}();
const std::string kPlain = "\xA4\t" + kUpperHalf.substr(0, 64) + "\t" + kUpperHalf;
// NULs in the sender and the subject.
const std::string kSender = std::string("\x80\xC9\xFF\0N", 5);
const std::string kSubject = std::string("S\0\x9D\xA0\0", 5);
const std::string kWithNuls = "\xA4\t" + kSender + "\t" + kSubject;

std::u16string WithoutNuls(const std::string& bytes) {
    std::u16string text = FromAnsi(bytes);
    std::erase(text, u'\0');
    return text;
}

class MailAcrossProcessesTest : public Testing::ClientTest {};

TEST_P(MailAcrossProcessesTest, TheClientKeepsAndTellsTheEntriesByteForByte) {
    const WindowHandle box = client().OpenMailbox({{kPlain, kWithNuls}});
    EXPECT_EQ(client().MailEntries(box, 1), (std::vector<std::string>{kPlain, kWithNuls}));
    EXPECT_EQ(MailCountTab1(), 2);
}

TEST_P(MailAcrossProcessesTest, SenderAndSubjectReadAsTheClientHoldsThem) {
    client().OpenMailbox({{kPlain, kWithNuls}});

    Testing::MemoryList listed;
    ListMailTab1(listed);

    EXPECT_EQ(MailSenderTab1(0), FromAnsi(kUpperHalf.substr(0, 64)));
    EXPECT_EQ(MailSubjectTab1(0), FromAnsi(kUpperHalf));
    if (GetParam() == Testing::Where::OtherProcess && Testing::OnWine()) {
        // Known Wine difference (Wine 8.0): a list text carried to another process ends at its first NUL,
        // the rest of the buffer stays NUL. When this starts to fail, Wine carries the whole entry: keep
        // only the expectations below.
        const std::string cut = kWithNuls.substr(0, kWithNuls.find('\0'));
        EXPECT_EQ(MailSenderTab1(1), u"");
        EXPECT_EQ(MailSubjectTab1(1), FromAnsi(cut)) << "Wine " << Testing::WineVersion();
        EXPECT_EQ(listed.Items(), (std::vector<std::u16string>{FromAnsi(kUpperHalf), FromAnsi(cut)}));
        return;
    }
    EXPECT_EQ(MailSenderTab1(1), FromAnsi(kSender));
    EXPECT_EQ(MailSubjectTab1(1), WithoutNuls(kSubject));
    EXPECT_EQ(listed.Items(), (std::vector<std::u16string>{FromAnsi(kUpperHalf), WithoutNuls(kSubject)}));
}

INSTANTIATE_TEST_SUITE_P(Clients, MailAcrossProcessesTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
