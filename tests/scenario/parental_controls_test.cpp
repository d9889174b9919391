// Whether the user may set parental controls: the Parental Controls window's first icon clicked until the
// client's modal window shows its text, and that text compared.

#include <gtest/gtest.h>

#include "automation/account/parental_controls.h"
#include "client/backend.h"
#include "support/account_expected_calls.h"
#include "support/call_rows.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

using FakeClient::ParentalControlsReaction;
namespace AccountRows = Testing::AccountRows;

const std::string kLink = "aol://4344:1580.prntcon.12263709.564517913";

class ParentalControlsTest : public Testing::TierTest {
  protected:
    WindowHandle Controls() { return plain().FindWindowExA(Area(), 0, "AOL Child", "Parental Controls"); }
    WindowHandle Modal() { return plain().FindWindowA("_AOL_Modal", std::nullopt); }
    // The posted messages, windows named in order: the icon, the modal, the controls window.
    Testing::CallRows Posted() {
        return Testing::NameHexValues(Testing::RowsOf(Calls(), {"PostMessageA"}),
                                      {"icon", "modal", "controls"});
    }
};

TEST_F(ParentalControlsTest, TheAnswerIsWhetherTheModalsTextWithoutLineBreaksIsExactlySetParentalControls) {
    const struct {
        std::string text;
        bool allowed;
    } cases[] = {
        {"Set Parental Controls", true},
        {"Set Parental Controls\r\n", true},
        {"Set Parental Controls\n", true},
        {"\r\nSet Parental\r Controls\n\n", true},
        // Line breaks are removed, not turned into spaces.
        {"Set Parental\r\nControls", false},
        {"set parental controls", false},
        {"Set Parental Controls.", false},
        {" Set Parental Controls", false},
        {"Only the master screen name may set Parental Controls.", false},
        {"Set Parental Controls\xA0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuoteBytes(c.text));
        SetUp();
        client().SetParentalControlsReaction(
            {.windowDelaySeconds = 0.3, .clicksNeeded = 1, .modalText = c.text});

        EXPECT_EQ(CanSetParentalControls(), c.allowed);

        EXPECT_EQ(client().KeywordsReceived(), std::vector<std::string>{kLink});
        EXPECT_TRUE(Testing::SameCalls(AccountRows::ParentalControlsPosted(1), Posted()));
        Settle();
        EXPECT_EQ(Modal(), 0u);
        EXPECT_EQ(Controls(), 0u);
    }
}

TEST_F(ParentalControlsTest, TheIconIsClickedOncePerPassUntilTheModalHasComeWithItsText) {
    const struct {
        const char* what;
        ParentalControlsReaction reaction;
        std::size_t fewestClicks, mostClicks;
    } cases[] = {
        {"the third click brings it", {.windowDelaySeconds = 0, .clicksNeeded = 3}, 3, 3},
        // The text comes 1.8 seconds after the modal, which the first click brings: the passes, a second
        // apart, go on clicking meanwhile (how many depends on where in its second the first pass began).
        {"its text comes late", {.windowDelaySeconds = 0, .clicksNeeded = 1, .textDelaySeconds = 1.8}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        client().SetParentalControlsReaction(c.reaction);

        EXPECT_TRUE(CanSetParentalControls());

        const auto posted = Posted();
        ASSERT_GE(posted.size(), 2 * c.fewestClicks + 2);
        ASSERT_LE(posted.size(), 2 * c.mostClicks + 2);
        const std::size_t clicks = (posted.size() - 2) / 2;
        EXPECT_TRUE(Testing::SameCalls(
            AccountRows::ParentalControlsPosted(clicks),
            Testing::CallRows(posted.begin(), posted.begin() + static_cast<std::ptrdiff_t>(2 * clicks + 2))));
    }
}

TEST_F(ParentalControlsTest, AtTheLimitTheAnswerIsNoAndWhatOpenedIsClosed) {
    SetWaitLimitSeconds(2.5);
    // The client ignores the link: there is no window to close.
    EXPECT_FALSE(CanSetParentalControls());
    EXPECT_TRUE(Posted().empty());

    SetUp();
    SetWaitLimitSeconds(2.5);
    // The window comes, its modal never does.
    client().SetParentalControlsReaction({.windowDelaySeconds = 0, .clicksNeeded = 0});

    EXPECT_FALSE(CanSetParentalControls());

    const auto posted =
        Testing::NameHexValues(Testing::RowsOf(Calls(), {"PostMessageA"}), {"icon", "controls"});
    ASSERT_GE(posted.size(), 3u);
    EXPECT_EQ(posted[0], Testing::Expect::PostMessageA("icon", WM_LBUTTONDOWN, 0, 0)) << posted[0].Line();
    EXPECT_EQ(posted.back(), Testing::Expect::PostMessageA("controls", WM_CLOSE, 0, 0))
        << posted.back().Line();
    EXPECT_EQ(std::count_if(posted.begin(), posted.end(),
                            [](const Testing::Call& p) { return p.arguments[1] == "WM_CLOSE"; }),
              1);
    Settle();
    EXPECT_EQ(Controls(), 0u);
}

}  // namespace
}  // namespace AolAutomation
