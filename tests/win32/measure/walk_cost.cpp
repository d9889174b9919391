// What the library's walks over the client's windows and list entries cost on the real window system,
// with the client double on a second thread: ChatSend to a room below 50 other MDI children, a copy of a
// 100-member list, the duplicate sweep over 10 and 100 entries below 4 windows, FindIMWindow below 20
// windows, and the duplicate sweep over 400 entries; beside them, one FindWindowExA over the MDI area, the
// window system's own cost per window. Prints the wall time per call and the waits for a message made;
// asserts nothing. Usage: aol_walk_cost.exe [--quick] (--quick: no sweep of 100 or 400)

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_window.h"
#include "automation/mail/mail_sweeps.h"
#include "client/backend.h"
#include "client/program_controls.h"
#include "fakeclient/win32/thread_client.h"
#include "platform/win32/win32_window_system.h"
#include "tests/support/forwarding_window_system.h"

namespace {

using namespace AolAutomation;

// Counts the waits for a message: a walk makes none.
class CountingWaits final : public Testing::ForwardingWindowSystem {
  public:
    using ForwardingWindowSystem::ForwardingWindowSystem;
    bool WaitForMessage(double seconds) override {
        ++waits;
        return ForwardingWindowSystem::WaitForMessage(seconds);
    }
    int waits = 0;
};

CountingWaits* counting = nullptr;

class KeptList final : public ProgramList {
  public:
    void AddItem(const std::u16string& text) override { items_.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(items_.size()); }
    std::u16string ItemText(std::int32_t index) override {
        return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : u"";
    }

  private:
    std::vector<std::u16string> items_;
};

// The mean wall time of `runs` calls of `f`, in microseconds; `prepare` runs before each, untimed.
double MicrosecondsPerCall(int runs, const std::function<void()>& f,
                           const std::function<void()>& prepare = {}) {
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        if (prepare) prepare();
        const auto start = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    return total / runs;
}

void Print(const char* what, double microseconds, const std::string& note) {
    std::printf("%-46s %12.1f us  %s, %d waits\n", what, microseconds, note.c_str(), counting->waits);
    counting->waits = 0;
    std::fflush(stdout);
}

void OpenOthers(FakeClient::ThreadClient& client, int count) {
    for (int i = 0; i < count; ++i)
        client.OpenChild("Window " + std::to_string(i), {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
}

std::vector<std::string> MailEntries(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        const int n = i % 10 == 9 ? i - 1 : i;
        entries.push_back("\x01\tSender " + std::to_string(n % 37) + "\tSubject number " + std::to_string(n));
    }
    return entries;
}

void MeasureSweep(int entries, int runs) {
    std::size_t left = 0;
    std::unique_ptr<FakeClient::ThreadClient> client;
    WindowHandle mailbox = 0;
    const double us = MicrosecondsPerCall(
        runs, [&] { RemoveDuplicateMail(0, false); },
        [&] {
            if (client) left = client->MailEntries(mailbox, 1).size();
            client.reset();
            client = std::make_unique<FakeClient::ThreadClient>();
            mailbox = client->OpenMailbox({MailEntries(entries)});
            OpenOthers(*client, 4);
        });
    left = client->MailEntries(mailbox, 1).size();
    const std::string name = "duplicate sweep of " + std::to_string(entries) + " below 4 windows";
    Print(name.c_str(), us, std::to_string(left) + " entries left");
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    Win32::Win32WindowSystem win;
    CountingWaits waits(win);
    counting = &waits;
    ScopedWindowSystem guard(waits);
    {
        FakeClient::ThreadClient client;
        const WindowHandle room = client.OpenRoom("Lobby", {"Ann", "Bob"});
        OpenOthers(client, 50);
        const double us = MicrosecondsPerCall(20, [] { ChatSend(u"an idle line"); });
        Print("ChatSend below 50 MDI children", us,
              std::to_string(client.Transcript(room).size()) + " lines");
        const WindowHandle area = win.FindWindowExA(client.Frame(), 0, "MDIClient", std::nullopt);
        WindowHandle first = win.FindWindowExA(area, 0, "AOL Child", std::nullopt);
        const double lookup = MicrosecondsPerCall(
            1000, [&] { first = win.FindWindowExA(area, first, "AOL Child", std::nullopt); });
        Print("one FindWindowExA over the MDI area", lookup, "the window system's own cost per window");
    }
    {
        FakeClient::ThreadClient client;
        client.ShowWelcome("Idler");
        std::vector<FakeClient::Member> members;
        for (int i = 0; i < 100; ++i)
            members.emplace_back("Member" + std::to_string(i));
        client.OpenRoom("Lobby", members);
        std::int32_t copied = 0;
        const double us = MicrosecondsPerCall(5, [&] {
            KeptList list;
            MemberNamesToList(list, true);
            copied = list.ItemCount();
        });
        Print("member copy of 100", us, std::to_string(copied) + " copied");
    }
    {
        FakeClient::ThreadClient client;
        const WindowHandle im = client.OpenIM("Ann", "");
        OpenOthers(client, 20);
        WindowHandle found = 0;
        const double us = MicrosecondsPerCall(50, [&] { found = FindIMWindow(); });
        Print("FindIMWindow below 20 windows", us, found == im ? "found" : "NOT found");
    }
    MeasureSweep(10, 1);
    if (!quick) {
        MeasureSweep(100, 1);
        MeasureSweep(400, 1);
    }
    return 0;
}
