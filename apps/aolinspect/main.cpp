// The inspector against the simulated client, in the state the scenario switches ask for, or played from
// a snapshot.

#include <cstdio>
#include <string_view>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/report.h"
#include "apps/aolinspect/simulated_client.h"
#include "apps/program_version.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && AolPrograms::IsVersionOption(args[0])) {
        std::fputs(AolPrograms::VersionLine("aolinspect").c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const AolInspect::CommandLine line = AolInspect::ParseArguments(args, true);
    if (const auto status = AolInspect::AnswerHelpOrMistake(line, true)) return *status;
    return AolInspect::InspectSimulatedClient(line);
}
