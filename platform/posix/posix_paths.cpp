#include "platform/posix/posix_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "client/ansi_text.h"
#include "text/letter_case.h"

namespace AolAutomation::Posix {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr std::uint32_t kKeptBits =
    kAttributeReadOnly | kAttributeHidden | kAttributeSystem | kAttributeArchive;

// The bits the extended attribute holds, or none when it is missing or not "0x" and hex digits.
std::optional<std::uint32_t> StoredBits(const std::string& path) {
    std::array<char, 64> value{};
    const ssize_t size = ::getxattr(path.c_str(), kDosAttributeName, value.data(), value.size() - 1);
    if (size < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return std::nullopt;
    char* end = nullptr;
    const unsigned long bits = std::strtoul(value.data() + 2, &end, 16);
    if (end == value.data() + 2) return std::nullopt;
    return static_cast<std::uint32_t>(bits) & kKeptBits;
}

}  // namespace

std::string Utf8Path(const std::string& path) {
    std::string out;
    for (char16_t c : FromAnsi(path))
        AppendUtf8(out, c);
    return out;
}

std::u16string FromUtf8(const std::string& name) {
    std::u16string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        const std::size_t length = b < 0x80           ? 1
                                   : (b >> 5) == 0x6  ? 2
                                   : (b >> 4) == 0xE  ? 3
                                   : (b >> 3) == 0x1E ? 4
                                                      : 0;
        bool whole = length != 0 && i + length <= name.size();
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!whole) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> ExistingPath(const std::string& path) {
    if (path.empty()) return std::nullopt;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return path;
    const std::string folder = FolderOf(path);
    const std::u16string wanted = LowerCaseText(FromUtf8(NameOf(path)));
    if (wanted.empty()) return std::nullopt;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (LowerCaseText(FromUtf8(name)) == wanted) {
            found = (path.find('/') == std::string::npos ? std::string() : folder + "/") + name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::uint32_t AttributesOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return kNoAttributes;
    std::uint32_t bits = 0;
    if (S_ISDIR(info.st_mode)) {
        bits = kAttributeFolder | (StoredBits(path).value_or(0) & ~kAttributeArchive);
    } else {
        bits = StoredBits(path).value_or(kAttributeArchive);
    }
    bits &= ~kAttributeReadOnly;
    if ((info.st_mode & S_IWUSR) == 0) bits |= kAttributeReadOnly;
    const std::string name = NameOf(path);
    if (!name.empty() && name.front() == '.' && name != "." && name != "..") bits |= kAttributeHidden;
    return bits;
}

std::string DosAttributeText(std::uint32_t attributes) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(attributes & kKeptBits));
    return text;
}

}  // namespace AolAutomation::Posix
