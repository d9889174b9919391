// The idle announcer for Windows: Form1 in a native window, announcing into the client's open chat room.

#include "platform/win32/windows_sdk.h"

#include <cstdio>
#include <string>

#include "apps/program_version.h"
#include "client/backend.h"
#include "frontend/form1.h"
#include "frontend/settings.h"
#include "platform/win32/forms/win32_forms_engine.h"
#include "platform/win32/win32_window_system.h"

namespace {

constexpr const char* kProgram = "aolidle";

// Whether whoever started the program gave it this stream (a console, a file or a pipe).
bool HasStream(DWORD which) {
    HANDLE stream = ::GetStdHandle(which);
    return stream != nullptr && stream != INVALID_HANDLE_VALUE && ::GetFileType(stream) != FILE_TYPE_UNKNOWN;
}

// A message for the user: on the stream when there is one, else in a box, since a windowed program
// started from the desktop has no console.
void Tell(const std::string& text, DWORD which, UINT icon) {
    if (HasStream(which)) {
        std::FILE* stream = which == STD_ERROR_HANDLE ? stderr : stdout;
        std::fputs(text.c_str(), stream);
        std::fflush(stream);
        return;
    }
    ::MessageBoxA(nullptr, text.c_str(), kProgram, MB_OK | icon);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && AolPrograms::IsVersionOption(argv[1])) {
        Tell(AolPrograms::VersionLine(kProgram), STD_OUTPUT_HANDLE, 0);
        return 0;
    }
    const AolIdle::CommandLine command = AolIdle::ParseCommandLine(argc, argv, AolIdle::ArgumentText::Ansi);
    if (command.help) {
        Tell(AolIdle::UsageText(kProgram), STD_OUTPUT_HANDLE, 0);
        return 0;
    }
    if (!command.error.empty()) {
        Tell("aolidle: " + command.error + "; try --help\n", STD_ERROR_HANDLE, MB_ICONERROR);
        return 2;
    }

    AolAutomation::Win32::Win32WindowSystem windowSystem;
    if (!windowSystem.Complete()) {
        Tell("aolidle: a window-system function this program needs is missing\n", STD_ERROR_HANDLE,
             MB_ICONERROR);
        return 1;
    }
    AolAutomation::ScopedWindowSystem installed(windowSystem);
    AolIdle::Win32::Win32FormsEngine engine;
    if (engine.FormWindow() == 0) {
        Tell("aolidle: the window could not be made\n", STD_ERROR_HANDLE, MB_ICONERROR);
        return 1;
    }
    AolIdle::Form1 form(engine, command.settings);
    // Exit and the close request end the process from inside the window's events.
    return engine.Run(form);
}
