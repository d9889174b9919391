#pragma once
// What the program tells about its routines, made from the table alone: the list, one routine's help, and
// the Markdown reference docs/aolctl.md holds.

#include <string>
#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// "ChatSend TEXT": the name and its arguments' names in upper case.
std::string Signature(const Routine& routine);
// What an argument of the kind is, as help says it.
std::string_view KindText(ArgKind kind);
// What an argument of the kind must be, as an error says it: "a whole number", "true or false ...".
std::string_view KindPhrase(ArgKind kind);
// What a result of the kind is, as help says it.
std::string_view ResultText(ResultKind kind);

// Every routine with its arguments, result and help, grouped by subsystem (--list).
std::string ListText(const std::vector<Routine>& table);
// The routines as one JSON array: group, name, arguments (name and kind), result and help of each
// (--list --json).
std::string ListJson(const std::vector<Routine>& table);
// One routine as ListJson gives it, without a line feed (help ROUTINE under --json).
std::string RoutineJson(const Routine& routine);
// The routines' names, one a line (--names); with `json`, one JSON array of them.
std::string NamesText(const std::vector<Routine>& table, bool json = false);
// One routine: its usage line, each argument's kind, its result and its help (help ROUTINE).
std::string HelpText(const Routine& routine);
// The whole reference as Markdown (--markdown, and docs/aolctl.md).
std::string MarkdownText(const std::vector<Routine>& table);

}  // namespace AolCtl
