#pragma once
// Running calls: one from the command line, or a script's, a line each, printing each result as it comes.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// Where the program's output goes; false once a write has failed.
class TextSink {
  public:
    virtual ~TextSink() = default;
    virtual bool Write(std::string_view utf8) = 0;
};

// What the calls run against, beyond the routines: its clock, letting time pass, and (on the simulated
// client) what the client did since it was last asked.
class CallHost {
  public:
    virtual ~CallHost() = default;
    // A steady clock, in seconds, to time each call by.
    virtual double SteadySeconds() = 0;
    // Lets `seconds` pass, the client going on meanwhile.
    virtual void Wait(double seconds) = 0;
    // Whether the client's doings are printed after each call (--show-client).
    virtual bool ShowsClient() { return false; }
    // What the client did since the last time, a line each.
    virtual std::vector<std::string> TakeClientLines() { return {}; }
};

struct SessionOptions {
    bool json = false;
    bool failOnEmpty = false;
    bool keepGoing = false;
    std::optional<double> waitLimit;  // --wait-limit: the library's wait limit for every call
};

// The longest script line and the longest argument taken, in bytes; a longer one is refused unread.
inline constexpr std::size_t kLongestLine = 1 << 20;

// Exit statuses.
inline constexpr int kExitRan = 0;
inline constexpr int kExitEmpty = 1;  // --fail-on-empty and an empty result; also output that failed
inline constexpr int kExitUsage = 2;  // an unknown routine, wrong arguments, a script that cannot be read

// A failure before any call (a file that cannot be read): "aolctl: MESSAGE" on standard error, and under
// --json also {"error": MESSAGE} on standard output.
void ReportFailure(TextSink& out, TextSink& err, bool json, const std::string& message);

class Session {
  public:
    Session(std::vector<Routine> table, SessionOptions options, CallHost& host, TextSink& out, TextSink& err);

    // One call from the command line: its exit status.
    int RunCommand(const std::vector<std::string>& words);
    // Every line of `script`, read as it comes: the exit status of the whole script.
    int RunScript(std::istream& script);

  private:
    enum class Status { Ran, Empty, Bad, OutputFailed };
    // `line`: the script's line, from 1; 0 for the command line.
    Status RunWords(const std::vector<std::string>& words, std::size_t line);
    // A usage error: what is wrong, then where to look; under --json also as {"error": ...} on standard
    // output.
    Status Fail(std::size_t line, const std::string& message, std::string_view hint = "--help");
    void Warn(std::size_t line, const std::string& message);
    // "no routine is called ...", with the names that come closest.
    std::string NoSuchRoutine(std::string_view name) const;

    std::vector<Routine> table_;
    SessionOptions options_;
    CallHost& host_;
    TextSink& out_;
    TextSink& err_;
};

}  // namespace AolCtl
