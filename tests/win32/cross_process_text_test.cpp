// Text crossing to the client's windows and back as Windows-1252 bytes, between threads and between
// processes: every byte from 0x80 to 0xFF, through the library's SetText, GetText, GetCaption and ChatSend.

#include <gtest/gtest.h>

#include "automation/chat/chat_room.h"
#include "client/ansi_text.h"
#include "client/window_primitives.h"
#include "support/side_by_side.h"
#include "win32/support/clients.h"

namespace AolAutomation {
namespace {

struct TextCase {
    const char* name;
    std::string bytes;
};

std::vector<TextCase> Texts() {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.push_back(static_cast<char>(b));
    return {
        {"every byte from 0x80 to 0xFF", high},
        {"the five bytes the code page leaves unassigned", "\x81\x8D\x8F\x90\x9D"},
        {"decorations with markup and CR LF", "<b>\x8B\xB7\xBA\x9B</b>\r\n\xA9 2001"},
        {"empty", ""},
    };
}

class CrossingTextTest : public Testing::ClientTest {};

TEST_P(CrossingTextTest, SetTextGivesTheClientEachByteAndGetTextReadsItBack) {
    const WindowHandle input = client().InputBox(client().OpenRoom("Lobby", {}));
    for (const TextCase& c : Texts()) {
        SCOPED_TRACE(c.name);
        SetText(input, FromAnsi(c.bytes));

        const auto received = client().MessagesReceived(input);
        ASSERT_FALSE(received.empty());
        EXPECT_TRUE(TestSupport::SideBySide<std::string>({c.bytes}, {received.back().text}));
        EXPECT_TRUE(TestSupport::SideBySide<std::u16string>({FromAnsi(c.bytes)}, {GetText(input)}));
    }
}

TEST_P(CrossingTextTest, ChatSendPutsEachByteInTheTranscriptAndTheRoomShowsIt) {
    const WindowHandle room = client().OpenRoom("Lobby", {});
    std::vector<std::string> sent;
    std::string shown;
    for (const TextCase& c : Texts()) {
        ChatSend(FromAnsi(c.bytes));
        sent.push_back(c.bytes);
        if (sent.size() > 1) shown += "\r\n";
        shown += c.bytes;
    }

    EXPECT_TRUE(TestSupport::SideBySide(sent, client().Transcript(room)));
    const WindowHandle transcript = win().FindWindowExA(room, 0, "RICHCNTL", std::nullopt);
    EXPECT_TRUE(TestSupport::SideBySide<std::u16string>({FromAnsi(shown)}, {GetText(transcript)}));
}

TEST_P(CrossingTextTest, ACaptionReadsBackAsTheClientGaveIt) {
    for (const TextCase& c : Texts()) {
        SCOPED_TRACE(c.name);
        const WindowHandle room = client().OpenRoom(c.bytes, {});
        EXPECT_TRUE(TestSupport::SideBySide<std::u16string>({FromAnsi(c.bytes)}, {GetCaption(room)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, CrossingTextTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
