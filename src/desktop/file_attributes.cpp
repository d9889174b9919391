#include "desktop/file_attributes.h"

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/existence_search.h"

namespace AolAutomation {

namespace {

// The attribute calls take no wildcards: such a path is left alone rather than handed on.
bool Reachable(const std::u16string& path) {
    return !HasWildcards(path) && ExistenceSearchFinds(path);
}

void SetAttributes(const std::u16string& path, std::uint32_t attributes) {
    if (Reachable(path)) Desk().WriteAttributes(ToAnsi(path), attributes);
}

}  // namespace

bool FileExists(const std::u16string& path) {
    return !path.empty() && ExistenceSearchFinds(path);
}

void HideFile(const std::u16string& path) {
    SetAttributes(path, kAttributeHidden);
}

void MakeFileReadOnly(const std::u16string& path) {
    SetAttributes(path, kAttributeReadOnly);
}

void MakeFileNormal(const std::u16string& path) {
    SetAttributes(path, 0);
}

std::int16_t FileAttributes(const std::u16string& path) {
    if (!Reachable(path)) return 0;
    const std::uint32_t attributes = Desk().ReadAttributes(ToAnsi(path));
    if (attributes == kNoAttributes) return 0;
    return static_cast<std::int16_t>(attributes & 0xFFFFu);
}

}  // namespace AolAutomation
