#include "desktop/input_fields.h"

#include <algorithm>

namespace AolAutomation {

namespace {

bool AtLineEnd(std::string_view bytes, std::size_t at) {
    return at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n');
}

// Steps over one line end (CR LF counts as one) at `at`.
std::size_t PastLineEnd(std::string_view bytes, std::size_t at) {
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') return at + 2;
    return at + 1;
}

}  // namespace

std::vector<std::string> ReadInputFields(std::string_view bytes) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < bytes.size()) {
        while (at < bytes.size() && bytes[at] == ' ')
            ++at;
        std::string field;
        if (at < bytes.size() && bytes[at] == '"') {
            // The closing mark must be on the field's own line: an item saved with an opening mark and no
            // closing one then costs only itself, never the lines after it.
            const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n", at + 1), bytes.size());
            const std::size_t close = std::min(bytes.find('"', at + 1), lineEnd);
            field.assign(bytes.substr(at + 1, close - at - 1));
            at = close == lineEnd ? lineEnd : close + 1;
            while (at < bytes.size() && bytes[at] != ',' && !AtLineEnd(bytes, at))
                ++at;
        } else {
            const std::size_t start = at;
            while (at < bytes.size() && bytes[at] != ',' && !AtLineEnd(bytes, at))
                ++at;
            field.assign(bytes.substr(start, at - start));
        }
        fields.push_back(std::move(field));
        if (at < bytes.size()) {
            if (bytes[at] == ',') {
                ++at;
                // A comma at the very end of the file still ends a field, which leaves an empty one after it.
                if (at == bytes.size()) fields.emplace_back();
            } else {
                at = PastLineEnd(bytes, at);
            }
        }
    }
    return fields;
}

std::string FieldForItem(std::string_view item) {
    const bool needsQuotes =
        item.find(',') != std::string_view::npos || (!item.empty() && item.front() == ' ');
    if (!needsQuotes || item.find('"') != std::string_view::npos) return std::string(item);
    std::string field = "\"";
    field += item;
    field += '"';
    return field;
}

}  // namespace AolAutomation
