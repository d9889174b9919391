#pragma once
// What a person does at the terminal, as the terminal layer reads it: keys, mouse buttons and wheel, and
// the requests to close that come as signals (interrupt, terminate, hang-up).

#include "platform/tui/screen.h"

namespace AolIdle::Tui {

enum class Key {
    Character,  // a printable character, in `ch`
    Tab,
    BackTab,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Escape,
    Interrupt,  // Ctrl-C
};

struct InputEvent {
    enum class Kind { Key, MouseDown, MouseUp, WheelUp, WheelDown, CloseRequest };
    Kind kind = Kind::Key;
    Key key = Key::Character;
    char32_t ch = 0;
    // Where the mouse is, for the mouse kinds.
    CellPoint at{};

    static InputEvent Press(Key k) { return InputEvent{Kind::Key, k, 0, {}}; }
    static InputEvent Type(char32_t c) { return InputEvent{Kind::Key, Key::Character, c, {}}; }
    static InputEvent Mouse(Kind kind, int x, int y) { return InputEvent{kind, Key::Character, 0, {x, y}}; }
};

// A request to close the window: a signal, or Ctrl-C.
inline bool IsCloseRequest(const InputEvent& event) {
    return event.kind == InputEvent::Kind::CloseRequest ||
           (event.kind == InputEvent::Kind::Key && event.key == Key::Interrupt);
}

}  // namespace AolIdle::Tui
