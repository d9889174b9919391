#include "platform/posix/profile_text.h"

#include <vector>

#include "client/ansi_text.h"
#include "text/letter_case.h"

namespace AolAutomation::Profile {

namespace {

// One line of the file: its text and the line end that followed it (empty for a last line without one).
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> SplitLines(std::string_view file) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t stop = file.find_first_of("\r\n", at);
        if (stop == std::string_view::npos) {
            lines.push_back({file.substr(at), {}});
            break;
        }
        const std::size_t endSize =
            file[stop] == '\r' && stop + 1 < file.size() && file[stop + 1] == '\n' ? 2 : 1;
        lines.push_back({file.substr(at, stop - at), file.substr(stop, endSize)});
        at = stop + endSize;
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return LowerCaseText(FromAnsi(Trim(a))) == LowerCaseText(FromAnsi(Trim(b)));
}

// The section a header line names, or none for a line that is no header. As Windows reads them, the name
// runs to the line's last "]" ("[a]b]" is section "a]b"), and a line with no "]" after its "[" is an
// entry, not a header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// The key of an entry line (the whole trimmed line when it has no "="), and its value.
struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || HeaderName(text)) return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return Entry{text, {}};
    return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Where the first section named `section` is: its header's line index and the index one past its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = HeaderName(lines[i].text);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !HeaderName(lines[end].text))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

void Append(std::string& out, const Line& line) {
    out += line.text;
    out += line.end;
}

}  // namespace

std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key) {
    const std::vector<Line> lines = SplitLines(file);
    const auto span = FindSection(lines, section);
    if (!span) return std::nullopt;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = EntryOf(lines[i].text);
        if (entry && SameName(entry->key, key)) return std::string(Unquoted(entry->value));
    }
    return std::nullopt;
}

std::string WriteValue(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) {
    const std::vector<Line> lines = SplitLines(file);
    std::string out;
    const auto span = FindSection(lines, section);
    if (!span) {
        out.assign(file);
        if (!lines.empty() && lines.back().end.empty()) out += "\r\n";
        out += '[';
        out += section;
        out += "]\r\n";
        out += key;
        out += '=';
        out += value;
        out += "\r\n";
        return out;
    }
    // The entry to replace, or the last line of the section with text, after which a new key goes.
    std::optional<std::size_t> replace;
    std::size_t last = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = EntryOf(lines[i].text);
        if (!entry) continue;
        last = i;
        if (SameName(entry->key, key)) {
            replace = i;
            break;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (replace && i == *replace) {
            out += EntryOf(lines[i].text)->key;
            out += '=';
            out += value;
            out += "\r\n";
            continue;
        }
        Append(out, lines[i]);
        if (!replace && i == last) {
            if (lines[i].end.empty()) out += "\r\n";
            out += key;
            out += '=';
            out += value;
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace AolAutomation::Profile
