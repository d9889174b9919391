// The clean-up sweeps over the mailbox's first page and the Incoming/Saved Mail list: what they remove,
// the progress caption, and a client that refuses a removal.

#include <gtest/gtest.h>

#include "automation/mail/mail_sweeps.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "support/mail_fixture.h"

namespace AolAutomation {
namespace {

using Testing::Entry;

class MailSweepsTest : public Testing::MailTest {
  protected:
    // Entries of the given senders, each with the subject "s".
    static std::vector<std::string> From(const std::vector<std::string>& senders) {
        std::vector<std::string> entries;
        for (const std::string& sender : senders)
            entries.push_back(Entry(sender, "s"));
        return entries;
    }
    // The clicks a remove icon received.
    std::size_t Clicks(WindowHandle icon) {
        std::size_t n = 0;
        for (const auto& m : client().MessagesReceived(icon))
            n += m.message == WM_LBUTTONUP ? 1 : 0;
        return n;
    }
};

TEST_F(MailSweepsTest, TheSenderSweepsRemoveByTheSenderIgnoringCase) {
    struct Case {
        const char* what;
        void (*sweep)(const std::u16string&);
        std::vector<std::string> entries;
        std::u16string name;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"from A", RemoveMailFrom, From({"a", "B", "a", "c"}), u"A", From({"B", "c"})},
        {"from a sender on every entry", RemoveMailFrom, From({"Ann", "ANN", "ann"}), u"aNN", {}},
        {"from nobody there", RemoveMailFrom, From({"a", "b"}), u"ab", From({"a", "b"})},
        {"from the empty name: the entries without a sender",
         RemoveMailFrom,
         {"no tabs", Entry("Bob", "x"), "one\ttab", "\t\tempty sender"},
         u"",
         {Entry("Bob", "x")}},
        {"from \xC9mile", RemoveMailFrom, From({"\xC9mile", "\xE9MILE", "Emile"}), u"\u00E9mile",
         From({"Emile"})},
        {"not from a", RemoveMailNotFrom, From({"b", "A", "c", "a", "d"}), u"a", From({"A", "a"})},
        {"not from a, up to the first entry without a sender",
         RemoveMailNotFrom,
         {Entry("b", "1"), Entry("a", "2"), "no sender", Entry("c", "3")},
         u"A",
         {Entry("a", "2"), "no sender", Entry("c", "3")}},
        {"not from a, all of them", RemoveMailNotFrom, From({"b", "c"}), u"a", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const WindowHandle box = client().OpenMailbox({c.entries, From({"page two"})});

        c.sweep(c.name);

        EXPECT_EQ(client().MailEntries(box, 1), c.left);
        EXPECT_EQ(client().MailEntries(box, 2), From({"page two"}));
        EXPECT_EQ(Clicks(ChildOf(box, "_AOL_Icon", 7)), c.entries.size() - c.left.size());
    }
}

TEST_F(MailSweepsTest, TheDuplicateSweepsKeepTheFirstOfEachSenderAndSubjectExactly) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        std::vector<std::string> left;
    };
    const std::string hi = Entry("Ann", "Hi"), other = Entry("Bob", "Yo");
    const Case cases[] = {
        {"three alike and another", {hi, hi, hi, other}, {hi, other}},
        {"groups apart", {hi, other, hi, other, Entry("Ann", "Hi!")}, {hi, other, Entry("Ann", "Hi!")}},
        {"case counts",
         {hi, Entry("ann", "Hi"), Entry("Ann", "hi")},
         {hi, Entry("ann", "Hi"), Entry("Ann", "hi")}},
        {"the flags do not count", {"A\tAnn\tHi", "B\tAnn\tHi"}, {"A\tAnn\tHi"}},
        {"NULs in the subject do not count", {hi, std::string("\x01\tAnn\tH\0i", 9)}, {hi}},
        {"an empty first sender ends the sweep", {"no sender", hi, hi}, {"no sender", hi, hi}},
        {"an empty later sender ends it there", {hi, hi, "\t\tx", other, other}, {hi, "\t\tx", other, other}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const WindowHandle box = client().OpenMailbox({c.entries});
        const WindowHandle incoming = client().OpenIncomingMailWindow(c.entries);
        const WindowHandle progress = client().OpenChild("Progress", {});

        RemoveDuplicateMail(progress, false);
        RemoveDuplicateIncomingMail(progress, false);

        EXPECT_EQ(client().MailEntries(box, 1), c.left);
        EXPECT_EQ(client().MailEntries(incoming, 1), c.left);
        EXPECT_EQ(GetCaption(progress), u"Progress");
    }
}

TEST_F(MailSweepsTest, TheProgressCaptionShowsEachKeptEntryAndEachMatchWhenAskedAndIsPutBackAfter) {
    const WindowHandle box = client().OpenMailbox({{Entry("a", "1"), Entry("a", "1"), Entry("b", "2")}});
    const WindowHandle incoming =
        client().OpenIncomingMailWindow({Entry("a", "1"), Entry("b", "2"), Entry("b", "2")});
    const WindowHandle progress = client().OpenChild("Idle 1.0", {});
    trace().NameHandle(progress, "progress");

    // The captions set, by sweep: with progress, and without.
    const auto captions = [&] {
        std::vector<std::string> set;
        for (const Testing::Call& call : Calls()) {
            if (call.operation == "SendMessageA" && call.arguments[0] == "progress" &&
                call.arguments[1] == "WM_SETTEXT")
                set.push_back(call.arguments[3] + " = " + call.result);
        }
        trace().Clear();
        return set;
    };
    RemoveDuplicateMail(progress, true);
    // Each entry kept shows its position and the next one's, and each copy the pair that matched just
    // before it goes: position 1 goes as a copy of 0, then entry 1 (once 2) has its turn.
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"\"Now checking #0 for match with #1\" = 1",
                                        "\"Now checking #0 for match with #1\" = 1",
                                        "\"Now checking #1 for match with #2\" = 1", "\"Idle 1.0\" = 1"}));
    RemoveDuplicateIncomingMail(progress, true);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"\"Checking #0 with #1\" = 1", "\"Checking #1 with #2\" = 1",
                                        "\"Checking #1 with #2\" = 1", "\"Idle 1.0\" = 1"}));
    client().OpenIncomingMailWindow({Entry("a", "1"), Entry("a", "1")});
    RemoveDuplicateIncomingMail(progress, false);
    EXPECT_EQ(captions(), std::vector<std::string>{"\"Idle 1.0\" = 1"});

    EXPECT_EQ(GetCaption(progress), u"Idle 1.0");
    EXPECT_EQ(client().MailEntries(box, 1), (std::vector<std::string>{Entry("a", "1"), Entry("b", "2")}));
    EXPECT_EQ(client().MailEntries(incoming, 1),
              (std::vector<std::string>{Entry("a", "1"), Entry("b", "2")}));
}

TEST_F(MailSweepsTest, AShortIncomingListOrNoMailboxLeavesTheCaptionAlone) {
    const WindowHandle progress = client().OpenChild("Idle", {});
    trace().NameHandle(progress, "progress");
    client().OpenIncomingMailWindow({Entry("a", "1")});

    RemoveDuplicateIncomingMail(progress, true);
    RemoveDuplicateMail(progress, true);
    RemoveMailFrom(u"a");
    RemoveMailNotFrom(u"a");

    // Only the mailbox sweep reads the caption, before it looks for the mailbox; nothing sets it.
    const auto to = [](const char* operation) {
        return [operation](const Testing::Call& call) {
            return call.operation == operation && call.arguments[0] == "progress";
        };
    };
    EXPECT_EQ(Testing::RowsWhere(Calls(), to("GetWindowTextLengthA")).size(), 1u);
    EXPECT_TRUE(Testing::RowsWhere(Calls(), to("SendMessageA")).empty());
    EXPECT_EQ(GetCaption(progress), u"Idle");
}

TEST_F(MailSweepsTest, ASweepEndsWhenTheClientRefusesARemoval) {
    using Sweep = std::function<void()>;
    struct Case {
        const char* what;
        Sweep sweep;
        bool incoming;
    };
    const WindowHandle progress = 0;
    const Case cases[] = {
        {"from", [] { RemoveMailFrom(u"a"); }, false},
        {"from the empty name", [] { RemoveMailFrom(u""); }, false},
        {"not from", [] { RemoveMailNotFrom(u"b"); }, false},
        {"duplicates", [&] { RemoveDuplicateMail(progress, true); }, false},
        {"incoming duplicates", [&] { RemoveDuplicateIncomingMail(progress, true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const std::vector<std::string> entries = {Entry("a", "1"), Entry("a", "1"), "x", Entry("a", "1")};
        const WindowHandle window =
            c.incoming ? client().OpenIncomingMailWindow(entries) : client().OpenMailbox({entries});
        client().SetMailRemoveRefused(true);

        c.sweep();

        EXPECT_EQ(client().MailEntries(window, 1), entries);
        EXPECT_EQ(Clicks(ChildOf(window, "_AOL_Icon", c.incoming ? 4 : 7)), 1u);
    }
}

}  // namespace
}  // namespace AolAutomation
