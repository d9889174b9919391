#include "apps/aolinspect/arguments.h"

#include <charconv>

namespace AolInspect {

CommandLine ParseArguments(const std::vector<std::string_view>& args, bool simulated) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesFile = arg == "--save" || (simulated && arg == "--snapshot");
        const bool takesValue = arg == "--depth" || arg == "--under" || takesFile;
        if (takesValue && i + 1 == args.size()) {
            line.error = std::string(arg) + " needs a value: " +
                         (arg == "--depth" ? "a whole number of levels, 0 or more"
                          : takesFile      ? "a file"
                                           : "a window class");
            return line;
        }
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--json") {
            line.inspect.json = true;
        } else if (arg == "--check") {
            line.check = true;
        } else if (arg == "--accept-changes") {
            line.acceptChanges = true;
        } else if (arg == "--depth") {
            const std::string_view value = args[++i];
            int depth = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), depth);
            if (error == std::errc::result_out_of_range && end == value.data() + value.size()) {
                line.error = "--depth is out of range: \"" + std::string(value) + "\" (at most 2147483647)";
                return line;
            }
            if (error != std::errc() || end != value.data() + value.size() || depth < 0) {
                line.error =
                    "--depth takes a whole number of levels, 0 or more, not \"" + std::string(value) + "\"";
                return line;
            }
            line.inspect.depth = depth;
        } else if (arg == "--under") {
            line.inspect.underClass = std::string(args[++i]);
        } else if (arg == "--save") {
            line.save = std::string(args[++i]);
        } else if (simulated && arg == "--snapshot") {
            line.snapshot = std::string(args[++i]);
        } else if (simulated && arg == "--no-room") {
            line.room = false;
        } else if (simulated && arg == "--mailbox") {
            line.mailbox = true;
        } else if (simulated && arg == "--im") {
            line.im = true;
        } else {
            line.error = "unknown option: " + std::string(arg);
            return line;
        }
    }
    if (line.snapshot && (!line.room || line.mailbox || line.im))
        line.error = "--snapshot plays the file as it was saved: it takes no --no-room, --mailbox or --im";
    return line;
}

std::string UsageText(bool simulated) {
    std::string text =
        "usage: aolinspect [options]\n"
        "Prints the client's window tree as the library sees it, and which of the library's locators\n"
        "hold in it. It only looks: nothing it sends to the client changes anything.\n"
        "Each locator reads \"holds\" (with what it found), \"not open\" (its window is simply not\n"
        "there, as with no mailbox or no instant message: no fault) or \"broken\" (its window is\n"
        "there and a step below fails, with where); a summary line counts them.\n"
        "  --depth N        show the tree only N levels below the frame (or below --under's window)\n"
        "  --under CLASS    show only the first window of class CLASS and what lies below it\n"
        "  --json           the same as one JSON document\n"
        "  --check          end with status 1 when a locator is broken\n"
        "  --save FILE      also save the client's tree as a snapshot (JSON) in FILE, for a report\n"
        "                   or for the double to play back; the tree shown is the one saved\n"
        "  --accept-changes with --save, end with status 0 even when the client closed windows\n"
        "                   during the capture (they are left out of the file and of the tree)\n";
    if (simulated) {
        text +=
            "The simulated client it inspects has the Welcome window and the chat room \"Town Square\":\n"
            "  --no-room        without the chat room\n"
            "  --mailbox        with the mailbox open\n"
            "  --im             with an instant message from Bob\n"
            "  --snapshot FILE  instead, a static client played from a snapshot saved by --save: its\n"
            "                   windows, lists, texts and member names as captured; it reacts to\n"
            "                   nothing else (no click opens a window, no line reaches a room)\n";
    }
    return text +
           "  --help, -h       this text\n"
           "Exit status: 0; 1 with --check when a locator is broken, when no window of --under's\n"
           "class is in the client's tree, when the snapshot could not be saved, or when the client\n"
           "changed during the capture (without --accept-changes); 2 for a wrong option or a\n"
           "snapshot that cannot be loaded.\n";
}

}  // namespace AolInspect
