// The control channel's bytes: what is written reads back as itself, and a short message reads as short.

#include <gtest/gtest.h>

#include "client/win_constants.h"
#include "fakeclient/channel/wire.h"

namespace AolAutomation::FakeClient {
namespace {

std::string WireSample() {
    return Wire::Writer()
        .Number(0xFFFFFFFFu)
        .Text(std::string("a\0\xE9", 3))
        .Texts({"", "Bob", "\x80\xFF"})
        .Bytes({0x00, 0x7F, 0x80, 0xFF})
        .Messages({{WM_CHAR, 13, -1, ""}, {WM_SETTEXT, 0, 0, "hello"}})
        .Number(7)
        .Done();
}

TEST(Wire, WhatIsWrittenReadsBackAsItself) {
    Wire::Reader in(WireSample());
    EXPECT_EQ(in.Number(), 0xFFFFFFFFu);
    EXPECT_EQ(in.Text(), std::string("a\0\xE9", 3));
    EXPECT_EQ(in.Texts(), (std::vector<std::string>{"", "Bob", "\x80\xFF"}));
    EXPECT_EQ(in.Bytes(), (std::vector<std::uint8_t>{0x00, 0x7F, 0x80, 0xFF}));
    EXPECT_EQ(in.Messages(), (std::vector<Received>{{WM_CHAR, 13, -1, ""}, {WM_SETTEXT, 0, 0, "hello"}}));
    EXPECT_EQ(in.Number(), 7u);
    EXPECT_TRUE(in.Whole());
}

TEST(Wire, NumbersAreFourBytesLittleEndFirst) {
    EXPECT_EQ(Wire::Writer().Number(0x12345678).Done(), "\x78\x56\x34\x12");
    EXPECT_EQ(Wire::Writer().Text("ab").Done(), std::string("\x02\x00\x00\x00"
                                                            "ab",
                                                            6));
}

TEST(Wire, EveryShortenedMessageReadsAsNotWhole) {
    const std::string whole = WireSample();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        Wire::Reader in(whole.substr(0, size));
        in.Number();
        in.Text();
        in.Texts();
        in.Bytes();
        in.Messages();
        EXPECT_EQ(in.Number(), 0u);
        EXPECT_FALSE(in.Whole());
    }
}

TEST(Wire, ACountLargerThanTheBytesLeftGivesAnEmptyList) {
    Wire::Reader in(Wire::Writer().Number(1000).Text("only one").Done());
    EXPECT_TRUE(in.Texts().empty());
    EXPECT_FALSE(in.Whole());
}

TEST(Wire, MenusAndTheAccountWindowsReactionsReadBackAsThemselves) {
    const std::vector<MenuItem> bar = {
        MenuItem::Command("&Sign Off", 400),
        MenuItem::SubMenu("&Mail", {MenuItem::Command("&Read\tCtrl+R", 1), MenuItem::Separator(),
                                    MenuItem::SubMenu("E&xtras", {MenuItem::Command("\xE9", 0xFFFFFFFFu)})}),
    };
    const ProfileReaction profile{ProfileReaction::Answer::Both, {"", "a\r\nb"}, 0.25, 1.5};
    const ParentalControlsReaction parental{0.3, 4, "Set Parental Controls\r\n", 1.8};
    const PreferencesReaction preferences{0.1, 0, {true, false, true}};
    Wire::Reader in(Wire::Writer()
                        .Menu(bar)
                        .Numbers({1, 0xFFFFFFFFu})
                        .Profile(profile)
                        .ParentalControls(parental)
                        .Preferences(preferences)
                        .FlagLists({{}, {false, true}})
                        .Done());

    EXPECT_EQ(in.Menu(), bar);
    EXPECT_EQ(in.Numbers(), (std::vector<std::uint32_t>{1, 0xFFFFFFFFu}));
    const ProfileReaction p = in.Profile();
    EXPECT_EQ(p.answer, profile.answer);
    EXPECT_EQ(p.viewSteps, profile.viewSteps);
    EXPECT_EQ(p.delaySeconds, 0.25);
    EXPECT_EQ(p.stepSeconds, 1.5);
    const ParentalControlsReaction c = in.ParentalControls();
    EXPECT_EQ(c.windowDelaySeconds, 0.3);
    EXPECT_EQ(c.clicksNeeded, 4u);
    EXPECT_EQ(c.modalText, parental.modalText);
    EXPECT_EQ(c.textDelaySeconds, 1.8);
    const PreferencesReaction r = in.Preferences();
    EXPECT_EQ(r.labelSeconds, 0.1);
    EXPECT_EQ(r.clicksNeeded, 0u);
    EXPECT_EQ(r.checkBoxes, preferences.checkBoxes);
    EXPECT_EQ(in.FlagLists(), (std::vector<std::vector<bool>>{{}, {false, true}}));
    EXPECT_TRUE(in.Whole());
}

TEST(Wire, MenusNestedBeyondBeliefReadAsNotWhole) {
    std::vector<MenuItem> deep = {MenuItem::Command("bottom", 1)};
    for (int i = 0; i < 20; ++i)
        deep = {MenuItem::SubMenu("level", deep)};
    Wire::Reader in(Wire::Writer().Menu(deep).Done());
    EXPECT_TRUE(in.Menu().empty());
    EXPECT_FALSE(in.Whole());
}

TEST(Wire, MailboxPagesAndSentMailsReadBackAsThemselvesAndAShortOneAsEmpty) {
    const std::vector<std::vector<std::string>> pages = {{std::string("f\tA\0b\tS\xFF", 9), ""}, {}, {"x"}};
    const std::vector<SentMail> mails = {{"*, Bob", "You alive?", "=)"}, {"", "", std::string("\0\x80", 2)}};
    const std::string whole = Wire::Writer().Pages(pages).Mails(mails).Done();
    Wire::Reader in(whole);
    EXPECT_EQ(in.Pages(), pages);
    EXPECT_EQ(in.Mails(), mails);
    EXPECT_TRUE(in.Whole());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        Wire::Reader cut(whole.substr(0, size));
        const auto readPages = cut.Pages();
        const auto readMails = cut.Mails();
        EXPECT_FALSE(cut.Whole());
        EXPECT_TRUE(readMails.empty());
        EXPECT_TRUE(readPages.empty() || readPages == pages);
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
