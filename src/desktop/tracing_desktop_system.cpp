#include "desktop/tracing_desktop_system.h"

#include <cstdio>

namespace AolAutomation {

namespace {

// Bytes in double quotation marks: printable ASCII as it is, anything else (and ") as \xNN.
std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", u);
            out += escape;
        }
    }
    out += '"';
    return out;
}

std::string Optional(const std::optional<std::string>& bytes) {
    return bytes ? Quoted(*bytes) : std::string("none");
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::optional<std::string> TracingDesktopSystem::FindFile(const std::string& path) {
    auto result = inner_.FindFile(path);
    calls_.push_back("FindFile(" + Quoted(path) + ") = " + Optional(result));
    return result;
}

std::uint32_t TracingDesktopSystem::ReadAttributes(const std::string& path) {
    const std::uint32_t result = inner_.ReadAttributes(path);
    calls_.push_back("ReadAttributes(" + Quoted(path) +
                     ") = " + (result == kNoAttributes ? std::string("none") : std::to_string(result)));
    return result;
}

bool TracingDesktopSystem::WriteAttributes(const std::string& path, std::uint32_t attributes) {
    const bool result = inner_.WriteAttributes(path, attributes);
    calls_.push_back("WriteAttributes(" + Quoted(path) + ", " + std::to_string(attributes) +
                     ") = " + Bool(result));
    return result;
}

std::optional<std::string> TracingDesktopSystem::ReadWholeFile(const std::string& path) {
    auto result = inner_.ReadWholeFile(path);
    calls_.push_back("ReadWholeFile(" + Quoted(path) + ") = " + Optional(result));
    return result;
}

bool TracingDesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    const bool result = inner_.WriteWholeFile(path, bytes);
    calls_.push_back("WriteWholeFile(" + Quoted(path) + ", " + Quoted(bytes) + ") = " + Bool(result));
    return result;
}

std::uint32_t TracingDesktopSystem::ReadProfileValue(const std::string& section, const std::string& key,
                                                     const std::string& defaultValue, std::span<char> buffer,
                                                     const std::string& fileName) {
    const std::uint32_t result = inner_.ReadProfileValue(section, key, defaultValue, buffer, fileName);
    calls_.push_back("ReadProfileValue(" + Quoted(section) + ", " + Quoted(key) + ", " +
                     Quoted(defaultValue) + ", " + std::to_string(buffer.size()) + ", " + Quoted(fileName) +
                     ") = " + std::to_string(result));
    return result;
}

bool TracingDesktopSystem::WriteProfileValue(const std::string& section, const std::string& key,
                                             const std::string& value, const std::string& fileName) {
    const bool result = inner_.WriteProfileValue(section, key, value, fileName);
    calls_.push_back("WriteProfileValue(" + Quoted(section) + ", " + Quoted(key) + ", " + Quoted(value) +
                     ", " + Quoted(fileName) + ") = " + Bool(result));
    return result;
}

void TracingDesktopSystem::PlayWaveSound(const std::string& path, std::uint32_t flags) {
    inner_.PlayWaveSound(path, flags);
    calls_.push_back("PlayWaveSound(" + Quoted(path) + ", " + std::to_string(flags) + ")");
}

void TracingDesktopSystem::SendMediaCommand(const std::string& command) {
    inner_.SendMediaCommand(command);
    calls_.push_back("SendMediaCommand(" + Quoted(command) + ")");
}

}  // namespace AolAutomation
