/*
 * Converts a client snapshot to JSON text and back. Writing walks the windows and menus
 * recursively and appends to one Output, which either keeps the whole text or passes it on to a
 * stream. Reading has ReadJson build a value tree, then walks that tree in the same shape; the
 * first unacceptable value throws Bad, which ReadSnapshotJson catches and returns as a message
 * with its position. Text goes from the client's ANSI bytes to UTF-8 on the way out and back on
 * the way in.
 */
#include "fakeclient/model/snapshot_json.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "client/ansi_text.h"
#include "client/utf8_text.h"
#include "fakeclient/model/json_reader.h"

namespace AolAutomation::FakeClient {

namespace {

constexpr std::string_view kFormat = "aol-client-snapshot";

std::string Text(std::string_view ansi) {
    return JsonString(ToUtf8(FromAnsi(ansi)));
}

std::string Texts(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i == 0 ? "" : ", ") + Text(texts[i]);
    return out + "]";
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// An entry without a name is written as null and not as "", since an empty name is a different,
// valid value.
std::string Members(const std::vector<std::optional<std::string>>& names) {
    std::string out = "[";
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : ", ") + (names[i] ? Text(*names[i]) : std::string("null"));
    return out + "]";
}

// The document as it is written: whole in `text`, or handed to `stream` a piece at a time, so a document of
// long captions is never held whole as well as the snapshot it comes from.
struct Output {
    static constexpr std::size_t kPiece = 64 * 1024;
    std::string text;
    std::ostream* stream = nullptr;
    // The size is tested after the append, so a flush may exceed kPiece: with 65000 characters
    // held, adding 1000 writes 66000 at once. What stays below kPiece is left in `text`, and the
    // owner of the Output has to write it out at the end.
    Output& operator+=(std::string_view piece) {
        text += piece;
        if (stream != nullptr && text.size() >= kPiece) {
            stream->write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
        return *this;
    }
};

void WriteWindow(const SnapshotWindow& w, const std::string& indent, Output& out) {
    out += indent + "{\"handle\": \"" + Hex(w.handle) + "\", \"class\": " + Text(w.className) +
           ", \"caption\": " + Text(w.caption) + ", \"visible\": " + (w.visible ? "true" : "false") +
           ", \"client\": " + (w.client ? "true" : "false") + ", \"process\": " + std::to_string(w.process) +
           ", \"processName\": " + Text(w.processName);
    // The optional parts are tested for presence, not for content: a captured empty text is
    // written as "text": "" and an uncaptured one is left out, and reading keeps the two apart.
    if (w.text) out += ", \"text\": " + Text(*w.text);
    if (w.items) out += ", \"items\": " + Texts(*w.items);
    if (w.members) out += ", \"members\": " + Members(*w.members);
    out += ", \"children\": [";
    for (std::size_t i = 0; i < w.children.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        WriteWindow(w.children[i], indent + "  ", out);
    }
    out += w.children.empty() ? "]}" : "\n" + indent + "]}";
}

// The opening bracket gets no indent because it continues the line of the key before it. A
// separator is written without text or id, and an entry with a submenu without its id, which
// matches what ReadMenu takes up.
void WriteMenu(const std::vector<SnapshotMenuItem>& items, const std::string& indent, Output& out) {
    out += "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SnapshotMenuItem& item = items[i];
        out += (i == 0 ? "\n" : ",\n") + indent + "  ";
        if (item.separator) {
            out += "{\"separator\": true}";
        } else if (item.subMenu) {
            out += "{\"text\": " + Text(item.text) + ", \"items\": ";
            WriteMenu(*item.subMenu, indent + "  ", out);
            out += "}";
        } else {
            out += "{\"text\": " + Text(item.text) + ", \"id\": " + std::to_string(item.id) + "}";
        }
    }
    out += items.empty() ? "]" : "\n" + indent + "]";
}

// A fault in the document's content, at the value it is about.
struct Bad {
    std::string message;
};

// A member's name in double quotes. Put together by appending: GCC 12 warns of an overlap that cannot
// happen in operator+ on a quote and a string.
std::string Named(std::string_view name) {
    std::string text(1, '"');
    text.append(name);
    text.push_back('"');
    return text;
}

// Does not return, so callers may use the checked pointer right after the test. For a missing
// member, `at` is the object that lacks it, as there is no value of its own to point to.
[[noreturn]] void Fail(const JsonValue& at, const std::string& message) {
    throw Bad{PositionText(at.at) + ": " + message};
}

std::string Ansi(const JsonValue& value, std::string_view name) {
    const std::string* text = value.String();
    if (text == nullptr) Fail(value, Named(name) + " is not a string");
    return ToAnsi(FromUtf8(*text));
}

std::string AnsiMember(const JsonValue& object, std::string_view name, bool required) {
    const JsonValue* member = object.Member(name);
    if (member == nullptr) {
        if (required) Fail(object, "the window has no \"" + std::string(name) + "\"");
        return {};
    }
    return Ansi(*member, name);
}

// `absent` is the result for a missing member only; a member of another type, null included, is
// refused. Bool() gives a pointer, so the null test asks about the type and a stored false passes.
bool BoolMember(const JsonValue& object, std::string_view name, bool absent) {
    const JsonValue* member = object.Member(name);
    if (member == nullptr) return absent;
    if (member->Bool() == nullptr) Fail(*member, Named(name) + " is not true or false");
    return *member->Bool();
}

std::uint32_t UnsignedMember(const JsonValue& object, std::string_view name) {
    const JsonValue* member = object.Member(name);
    if (member == nullptr) return 0;
    const auto value = member->Unsigned();
    if (!value) Fail(*member, Named(name) + " is not a whole number from 0 to 4294967295");
    return *value;
}

// The bound is per array, and applies to child windows, dialogs and menus as well as to list
// entries: 65536 entries pass, 65537 fail.
const JsonArray& ArrayOf(const JsonValue& value, std::string_view name) {
    const JsonArray* array = value.Array();
    if (array == nullptr) Fail(value, Named(name) + " is not an array");
    if (array->size() > kMostSnapshotEntries)
        Fail(value, Named(name) + " has more than " + std::to_string(kMostSnapshotEntries) + " entries");
    return *array;
}

// No member gives nullopt and an empty array gives an empty list, so a list captured with no
// entries survives a round trip.
std::optional<std::vector<std::string>> TextsMember(const JsonValue& object, std::string_view name) {
    const JsonValue* member = object.Member(name);
    if (member == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    for (const JsonValue& text : ArrayOf(*member, name))
        texts.push_back(Ansi(text, name));
    return texts;
}

std::optional<std::vector<std::optional<std::string>>> MembersMember(const JsonValue& object) {
    const JsonValue* member = object.Member("members");
    if (member == nullptr) return std::nullopt;
    std::vector<std::optional<std::string>> names;
    for (const JsonValue& name : ArrayOf(*member, "members")) {
        // A null still takes a place, so the later names keep their positions: in ["a", null, "b"]
        // the "b" stays at index 2.
        if (std::holds_alternative<std::nullptr_t>(name.value)) {
            names.emplace_back();
        } else {
            names.push_back(Ansi(name, "members"));
        }
    }
    return names;
}

std::uint32_t HandleMember(const JsonValue& object) {
    const JsonValue* member = object.Member("handle");
    if (member == nullptr) return 0;
    const std::string* text = member->String();
    // The length is tested first, so the two prefix characters exist when they are looked at.
    // Three to ten characters means one to eight digits, which fit 32 bits, so the sum below
    // cannot overflow.
    if (text == nullptr || text->size() < 3 || text->size() > 10 || (*text)[0] != '0' ||
        ((*text)[1] != 'x' && (*text)[1] != 'X'))
        Fail(*member, "\"handle\" is not a hexadecimal number written \"0x...\"");
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < text->size(); ++i) {
        const char c = (*text)[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            Fail(*member, "\"handle\" is not a hexadecimal number written \"0x...\"");
        }
        // For "0x1A" the value goes from 0 to 1, then to 1 * 16 + 10 = 26.
        value = value * 16 + digit;
    }
    return value;
}

// `windows` is one count carried through the whole recursion and raised before the children are
// read, so the limit stops the walk at the first window too many, at whatever depth.
SnapshotWindow ReadWindow(const JsonValue& value, std::size_t& windows) {
    if (value.Object() == nullptr) Fail(value, "a window is not an object");
    if (++windows > kMostSnapshotWindows)
        Fail(value, "more than " + std::to_string(kMostSnapshotWindows) + " windows");
    SnapshotWindow w;
    w.handle = HandleMember(value);
    w.className = AnsiMember(value, "class", true);
    w.caption = AnsiMember(value, "caption", false);
    w.visible = BoolMember(value, "visible", true);
    w.client = BoolMember(value, "client", true);
    w.process = UnsignedMember(value, "process");
    w.processName = AnsiMember(value, "processName", false);
    // Without this test an uncaptured text would become an empty captured one.
    if (value.Member("text") != nullptr) w.text = AnsiMember(value, "text", false);
    w.items = TextsMember(value, "items");
    w.members = MembersMember(value);
    if (const JsonValue* children = value.Member("children")) {
        for (const JsonValue& child : ArrayOf(*children, "children"))
            w.children.push_back(ReadWindow(child, windows));
    }
    return w;
}

std::vector<SnapshotMenuItem> ReadMenu(const JsonValue& value) {
    std::vector<SnapshotMenuItem> items;
    for (const JsonValue& entry : ArrayOf(value, "items")) {
        if (entry.Object() == nullptr) Fail(entry, "a menu entry is not an object");
        SnapshotMenuItem item;
        item.separator = BoolMember(entry, "separator", false);
        // A separator's other members are not looked at, and an entry with "items" does not have
        // its "id" read.
        if (!item.separator) {
            item.text = AnsiMember(entry, "text", false);
            if (const JsonValue* sub = entry.Member("items")) {
                item.subMenu = ReadMenu(*sub);
            } else {
                item.id = UnsignedMember(entry, "id");
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

ClientSnapshot ReadDocument(const JsonValue& document) {
    if (document.Object() == nullptr) Fail(document, "the document is not an object");
    const JsonValue* format = document.Member("format");
    if (format == nullptr || format->String() == nullptr || *format->String() != kFormat)
        Fail(format != nullptr ? *format : document,
             "not a client snapshot: \"format\" is not \"" + std::string(kFormat) + "\"");
    const JsonValue* version = document.Member("version");
    if (version == nullptr) Fail(document, "the snapshot has no \"version\"");
    const auto number = version->Unsigned();
    if (!number || *number == 0) Fail(*version, "\"version\" is not a whole number from 1");
    // Versions from 1 up to kSnapshotVersion are read by the same code; the document's own number
    // is kept and written again by WriteDocument.
    if (*number > kSnapshotVersion)
        Fail(*version, "version " + std::to_string(*number) + " is newer than this program reads (" +
                           std::to_string(kSnapshotVersion) + ")");
    ClientSnapshot snapshot;
    snapshot.version = *number;
    // Shared by the frame and the dialogs: a frame tree of 15000 windows leaves 5000 for all
    // dialogs together.
    std::size_t windows = 0;
    if (const JsonValue* frame = document.Member("frame");
        frame != nullptr && !std::holds_alternative<std::nullptr_t>(frame->value))
        snapshot.frame = ReadWindow(*frame, windows);
    if (const JsonValue* dialogs = document.Member("dialogs")) {
        for (const JsonValue& dialog : ArrayOf(*dialogs, "dialogs"))
            snapshot.dialogs.push_back(ReadWindow(dialog, windows));
    }
    if (const JsonValue* bar = document.Member("menuBar")) snapshot.menuBar = ReadMenu(*bar);
    return snapshot;
}

void WriteDocument(const ClientSnapshot& snapshot, Output& out) {
    out += "{\"format\": \"" + std::string(kFormat) + "\", \"version\": " + std::to_string(snapshot.version) +
           ",\n\"frame\": ";
    if (snapshot.frame) {
        out += "\n";
        WriteWindow(*snapshot.frame, "  ", out);
    } else {
        out += "null";
    }
    out += ",\n\"dialogs\": [";
    for (std::size_t i = 0; i < snapshot.dialogs.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        WriteWindow(snapshot.dialogs[i], "  ", out);
    }
    out += snapshot.dialogs.empty() ? "]" : "\n]";
    out += ",\n\"menuBar\": ";
    WriteMenu(snapshot.menuBar, "", out);
    out += "}\n";
}

}  // namespace

std::string SnapshotJson(const ClientSnapshot& snapshot) {
    Output out;
    WriteDocument(snapshot, out);
    return std::move(out.text);
}

void WriteSnapshotJson(const ClientSnapshot& snapshot, std::ostream& stream) {
    Output out;
    out.stream = &stream;
    WriteDocument(snapshot, out);
    // Writes the rest that never reached kPiece; a short document goes out here in full. A failed
    // write shows only in the stream's state, which the caller has to check.
    stream.write(out.text.data(), static_cast<std::streamsize>(out.text.size()));
}

std::variant<ClientSnapshot, std::string> ReadSnapshotJson(std::string_view document) {
    // A byte-order mark an editor put first is no part of the document.
    if (document.substr(0, 3) == "\xEF\xBB\xBF") document.remove_prefix(3);
    auto json = ReadJson(document);
    if (const JsonError* error = std::get_if<JsonError>(&json))
        return PositionText(error->at) + ": " + error->message;
    try {
        return ReadDocument(std::get<JsonValue>(json));
    } catch (const Bad& bad) {
        return bad.message;
    }
}

std::variant<ClientSnapshot, std::string> ReadSnapshotFile(const std::string& path) {
    std::error_code folder;
    // On some systems a directory opens as a stream and fails only when read, so it is ruled out
    // first. The error_code overload does not throw on a missing path, which is left to open() to
    // report. Setting errno to 0 keeps an older error out of the message; EIO is used when open()
    // fails without setting errno.
    errno = std::filesystem::is_directory(path, folder) ? EISDIR : 0;
    std::ifstream in;
    if (errno == 0) in.open(path, std::ios::binary);
    if (!in.is_open())
        return "cannot read the snapshot " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
    std::string text;
    char block[65536];
    // The last read usually comes up short and sets eof and fail, yet gcount() still counts its
    // bytes: a file of 100000 bytes gives 65536, then 34464. The loop ends after the block that
    // takes the text past kMostJsonBytes, so a huge file is not loaded whole.
    while (in && text.size() <= kMostJsonBytes) {
        in.read(block, sizeof block);
        text.append(block, static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() means a read error here; fail() is also set by the normal end of the file.
    if (in.bad()) return "cannot read the snapshot " + path + ": " + std::strerror(EIO);
    auto snapshot = ReadSnapshotJson(text);
    if (std::string* error = std::get_if<std::string>(&snapshot)) return path + ": " + *error;
    return snapshot;
}

}  // namespace AolAutomation::FakeClient
