#include "apps/aolctl/call_text.h"

#include <cmath>
#include <cstdio>

#include "client/utf8_text.h"

namespace AolCtl {

namespace {

using AolAutomation::ToUtf8;

// A text as lines of the output: CR LF and a lone CR end a line, as a line feed does.
std::string AsLines(const std::u16string& text) {
    std::string out = ToUtf8(text);
    std::string lines;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\r') {
            lines += '\n';
            if (i + 1 < out.size() && out[i + 1] == '\n') ++i;
        } else {
            lines += out[i];
        }
    }
    return lines + "\n";
}

std::string HandleText(std::uint32_t handle) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(handle));
    return text;
}

std::string Twips(double value) {
    char text[32];
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string JsonText(const std::u16string& text) {
    return JsonString(ToUtf8(text));
}

std::string JsonItems(const std::vector<std::u16string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + JsonText(items[i]);
    return out + "]";
}

struct PlainResult {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::u16string& text) const { return AsLines(text); }
    std::string operator()(std::int64_t number) const { return std::to_string(number) + "\n"; }
    std::string operator()(bool value) const { return value ? "true\n" : "false\n"; }
    std::string operator()(HandleValue handle) const { return HandleText(handle.handle) + "\n"; }
    std::string operator()(const std::optional<std::u16string>& text) const {
        return text ? AsLines(*text) : "";
    }
};

struct JsonResult {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::u16string& text) const { return JsonText(text); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(HandleValue handle) const { return "\"" + HandleText(handle.handle) + "\""; }
    std::string operator()(const std::optional<std::u16string>& text) const {
        return text ? JsonText(*text) : "null";
    }
};

struct PlainOutput {
    std::string operator()(const ListOutput& list) const {
        std::string out;
        for (const std::u16string& item : list.items)
            out += AsLines(item);
        return out;
    }
    std::string operator()(const ComboOutput& combo) const {
        return PlainOutput{}(ListOutput{combo.items}) + "shown: " + AsLines(combo.shown);
    }
    std::string operator()(const TextOutput& text) const { return AsLines(text.text); }
    std::string operator()(const FormOutput& form) const {
        return Twips(form.left) + "," + Twips(form.top) + "\n";
    }
};

struct JsonOutput {
    std::string operator()(const ListOutput& list) const { return JsonItems(list.items); }
    std::string operator()(const ComboOutput& combo) const {
        return "{\"items\":" + JsonItems(combo.items) + ",\"shown\":" + JsonText(combo.shown) + "}";
    }
    std::string operator()(const TextOutput& text) const { return JsonText(text.text); }
    std::string operator()(const FormOutput& form) const {
        return "{\"left\":" + Twips(form.left) + ",\"top\":" + Twips(form.top) + "}";
    }
};

struct IsEmptyResult {
    bool operator()(std::monostate) const { return false; }
    bool operator()(const std::u16string& text) const { return text.empty(); }
    bool operator()(std::int64_t number) const { return number == 0; }
    bool operator()(bool value) const { return !value; }
    bool operator()(HandleValue handle) const { return handle.handle == 0; }
    bool operator()(const std::optional<std::u16string>& text) const { return !text || text->empty(); }
};

struct IsEmptyOutput {
    bool operator()(const ListOutput& list) const { return list.items.empty(); }
    bool operator()(const ComboOutput& combo) const { return combo.items.empty(); }
    bool operator()(const TextOutput& text) const { return text.text.empty(); }
    bool operator()(const FormOutput&) const { return false; }
};

}  // namespace

std::string PlainText(const CallRecord& call) {
    std::string text = std::visit(PlainResult{}, call.outcome.result);
    for (const Output& output : call.outcome.outputs)
        text += std::visit(PlainOutput{}, output);
    for (const std::string& line : call.client)
        text += "[client] " + line + "\n";
    return text;
}

std::string JsonLine(const CallRecord& call) {
    std::string line = "{";
    if (call.line != 0) line += "\"line\":" + std::to_string(call.line) + ",";
    line += "\"routine\":" + JsonString(call.routine) + ",\"arguments\":[";
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        line += (i ? "," : "") + JsonString(call.arguments[i]);
    line += "],\"result\":" + std::visit(JsonResult{}, call.outcome.result);
    if (!call.outcome.outputs.empty()) {
        line += ",\"outputs\":[";
        for (std::size_t i = 0; i < call.outcome.outputs.size(); ++i)
            line += (i ? "," : "") + std::visit(JsonOutput{}, call.outcome.outputs[i]);
        line += "]";
    }
    if (!call.outsideCodePage.empty()) {
        line += ",\"outsideCodePage\":[";
        for (std::size_t i = 0; i < call.outsideCodePage.size(); ++i)
            line += (i ? "," : "") + JsonString(call.outsideCodePage[i]);
        line += "]";
    }
    line += ",\"milliseconds\":" + std::to_string(call.milliseconds);
    if (call.timedOut) line += ",\"timedOut\":true";
    if (call.showClient) {
        line += ",\"client\":[";
        for (std::size_t i = 0; i < call.client.size(); ++i)
            line += (i ? "," : "") + JsonString(call.client[i]);
        line += "]";
    }
    return line + "}\n";
}

std::string JsonString(std::string_view utf8) {
    // Through UTF-16 and back, so what goes out is UTF-8 whatever came in.
    const std::string text = ToUtf8(AolAutomation::FromUtf8(utf8));
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

bool EmptyResult(const Outcome& outcome) {
    if (!std::holds_alternative<std::monostate>(outcome.result))
        return std::visit(IsEmptyResult{}, outcome.result);
    // A routine that gives nothing back but fills a control: the control is its answer.
    for (const Output& output : outcome.outputs)
        if (!std::visit(IsEmptyOutput{}, output)) return false;
    return !outcome.outputs.empty();
}

}  // namespace AolCtl
