// The inspector against the real client, on the real window system.

#include <cstdio>
#include <string_view>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "client/backend.h"
#include "platform/win32/win32_window_system.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const AolInspect::CommandLine line = AolInspect::ParseArguments(args, false);
    if (line.help || !line.error.empty()) {
        if (!line.error.empty()) std::fprintf(stderr, "aolinspect: %s\n", line.error.c_str());
        std::fputs(AolInspect::UsageText(false).c_str(), line.error.empty() ? stdout : stderr);
        return line.error.empty() ? 0 : 2;
    }
    AolAutomation::Win32::Win32WindowSystem windows;
    if (!windows.Complete()) {
        std::fprintf(stderr, "aolinspect: the window system's functions were not all found\n");
        return 1;
    }
    AolAutomation::ScopedWindowSystem guard(windows);
    const std::string report = AolInspect::Inspect(line.inspect);
    if (std::fputs(report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "aolinspect: could not write the report\n");
        return 1;
    }
    return 0;
}
