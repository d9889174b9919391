// Mail lists and Error views that answer with lies: counts, lengths and texts that do not match, and a
// window that goes while it is being read. Every routine gives its empty result and ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "automation/mail/entry_reader.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_sweeps.h"
#include "client/text_buffer.h"
#include "mail/bare_client.h"
#include "support/memory_controls.h"

namespace AolAutomation {
namespace {

using Testing::BareClient;

// How a hostile list answers: its count, the length it tells for any position, and what it writes.
struct Lies {
    const char* what;
    std::int32_t count;
    std::int32_t length;
    std::string text;  // written into the caller's buffer, as far as it reaches
    std::u16string sender;
    std::u16string subject;
};

TEST(HostileMailTest, ListsThatLieGiveTheEmptyResultAndEverySweepEnds) {
    const Lies cases[] = {
        {"a count far beyond its entries", 1000000000, LB_ERR, "", u"", u""},
        {"a negative count", -7, 5, "a\tb\tc", u"", u""},
        {"a length past belief", 3, 0x7FFFFFFF, "a\tb\tc", u"", u""},
        {"a negative length", 3, -2, "a\tb\tc", u"", u""},
        {"a length shorter than the text", 3, 4, "f\tBob\tHi", u"", u"f\tBo"},
        {"a length longer than the text", 3, 40, "f\tBob\tHi", u"Bob", u"Hi"},
        {"nothing written", 3, 6, "", u"", u""},
    };
    for (const Lies& c : cases) {
        SCOPED_TRACE(c.what);
        BareClient client;
        const WindowHandle box = client.Make("AOL Child", "Mailbox", client.area);
        const WindowHandle tabs = client.Make("_AOL_TabControl", "", box);
        const WindowHandle list = client.Make("_AOL_Tree", "", client.Make("_AOL_TabPage", "", tabs));
        for (int i = 0; i < 8; ++i)
            client.Make("_AOL_Icon", "", box);
        const WindowHandle incoming = client.Make("AOL Child", "Incoming/Saved Mail", client.area);
        const WindowHandle incomingList = client.Make("_AOL_Tree", "", incoming);
        for (const WindowHandle hostile : {list, incomingList}) {
            client.desktop.Windows().SetWindowProc(
                hostile, [&c](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                    switch (m.message) {
                        case LB_GETCOUNT:
                            return c.count;
                        case LB_GETTEXTLEN:
                            return c.length;
                        case LB_GETTEXT:
                            return CopyToBuffer(c.text, m.buffer, m.buffer.size());
                        default:
                            return d.Windows().DefaultWindowProc(w, m);
                    }
                });
        }

        EXPECT_EQ(MailSenderTab1(1), c.sender);
        EXPECT_EQ(MailSubjectTab1(1), c.subject);
        EXPECT_EQ(IncomingMailSender(2), c.sender);
        Testing::MemoryList listed;
        ListMailTab1(listed);
        ListIncomingMail(listed);
        // Each list is read up to the first position it tells no entry at; no more than its count.
        for (const std::u16string& item : listed.Items())
            EXPECT_EQ(item, c.subject);
        EXPECT_LE(listed.Items().size(), c.length < 0 || c.length > kMostEntryLength ? 0u : 6u);

        // The client never removes anything here: each sweep stops at its first click.
        RemoveMailFrom(c.sender);
        RemoveMailNotFrom(u"nobody");
        RemoveDuplicateMail(0, true);
        RemoveDuplicateIncomingMail(0, true);
        EXPECT_LE(client.trace.Calls().size(), 2000u);
    }
}

TEST(HostileMailTest, ListsThatClaimTooMuchAreReadOnlyWithinTheCallsBounds) {
    struct Case {
        const char* what;
        std::int32_t count;
        std::string entry;  // the text at every position, told at its own length
        std::int32_t length;
        std::size_t listed;
    };
    const std::string long_entry = "f\tAnn\t" + std::string(60000, 'x');
    const Case cases[] = {
        {"a billion entries", 1000000000, "f\tAnn\tHi", 9, kMostWalkSteps},
        {"twenty entries of 2^24 characters each", 20, "f\tAnn\tHi", 1 << 24, 0},
        {"a billion entries of 60,000 characters", 1000000000, long_entry,
         static_cast<std::int32_t>(long_entry.size()), kMostListText / long_entry.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BareClient client;
        const WindowHandle box = client.Make("AOL Child", "Mailbox", client.area);
        const WindowHandle tabs = client.Make("_AOL_TabControl", "", box);
        const WindowHandle list = client.Make("_AOL_Tree", "", client.Make("_AOL_TabPage", "", tabs));
        for (int i = 0; i < 8; ++i)
            client.Make("_AOL_Icon", "", box);
        std::size_t lengths = 0, texts = 0;
        client.desktop.Windows().SetWindowProc(
            list, [&](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                switch (m.message) {
                    case LB_GETCOUNT:
                        return c.count;
                    case LB_GETTEXTLEN:
                        ++lengths;
                        return c.length;
                    case LB_GETTEXT:
                        ++texts;
                        return CopyToBuffer(c.entry, m.buffer, m.buffer.size());
                    default:
                        return d.Windows().DefaultWindowProc(w, m);
                }
            });
        Testing::MemoryList listed;
        ListMailTab1(listed);
        EXPECT_EQ(listed.Items().size(), c.listed);
        EXPECT_EQ(texts, c.listed);
        client.trace.Clear();

        // Each sweep reads at most the bound of entries; Bob's is never there, the others' never go.
        for (const auto& sweep : std::vector<std::function<void()>>{[] { RemoveMailFrom(u"Bob"); },
                                                                    [] { RemoveMailNotFrom(u"Ann"); },
                                                                    [] { RemoveDuplicateMail(0, true); }}) {
            lengths = 0;
            sweep();
            EXPECT_LE(lengths, static_cast<std::size_t>(kMostWalkSteps));
            client.trace.Clear();
        }
    }
}

TEST(HostileMailTest, AnErrorTextOf16000NamesIsReadInOnePassAndOnePastTheBoundNotAtAll) {
    std::string text = "Your mail has not been sent.\r\nThe following screen names are not valid:";
    for (int i = 0; i < 16000; ++i)
        text += "\r\nName " + std::to_string(i) + " - Not a known screen name";
    BareClient client;
    const WindowHandle error = client.Make("AOL Child", "Error", client.area);
    const WindowHandle view = client.Make("_AOL_View", "", error);
    client.desktop.Windows().SetWindowText(view, text);

    const std::u16string read = ReadErrorText(view).value_or(u"");
    EXPECT_EQ(ErrorNameCount(), 16000);
    EXPECT_EQ(ErrorName(16000), u"Name 15999");
    EXPECT_TRUE(ErrorTextLists(read, u"name15999"));
    EXPECT_TRUE(ErrorTextLists(read, u"NAME 0"));
    EXPECT_FALSE(ErrorTextLists(read, u"Name 16000"));
    EXPECT_FALSE(ErrorTextLists(read, u"Not a known screen name"));

    // A view that tells a text past the bound is asked its length and nothing more.
    client.desktop.Windows().SetWindowProc(
        view, [](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
            return m.message == WM_GETTEXTLENGTH ? kMostErrorText + 1 : d.Windows().DefaultWindowProc(w, m);
        });
    client.trace.Clear();
    EXPECT_EQ(ReadErrorText(view), std::nullopt);
    EXPECT_EQ(ErrorNameCount(), 0);
    const auto sent = [&](const std::string& what) {
        return std::count_if(client.trace.Calls().begin(), client.trace.Calls().end(),
                             [&](const std::string& call) { return call.find(what) != std::string::npos; });
    };
    EXPECT_EQ(sent("WM_GETTEXTLENGTH"), 2);
    EXPECT_EQ(sent("WM_GETTEXT,"), 0);
}

TEST(HostileMailTest, AListThatGoesWhileItIsReadReadsAsEmpty) {
    BareClient client;
    const WindowHandle incoming = client.Make("AOL Child", "Incoming/Saved Mail", client.area);
    const WindowHandle list = client.Make("_AOL_Tree", "", incoming);
    client.desktop.Windows().SetWindowProc(
        list, [incoming](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
            if (m.message == LB_GETCOUNT) return 4;
            if (m.message != LB_GETTEXTLEN) return d.Windows().DefaultWindowProc(w, m);
            d.Windows().DestroyWindow(incoming);
            return 12;
        });

    EXPECT_EQ(IncomingMailSubject(0), u"");
    EXPECT_EQ(IncomingMailSender(0), u"");
    EXPECT_EQ(IncomingMailCount(), 0);
}

TEST(HostileMailTest, AnErrorViewThatLiesAboutItsLengthGivesNamesOnlyFromWhatItWrote) {
    struct Case {
        const char* what;
        std::int32_t length;
        std::string text;
        std::int32_t count;
        std::u16string first;
    };
    const Case cases[] = {
        {"a length past belief", 0x7FFFFFFF, "h1\rh2\rBob - x", 0, u""},
        {"a negative length", -1, "h1\rh2\rBob - x", 0, u""},
        {"longer than the text: NULs after it", 40, "h1\rh2\rBob - x", 1, u"Bob"},
        {"shorter than the text", 9, "h1\rh2\rBob - x", 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BareClient client;
        const WindowHandle error = client.Make("AOL Child", "Error", client.area);
        const WindowHandle view = client.Make("_AOL_View", "", error);
        client.desktop.Windows().SetWindowProc(
            view, [&c](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                if (m.message == WM_GETTEXTLENGTH) return c.length;
                if (m.message == WM_GETTEXT) return CopyToBuffer(c.text, m.buffer, m.wParam);
                return d.Windows().DefaultWindowProc(w, m);
            });

        EXPECT_EQ(ErrorNameCount(), c.count);
        EXPECT_EQ(ErrorName(1), c.first);
    }
}

}  // namespace
}  // namespace AolAutomation
