#include "platform/tui/terminal_forms_engine.h"

#include <algorithm>
#include <vector>

#include "client/ansi_text.h"
#include "client/win_constants.h"

namespace AolIdle::Tui {

using AolAutomation::FromAnsi;
using AolAutomation::WindowHandle;

namespace {

// The controls that take the focus, in Tab order: all but the label.
std::vector<ControlId> TabStops() {
    std::vector<ControlId> stops;
    for (const ControlLayout& control : kForm1Controls) {
        if (control.kind != ControlKind::Label) stops.push_back(control.id);
    }
    return stops;
}

std::optional<ControlId> FocusAtOpen() {
    for (const ControlLayout& control : kForm1Controls) {
        if (control.focusAtOpen) return control.id;
    }
    return std::nullopt;
}

CellRect Intersect(const CellRect& a, const CellRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    return CellRect{x, y, std::max(0, right - x), std::max(0, bottom - y)};
}

}  // namespace

TerminalFormsEngine::TerminalFormsEngine(AolAutomation::Sim::SimWindowSystem& desktop, CellPoint topLeft)
    : desktop_(desktop),
      sim_(desktop),
      geometry_(LayOutForm1(topLeft)),
      focus_(FocusAtOpen()),
      editor_(geometry_.textArea.width, geometry_.textArea.height) {
    // The reason goes after the text the box opens with, which ends with a line break for it.
    editor_.PlaceAtEnd(sim_.Text(ControlId::Text1));
}

bool TerminalFormsEngine::Shown() {
    const WindowHandle form = sim_.Form();
    return form != 0 && desktop_.IsWindowVisible(form);
}

void TerminalFormsEngine::Post(WindowHandle window, std::uint32_t message) {
    desktop_.PostMessageA(window, message, 0, 0);
}

WindowHandle TerminalFormsEngine::OkButton(WindowHandle box) {
    return desktop_.FindWindowExA(box, 0, std::string("Button"), std::nullopt);
}

void TerminalFormsEngine::ShowMessageBox(std::u16string_view title, std::u16string_view text) {
    boxFirstRow_ = 0;
    okDown_ = false;
    sim_.ShowMessageBox(title, text);
}

// ---- drawing ----

void TerminalFormsEngine::Draw(Screen& screen) {
    boxDrawn_.reset();
    if (!Shown()) return;
    const WindowHandle form = sim_.Form();
    const WindowHandle box = sim_.OpenMessageBox();

    FormPicture picture;
    picture.title = FromAnsi(desktop_.Windows().WindowText(form));
    for (const ControlLayout& control : kForm1Controls)
        picture.texts[static_cast<std::size_t>(control.id)] = sim_.Text(control.id);
    picture.focus = box != 0 ? std::nullopt : focus_;
    picture.minimized = desktop_.Windows().IsMinimized(form);
    const std::u16string& text = picture.texts[static_cast<std::size_t>(ControlId::Text1)];
    picture.textCaret = editor_.CaretCell(text);
    picture.textFirstRow = editor_.FirstRow();
    DrawForm(screen, geometry_, picture);

    if (box == 0) return;
    BoxPicture boxPicture;
    boxPicture.title = FromAnsi(desktop_.Windows().WindowText(box));
    boxPicture.text = FromAnsi(
        desktop_.Windows().WindowText(desktop_.FindWindowExA(box, 0, std::string("Static"), std::nullopt)));
    const BoxGeometry g = LayOutMessageBox(screen.Width(), screen.Height(), boxPicture.text);
    const int rows = static_cast<int>(WrapRows(boxPicture.text, g.text.width).size());
    boxFirstRow_ = std::clamp(boxFirstRow_, 0, std::max(0, rows - g.text.height));
    boxPicture.firstRow = boxFirstRow_;
    DrawMessageBox(screen, g, boxPicture);
    boxDrawn_ = g;
}

// ---- input ----

bool TerminalFormsEngine::Handle(const InputEvent& event) {
    if (Ended()) return false;
    const WindowHandle form = sim_.Form();
    if (IsCloseRequest(event)) {
        // The window system asks the window to close, whatever it is doing.
        Post(form, AolAutomation::WM_CLOSE);
        return true;
    }
    if (!Shown()) return false;
    if (const WindowHandle box = sim_.OpenMessageBox()) return HandleBox(event, box);
    if (desktop_.Windows().IsMinimized(form)) {
        // Folded to its title bar: a key, or a click on the title, brings it back.
        const bool onTitle =
            event.kind == InputEvent::Kind::MouseDown && geometry_.title.Contains(event.at.x, event.at.y);
        if (event.kind != InputEvent::Kind::Key && !onTitle) return false;
        desktop_.ShowWindow(form, AolAutomation::SW_RESTORE);
        return true;
    }
    return event.kind == InputEvent::Kind::Key ? HandleKey(event) : HandleMouse(event);
}

bool TerminalFormsEngine::HandleBox(const InputEvent& event, WindowHandle box) {
    const WindowHandle ok = OkButton(box);
    const bool inBox = boxDrawn_ && boxDrawn_->window.Contains(event.at.x, event.at.y);
    const bool onOk = boxDrawn_ && boxDrawn_->ok.Contains(event.at.x, event.at.y);
    const int page = boxDrawn_ ? std::max(1, boxDrawn_->text.height - 1) : 1;
    switch (event.kind) {
        case InputEvent::Kind::Key:
            // The box is modal: it takes every key; OK has the focus.
            switch (event.key) {
                case Key::Enter:
                case Key::Escape:
                    Post(ok, AolAutomation::BM_CLICK);
                    break;
                case Key::Character:
                    if (event.ch == U' ') Post(ok, AolAutomation::BM_CLICK);
                    break;
                case Key::Up:
                    --boxFirstRow_;
                    break;
                case Key::Down:
                    ++boxFirstRow_;
                    break;
                case Key::PageUp:
                    boxFirstRow_ -= page;
                    break;
                case Key::PageDown:
                    boxFirstRow_ += page;
                    break;
                default:
                    break;
            }
            return true;
        case InputEvent::Kind::MouseDown:
            okDown_ = onOk;
            if (onOk) Post(ok, AolAutomation::WM_LBUTTONDOWN);
            return inBox || geometry_.window.Contains(event.at.x, event.at.y);
        case InputEvent::Kind::MouseUp:
            if (okDown_ && onOk) Post(ok, AolAutomation::WM_LBUTTONUP);
            okDown_ = false;
            return inBox || geometry_.window.Contains(event.at.x, event.at.y);
        case InputEvent::Kind::WheelUp:
        case InputEvent::Kind::WheelDown:
            if (!inBox) return false;
            boxFirstRow_ += event.kind == InputEvent::Kind::WheelUp ? -1 : 1;
            return true;
        case InputEvent::Kind::CloseRequest:
            return true;
    }
    return true;
}

void TerminalFormsEngine::MoveFocus(int step) {
    const std::vector<ControlId> stops = TabStops();
    const auto here = std::find(stops.begin(), stops.end(), focus_.value_or(stops.front()));
    const auto n = static_cast<int>(stops.size());
    const int index = here == stops.end() ? 0 : static_cast<int>(here - stops.begin());
    focus_ = stops[static_cast<std::size_t>(((index + step) % n + n) % n)];
}

bool TerminalFormsEngine::HandleKey(const InputEvent& event) {
    if (event.key == Key::Tab || event.key == Key::BackTab) {
        MoveFocus(event.key == Key::Tab ? 1 : -1);
        return true;
    }
    if (!focus_) return false;
    if (*focus_ != ControlId::Text1) {
        const WindowHandle button = sim_.ControlWindow(*focus_);
        switch (event.key) {
            case Key::Enter:
                Post(button, AolAutomation::BM_CLICK);
                return true;
            case Key::Character:
                if (event.ch == U' ') Post(button, AolAutomation::BM_CLICK);
                return true;
            case Key::Left:
            case Key::Up:
                MoveFocus(-1);
                return true;
            case Key::Right:
            case Key::Down:
                MoveFocus(1);
                return true;
            case Key::PageUp:
            case Key::PageDown:
                return false;
            default:
                return true;
        }
    }
    const std::u16string text = sim_.Text(ControlId::Text1);
    auto edit = [&](const std::u16string& changed) {
        if (changed != text) sim_.SetText(ControlId::Text1, changed);
    };
    switch (event.key) {
        case Key::Character: {
            const char16_t c = event.ch > 0xFFFF ? u'?' : static_cast<char16_t>(event.ch);
            edit(editor_.Insert(text, std::u16string_view(&c, 1)));
            return true;
        }
        case Key::Enter:
            edit(editor_.Insert(text, u"\r\n"));
            return true;
        case Key::Backspace:
            edit(editor_.Backspace(text));
            return true;
        case Key::Delete:
            edit(editor_.Delete(text));
            return true;
        case Key::Left:
            editor_.Left(text);
            return true;
        case Key::Right:
            editor_.Right(text);
            return true;
        case Key::Up:
            editor_.Up(text);
            return true;
        case Key::Down:
            editor_.Down(text);
            return true;
        case Key::Home:
            editor_.Home(text);
            return true;
        case Key::End:
            editor_.End(text);
            return true;
        case Key::PageUp:
        case Key::PageDown:
            return false;
        default:
            return true;
    }
}

bool TerminalFormsEngine::HandleMouse(const InputEvent& event) {
    const int x = event.at.x, y = event.at.y;
    if (!geometry_.window.Contains(x, y)) return false;
    const std::u16string text = sim_.Text(ControlId::Text1);
    const CellRect textBox = Intersect(geometry_.Control(ControlId::Text1), geometry_.client);
    switch (event.kind) {
        case InputEvent::Kind::MouseDown:
        case InputEvent::Kind::MouseUp:
            for (const ControlLayout& control : kForm1Controls) {
                if (control.kind != ControlKind::PushButton) continue;
                if (!Intersect(geometry_.Control(control.id), geometry_.client).Contains(x, y)) continue;
                if (event.kind == InputEvent::Kind::MouseDown) focus_ = control.id;
                Post(sim_.ControlWindow(control.id), event.kind == InputEvent::Kind::MouseDown
                                                         ? AolAutomation::WM_LBUTTONDOWN
                                                         : AolAutomation::WM_LBUTTONUP);
                return true;
            }
            if (event.kind == InputEvent::Kind::MouseUp) return true;
            if (geometry_.scrollBar.Contains(x, y)) {
                const CellRect& bar = geometry_.scrollBar;
                const int page = geometry_.textArea.height;
                if (y == bar.y)
                    editor_.Scroll(text, -1);
                else if (y == bar.Bottom() - 1)
                    editor_.Scroll(text, 1);
                else
                    editor_.Scroll(text, y < bar.y + bar.height / 2 ? -page : page);
            } else if (geometry_.textArea.Contains(x, y)) {
                focus_ = ControlId::Text1;
                editor_.PlaceAt(text, y - geometry_.textArea.y, x - geometry_.textArea.x);
            }
            return true;
        case InputEvent::Kind::WheelUp:
        case InputEvent::Kind::WheelDown:
            if (textBox.Contains(x, y))
                editor_.Scroll(text, event.kind == InputEvent::Kind::WheelUp ? -1 : 1);
            return true;
        default:
            return true;
    }
}

}  // namespace AolIdle::Tui
