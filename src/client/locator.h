#pragma once
// A locator: how the library finds one window of the client, told once beside the code that finds it.
// The routines look windows up through these lookups, and the inspector checks each against a running
// client and reports it by its name, what it looks for and what its absence means.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/window_handle.h"

namespace AolAutomation {

// One locator: its name, what it looks for, the window it looks in, what its absence means and its lookup.
struct Locator {
    std::string_view subsystem;  // as the inspector groups them: "client", "chat", "im", ...
    std::string_view name;       // "instant-message reply box"
    std::string_view looksFor;   // what it looks for, in a line
    // The locator of the window this one looks in; none for the frame, which is looked for among all
    // windows.
    const Locator* within = nullptr;
    // For a window that may simply not be open: what its absence means ("the mailbox is not open"). Empty
    // for a part its window always has, whose absence is a fault.
    std::string_view whenClosed;
    // The lookup: one of its own from the desktop, or one inside the window `within` finds.
    WindowHandle (*find)() = nullptr;
    WindowHandle (*in)(WindowHandle window) = nullptr;
    // The library routine that makes this lookup (for a family such as the toolbar's icons, the routine
    // that takes the number); empty for a part that routines look up inside a larger lookup.
    std::string_view routine;

    // The window as a routine finds it from the desktop; 0 when it is not there.
    WindowHandle Find() const {
        if (find != nullptr) return find();
        return in != nullptr ? in(within != nullptr ? within->Find() : 0) : 0;
    }
};

// A locator's text with a number in it ("toolbar icon 3"), made where the number is declared so that the
// number is written once.
class NumberedText {
  public:
    // The text `before`, the number in decimal, then `after`, cut at 96 characters.
    consteval NumberedText(std::string_view before, std::int32_t number, std::string_view after = {}) {
        Append(before);
        std::array<char, 12> digits{};
        std::size_t count = 0;
        std::uint32_t rest =
            number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (number < 0) Append("-");
        while (count > 0)
            Append(std::string_view(&digits[--count], 1));
        Append(after);
    }
    // The text made.
    constexpr std::string_view View() const { return {chars_.data(), size_}; }

  private:
    constexpr void Append(std::string_view text) {
        for (const char c : text)
            if (size_ < chars_.size()) chars_[size_++] = c;
    }
    std::array<char, 96> chars_{};
    std::size_t size_ = 0;
};

}  // namespace AolAutomation
