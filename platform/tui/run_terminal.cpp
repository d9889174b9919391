#include "platform/tui/run_terminal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "client/ansi_text.h"
#include "fakeclient/model/room_chatter.h"
#include "frontend/form1.h"
#include "platform/tui/chat_markup.h"
#include "platform/tui/curses_terminal.h"
#include "platform/tui/idle_screen.h"
#include "platform/tui/terminal_forms_engine.h"
#include "platform/tui/terminal_loop.h"

namespace AolIdle::Tui {

namespace FakeClient = AolAutomation::FakeClient;
using AolAutomation::WindowHandle;

namespace {

constexpr std::size_t kLinesShownAtEnd = 4;

std::string Utf8(std::u16string_view text) {
    return Utf8Of(std::u32string(text.begin(), text.end()));
}

// A room line as plain text, its markup taken out and its own line breaks kept.
std::string PlainRoomLine(const std::string& speaker, const std::string& bytes) {
    std::string text = speaker.empty() ? std::string() : Utf8(AolAutomation::FromAnsi(speaker)) + ": ";
    bool first = true;
    for (const StyledRow& row : RenderChatMarkup(AolAutomation::FromAnsi(bytes), Style{})) {
        if (!first) text += "\n    ";
        first = false;
        std::u16string chars;
        for (const StyledChar& c : row)
            chars += c.ch;
        text += Utf8(chars);
    }
    return text;
}

}  // namespace

int RunTerminal(const TerminalOptions& options, AolAutomation::Sim::SimDesktop& desktop,
                FakeClient::SimClientHost& host, FakeClient::ClientModel& client) {
    WindowHandle room = 0;
    std::unique_ptr<FakeClient::RoomChatter> chatter;
    if (options.openRoom) {
        client.ShowWelcome("Idler");
        room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
        chatter = std::make_unique<FakeClient::RoomChatter>(
            client, host, room, std::vector<std::string>{"Ann", "Bob"},
            FakeClient::RoomChatter::Options{
                .minGapSeconds = 20, .maxGapSeconds = 40, .seed = options.chatterSeed});
        chatter->Start();
    }

    CatchCloseSignals();
    TerminalFormsEngine engine(desktop);
    Form1 form(engine, options.settings);
    IdleScreen view(engine, client, room);
    try {
        CursesTerminal terminal;
        // The status line counts the seconds to the next announcement, rounded up: it changes each time the
        // time left passes a whole second.
        TerminalLoop loop(desktop, view, terminal, [&engine]() -> std::optional<double> {
            const std::optional<double> next = engine.Sim().SecondsToNextTick();
            if (!next) return std::nullopt;
            return std::fmod(*next, 1.0) + 0.001;
        });
        engine.Run(form);
    } catch (const std::exception& error) {
        CursesTerminal::Restore();
        std::cerr << "aolidle: " << error.what() << "\n";
        return 1;
    } catch (...) {
        CursesTerminal::Restore();
        throw;
    }
    CursesTerminal::Restore();

    std::cout << "mossydrumz idle has ended.\n";
    if (room == 0) {
        std::cout << "No chat room was open, so nothing it posted reached anyone.\n";
        return 0;
    }
    const auto lines = client.RoomLines(room);
    const std::size_t from = lines.size() - std::min(lines.size(), kLinesShownAtEnd);
    std::cout << "The last lines in " << client.RoomName(room) << ":\n";
    for (std::size_t i = from; i < lines.size(); ++i)
        std::cout << "  " << PlainRoomLine(lines[i].speaker, lines[i].text) << "\n";
    return 0;
}

}  // namespace AolIdle::Tui
