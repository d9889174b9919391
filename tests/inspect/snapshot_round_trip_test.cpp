// The inspector's snapshot round trip: the double in each state is inspected, captured and saved; the
// saved document is played back on a fresh desktop and inspected again. The reports, text and JSON, are
// the same to the byte (the same tree and the same locator results), and a capture of the played client
// is the snapshot it was played from (its dialogs, menu bar and member records included).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "apps/aolinspect/capture.h"
#include "apps/aolinspect/inspect.h"
#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "client/memory_controls.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolInspect {
namespace {

using namespace AolAutomation;
using FakeClient::ClientModel;
using FakeClient::ClientSnapshot;

struct Reports {
    std::string text, json;
    ClientSnapshot snapshot;
    std::vector<std::u16string> members;
};

Reports Look(Sim::SimWindowSystem& desktop) {
    desktop.DeliverPendingMessages();
    const ProcessNames names = [&desktop](std::uint32_t process) {
        return desktop.Memory().ProcessName(process);
    };
    Reports reports;
    reports.text = Inspect({}, names).report;
    InspectOptions json;
    json.json = true;
    reports.json = Inspect(json, names).report;
    reports.snapshot = CaptureClient(names);
    MemoryList list;
    MemberNamesToList(list, false);
    for (std::int32_t i = 0; i < list.ItemCount(); ++i)
        reports.members.push_back(list.ItemText(i));
    return reports;
}

struct State {
    const char* name;
    std::function<void(ClientModel&)> setUp;
};

TEST(SnapshotRoundTrip, EachStateInspectsTheSameWhenPlayedFromItsSavedSnapshot) {
    using FakeClient::MemberRecord;
    const State states[] = {
        {"room",
         [](ClientModel& c) {
             c.ShowWelcome("Idler");
             c.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
         }},
        {"mailbox",
         [](ClientModel& c) {
             c.ShowWelcome("Idler");
             c.OpenMailbox(
                 {{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {"\tCy\tOld news"}, {"\tAnn\tRe: Lunch?"}});
         }},
        {"instant message",
         [](ClientModel& c) {
             c.ShowWelcome("Idler");
             c.OpenRoom("Town Square", {"Idler", "Ann"});
             c.IMArrives(c.OpenIM("Bob", ""), "are you there?");
         }},
        {"no client window but the frame", [](ClientModel&) {}},
        {"room with odd records, a dialog, a closed window and texts outside ASCII",
         [](ClientModel& c) {
             c.ShowWelcome("Ren\xE9");
             c.CloseWindow(c.OpenChild("Gone", {"_AOL_Icon"}));
             const WindowHandle room =
                 c.OpenRoom("Caf\xE9", {"Ren\xE9",
                                        {"Lost", MemberRecord::RecordUnreadable},
                                        {"ExactlySixteen!!", MemberRecord::NameWithoutNul},
                                        {"", MemberRecord::ZeroItemValue}});
             c.MemberSays(room, "Ann", "h\xE9llo\tthere");
             c.ShowDialog("The room you requested is full.", {"OK", "&No"});
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        std::string saved;
        Reports before;
        {
            Sim::SimWindowSystem desktop;
            ScopedWindowSystem guard(desktop);
            FakeClient::SimClientHost host(desktop);
            ClientModel client(host);
            state.setUp(client);
            before = Look(desktop);
            saved = FakeClient::SnapshotJson(before.snapshot);
        }
        auto loaded = FakeClient::ReadSnapshotJson(saved);
        ASSERT_TRUE(std::holds_alternative<ClientSnapshot>(loaded)) << std::get<std::string>(loaded);
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        FakeClient::SimClientHost host(desktop);
        FakeClient::SnapshotClient played(host, std::get<ClientSnapshot>(loaded));
        const Reports after = Look(desktop);
        EXPECT_EQ(after.text, before.text);
        EXPECT_EQ(after.json, before.json);
        EXPECT_EQ(after.members, before.members);
        EXPECT_TRUE(after.snapshot == before.snapshot) << FakeClient::SnapshotJson(after.snapshot);
    }
}

TEST(SnapshotRoundTrip, TheCaptureHoldsTheDialogsTheMenuBarAndTheNamesAsReadFromMemory) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    ClientModel client(host);
    client.ShowWelcome("Idler");
    client.OpenRoom("Town Square", {"Idler", {"Lost", FakeClient::MemberRecord::RecordUnreadable}, "Ann"});
    client.SetMenuBar({{FakeClient::MenuItem::Kind::SubMenu,
                        "&File",
                        0,
                        {{FakeClient::MenuItem::Kind::Command, "&Open", 7, {}},
                         {FakeClient::MenuItem::Kind::Separator, "", 0, {}}}},
                       {FakeClient::MenuItem::Kind::Command, "&Help", 9, {}}});
    client.ShowDialog("Sure?", {"OK"});
    desktop.DeliverPendingMessages();
    const ClientSnapshot snapshot = CaptureClient();

    ASSERT_EQ(snapshot.dialogs.size(), 1u);
    EXPECT_EQ(snapshot.dialogs[0].className, "#32770");
    ASSERT_EQ(snapshot.dialogs[0].children.size(), 2u);
    EXPECT_EQ(snapshot.dialogs[0].children[0].text, "Sure?");
    EXPECT_EQ(snapshot.dialogs[0].children[1].caption, "OK");
    ASSERT_EQ(snapshot.menuBar.size(), 2u);
    ASSERT_TRUE(snapshot.menuBar[0].subMenu);
    EXPECT_EQ(snapshot.menuBar[0].subMenu->at(0).id, 7u);
    EXPECT_TRUE(snapshot.menuBar[0].subMenu->at(1).separator);
    EXPECT_EQ(snapshot.menuBar[1].id, 9u);

    const FakeClient::SnapshotWindow* list = nullptr;
    std::function<void(const FakeClient::SnapshotWindow&)> find = [&](const FakeClient::SnapshotWindow& w) {
        if (w.members) list = &w;
        for (const auto& child : w.children)
            find(child);
    };
    find(*snapshot.frame);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list->items, (std::vector<std::string>{"Idler", "Lost", "Ann"}));
    EXPECT_EQ(*list->members, (std::vector<std::optional<std::string>>{"Idler", std::nullopt, "Ann"}));
}

TEST(SnapshotRoundTrip, WithoutAClientTheSnapshotHoldsNoFrameAndPlaysNone) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const ClientSnapshot snapshot = CaptureClient();
    EXPECT_FALSE(snapshot.frame);
    EXPECT_TRUE(snapshot.dialogs.empty());
    EXPECT_TRUE(snapshot.menuBar.empty());
}

}  // namespace
}  // namespace AolInspect
