// aolinspect --save against a client that closes windows during the capture, and one whose captions are all
// as long as the capture takes: the tree shown and the snapshot saved hold the same windows and texts, every
// window still there is in both, and what changed or was cut is said (status 1 unless changes are accepted).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/save_snapshot.h"
#include "apps/aolinspect/window_reads.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/json_reader.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "support/forwarding_window_system.h"
#include "support/long_captions_window_system.h"
#include "support/temp_folder.h"

namespace AolInspect {
namespace {

using namespace AolAutomation;

std::string Hex(WindowHandle handle) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", handle);
    return text;
}

// When the client closes its window: as the inspector reads one window's caption, or as it looks for the
// sibling after one.
enum class When { ReadingCaptionOf, LookingPast };

class ClosingClient final : public Testing::ForwardingWindowSystem {
  public:
    ClosingClient(WindowSystem& inner, When when, WindowHandle at, std::function<void()> close)
        : ForwardingWindowSystem(inner), when_(when), at_(at), close_(std::move(close)) {}
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        // A walk over every child (a locator's lookups name a class and come before the walk).
        if (when_ == When::LookingPast && after == at_ && !className) Close();
        return ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
    }
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) override {
        if (when_ == When::ReadingCaptionOf && window == at_) Close();
        return ForwardingWindowSystem::GetWindowTextA(window, buffer);
    }

  private:
    void Close() {
        if (close_) std::exchange(close_, nullptr)();
    }
    When when_;
    WindowHandle at_;
    std::function<void()> close_;
};

struct Saved {
    int status = -1;
    std::string out, err;
    std::vector<std::string> shownHandles, shownCaptions;  // from the JSON report's tree
    std::vector<std::string> savedHandles, savedCaptions;  // from the saved file, the frame's tree
};

void Collect(const FakeClient::SnapshotWindow& w, std::vector<std::string>& handles,
             std::vector<std::string>& captions) {
    handles.push_back(Hex(w.handle));
    captions.push_back(w.caption);
    for (const FakeClient::SnapshotWindow& child : w.children)
        Collect(child, handles, captions);
}

// aolinspect --json --save FILE, through the installed window system.
Saved SaveAndShow(bool acceptChanges) {
    Testing::TempFolder folder;
    CommandLine line;
    line.inspect.json = true;
    line.save = folder.Path() + "/client.json";
    line.acceptChanges = acceptChanges;
    Saved run;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.status = SaveInspectAndReport(line, {});
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();

    auto report = FakeClient::ReadJson(run.out);
    if (const auto* value = std::get_if<FakeClient::JsonValue>(&report)) {
        if (const FakeClient::JsonValue* tree = value->Member("tree"); tree != nullptr && tree->Array()) {
            for (const FakeClient::JsonValue& w : *tree->Array()) {
                run.shownHandles.push_back(w.Member("handle") ? *w.Member("handle")->String() : "?");
                run.shownCaptions.push_back(w.Member("caption") ? *w.Member("caption")->String() : "?");
            }
        }
    }
    auto saved = FakeClient::ReadSnapshotFile(*line.save);
    if (const auto* snapshot = std::get_if<FakeClient::ClientSnapshot>(&saved); snapshot && snapshot->frame)
        Collect(*snapshot->frame, run.savedHandles, run.savedCaptions);
    return run;
}

// The windows under the frame as they stand, in the order the inspector lists them.
void Standing(WindowSystem& win, WindowHandle window, std::vector<std::string>& handles) {
    handles.push_back(Hex(window));
    std::vector<WindowHandle> children;
    for (WindowHandle c = win.FindWindowExA(window, 0, std::nullopt, std::nullopt); c != 0;
         c = win.FindWindowExA(window, c, std::nullopt, std::nullopt))
        children.push_back(c);
    for (const WindowHandle child : children)
        Standing(win, child, handles);
}

TEST(SaveWhileTheClientChanges, AWindowThatGoesAwayIsInNeitherTheTreeNorTheFileAndEveryOtherIsInBoth) {
    struct Case {
        const char* name;
        When when;
        int at, closed;  // among the MDI area's children in sibling order; -1: none closes
    };
    const Case cases[] = {
        {"nothing closes", When::ReadingCaptionOf, 0, -1},
        {"a window closes before the walk reads it", When::ReadingCaptionOf, 0, 3},
        {"the window the sibling walk stands on closes", When::LookingPast, 1, 1},
        {"a window closes after it and the windows below it were read", When::ReadingCaptionOf, 4, 1},
    };
    for (const Case& c : cases) {
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (accept ? ", changes accepted" : ""));
            Sim::SimWindowSystem desktop;
            FakeClient::SimClientHost host(desktop);
            FakeClient::ClientModel client(host);
            client.ShowWelcome("Idler");
            for (int i = 0; i < 5; ++i)
                client.OpenChild("Window " + std::to_string(i), {"_AOL_Icon", "RICHCNTL"});
            desktop.DeliverPendingMessages();
            std::vector<WindowHandle> mdiChildren;
            for (WindowHandle w = desktop.FindWindowExA(client.MdiArea(), 0, std::nullopt, std::nullopt);
                 w != 0; w = desktop.FindWindowExA(client.MdiArea(), w, std::nullopt, std::nullopt))
                mdiChildren.push_back(w);
            ASSERT_EQ(mdiChildren.size(), 6u);  // the Welcome window and the five
            const WindowHandle closed = c.closed < 0 ? 0 : mdiChildren[static_cast<std::size_t>(c.closed)];
            ClosingClient closing(desktop, c.when, mdiChildren[static_cast<std::size_t>(c.at)],
                                  [&] { client.CloseWindow(closed); });
            ScopedWindowSystem guard(closing);

            const Saved run = SaveAndShow(accept);

            std::vector<std::string> standing;
            Standing(desktop, client.Frame(), standing);
            EXPECT_EQ(run.shownHandles, standing);
            EXPECT_EQ(run.savedHandles, standing);
            if (closed != 0) {
                EXPECT_EQ(std::count(standing.begin(), standing.end(), Hex(closed)), 0);
                EXPECT_NE(run.err.find("the client changed during the capture"), std::string::npos)
                    << run.err;
                EXPECT_EQ(run.status, accept ? 0 : 1) << run.err;
            } else {
                EXPECT_EQ(run.err, "");
                EXPECT_EQ(run.status, 0);
            }
        }
    }
}

TEST(SaveWhileTheClientChanges, TextsPastTheBudgetAreSavedAndShownAlikeAndTheCutIsSaid) {
    Sim::SimWindowSystem desktop;
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    // More windows than the budget holds captions of the longest length.
    const std::size_t windows = kMostTextBytes / static_cast<std::size_t>(kLongestText) + 20;
    for (std::size_t i = 0; i < windows; ++i)
        client.OpenChild("", {});
    desktop.DeliverPendingMessages();
    Testing::LongCaptions lying(desktop, kLongestText + 1000);
    ScopedWindowSystem guard(lying);

    const Saved run = SaveAndShow(false);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("texts come to more than " + std::to_string(kMostTextBytes) + " bytes"),
              std::string::npos)
        << run.err;
    ASSERT_GT(run.savedCaptions.size(), windows);
    EXPECT_EQ(run.shownCaptions, run.savedCaptions);
    std::size_t total = 0, whole = 0;
    for (const std::string& caption : run.savedCaptions) {
        total += caption.size();
        whole += caption.size() == static_cast<std::size_t>(kLongestText) ? 1u : 0u;
    }
    EXPECT_LE(total, kMostTextBytes);
    EXPECT_EQ(whole, kMostTextBytes / static_cast<std::size_t>(
                                          kLongestText));  // each caption whole until the budget runs out
}

}  // namespace
}  // namespace AolInspect
