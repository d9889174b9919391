#include "apps/aolctl/reference.h"

#include <algorithm>

#include "apps/aolctl/call_text.h"
#include "apps/aolctl/command_line.h"
#include "apps/ascii_case.h"

namespace AolCtl {

namespace {

// The groups that have rows, in their order.
std::vector<Group> Groups(const std::vector<Routine>& table) {
    std::vector<Group> groups;
    for (const Group group : kGroups)
        if (std::any_of(table.begin(), table.end(), [group](const Routine& r) { return r.group == group; }))
            groups.push_back(group);
    return groups;
}

constexpr ArgKind kAllKinds[] = {ArgKind::Text,    ArgKind::InOutText, ArgKind::Number, ArgKind::Bool,
                                 ArgKind::Handle,  ArgKind::Keys,      ArgKind::List,   ArgKind::Combo,
                                 ArgKind::TextBox, ArgKind::Form};

}  // namespace

std::string Signature(const Routine& routine) {
    std::string line(routine.name);
    for (const Param& param : routine.params)
        line += " " + AolPrograms::AsciiUpper(param.name);
    return line;
}

std::string_view KindText(ArgKind kind) {
    switch (kind) {
        case ArgKind::Text:
            return "text";
        case ArgKind::InOutText:
            return "text, edited in place";
        case ArgKind::Number:
            return "whole number";
        case ArgKind::Bool:
            return "true or false (also yes/no, on/off, 1/0)";
        case ArgKind::Handle:
            return "window handle, decimal or 0x hex";
        case ArgKind::Keys:
            return "virtual-key codes, comma-separated";
        case ArgKind::List:
            return "list box of the program: its items, a line feed between two";
        case ArgKind::Combo:
            return "combo box of the program: its items, a line feed between two";
        case ArgKind::TextBox:
            return "text box of the program: its text";
        case ArgKind::Form:
            return "form of the program: LEFT,TOP in twips";
    }
    return "";
}

std::string_view KindPhrase(ArgKind kind) {
    switch (kind) {
        case ArgKind::Text:
        case ArgKind::InOutText:
            return "a text";
        case ArgKind::Number:
            return "a whole number";
        case ArgKind::Bool:
            return "true or false (also yes/no, on/off, 1/0)";
        case ArgKind::Handle:
            return "a window handle, decimal or 0x hex";
        case ArgKind::Keys:
            return "virtual-key codes, comma-separated";
        case ArgKind::List:
        case ArgKind::Combo:
            return "items with a line feed between two";
        case ArgKind::TextBox:
            return "a text";
        case ArgKind::Form:
            return "LEFT,TOP in twips";
    }
    return "";
}

std::string_view ResultText(ResultKind kind) {
    switch (kind) {
        case ResultKind::None:
            return "nothing";
        case ResultKind::Text:
            return "text";
        case ResultKind::Number:
            return "number";
        case ResultKind::Bool:
            return "true or false";
        case ResultKind::Handle:
            return "window handle";
        case ResultKind::MaybeText:
            return "text, or nothing";
    }
    return "";
}

std::string ListText(const std::vector<Routine>& table) {
    std::string text;
    for (const Group group : Groups(table)) {
        text += std::string(GroupTitle(group)) + "\n";
        for (const Routine& routine : table) {
            if (routine.group != group) continue;
            text += "  " + Signature(routine) + "  -> " + std::string(ResultText(routine.result)) + "\n";
            text += "      " + std::string(routine.help) + "\n";
        }
    }
    return text;
}

std::string RoutineJson(const Routine& routine) {
    std::string text = "{\"group\":" + JsonString(GroupTitle(routine.group)) +
                       ",\"name\":" + JsonString(routine.name) + ",\"arguments\":[";
    for (std::size_t j = 0; j < routine.params.size(); ++j)
        text += std::string(j ? "," : "") +
                "{\"name\":" + JsonString(AolPrograms::AsciiUpper(routine.params[j].name)) +
                ",\"kind\":" + JsonString(KindText(routine.params[j].kind)) + "}";
    return text + "],\"result\":" + JsonString(ResultText(routine.result)) +
           ",\"help\":" + JsonString(routine.help) + "}";
}

std::string ListJson(const std::vector<Routine>& table) {
    std::string text = "[";
    for (std::size_t i = 0; i < table.size(); ++i)
        text += std::string(i ? "," : "") + "\n" + RoutineJson(table[i]);
    return text + "\n]\n";
}

std::string NamesText(const std::vector<Routine>& table, bool json) {
    std::string text = json ? "[" : "";
    for (std::size_t i = 0; i < table.size(); ++i)
        text +=
            json ? std::string(i ? "," : "") + JsonString(table[i].name) : std::string(table[i].name) + "\n";
    return json ? text + "]\n" : text;
}

std::string HelpText(const Routine& routine) {
    std::string text = "usage: aolctl " + Signature(routine) + "\n";
    std::size_t width = 5;  // "gives"
    for (const Param& param : routine.params)
        width = std::max(width, param.name.size());
    for (const Param& param : routine.params)
        text += "  " + AolPrograms::AsciiUpper(param.name) + std::string(width - param.name.size() + 2, ' ') +
                std::string(KindText(param.kind)) + "\n";
    text += "  gives" + std::string(width - 5 + 2, ' ') + std::string(ResultText(routine.result)) + "\n";
    text += std::string(routine.help) + "\n";
    return text;
}

std::string MarkdownText(const std::vector<Routine>& table) {
    std::string text =
        "# aolctl: the library's routines\n"
        "\n"
        "Generated from the program's table of routines (`apps/aolctl/routine_table.cpp`) by\n"
        "`aolctl --markdown`; a test fails when this page and the table differ. Run\n"
        "`aolctl help ROUTINE` for one routine, `aolctl --list` for all of them, `aolctl --help` for the\n"
        "options and the script syntax.\n"
        "\n"
        "## Arguments\n"
        "\n"
        "| kind | written as |\n"
        "|---|---|\n";
    const auto kindName = [](ArgKind kind) -> std::string_view {
        switch (kind) {
            case ArgKind::Text:
                return "text";
            case ArgKind::InOutText:
                return "edited text";
            case ArgKind::Number:
                return "number";
            case ArgKind::Bool:
                return "Boolean";
            case ArgKind::Handle:
                return "handle";
            case ArgKind::Keys:
                return "keys";
            case ArgKind::List:
                return "list";
            case ArgKind::Combo:
                return "combo";
            case ArgKind::TextBox:
                return "text box";
            case ArgKind::Form:
                return "form";
        }
        return "";
    };
    for (const ArgKind kind : kAllKinds)
        text += "| " + std::string(kindName(kind)) + " | " + std::string(KindText(kind)) + " |\n";
    text +=
        "\n"
        "A list, combo box, text box or form is made in memory for the call and printed after it; an edited\n"
        "text is printed after a call that gives nothing back.\n";
    text +=
        "\n## Options\n\n"
        "| option | what it does | where |\n"
        "|---|---|---|\n";
    for (const OptionRow& row : OptionRows()) {
        std::string help;
        for (const std::string_view part : row.help)
            help += (help.empty() ? "" : " ") + std::string(part);
        text += "| `" + std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value)) +
                "` | " + help + " | " + (row.simulatedOnly ? "the simulated client (Linux)" : "both") +
                " |\n";
    }
    text += "\n## Calls, scripts and exit statuses\n\n" + CallsText();
    for (const Group group : Groups(table)) {
        text += "\n## " + std::string(GroupTitle(group)) +
                "\n\n| routine | arguments | gives | what it does |\n"
                "|---|---|---|---|\n";
        for (const Routine& routine : table) {
            if (routine.group != group) continue;
            std::string arguments;
            for (const Param& param : routine.params)
                arguments += (arguments.empty() ? "" : ", ") + AolPrograms::AsciiUpper(param.name) + " (" +
                             std::string(kindName(param.kind)) + ")";
            std::string help(routine.help);
            // A bar inside a cell would end it.
            for (std::size_t at = help.find('|'); at != std::string::npos; at = help.find('|', at + 2))
                help.replace(at, 1, "\\|");
            text += "| `" + std::string(routine.name) + "` | " + arguments + " | " +
                    std::string(ResultText(routine.result)) + " | " + help + " |\n";
        }
    }
    return text;
}

}  // namespace AolCtl
