#pragma once
// The inspector's command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/aolinspect/inspect.h"

namespace AolInspect {

struct CommandLine {
    InspectOptions inspect;
    // The simulated client's state (the Linux program only).
    bool room = true;
    bool mailbox = false;
    bool im = false;
    // --snapshot FILE: the static client played from a saved snapshot (the Linux program only).
    std::optional<std::string> snapshot;
    // --save FILE: the client's tree saved as a snapshot, and shown from the same capture.
    std::optional<std::string> save;
    // --accept-changes: a capture during which the client closed windows ends with status 0 all the same.
    bool acceptChanges = false;
    bool help = false;
    // Whether a broken locator makes the exit status 1.
    bool check = false;
    std::string error;  // empty when the line was understood
};

// `simulated`: whether the scenario switches are taken (the program on the simulated client).
CommandLine ParseArguments(const std::vector<std::string_view>& args, bool simulated);
std::string UsageText(bool simulated);

}  // namespace AolInspect
