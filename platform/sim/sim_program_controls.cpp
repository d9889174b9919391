#include "platform/sim/sim_program_controls.h"

#include <cmath>
#include <cstring>

#include "client/ansi_text.h"
#include "client/win_constants.h"

namespace AolAutomation::Sim {

SimProgramTextBox::SimProgramTextBox(SimWindowSystem& desktop, WindowHandle parent)
    : desktop_(desktop), window_(desktop.Windows().CreateWindow(Spec("Edit", "", parent))) {}

SimProgramTextBox::~SimProgramTextBox() {
    desktop_.Windows().DestroyWindow(window_);
}

std::u16string SimProgramTextBox::Text() {
    return FromAnsi(desktop_.Windows().WindowText(window_));
}

void SimProgramTextBox::SetText(const std::u16string& text) {
    desktop_.Windows().SetWindowText(window_, ToAnsi(text));
}

SimProgramList::SimProgramList(SimWindowSystem& desktop, WindowHandle parent, bool combo)
    : desktop_(desktop),
      window_(desktop.Windows().CreateWindow(Spec(combo ? "ComboBox" : "ListBox", "", parent))),
      combo_(combo) {
    desktop_.Windows().SetWindowProc(
        window_, [this](WindowHandle, const Message& message) { return Answer(message); });
}

SimProgramList::~SimProgramList() {
    desktop_.Windows().DestroyWindow(window_);
}

std::int32_t SimProgramList::Answer(const Message& message) {
    const std::uint32_t add = combo_ ? CB_ADDSTRING : LB_ADDSTRING;
    const std::uint32_t count = combo_ ? CB_GETCOUNT : LB_GETCOUNT;
    const std::uint32_t length = combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const std::uint32_t text = combo_ ? CB_GETLBTEXT : LB_GETTEXT;
    const bool known = message.wParam < items_.size();
    if (message.message == add && message.text != nullptr) {
        items_.push_back(*message.text);
        return static_cast<std::int32_t>(items_.size() - 1);
    }
    if (message.message == count) return static_cast<std::int32_t>(items_.size());
    if (message.message == length)
        return known ? static_cast<std::int32_t>(items_[message.wParam].size()) : LB_ERR;
    if (message.message == text) {
        if (!known || message.buffer.empty()) return LB_ERR;
        const std::string& item = items_[message.wParam];
        const std::size_t copied = std::min(item.size(), message.buffer.size() - 1);
        std::memcpy(message.buffer.data(), item.data(), copied);
        message.buffer[copied] = '\0';
        return static_cast<std::int32_t>(copied);
    }
    return desktop_.Windows().DefaultWindowProc(window_, message);
}

void SimProgramList::AddItem(const std::u16string& text) {
    items_.push_back(ToAnsi(text));
}

std::int32_t SimProgramList::ItemCount() {
    return static_cast<std::int32_t>(items_.size());
}

std::u16string SimProgramList::ItemText(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return {};
    return FromAnsi(items_[static_cast<std::size_t>(index)]);
}

std::u16string SimProgramList::Text() {
    return FromAnsi(desktop_.Windows().WindowText(window_));
}

void SimProgramList::SetText(const std::u16string& text) {
    desktop_.Windows().SetWindowText(window_, ToAnsi(text));
}

SimProgramForm::SimProgramForm(SimWindowSystem& desktop, WindowHandle window)
    : desktop_(desktop),
      window_(window),
      left_(desktop.Windows().Bounds(window).left * kTwipsPerPixel),
      top_(desktop.Windows().Bounds(window).top * kTwipsPerPixel) {}

void SimProgramForm::SetLeft(double twips) {
    left_ = twips;
    Move();
}

void SimProgramForm::SetTop(double twips) {
    top_ = twips;
    Move();
}

double SimProgramForm::Width() {
    return desktop_.Windows().Bounds(window_).width * kTwipsPerPixel;
}

double SimProgramForm::ScreenWidth() {
    return desktop_.GetSystemMetrics(SM_CXSCREEN) * kTwipsPerPixel;
}

void SimProgramForm::Move() {
    // Past what a window position can hold, the edge is kept but the window stays at the limit.
    const auto pixels = [](double twips) {
        const double p = std::round(twips / kTwipsPerPixel);
        return static_cast<std::int32_t>(std::fmax(std::fmin(p, 1e9), -1e9));
    };
    desktop_.SetWindowPos(window_, HWND_TOP, pixels(left_), pixels(top_), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace AolAutomation::Sim
