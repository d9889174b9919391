#include "support/memory_desktop_system.h"

#include "client/ansi_text.h"
#include "desktop/profile_buffer.h"
#include "platform/posix/profile_text.h"
#include "platform/posix/wildcard_match.h"
#include "text/letter_case.h"

namespace AolAutomation::Testing {

namespace {

constexpr std::uint32_t kKeptAttributes =
    kAttributeReadOnly | kAttributeHidden | kAttributeSystem | kAttributeArchive;

std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of("\\/");
}

}  // namespace

MemoryDesktopSystem::MemoryDesktopSystem() {
    AddFolder("C:");
    AddFolder("C:\\WINDOWS");
}

std::string MemoryDesktopSystem::Key(const std::string& path) {
    std::string key = ToAnsi(LowerCaseText(FromAnsi(path)));
    for (char& c : key) {
        if (c == '/') c = '\\';
    }
    return key;
}

std::string MemoryDesktopSystem::FolderOf(const std::string& path) {
    const std::size_t at = LastSeparator(path);
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

std::string MemoryDesktopSystem::NameOf(const std::string& path) {
    const std::size_t at = LastSeparator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string MemoryDesktopSystem::SettingsPath(const std::string& fileName) {
    return LastSeparator(fileName) == std::string::npos ? "C:\\WINDOWS\\" + fileName : fileName;
}

bool MemoryDesktopSystem::FolderExists(const std::string& folder) const {
    const auto found = entries_.find(Key(folder));
    return found != entries_.end() && (found->second.attributes & kAttributeFolder) != 0;
}

void MemoryDesktopSystem::AddFolder(const std::string& path) {
    entries_[Key(path)] = Entry{path, {}, kAttributeFolder};
}

void MemoryDesktopSystem::AddFile(const std::string& path, std::string bytes, std::uint32_t attributes) {
    entries_[Key(path)] = Entry{path, std::move(bytes), attributes & kKeptAttributes};
}

std::optional<std::string> MemoryDesktopSystem::Bytes(const std::string& path) const {
    const auto found = entries_.find(Key(path));
    if (found == entries_.end() || (found->second.attributes & kAttributeFolder) != 0) return std::nullopt;
    return found->second.bytes;
}

std::uint32_t MemoryDesktopSystem::Attributes(const std::string& path) const {
    const auto found = entries_.find(Key(path));
    return found == entries_.end() ? kNoAttributes : found->second.attributes;
}

std::optional<std::string> MemoryDesktopSystem::FindFile(const std::string& path) {
    const std::string folder = Key(FolderOf(path));
    const std::u16string pattern = FromAnsi(NameOf(path));
    constexpr std::uint32_t kSkipped = kAttributeHidden | kAttributeSystem | kAttributeFolder;
    for (const auto& [key, entry] : entries_) {
        if ((entry.attributes & kSkipped) != 0 || Key(FolderOf(entry.path)) != folder) continue;
        const std::string name = NameOf(entry.path);
        if (MatchesWildcard(FromAnsi(name), pattern)) return name;
    }
    return std::nullopt;
}

std::uint32_t MemoryDesktopSystem::ReadAttributes(const std::string& path) {
    return Attributes(path);
}

bool MemoryDesktopSystem::WriteAttributes(const std::string& path, std::uint32_t attributes) {
    const auto found = entries_.find(Key(path));
    if (found == entries_.end()) return false;
    Entry& entry = found->second;
    entry.attributes = (entry.attributes & kAttributeFolder) | (attributes & kKeptAttributes);
    return true;
}

std::optional<std::string> MemoryDesktopSystem::ReadWholeFile(const std::string& path) {
    if (failReads_.contains(Key(path))) return std::nullopt;
    std::optional<std::string> bytes = Bytes(path);
    if (bytes && bytes->size() > kLargestReadFile) return std::nullopt;
    return bytes;
}

bool MemoryDesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string key = Key(path);
    // As the platforms' layers: nothing is written that a read would refuse.
    if (bytes.size() > kLargestReadFile || failWrites_.contains(key) || !FolderExists(FolderOf(path)))
        return false;
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_[key] = Entry{path, bytes, kAttributeArchive};
        return true;
    }
    Entry& entry = found->second;
    if ((entry.attributes & (kAttributeReadOnly | kAttributeFolder)) != 0) return false;
    entry.bytes = bytes;
    entry.attributes |= kAttributeArchive;
    return true;
}

std::uint32_t MemoryDesktopSystem::ReadProfileValue(const std::string& section, const std::string& key,
                                                    const std::string& defaultValue, std::span<char> buffer,
                                                    const std::string& fileName) {
    const std::optional<std::string> file = ReadWholeFile(SettingsPath(fileName));
    const std::optional<std::string> value = file ? Profile::ReadValue(*file, section, key) : std::nullopt;
    return FillProfileBuffer(value ? *value : defaultValue, buffer);
}

bool MemoryDesktopSystem::WriteProfileValue(const std::string& section, const std::string& key,
                                            const std::string& value, const std::string& fileName) {
    const std::string path = SettingsPath(fileName);
    const std::string file = Bytes(path).value_or(std::string());
    return WriteWholeFile(path, Profile::WriteValue(file, section, key, value));
}

void MemoryDesktopSystem::PlayWaveSound(const std::string& path, std::uint32_t flags) {
    soundLog_.push_back("sound " + path + " " + std::to_string(flags));
}

void MemoryDesktopSystem::SendMediaCommand(const std::string& command) {
    soundLog_.push_back("media " + command);
}

}  // namespace AolAutomation::Testing
