// The inspector against the simulated client, in the state the scenario switches ask for.

#include <cstdio>
#include <string_view>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/simulated_client.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const AolInspect::CommandLine line = AolInspect::ParseArguments(args, true);
    if (line.help || !line.error.empty()) {
        if (!line.error.empty()) std::fprintf(stderr, "aolinspect: %s\n", line.error.c_str());
        std::fputs(AolInspect::UsageText(true).c_str(), line.error.empty() ? stdout : stderr);
        return line.error.empty() ? 0 : 2;
    }
    const std::string report = AolInspect::InspectSimulatedClient(line);
    if (std::fputs(report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "aolinspect: could not write the report\n");
        return 1;
    }
    return 0;
}
