#include "platform/tui/curses_terminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <fcntl.h>
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace AolIdle::Tui {

namespace {

// Set by a close signal's handler, which can reach nothing else.
volatile std::sig_atomic_t closeSignals = 0;
// A close signal also writes a byte here, so a sleep in poll wakes for it.
int signalPipe[2] = {-1, -1};

void OnCloseSignal(int) {
    closeSignals = 1;
    const int saved = errno;
    if (signalPipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
    }
    errno = saved;
}

void DrainSignalPipe() {
    char bytes[64];
    while (signalPipe[0] >= 0 && read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

void OnFatalSignal(int signal) {
    // Dying anyway: the terminal back first, so the person is not left with a raw, blank terminal.
    CursesTerminal::Restore();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void UseUtf8() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

short ColourNumber(Colour colour, bool& bright) {
    if (colour == Colour::Default) return -1;
    int n = static_cast<int>(colour);
    if (n >= 8 && COLORS < 16) {
        n -= 8;
        bright = true;
    }
    return static_cast<short>(n);
}

short PairFor(std::map<std::pair<int, int>, short>& pairs, short foreground, short background) {
    const auto key = std::make_pair(static_cast<int>(foreground), static_cast<int>(background));
    if (auto it = pairs.find(key); it != pairs.end()) return it->second;
    const auto next = static_cast<short>(pairs.size() + 1);
    if (next >= COLOR_PAIRS) return 0;
    init_pair(next, foreground, background);
    pairs.emplace(key, next);
    return next;
}

void PaintCell(std::map<std::pair<int, int>, short>& pairs, int x, int y, const Cell& cell) {
    bool brightForeground = false, brightBackground = false;
    const short fg = ColourNumber(cell.style.foreground, brightForeground);
    const short bg = ColourNumber(cell.style.background, brightBackground);
    attr_t attributes = A_NORMAL;
    if (cell.style.bold || brightForeground) attributes |= A_BOLD;
    if (cell.style.underline) attributes |= A_UNDERLINE;
    if (cell.style.italic) attributes |= A_ITALIC;
    if (cell.style.reverse) attributes |= A_REVERSE;
    const short pair = has_colors() ? PairFor(pairs, fg, bg) : 0;
    wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
    cchar_t c;
    setcchar(&c, text, attributes, pair, nullptr);
    mvadd_wch(y, x, &c);
}

}  // namespace

void CatchCloseSignals() {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

CursesTerminal::CursesTerminal() {
    UseUtf8();
    initscr();
    std::atexit(&CursesTerminal::Restore);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnFatalSignal);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED,
              nullptr);
    mouseinterval(0);
    curs_set(0);
}

CursesTerminal::~CursesTerminal() {
    Restore();
}

void CursesTerminal::Restore() {
    // Whether the terminal is taken is curses' own state: made by initscr, and ended by endwin until the
    // next refresh.
    if (stdscr == nullptr || isendwin()) return;
    curs_set(1);
    mousemask(0, nullptr);
    endwin();
}

int CursesTerminal::Width() const {
    return COLS;
}

int CursesTerminal::Height() const {
    return LINES;
}

bool CursesTerminal::WaitForInput(double seconds) {
    pollfd watched[2] = {{signalPipe[0], POLLIN, 0}, {inputGone_ ? -1 : STDIN_FILENO, POLLIN, 0}};
    // Whole milliseconds rounded up, so a sleep never ends just short of a task and spins on.
    const double milliseconds = std::ceil(std::clamp(seconds, 0.0, 86400.0) * 1000.0);
    const int woke = poll(watched, 2, static_cast<int>(milliseconds));
    // Interrupted by a signal: a close request, or a resize that ncurses reports as a key.
    if (woke < 0) return errno == EINTR;
    if ((watched[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        // The terminal is gone: as when it is closed, a close request.
        inputGone_ = true;
        hangUpUnreported_ = true;
    }
    return woke > 0;
}

std::vector<InputEvent> CursesTerminal::ReadInput() {
    std::vector<InputEvent> events;
    DrainSignalPipe();
    if (closeSignals != 0 || hangUpUnreported_) {
        closeSignals = 0;
        hangUpUnreported_ = false;
        events.push_back(InputEvent{InputEvent::Kind::CloseRequest});
    }
    wint_t ch = 0;
    for (int result; (result = get_wch(&ch)) != ERR;) {
        if (result == KEY_CODE_YES) {
            switch (ch) {
                case KEY_BTAB:
                    events.push_back(InputEvent::Press(Key::BackTab));
                    break;
                case KEY_ENTER:
                    events.push_back(InputEvent::Press(Key::Enter));
                    break;
                case KEY_BACKSPACE:
                    events.push_back(InputEvent::Press(Key::Backspace));
                    break;
                case KEY_DC:
                    events.push_back(InputEvent::Press(Key::Delete));
                    break;
                case KEY_LEFT:
                    events.push_back(InputEvent::Press(Key::Left));
                    break;
                case KEY_RIGHT:
                    events.push_back(InputEvent::Press(Key::Right));
                    break;
                case KEY_UP:
                    events.push_back(InputEvent::Press(Key::Up));
                    break;
                case KEY_DOWN:
                    events.push_back(InputEvent::Press(Key::Down));
                    break;
                case KEY_HOME:
                    events.push_back(InputEvent::Press(Key::Home));
                    break;
                case KEY_END:
                    events.push_back(InputEvent::Press(Key::End));
                    break;
                case KEY_PPAGE:
                    events.push_back(InputEvent::Press(Key::PageUp));
                    break;
                case KEY_NPAGE:
                    events.push_back(InputEvent::Press(Key::PageDown));
                    break;
                case KEY_RESIZE:
                    painted_.reset();
                    break;
                case KEY_MOUSE: {
                    MEVENT mouse{};
                    while (getmouse(&mouse) == OK) {
                        using K = InputEvent::Kind;
                        if (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED))
                            events.push_back(InputEvent::Mouse(K::MouseDown, mouse.x, mouse.y));
                        if (mouse.bstate & (BUTTON1_RELEASED | BUTTON1_CLICKED))
                            events.push_back(InputEvent::Mouse(K::MouseUp, mouse.x, mouse.y));
                        if (mouse.bstate & BUTTON4_PRESSED)
                            events.push_back(InputEvent::Mouse(K::WheelUp, mouse.x, mouse.y));
                        if (mouse.bstate & BUTTON5_PRESSED)
                            events.push_back(InputEvent::Mouse(K::WheelDown, mouse.x, mouse.y));
                    }
                    break;
                }
                default:
                    break;
            }
            continue;
        }
        switch (ch) {
            case 3:
                events.push_back(InputEvent::Press(Key::Interrupt));
                break;
            case '\t':
                events.push_back(InputEvent::Press(Key::Tab));
                break;
            case '\r':
            case '\n':
                events.push_back(InputEvent::Press(Key::Enter));
                break;
            case 8:
            case 127:
                events.push_back(InputEvent::Press(Key::Backspace));
                break;
            case 27:
                events.push_back(InputEvent::Press(Key::Escape));
                break;
            default:
                if (ch >= 0x20) events.push_back(InputEvent::Type(static_cast<char32_t>(ch)));
                break;
        }
    }
    return events;
}

void CursesTerminal::Paint(const Screen& screen) {
    const int width = std::min(screen.Width(), COLS), height = std::min(screen.Height(), LINES);
    std::vector<CellRun> runs;
    if (!painted_) {
        clear();
        for (int y = 0; y < screen.Height(); ++y)
            runs.push_back(CellRun{0, y, screen.Width()});
    } else {
        // Only the cells that changed (a countdown's digits, a new room line) are handed to curses.
        runs = ChangedRuns(*painted_, screen);
        if (runs.empty() && paintedCursor_ == screen.cursor) return;  // nothing on the screen changed
    }
    for (const CellRun& run : runs) {
        if (run.y >= height) break;
        for (int x = run.x; x < std::min(run.x + run.width, width); ++x)
            PaintCell(pairs_, x, run.y, screen.At(x, run.y));
    }
    if (painted_ && painted_->Width() == screen.Width() && painted_->Height() == screen.Height()) {
        // What was painted is kept up to date by the same runs, not copied whole each time.
        for (const CellRun& run : runs) {
            for (int x = run.x; x < run.x + run.width; ++x)
                painted_->Put(x, run.y, screen.At(x, run.y).ch, screen.At(x, run.y).style);
        }
    } else {
        painted_ = screen;
    }
    paintedCursor_ = screen.cursor;
    if (screen.cursor && screen.cursor->x < width && screen.cursor->y < height) {
        curs_set(1);
        move(screen.cursor->y, screen.cursor->x);
    } else {
        curs_set(0);
    }
    refresh();
}

}  // namespace AolIdle::Tui
