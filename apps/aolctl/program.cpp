#include "apps/aolctl/program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "apps/aolctl/call_text.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_table.h"
#include "apps/program_version.h"

namespace AolCtl {

namespace {

// The script's name is UTF-8, as every argument is; Windows is told so, elsewhere the bytes are the name.
std::filesystem::path ScriptPath(const std::string& name) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
    return std::filesystem::path(name);
#endif
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, bool simulated, TextSink& out, TextSink& err,
               const std::function<int(const CommandLine&)>& run) {
    if (!args.empty() && AolPrograms::IsVersionOption(args[0]))
        return out.Write(AolPrograms::VersionLine("aolctl")) ? kExitRan : kExitEmpty;
    const CommandLine line = ParseCommandLine(args, simulated);
    if (!line.error.empty()) {
        if (line.session.json) out.Write("{\"error\":" + JsonString(line.error) + "}\n");
        err.Write(UsageError(line.error));
        return kExitUsage;
    }
    std::optional<std::string> text;
    if (line.mode == CommandLine::Mode::Help) text = UsageText(simulated);
    if (line.mode == CommandLine::Mode::List)
        text = line.session.json ? ListJson(Routines()) : ListText(Routines());
    if (line.mode == CommandLine::Mode::Names) text = NamesText(Routines(), line.session.json);
    if (line.mode == CommandLine::Mode::Markdown) text = MarkdownText(Routines());
    if (text) {
        if (out.Write(*text)) return kExitRan;
        err.Write("aolctl: could not write the output\n");
        return kExitEmpty;
    }
    return run(line);
}

int RunCalls(Session& session, const CommandLine& line, TextSink& out, TextSink& err) {
    if (line.mode != CommandLine::Mode::Script) return session.RunCommand(line.words);
    if (line.script == "-") return session.RunScript(std::cin);
    const std::filesystem::path path = ScriptPath(line.script);
    // A folder opens as a stream that reads nothing: it is refused by name first; any other failure says
    // the system's reason.
    std::error_code folder;
    errno = std::filesystem::is_directory(path, folder) ? EISDIR : 0;
    std::ifstream script;
    if (errno == 0) script.open(path, std::ios::binary);
    if (!script.is_open()) {
        ReportFailure(
            out, err, line.session.json,
            "cannot read the script " + line.script + ": " + std::strerror(errno != 0 ? errno : EIO));
        return kExitUsage;
    }
    return session.RunScript(script);
}

}  // namespace AolCtl
