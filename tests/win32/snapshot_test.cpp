// The snapshot on the real window system: fakeclient.exe in the room, mailbox and IM states is inspected
// and captured; `fakeclient.exe --snapshot FILE` plays the saved file on real windows and inspects the
// same (handles and processes aside, which the window system gives anew); and a capture of the room with
// an instant message is the snapshot kept in the tree as taken under Wine, which the Linux programs play
// into the simulated double (tests/apps/snapshot_programs.sh).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "apps/aolinspect/capture.h"
#include "apps/aolinspect/inspect.h"
#include "client/client_names.h"
#include "fakeclient/model/snapshot_json.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_process_name.h"
#include "support/clients.h"
#include "tests/win32/support/child_program.h"

namespace AolAutomation {
namespace {

// Handles, process ids and program names, which differ from run to run, as H, P and N.
std::string Normalised(const std::string& text) {
    static const std::regex handle("0x[0-9A-F]{8}"), process("process [0-9]+( \\([^)]*\\))?"),
        jsonProcess("\"process\": [0-9]+"), jsonName("\"processName\": \"[^\"]*\"");
    std::string out = std::regex_replace(text, handle, "H");
    out = std::regex_replace(out, process, "process P");
    out = std::regex_replace(out, jsonProcess, "\"process\": P");
    return std::regex_replace(out, jsonName, "\"processName\": N");
}

std::string TempFile(const std::string& name) {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name + "_" + std::to_string(::GetCurrentProcessId()) + ".json";
}

bool WaitForFrame(WindowSystem& win, bool there) {
    for (int i = 0; i < 1000; ++i) {
        if ((win.FindWindowA(ClientNames::kFrame, std::nullopt) != 0) == there) return true;
        ::Sleep(20);
    }
    return false;
}

struct State {
    const char* name;
    std::function<void(FakeClient::ClientDriver&)> setUp;
};

void RoomAndIM(FakeClient::ClientDriver& c) {
    c.ShowWelcome("Idler");
    c.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    c.IMArrives(c.OpenIM("Bob", ""), "are you there?");
}

TEST(SnapshotOnWindows, FakeclientPlayingTheSavedSnapshotInspectsAsTheClientItWasTakenFrom) {
    const State states[] = {
        {"room",
         [](FakeClient::ClientDriver& c) {
             c.ShowWelcome("Idler");
             c.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
         }},
        {"mailbox",
         [](FakeClient::ClientDriver& c) {
             c.ShowWelcome("Idler");
             c.OpenMailbox(
                 {{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {"\tCy\tOld news"}, {"\tAnn\tRe: Lunch?"}});
         }},
        {"instant message", RoomAndIM},
    };
    Win32::Win32WindowSystem windows;
    ScopedWindowSystem guard(windows);
    const std::string path = TempFile("snapshot_round_trip");
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        std::string before;
        {
            auto client = Testing::StartClient(Testing::Where::OtherProcess);
            state.setUp(*client);
            before = AolInspect::Inspect({}, Win32::ProcessImageName).report;
            std::ofstream(path, std::ios::binary)
                << FakeClient::SnapshotJson(AolInspect::CaptureClient(Win32::ProcessImageName));
        }
        ASSERT_TRUE(WaitForFrame(windows, false));
        Testing::OutputPipe out, err;
        Testing::ChildProgram played("fakeclient.exe", "--snapshot \"" + path + "\"", &out, &err);
        ASSERT_TRUE(played.Started());
        // It says so once every window is made.
        for (int i = 0; i < 1000 && out.Drain().find("playing the snapshot") == std::string::npos; ++i)
            ::Sleep(20);
        ASSERT_NE(out.Drain().find("playing the snapshot"), std::string::npos) << err.Drain();
        const std::string after = AolInspect::Inspect({}, Win32::ProcessImageName).report;
        EXPECT_EQ(Normalised(after), Normalised(before));
        ::PostMessageA(Win32::ToNative<HWND>(windows.FindWindowA(ClientNames::kFrame, std::nullopt)),
                       WM_CLOSE, 0, 0);
        EXPECT_EQ(played.WaitForEnd(20000), 0u);
    }
    std::remove(path.c_str());
}

TEST(SnapshotOnWindows, TheRoomWithAnInstantMessageCapturesAsTheSnapshotKeptInTheTree) {
    Win32::Win32WindowSystem windows;
    ScopedWindowSystem guard(windows);
    auto client = Testing::StartClient(Testing::Where::OtherProcess);
    RoomAndIM(*client);
    const std::string json = FakeClient::SnapshotJson(AolInspect::CaptureClient(Win32::ProcessImageName));
    // To take the kept one again: AOL_WRITE_SNAPSHOT=FILE.
    if (const char* write = std::getenv("AOL_WRITE_SNAPSHOT")) std::ofstream(write, std::ios::binary) << json;
    std::ifstream kept(AOL_SOURCE_DIR_ON_WINDOWS "/tests/fakeclient/snapshots/wine_room_im.json",
                       std::ios::binary);
    ASSERT_TRUE(kept);
    std::ostringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(Normalised(json), Normalised(keptText.str()));
}

// The windows' classes and caption lengths, nested as they stand: what a played snapshot must keep.
std::string Shape(const FakeClient::SnapshotWindow& w) {
    std::string out = w.className + "(" + std::to_string(w.caption.size()) + ")";
    if (w.children.empty()) return out;
    out += "{";
    for (const FakeClient::SnapshotWindow& child : w.children)
        out += Shape(child) + (&child == &w.children.back() ? "" : ", ");
    return out + "}";
}

TEST(SnapshotOnWindows, FakeclientPlaysEveryWindowItLoadsLongCaptionsAndTheirChildrenIncluded) {
    // Captions about the lengths a window system may refuse or cut when a window is made with them, on MDI
    // children and on a child of the frame, each with a child of its own.
    FakeClient::SnapshotWindow mdi;
    mdi.className = "MDIClient";
    for (const std::size_t length :
         {std::size_t{65535}, std::size_t{65000}, std::size_t{64999}, std::size_t{40000}, std::size_t{5}}) {
        FakeClient::SnapshotWindow child;
        child.className = "AOL Child";
        child.caption = std::string(length - 1, 'c') + "!";
        FakeClient::SnapshotWindow icon;
        icon.className = "_AOL_Icon";
        child.children.push_back(icon);
        mdi.children.push_back(std::move(child));
    }
    FakeClient::SnapshotWindow bar;
    bar.className = "AOL Toolbar";
    bar.caption = std::string(65535, 't');
    FakeClient::SnapshotWindow icon;
    icon.className = "_AOL_Icon";
    bar.children.push_back(icon);
    FakeClient::ClientSnapshot snapshot;
    snapshot.frame.emplace();
    snapshot.frame->className = "AOL Frame25";
    snapshot.frame->caption = "America Online";
    snapshot.frame->children = {bar, mdi};

    Win32::Win32WindowSystem windows;
    ScopedWindowSystem guard(windows);
    ASSERT_TRUE(WaitForFrame(windows, false));
    const std::string path = TempFile("snapshot_long_captions");
    std::ofstream(path, std::ios::binary) << FakeClient::SnapshotJson(snapshot);
    Testing::OutputPipe out, err;
    Testing::ChildProgram played("fakeclient.exe", "--snapshot \"" + path + "\"", &out, &err);
    ASSERT_TRUE(played.Started());
    for (int i = 0; i < 1000 && out.Drain().find("playing the snapshot") == std::string::npos; ++i)
        ::Sleep(20);
    ASSERT_NE(out.Drain().find("playing the snapshot"), std::string::npos) << err.Drain();
    const FakeClient::ClientSnapshot captured = AolInspect::CaptureClient();
    ASSERT_TRUE(captured.frame);
    EXPECT_EQ(Shape(*captured.frame), Shape(*snapshot.frame));
    const auto& playedChildren = captured.frame->children.back().children;
    for (std::size_t i = 0; i < playedChildren.size() && i < mdi.children.size(); ++i)
        EXPECT_TRUE(playedChildren[i].caption == mdi.children[i].caption) << "MDI child " << i;
    ::PostMessageA(Win32::ToNative<HWND>(windows.FindWindowA(ClientNames::kFrame, std::nullopt)), WM_CLOSE, 0,
                   0);
    EXPECT_EQ(played.WaitForEnd(20000), 0u);
    std::remove(path.c_str());
}

TEST(SnapshotOnWindows, AFileThatIsNoSnapshotIsRefusedWithItsPlace) {
    const std::string path = TempFile("snapshot_cut");
    std::ofstream(path, std::ios::binary) << "{\"format\": \"aol-client-snapshot\",\n \"version\": [1";
    Testing::OutputPipe out, err;
    Testing::ChildProgram played("fakeclient.exe", "--snapshot \"" + path + "\"", &out, &err);
    ASSERT_TRUE(played.Started());
    EXPECT_EQ(played.WaitForEnd(20000), 2u);
    EXPECT_NE(err.Drain().find(": line 2, column 15: the text ends inside an array"), std::string::npos);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace AolAutomation
