/*
 * Turns the helpers' paths into UTF-8 names, finds entries without regard to letter case, and
 * derives DOS attribute bits from a file's mode, its name and one extended attribute. Utf8Path and
 * FromUtf8 convert in opposite directions, and ExistingPath compares names in UTF-16. AttributesOf
 * reads the stored value through DosAttributeValue and DosBits, while DosAttributeText and
 * DosAttributeWithBits produce the text to store. No state is kept between calls.
 */
#include "platform/posix/posix_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "client/ansi_text.h"
#include "text/letter_case.h"

namespace AolAutomation::Posix {

namespace {

// Three bytes are enough because the caller passes single UTF-16 units, never above U+FFFF. U+20AC
// becomes E2 82 AC.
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
        // The length is checked against the end of the name before any continuation byte is read.
        bool whole = length != 0 && i + length <= name.size();
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!whole) {
            out += u'\uFFFD';
            // Only one byte is skipped, so decoding picks up again at the next possible lead byte.
            // A name ending in a cut-off E2 82 yields two U+FFFD.
            ++i;
            continue;
        }
        // Beyond U+FFFF a surrogate pair is needed: U+1F600 leaves F600 after the subtraction and
        // gives D83D DE00.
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

// A slash at the very start is kept as the root, so "/a" gives "/". For "a/b/" the folder is "a/b"
// and NameOf is empty.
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
    // The exact spelling is tried first, so a file differing only in case cannot shadow it. Among
    // several inexact matches, the first that readdir returns wins.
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
            // A bare name stays bare, without the "." that FolderOf supplied for the scan.
            found = (path.find('/') == std::string::npos ? std::string() : folder + "/") + name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::optional<std::string> DosAttributeValue(const std::string& path) {
    // Newer file servers write the hex text, a NUL and a binary record, so the value has no fixed size;
    // the platform caps an extended attribute at 64 KiB.
    std::string value(256, '\0');
    for (;;) {
        const ssize_t size = ::getxattr(path.c_str(), kDosAttributeName, value.data(), value.size());
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            return value;
        }
        // ERANGE means the buffer was too small. It grows once, from 256 to 65536 bytes, so the
        // loop makes at most two calls.
        if (errno != ERANGE || value.size() >= 65536) return std::nullopt;
        value.resize(65536);
    }
}

std::optional<std::uint32_t> DosBits(std::string_view value) {
    const std::string text(value.substr(0, value.find('\0')));
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    char* end = nullptr;
    const unsigned long bits = std::strtoul(text.c_str() + 2, &end, 16);
    // Without a digit after the prefix, as in "0xg", strtoul stops where it began; a plain 0 would
    // otherwise look like a stored value.
    if (end == text.c_str() + 2) return std::nullopt;
    return static_cast<std::uint32_t>(bits);
}

std::string DosAttributeWithBits(std::string_view value, std::uint32_t bits) {
    const std::size_t nul = value.find('\0');
    const std::string_view rest = nul == std::string_view::npos ? std::string_view() : value.substr(nul);
    const std::optional<std::uint32_t> stored = DosBits(value);
    // All stored bits are compared, including those outside kDosKeptBits. With other bits only the
    // text changes: "0x20", NUL, record becomes "0x21", NUL, record.
    if (stored && *stored == bits) return std::string(value);
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
    return text + std::string(rest);
}

std::uint32_t AttributesOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return kNoAttributes;
    // Only files and folders are entries of the helpers: a pipe, a device or a socket names nothing.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return kNoAttributes;
    const auto value = DosAttributeValue(path);
    const std::optional<std::uint32_t> stored = value ? DosBits(*value) : std::nullopt;
    std::uint32_t bits = 0;
    if (S_ISDIR(info.st_mode)) {
        bits = kAttributeFolder | (stored.value_or(0) & kDosKeptBits & ~kAttributeArchive);
    } else {
        // A file with no readable value counts as archived, whereas a folder never reports that
        // bit.
        bits = stored ? *stored & kDosKeptBits : kAttributeArchive;
    }
    // The owner's write permission alone decides read-only, so a stored bit that disagrees with
    // the mode is dropped.
    bits &= ~kAttributeReadOnly;
    if ((info.st_mode & S_IWUSR) == 0) bits |= kAttributeReadOnly;
    const std::string name = NameOf(path);
    // A leading dot hides the entry whatever the stored value says.
    if (!name.empty() && name.front() == '.' && name != "." && name != "..") bits |= kAttributeHidden;
    return bits;
}

// Bits outside the kept set, such as the folder bit, are masked off before formatting.
std::string DosAttributeText(std::uint32_t attributes) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(attributes & kDosKeptBits));
    return text;
}

}  // namespace AolAutomation::Posix
