#pragma once
// The whole terminal as the program shows it: Form1's window at the top left, the keys beside it when
// there is room, the simulated client's chat room below it (its name, its members, its transcript with the
// chat markup rendered, newest line at the bottom), and a status line at the bottom. A terminal smaller
// than the window shows only what size it needs, until it is made larger.

#include <optional>
#include <string>
#include <vector>

#include "platform/tui/input.h"
#include "platform/tui/room_picture.h"
#include "platform/tui/screen.h"
#include "platform/tui/terminal_forms_engine.h"

namespace AolIdle::Tui {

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
// The smallest terminal the whole window and the status line fit in, as width and height; the room
// shows in what is left below the window.
CellPoint SmallestScreen();

class IdleScreen {
  public:
    IdleScreen(TerminalFormsEngine& engine, RoomPicture& room);

    // The window takes what is its own; Page Up, Page Down and the wheel over the room scroll the room.
    // While the terminal is too small only a close request is taken.
    bool Handle(const InputEvent& event);
    // Whether input is taken now: not before the window is first shown, when keys typed ahead wait for it
    // (a close request is taken at any time).
    bool TakesInput();
    // Draws every cell of `screen`, whatever it held before.
    void Draw(Screen& screen);
    // Where the transcript was last drawn.
    const CellRect& TranscriptArea() const { return transcriptDrawn_; }

  private:
    TerminalFormsEngine& engine_;
    RoomPicture& room_;
    bool tooSmall_ = false;
    int scrollBack_ = 0;
    CellRect transcriptDrawn_{};
};

}  // namespace AolIdle::Tui
