// The inspector against the real client, on the real window system.

#include <cstdio>
#include <string_view>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/report.h"
#include "apps/aolinspect/save_snapshot.h"
#include "apps/program_version.h"
#include "client/backend.h"
#include "platform/win32/win32_process_name.h"
#include "platform/win32/win32_window_system.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && AolPrograms::IsVersionOption(args[0])) {
        std::fputs(AolPrograms::VersionLine("aolinspect").c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const AolInspect::CommandLine line = AolInspect::ParseArguments(args, false);
    if (const auto status = AolInspect::AnswerHelpOrMistake(line, false)) return *status;
    AolAutomation::Win32::Win32WindowSystem windows;
    if (!windows.Complete()) {
        std::fprintf(stderr, "aolinspect: the window system's functions were not all found\n");
        return 1;
    }
    AolAutomation::ScopedWindowSystem guard(windows);
    return AolInspect::SaveInspectAndReport(line, AolAutomation::Win32::ProcessImageName);
}
