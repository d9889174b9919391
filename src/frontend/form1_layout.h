#pragma once
// How Form1 looks, as data every forms engine builds the window from. Positions and sizes are in twips
// (15 to the pixel); positions of controls are within the client area.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace AolIdle {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// The controls that have a window, in Tab order. The order of the values is the Tab order.
enum class ControlId { Text1, Command1, Command2, Command4, Command5, Label1, Command3, Command6 };

enum class ControlKind { TextBox, PushButton, Label };

struct FontLayout {
    std::string_view face{};
    double points = 0;
    bool bold = false;
};

inline constexpr FontLayout kArial{"Arial", 8.25, false};
inline constexpr FontLayout kMsSansSerif{"MS Sans Serif", 8.25, false};

struct ControlLayout {
    ControlId id{};
    std::string_view name{};
    ControlKind kind{};
    // A button's or label's caption, a text box's text.
    std::u16string_view caption{};
    int left = 0, top = 0, width = 0, height = 0;
    FontLayout font{};
    int tabIndex = 0;
    // Background as 0x00BBGGRR; none: the control's usual colour.
    std::optional<std::uint32_t> backColour{};
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool focusAtOpen = false;
};

struct FormLayout {
    std::string_view name{};
    std::u16string_view title{};
    int clientWidth = 0, clientHeight = 0;
    // The top-left corner from the top-left of the screen.
    int left = 0, top = 0;
    // A tool window: small title bar, thin border that does not resize, and no system menu, so no close,
    // minimise or maximise box.
    bool toolWindow = true;
    bool resizable = false;
    bool systemMenu = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
    int iconPixels = 32;
    int iconColours = 256;
    FontLayout font{};
};

struct TimerLayout {
    std::string_view name{};
    std::uint32_t intervalMilliseconds = 0;
    bool enabledAtLoad = false;
};

// A decorative line on the window's background, behind the controls, one pixel wide in the window-text
// colour.
struct LineLayout {
    std::string_view name{};
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline constexpr int kLineWidthPixels = 1;

inline constexpr FormLayout kForm1{.name = "Form1",
                                   .title = u"mossydrumz idle 1.0 by Drumz",
                                   .clientWidth = 3840,
                                   .clientHeight = 975,
                                   .left = 2550,
                                   .top = 2550,
                                   .font = kArial};

// Label1 lies wholly right of the client area, so the counter is never seen.
// clang-format off
inline constexpr std::array<ControlLayout, 8> kForm1Controls{{
    {.id = ControlId::Text1, .name = "Text1", .kind = ControlKind::TextBox, .caption = u"Reason for idle\r\n",
     .left = 120, .top = 0, .width = 1815, .height = 495, .font = kMsSansSerif, .tabIndex = 0,
     .multiLine = true, .verticalScrollBar = true, .focusAtOpen = true},
    {.id = ControlId::Command1, .name = "Command1", .kind = ControlKind::PushButton, .caption = u"Start",
     .left = 360, .top = 600, .width = 615, .height = 255, .font = kMsSansSerif, .tabIndex = 1},
    {.id = ControlId::Command2, .name = "Command2", .kind = ControlKind::PushButton, .caption = u"Stop",
     .left = 1080, .top = 600, .width = 615, .height = 255, .font = kMsSansSerif, .tabIndex = 2,
     .backColour = 0x00FF0000u},  // blue
    {.id = ControlId::Command4, .name = "Command4", .kind = ControlKind::PushButton, .caption = u"Read",
     .left = 3000, .top = 120, .width = 735, .height = 255, .font = kMsSansSerif, .tabIndex = 3},
    {.id = ControlId::Command5, .name = "Command5", .kind = ControlKind::PushButton, .caption = u"Exit",
     .left = 3000, .top = 600, .width = 735, .height = 255, .font = kMsSansSerif, .tabIndex = 4},
    {.id = ControlId::Label1, .name = "Label1", .kind = ControlKind::Label, .caption = u"0",
     .left = 5880, .top = 120, .width = 135, .height = 255, .font = kMsSansSerif, .tabIndex = 5},
    {.id = ControlId::Command3, .name = "Command3", .kind = ControlKind::PushButton, .caption = u"Greets",
     .left = 2160, .top = 120, .width = 735, .height = 255, .font = kArial, .tabIndex = 6},
    {.id = ControlId::Command6, .name = "Command6", .kind = ControlKind::PushButton, .caption = u"Minimize",
     .left = 2160, .top = 600, .width = 735, .height = 255, .font = kArial, .tabIndex = 7},
}};
// clang-format on

// The table is indexed by ControlId, and its order is the Tab order.
constexpr bool ControlsInTabOrder() {
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
        if (static_cast<std::size_t>(kForm1Controls[i].id) != i) return false;
        if (kForm1Controls[i].tabIndex != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(ControlsInTabOrder());

constexpr const ControlLayout& Form1Control(ControlId id) {
    return kForm1Controls[static_cast<std::size_t>(id)];
}

// The control of that name ("Command1"), or none.
const ControlLayout* FindForm1Control(std::string_view name);

inline constexpr TimerLayout kTimer1{"Timer1", 50000, false};

// clang-format off
inline constexpr std::array<LineLayout, 18> kForm1Lines{{
    {"Line1", 2040, 0, 2040, 1080},   {"Line2", 2040, 480, 3840, 480},  {"Line3", 1200, 600, 1200, 480},
    {"Line4", 0, 720, 3840, 720},     {"Line5", 480, 600, 480, 480},    {"Line6", 840, 600, 840, 480},
    {"Line7", 1560, 600, 1560, 480},  {"Line8", 480, 840, 480, 960},    {"Line9", 840, 840, 840, 960},
    {"Line10", 1200, 840, 1200, 960}, {"Line11", 1560, 840, 1560, 960}, {"Line12", 2280, 120, 2280, 0},
    {"Line13", 2760, 120, 2760, 0},   {"Line14", 3600, 960, 3600, 0},   {"Line15", 3120, 960, 3120, 0},
    {"Line16", 2280, 360, 2280, 960}, {"Line17", 2760, 360, 2760, 960}, {"Line18", 0, 240, 3840, 240},
}};
// clang-format on

}  // namespace AolIdle
