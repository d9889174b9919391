#pragma once
// A script line split into words as a shell splits a command: blanks between words; single quotes keep
// everything up to the next single quote; double quotes keep everything up to the next unescaped double
// quote, a backslash there escaping ", \, $ and ` (and \n, \r, \t standing for a line feed, a carriage
// return and a tab); outside quotes a backslash keeps the next character; a # that begins a word starts a
// comment to the end of the line.

#include <string>
#include <string_view>
#include <vector>

namespace AolCtl {

struct ScriptWords {
    std::vector<std::string> words;
    std::string error;  // empty when the line was read whole
};

ScriptWords SplitScriptLine(std::string_view line);

}  // namespace AolCtl
