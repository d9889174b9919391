#pragma once
// A call as the program prints it: plainly, a line per result and per control's item; or as one JSON
// object a line.

#include <cstdint>
#include <string>
#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// What one call was and what it gave: the words typed, its outcome, how long it took and what the client
// did meanwhile (--show-client).
struct CallRecord {
    std::string routine;
    std::vector<std::string> arguments;
    Outcome outcome;
    std::int64_t milliseconds = 0;
    std::vector<std::string> client;
    bool showClient = false;
    std::size_t line = 0;                      // the script's line, from 1; 0 for the command line
    std::vector<std::string> outsideCodePage;  // the arguments that reached the client with '?' for some
    // Whether a message the call sent gave up waiting for the client (a click that opened a modal dialog,
    // a client that hangs or is stopped).
    bool timedOut = false;
};

// The result's line (none for nothing), then each control's content, then the client's lines.
std::string PlainText(const CallRecord& call);
// {"line":...,"routine":...,"arguments":[...],"result":...,"milliseconds":...} with "line" in a script,
// "outputs", "outsideCodePage" and "client" when there are any, "timedOut":true when a sent message timed
// out, and a line feed. A handle is a string, "0x" and eight hex digits, as the plain output and aolinspect
// write it.
std::string JsonLine(const CallRecord& call);
// `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view utf8);

// Whether the call gave "nothing found": an empty text, false, 0, no text, or a control left empty.
bool EmptyResult(const Outcome& outcome);

}  // namespace AolCtl
