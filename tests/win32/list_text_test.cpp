// A client list's text read by the library from another thread and from another process.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/ansi_text.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "support/side_by_side.h"
#include "win32/support/clients.h"

namespace AolAutomation {
namespace {

const std::string kFirst = "Caf\xE9 \xA9 \xDF";

class ListTextTest : public Testing::ClientTest {
  protected:
    WindowHandle MemberList() {
        const WindowHandle room = client().OpenRoom("Lobby", {kFirst, "Bob"});
        return win().FindWindowExA(room, 0, "_AOL_Listbox", std::nullopt);
    }
};

TEST_P(ListTextTest, CountLengthAndItemValueCrossAsTheyAre) {
    const WindowHandle list = MemberList();
    EXPECT_EQ(win().SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(win().SendMessageA(list, LB_GETTEXTLEN, 0, 0), static_cast<std::int32_t>(kFirst.size()));
    EXPECT_EQ(win().SendMessageA(list, LB_GETTEXTLEN, 1, 0), 3);
    EXPECT_EQ(win().SendMessageA(list, LB_GETTEXTLEN, 2, 0), LB_ERR);
    // A member entry's value is the address of the member's record in the client's memory.
    EXPECT_NE(win().SendMessageA(list, LB_GETITEMDATA, 0, 0), 0);
    EXPECT_EQ(win().SendMessageA(list, LB_GETITEMDATA, 2, 0), LB_ERR);
}

TEST_P(ListTextTest, TheFirstEntryReadsAsTheClientHoldsIt) {
    const std::u16string text = GetListText(MemberList());

    // Under Wine an ANSI LB_GETTEXT from another process is answered in UTF-16; the backend reads another
    // process's list text as Unicode and turns it back, so it reads the same every way.
    EXPECT_TRUE(TestSupport::SideBySide<std::u16string>({FromAnsi(kFirst)}, {text}));
}

TEST_P(ListTextTest, AnAnswerNeverWritesPastTheCallersBuffer) {
    // A buffer of exactly the length told plus its NUL, with guard bytes after it: whatever form the answer
    // comes in, and however long it is, they stay.
    const WindowHandle list = MemberList();
    std::vector<char> memory(kFirst.size() + 1 + 64, '\x5A');
    const std::span<char> buffer(memory.data(), kFirst.size() + 1);

    win().SendMessageBufferA(list, LB_GETTEXT, 0, buffer);

    EXPECT_EQ(buffer.back(), '\0');
    EXPECT_TRUE(std::all_of(memory.begin() + static_cast<std::ptrdiff_t>(buffer.size()), memory.end(),
                            [](char c) { return c == '\x5A'; }));
}

INSTANTIATE_TEST_SUITE_P(Clients, ListTextTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
