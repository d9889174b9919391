// Mail windows open in the client: finding the open mail and the mail to send, closing them pass by pass,
// and the names the Error window lists.

#include <gtest/gtest.h>

#include "automation/mail/error_window.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "client/window_primitives.h"
#include "support/expected_calls.h"
#include "support/mail_fixture.h"

namespace AolAutomation {
namespace {

using Testing::CallRows;
using Testing::Entry;
using Testing::SameCalls;
using namespace Testing::Expect;

class MailWindowsTest : public Testing::MailTest {
  protected:
    // A bare "AOL Child" carrying an "_AOL_Static" labelled "Send Now" (and no text area, which would make
    // it an open mail as well).
    WindowHandle OpenToSend(const std::string& caption) {
        const WindowHandle window = client().OpenChild(caption, {"_AOL_Static"});
        Show(ChildOf(window, "_AOL_Static"), "Send Now");
        return window;
    }
};

TEST_F(MailWindowsTest, AnOpenMailHasOneTextAreaAndNeitherComboBoxWhateverLiesAboveIt) {
    struct Case {
        const char* what;
        std::vector<std::string> classes;
        bool openMail;
    };
    const Case cases[] = {
        {"one RICHCNTL", {"_AOL_Icon", "RICHCNTL", "_AOL_Icon"}, true},
        {"two RICHCNTL", {"RICHCNTL", "RICHCNTL"}, false},
        {"a combo box", {"RICHCNTL", "_AOL_Combobox"}, false},
        {"a font box", {"RICHCNTL", "_AOL_FontCombo"}, false},
        {"no RICHCNTL", {"_AOL_Edit", "_AOL_View"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const WindowHandle below = client().OpenChild("Below", {"RICHCNTL"});
        const WindowHandle window = client().OpenChild("Candidate", c.classes);
        EXPECT_EQ(FindOpenMail(), c.openMail ? window : below);
        EXPECT_EQ(FindMailToSend(), 0u);
    }
}

TEST_F(MailWindowsTest, TheMailToSendIsKnownByItsLabelAndTheWriteMailWindowIsNeverAnOpenMail) {
    client().OpenChild("Label elsewhere", {"_AOL_Static", "RICHCNTL"});
    const WindowHandle toSend = OpenToSend("Fwd: Hi");
    // The client's own Write Mail window, opened from the toolbar, once its combo boxes have come.
    ClickWin(ChildOf(ChildOf(ChildOf(client().Frame(), "AOL Toolbar"), "_AOL_Toolbar"), "_AOL_Icon", 2));
    ASSERT_TRUE(SettleUntil([&] { return ChildOf(Child("Write Mail"), "_AOL_FontCombo") != 0; }));
    NameTree();

    EXPECT_EQ(FindMailToSend(), toSend);
    trace().Clear();
    EXPECT_EQ(FindOpenMail(), ChildOf(Area(), "AOL Child", 3));

    // The topmost window is Write Mail: its one text area does not make it an open mail.
    const std::string area = "frame.MDIClient";
    const std::string write = area + ".AOL Child";
    const std::string send = area + ".AOL Child#2";
    const std::string third = area + ".AOL Child#3";
    EXPECT_TRUE(
        SameCalls(Testing::Rows({
                      Testing::AreaSearch(),
                      {
                          FindWindowExA(area, "0", "AOL Child", none, write),
                          FindWindowExA(write, "0", "RICHCNTL", none, write + ".RICHCNTL"),
                          FindWindowExA(write, write + ".RICHCNTL", "RICHCNTL", none, "0"),
                          FindWindowExA(write, "0", "_AOL_Combobox", none, write + "._AOL_Combobox"),
                          FindWindowExA(write, "0", "_AOL_FontCombo", none, "hex1"),
                          FindWindowExA(area, write, "AOL Child", none, send),
                          // No first text area: no lookup for a second, which would start again at the first.
                          FindWindowExA(send, "0", "RICHCNTL", none, "0"),
                          FindWindowExA(send, "0", "_AOL_Combobox", none, "0"),
                          FindWindowExA(send, "0", "_AOL_FontCombo", none, "0"),
                          FindWindowExA(area, send, "AOL Child", none, third),
                          FindWindowExA(third, "0", "RICHCNTL", none, third + ".RICHCNTL"),
                          FindWindowExA(third, third + ".RICHCNTL", "RICHCNTL", none, "0"),
                          FindWindowExA(third, "0", "_AOL_Combobox", none, "0"),
                          FindWindowExA(third, "0", "_AOL_FontCombo", none, "0"),
                      },
                  }),
                  Testing::NameHexValues(Calls(), {"hex1"})));
}

TEST_F(MailWindowsTest, CloseMailWindowsClosesOnePairAPassUntilAPassFindsNeither) {
    client().OpenMailbox({{Entry("Ann", "First"), Entry("Bob", "Second")}});
    OpenMailTab1(0);
    ASSERT_TRUE(SettleUntil([] { return FindOpenMail() != 0; }));
    OpenMailTab1(1);
    ASSERT_TRUE(SettleUntil([&] { return Child("Second") != 0; }));
    const WindowHandle first = Child("First"), second = Child("Second");
    const WindowHandle toSend = OpenToSend("Outgoing");
    trace().NameHandle(first, "first");
    trace().NameHandle(second, "second");
    trace().NameHandle(toSend, "toSend");
    trace().Clear();

    CloseMailWindows();

    const auto calls = Testing::RowsOf(Calls(), {"PostMessageA", "DeliverPendingMessages"});
    // Passes of: deliver, close the mail to send, deliver, close the open mail, deliver. A window the client
    // has not closed yet when the next pass starts is closed again (the client double on another thread
    // may take a while).
    const Testing::Call pump = DeliverPendingMessages();
    // A post to a window that went between the lookup and the post fails.
    const auto close = [](const std::string& window, const Testing::Call& call) {
        const Testing::Call failed = PostMessageA(window, WM_CLOSE, 0, 0, false);
        return window == "0" || call == failed ? failed : PostMessageA(window, WM_CLOSE, 0, 0);
    };
    ASSERT_EQ(calls.size() % 5, 0u);
    std::vector<std::pair<std::string, std::string>> passes;
    for (std::size_t at = 0; at < calls.size(); at += 5) {
        SCOPED_TRACE(at);
        EXPECT_EQ(calls[at], pump);
        EXPECT_EQ(calls[at + 2], pump);
        EXPECT_EQ(calls[at + 4], pump);
        const auto target = [](const Testing::Call& call) { return call.arguments.at(0); };
        passes.emplace_back(target(calls[at + 1]), target(calls[at + 3]));
        EXPECT_EQ(calls[at + 1], close(passes.back().first, calls[at + 1]));
        EXPECT_EQ(calls[at + 3], close(passes.back().second, calls[at + 3]));
    }
    ASSERT_GE(passes.size(), 3u);
    EXPECT_EQ(passes.front(), std::make_pair(std::string("toSend"), std::string("second")));
    EXPECT_EQ(passes.back(), std::make_pair(std::string("0"), std::string("0")));
    // The open mails topmost first, each until it has gone; only the last pass finds nothing.
    std::vector<std::string> opened;
    for (std::size_t p = 0; p + 1 < passes.size(); ++p) {
        EXPECT_TRUE(passes[p].first == "toSend" || passes[p].first == "0");
        EXPECT_NE(passes[p], std::make_pair(std::string("0"), std::string("0")));
        if (passes[p].second != "0" && (opened.empty() || opened.back() != passes[p].second))
            opened.push_back(passes[p].second);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(FindOpenMail(), 0u);
    EXPECT_EQ(FindMailToSend(), 0u);
    EXPECT_NE(FindMailbox(), 0u);
}

TEST_F(MailWindowsTest, TheErrorWindowListsOneNameALineAfterTwoHeadingLines) {
    struct Case {
        const char* what;
        std::string text;
        std::int32_t count;
        std::vector<std::u16string> names;  // ErrorName(0) to ErrorName(count + 1)
    };
    const std::string heading = "Your mail has not been sent.\r\nThese names are not known:\r\n";
    const Case cases[] = {
        {"two names",
         heading + "Bob Smith - Not known\r\nann - No such member",
         2,
         {u"", u"Bob Smith", u"ann", u""}},
        {"LF after CR is no part of a line", heading + "Bob - x\r\n\nAnn - y", 2, {u"", u"Bob", u"Ann", u""}},
        {"the name ends one before the first dash",
         heading + "Jo-Ann - x\r\n - y\r\nab-c",
         3,
         {u"", u"J", u"", u"a", u""}},
        {"no dash, or a dash first",
         heading + "Nobody here\r\n- first\r\nX - ok",
         3,
         {u"", u"", u"", u"X", u""}},
        {"bytes of the upper half", heading + "Ren\xE9\xA0\x80 - x", 1, {u"", u"Ren\u00E9\u00A0\u20AC", u""}},
        {"only the heading", "Heading one\r\nHeading two", 0, {u"", u""}},
        {"one line", "Heading - one", 0, {u"", u""}},
        {"an empty view", "", 0, {u"", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const WindowHandle error = client().OpenChild("Error", {"_AOL_View"});
        Show(ChildOf(error, "_AOL_View"), c.text);

        EXPECT_EQ(ErrorNameCount(), c.count);
        std::vector<std::u16string> names;
        for (std::int32_t n = 0; n <= c.count + 1; ++n)
            names.push_back(ErrorName(n));
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(ErrorName(-1), u"");
    }
}

TEST_F(MailWindowsTest, WithoutAnErrorWindowThereAreNoNames) {
    const WindowHandle other = client().OpenChild("Errors", {"_AOL_View"});
    Show(ChildOf(other, "_AOL_View"), "a\rb\rName - x");
    EXPECT_EQ(ErrorNameCount(), 0);
    EXPECT_EQ(ErrorName(1), u"");
}

}  // namespace
}  // namespace AolAutomation
