#pragma once
// One row of the program's table: a library routine by the name the library gives it, what it takes,
// what it gives back, one line of help, and the call itself.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace AolCtl {

// What an argument is, as the command line writes it.
enum class ArgKind {
    Text,       // any text
    InOutText,  // a text the routine edits in place; printed after a call that gives nothing back
    Number,     // a whole number
    Bool,       // true or false
    Handle,     // a window handle, decimal or 0x hex
    Keys,       // virtual-key codes, comma-separated
    List,       // a list box of the program's own: its items, one a line
    Combo,      // a combo box of the program's own: its items, one a line
    TextBox,    // a text box of the program's own: its text
    Form,       // a form of the program's own: "LEFT,TOP" in twips
};

// The subsystems --list and the reference page group the rows by, in the order they show them.
enum class Group { Chat, Im, Navigation, Account, Mail, Client, Windows, Desktop, Text };
inline constexpr Group kGroups[] = {Group::Chat,    Group::Im,      Group::Navigation,
                                    Group::Account, Group::Mail,    Group::Client,
                                    Group::Windows, Group::Desktop, Group::Text};

// A group's title, as --list, --list --json and the reference page write it.
constexpr std::string_view GroupTitle(Group group) {
    switch (group) {
        case Group::Chat:
            return "Chat";
        case Group::Im:
            return "Instant messages";
        case Group::Navigation:
            return "Navigation";
        case Group::Account:
            return "Account and settings";
        case Group::Mail:
            return "Mail";
        case Group::Client:
            return "The client's windows";
        case Group::Windows:
            return "Any program's windows";
        case Group::Desktop:
            return "Desktop helpers";
        case Group::Text:
            return "Text toolkit";
    }
    return "";
}

// What a routine gives back.
enum class ResultKind { None, Text, Number, Bool, Handle, MaybeText };

// An argument of a row: its kind and the name help shows it by.
struct Param {
    ArgKind kind;
    std::string_view name;
};

// A control's content after the call: a list's items, a combo's items and shown text, a text box's or an
// edited text's text, a form's edges.
struct ListOutput {
    std::vector<std::u16string> items;
};
struct ComboOutput {
    std::vector<std::u16string> items;
    std::u16string shown;
};
struct TextOutput {
    std::u16string text;
};
struct FormOutput {
    double left = 0;
    double top = 0;
};
using Output = std::variant<ListOutput, ComboOutput, TextOutput, FormOutput>;

// A handle, kept apart from a number so that it prints as one.
struct HandleValue {
    std::uint32_t handle = 0;
};
// What a call gave back: nothing, a text, a number, a Boolean, a handle, or "no text" (MaybeText).
using Result = std::variant<std::monostate, std::u16string, std::int64_t, bool, HandleValue,
                            std::optional<std::u16string>>;

// What running a row made of its words: the result and the controls' contents, or the argument that
// could not be read (its position from 0) and why.
struct Outcome {
    Result result;
    std::vector<Output> outputs;
    std::optional<std::size_t> badArgument;
    std::string why;
};

// Runs the routine on the words given for its arguments; the count has been checked.
using Invoker = Outcome (*)(std::span<const std::string> words);

struct Routine {
    Group group = Group::Chat;
    std::string_view name;  // as the library spells it
    std::vector<Param> params;
    ResultKind result = ResultKind::None;
    std::string_view help;  // one line
    Invoker invoke = nullptr;
};

}  // namespace AolCtl
