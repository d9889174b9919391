// The duplicate sweeps against the pairwise walk they stand in for: the same entries go, in the same
// order and at the same positions, on lists drawn from a few senders and subjects; and a client that
// changes its list during the sweep never has the wrong entry removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "automation/mail/entry_reader.h"
#include "automation/mail/mail_entry.h"
#include "automation/mail/mail_sweeps.h"
#include "client/text_buffer.h"
#include "mail/bare_client.h"

namespace AolAutomation {
namespace {

using Testing::BareClient;

// A mailbox whose first page's list holds `entries` and whose 7th icon removes the selected entry, with a
// hook the test runs on every LB_GETTEXT before it is answered.
struct ListClient {
    explicit ListClient(std::vector<std::string> start) : entries(std::move(start)) {
        const WindowHandle box = client.Make("AOL Child", "Mailbox", client.area);
        const WindowHandle tabs = client.Make("_AOL_TabControl", "", box);
        list = client.Make("_AOL_Tree", "", client.Make("_AOL_TabPage", "", tabs));
        for (int i = 0; i < 7; ++i)
            icon = client.Make("_AOL_Icon", "", box);
        client.desktop.Windows().SetWindowProc(
            list, [this](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                const auto at = [&]() -> const std::string* {
                    return m.wParam < entries.size() ? &entries[m.wParam] : nullptr;
                };
                switch (m.message) {
                    case LB_GETCOUNT:
                        return static_cast<std::int32_t>(entries.size());
                    case LB_GETTEXTLEN:
                        return at() ? static_cast<std::int32_t>(at()->size()) : LB_ERR;
                    case LB_GETTEXT:
                        if (onRead) onRead(entries);
                        return at() ? CopyToBuffer(*at(), m.buffer, m.buffer.size()) : LB_ERR;
                    case LB_SETCURSEL:
                        selected = m.wParam;
                        return static_cast<std::int32_t>(m.wParam);
                    default:
                        return d.Windows().DefaultWindowProc(w, m);
                }
            });
        client.desktop.Windows().SetWindowProc(
            icon, [this](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                if (m.message == WM_LBUTTONUP && selected < entries.size()) {
                    removed.push_back(entries[selected]);
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(selected));
                }
                return d.Windows().DefaultWindowProc(w, m);
            });
    }
    BareClient client;
    WindowHandle list = 0;
    WindowHandle icon = 0;
    std::vector<std::string> entries;
    std::vector<std::string> removed;
    std::uint32_t selected = 0;
    std::function<void(std::vector<std::string>&)> onRead;
};

// The pairwise walk over a list that removes what it is told to: the positions it removes, in order.
std::vector<std::int32_t> PairwiseRemovals(std::vector<std::string> entries) {
    const auto field = [&](std::int32_t p, bool subject) -> std::u16string {
        if (p < 0 || p >= static_cast<std::int32_t>(entries.size())) return u"";
        const std::u16string text(entries[static_cast<std::size_t>(p)].begin(),
                                  entries[static_cast<std::size_t>(p)].end());
        return subject ? EntrySubject(text) : EntrySender(text);
    };
    std::vector<std::int32_t> removals;
    const auto count = static_cast<std::int32_t>(entries.size());
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::u16string sender = field(i, false), subject = field(i, true);
        if (sender.empty()) break;
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (field(j, false) != sender || field(j, true) != subject) continue;
            removals.push_back(j);
            entries.erase(entries.begin() + j);
            --j;
        }
    }
    return removals;
}

std::vector<std::int32_t> Selections(const std::vector<std::string>& calls) {
    std::vector<std::int32_t> positions;
    for (const std::string& call : calls) {
        const std::string prefix = "SendMessageA(0x";
        const std::size_t at = call.find(", LB_SETCURSEL, ");
        if (call.rfind(prefix, 0) == 0 && at != std::string::npos)
            positions.push_back(std::stoi(call.substr(at + 16)));
    }
    return positions;
}

TEST(DuplicateSweepTest, RemovesWhatThePairwiseWalkRemovesInItsOrder) {
    // Lists of 0 to 14 entries from three senders (one of them empty now and then) and two subjects, so
    // groups interleave, copies come after an entry without a sender, and letter case differs.
    const char* const senders[] = {"Ann", "ann", "Bob", ""};
    const char* const subjects[] = {"Hi", "Yo"};
    std::mt19937 random(2117);
    std::vector<std::vector<std::string>> lists = {
        {},
        {"\x01\tAnn\tHi"},
        {"\x01\tA\tx", "\x01\tB\tx", "\x01\tB\tx", "\x01\tA\tx"},  // the first group's copy goes first
        {"\x01\tA\tx", "no sender", "\x01\tA\tx", "\x01\tC\ty", "\x01\tC\ty"},
    };
    for (int n = 0; n < 300; ++n) {
        std::vector<std::string> list(random() % 15);
        for (std::string& entry : list) {
            const std::size_t s = random() % 16 == 0 ? 3 : random() % 3;
            entry = std::string("\x01\t") + senders[s] + "\t" + subjects[random() % 2];
        }
        lists.push_back(list);
    }
    for (const std::vector<std::string>& entries : lists) {
        std::string shown;
        for (const std::string& entry : entries)
            shown += "[" + entry.substr(2) + "] ";
        SCOPED_TRACE(shown);
        ListClient client(entries);

        RemoveDuplicateMail(0, false);

        EXPECT_EQ(Selections(client.client.trace.Calls()), PairwiseRemovals(entries));
    }
}

TEST(DuplicateSweepTest, AClientThatChangesItsListMeanwhileHasItReadAfreshAndNothingElseRemoved) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        std::function<void(std::vector<std::string>&)> change;  // once, at the sweep's fifth entry read
        std::vector<std::string> left;
    };
    const std::string a = "\x01\tA\tx", b = "\x01\tB\tx", c = "\x01\tC\tx", d = "\x01\tD\tx";
    const Case cases[] = {
        {"new mail on top", {a, a, b, b}, [&](auto& list) { list.insert(list.begin(), c); }, {c, a, b}},
        // Position 2 now holds c, which must stay; the list read again has no copies.
        {"the client deletes the first",
         {a, b, a, c},
         [](auto& list) { list.erase(list.begin()); },
         {b, a, c}},
        {"the copy replaced by another", {a, b, a, d}, [&](auto& list) { list[2] = c; }, {a, b, c, d}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ListClient client(k.entries);
        int reads = 0;
        client.onRead = [&](std::vector<std::string>& list) {
            if (++reads == 5) k.change(list);
        };

        RemoveDuplicateMail(0, true);

        EXPECT_EQ(client.entries, k.left);
        for (const std::string& gone : client.removed)
            EXPECT_EQ(std::count(client.entries.begin(), client.entries.end(), gone), 1);
    }
}

TEST(DuplicateSweepTest, AClientThatChangesItsListAtEveryReadStillHasTheSweepEnd) {
    ListClient client({"\x01\tA\tx", "\x01\tA\tx", "\x01\tB\tx"});
    int n = 0;
    // Every read, a new mail on top: no plan ever matches the list for long.
    client.onRead = [&](std::vector<std::string>& list) {
        list.insert(list.begin(), "\x01\tNew " + std::to_string(n++) + "\tx");
    };

    RemoveDuplicateMail(0, false);

    // The reads stop at the call's bound; only copies ever went.
    EXPECT_LE(n, kMostWalkSteps);
    for (const std::string& gone : client.removed)
        EXPECT_EQ(gone, "\x01\tA\tx");
}

}  // namespace
}  // namespace AolAutomation
