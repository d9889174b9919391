#pragma once
// The whole terminal as the program shows it: Form1's window at the top left, the keys beside it when
// there is room, the simulated client's chat room below it (its name, its members, its transcript with the
// chat markup rendered, newest line at the bottom), and a status line at the bottom.

#include <optional>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/client_model.h"
#include "platform/tui/input.h"
#include "platform/tui/screen.h"
#include "platform/tui/terminal_forms_engine.h"

namespace AolIdle::Tui {

struct RoomLinePicture {
    std::u16string speaker;
    std::u16string text;
};

struct RoomPicture {
    bool open = false;
    std::u16string name;
    std::vector<std::u16string> members;
    std::vector<RoomLinePicture> lines;
};

// Draws the room into `area`. `scrollBack` is how many transcript rows are hidden below the newest ones;
// it is kept within what there is. Returns the transcript's area, for the mouse.
CellRect DrawRoom(Screen& screen, const CellRect& area, const RoomPicture& room, int& scrollBack);

struct StatusPicture {
    bool idle = false;
    std::optional<double> nextTick;
    std::u16string counter;
    bool roomOpen = false;
};
void DrawStatus(Screen& screen, int row, const StatusPicture& status);

struct ScreenLayout {
    CellPoint form;
    // Empty when the terminal is too narrow for it.
    CellRect keys;
    CellRect room;
    int statusRow = 0;
};
ScreenLayout LayOutScreen(int width, int height);

class IdleScreen {
  public:
    // `room` is the room shown, 0 for none.
    IdleScreen(TerminalFormsEngine& engine, AolAutomation::FakeClient::ClientModel& client,
               AolAutomation::WindowHandle room);

    // The window takes what is its own; Page Up, Page Down and the wheel over the room scroll the room.
    bool Handle(const InputEvent& event);
    void Draw(Screen& screen);
    RoomPicture Room() const;
    // Where the transcript was last drawn.
    const CellRect& TranscriptArea() const { return transcriptDrawn_; }

  private:
    TerminalFormsEngine& engine_;
    AolAutomation::FakeClient::ClientModel& client_;
    AolAutomation::WindowHandle room_;
    int scrollBack_ = 0;
    CellRect transcriptDrawn_{};
};

}  // namespace AolIdle::Tui
