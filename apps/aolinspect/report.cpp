#include "apps/aolinspect/report.h"

#include <cstdio>

namespace AolInspect {

std::optional<int> AnswerHelpOrMistake(const CommandLine& line, bool simulated) {
    if (!line.help && line.error.empty()) return std::nullopt;
    // A mistake is one line: what is wrong, and where to look.
    if (!line.error.empty()) {
        std::fprintf(stderr, "aolinspect: %s; try --help\n", line.error.c_str());
        return 2;
    }
    if (std::fputs(UsageText(simulated).c_str(), stdout) < 0 || std::fflush(stdout) != 0) return 1;
    return 0;
}

int ExitStatus(const CommandLine& line, const Inspection& inspection) {
    return inspection.underClassMissing || (line.check && inspection.broken > 0) ? 1 : 0;
}

int WriteReport(const CommandLine& line, const Inspection& inspection) {
    if (std::fputs(inspection.report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "aolinspect: could not write the report\n");
        return 1;
    }
    if (inspection.underClassMissing) {
        std::fprintf(stderr, "aolinspect: no window of class \"%s\" in the client's tree\n",
                     line.inspect.underClass.value_or("").c_str());
    }
    if (line.check && inspection.broken > 0)
        std::fprintf(stderr, "aolinspect: %d of the library's locators are broken\n", inspection.broken);
    return ExitStatus(line, inspection);
}

}  // namespace AolInspect
