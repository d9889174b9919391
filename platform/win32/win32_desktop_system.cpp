#include "platform/win32/win32_desktop_system.h"

#include "platform/win32/windows_sdk.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "platform/win32/system_library.h"

namespace AolAutomation::Win32 {

namespace {

// winmm's two calls, declared here so that no import of winmm is linked in.
using SndPlaySoundA = BOOL(WINAPI*)(LPCSTR, UINT);
using MciSendStringA = DWORD(WINAPI*)(LPCSTR, LPSTR, UINT, HWND);

constexpr DWORD kSkippedBySearch = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

// The name a save's temporary file starts with; "~" and seven hex digits in all.
constexpr char kTemporaryMark = '~';
constexpr std::size_t kTemporaryDigits = 7;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the path names a device rather than a file: a "\\.\" path, or a last part whose stem (before
// its first dot, trailing spaces and a colon dropped) is one of the names Windows keeps for devices in
// every folder, "com1.txt" included. Opening such a name may wait for hardware that never answers.
bool NamesDevice(const std::string& path) {
    if (path.size() >= 4 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        (path[2] == '.' || path[2] == '?') && (path[3] == '\\' || path[3] == '/'))
        return path[2] == '.';
    const std::size_t separator = path.find_last_of("\\/:");
    std::string stem = path.substr(separator == std::string::npos ? 0 : separator + 1);
    stem = stem.substr(0, stem.find('.'));
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == ':'))
        stem.pop_back();
    for (char& c : stem)
        c = LowerAscii(c);
    static constexpr const char* kDevices[] = {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"};
    for (const char* device : kDevices)
        if (stem == device) return true;
    // COM1-COM9 and LPT1-LPT9, and the superscript digits Windows takes for them too.
    if (stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0)) {
        const char digit = stem[3];
        return (digit >= '0' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
    }
    return false;
}

// Whether a name is one this layer gives its temporary files.
bool IsTemporaryName(const char* name) {
    const std::string text = name;
    if (text.size() != 1 + kTemporaryDigits || text[0] != kTemporaryMark) return false;
    return std::all_of(text.begin() + 1, text.end(), IsHexDigit);
}

}  // namespace

struct Win32DesktopSystem::Api {
    UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    UniqueModule winmm = LoadSystemLibrary("winmm.dll");

    AOL_RESOLVE(kernel32, FindFirstFileA);
    AOL_RESOLVE(kernel32, FindNextFileA);
    AOL_RESOLVE(kernel32, FindClose);
    AOL_RESOLVE(kernel32, GetFileAttributesA);
    AOL_RESOLVE(kernel32, SetFileAttributesA);
    AOL_RESOLVE(kernel32, CreateFileA);
    AOL_RESOLVE(kernel32, ReadFile);
    AOL_RESOLVE(kernel32, WriteFile);
    AOL_RESOLVE(kernel32, FlushFileBuffers);
    AOL_RESOLVE(kernel32, CloseHandle);
    AOL_RESOLVE(kernel32, MoveFileExA);
    AOL_RESOLVE(kernel32, ReplaceFileA);
    AOL_RESOLVE(kernel32, DeleteFileA);
    AOL_RESOLVE(kernel32, GetPrivateProfileStringA);
    AOL_RESOLVE(kernel32, WritePrivateProfileStringA);
    AOL_RESOLVE(kernel32, GetFileType);
    AOL_RESOLVE(kernel32, GetFileSizeEx);
    AOL_RESOLVE(kernel32, GetWindowsDirectoryA);
    SndPlaySoundA sndPlaySoundA = Resolve<SndPlaySoundA>(winmm, "sndPlaySoundA");
    MciSendStringA mciSendStringA = Resolve<MciSendStringA>(winmm, "mciSendStringA");

    bool Complete() const {
        return AllFound(FindFirstFileA, FindNextFileA, FindClose, GetFileAttributesA, SetFileAttributesA,
                        CreateFileA, ReadFile, WriteFile, FlushFileBuffers, CloseHandle, MoveFileExA,
                        ReplaceFileA, DeleteFileA, GetPrivateProfileStringA, WritePrivateProfileStringA,
                        GetFileType, GetFileSizeEx, GetWindowsDirectoryA, sndPlaySoundA, mciSendStringA);
    }

    DWORD Attributes(const std::string& path) const {
        return GetFileAttributesA == nullptr ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(path.c_str());
    }

    // A new file of a name no other file has, in the folder of `path`, open for writing; its name in
    // `temporary`. The name is short ("~" and seven hex digits), so a target near the path limit has room
    // for it beside it, and it never meets a file left by an earlier save.
    HANDLE CreateTemporaryBeside(const std::string& path, std::string& temporary) const {
        const std::size_t separator = path.find_last_of("\\/:");
        const std::string folder =
            separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
        std::random_device seed;
        std::minstd_rand names(seed());
        for (int attempt = 0; attempt < 32; ++attempt) {
            std::array<char, 9> name{};
            std::snprintf(name.data(), name.size(), "~%07x", static_cast<unsigned>(names() & 0xFFFFFFFu));
            temporary = folder + name.data();
            const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) return file;
        }
        return INVALID_HANDLE_VALUE;
    }

    // Removes the files that saves killed while writing left in the folder of `path`. A save still running
    // holds its file open without sharing, so the platform refuses to delete it.
    void ClearLeftovers(const std::string& path) const {
        if (FindFirstFileA == nullptr || FindNextFileA == nullptr || FindClose == nullptr) return;
        const std::size_t separator = path.find_last_of("\\/:");
        const std::string folder =
            separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
        WIN32_FIND_DATAA data{};
        const HANDLE search = FindFirstFileA((folder + kTemporaryMark + "???????").c_str(), &data);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            data.cFileName[MAX_PATH - 1] = '\0';
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsTemporaryName(data.cFileName))
                DeleteFileA((folder + data.cFileName).c_str());
        } while (FindNextFileA(search, &data));
        FindClose(search);
    }

    // The size of the settings file the profile calls reach by `fileName` (one without a folder lives in
    // the Windows folder): 0 when there is none, none when it is there but no file on disk.
    std::optional<unsigned long long> ProfileFileSize(const std::string& fileName) const {
        if (CreateFileA == nullptr || GetFileSizeEx == nullptr || CloseHandle == nullptr ||
            NamesDevice(fileName))
            return std::nullopt;
        std::string path = fileName;
        if (fileName.find_first_of("\\/:") == std::string::npos) {
            std::array<char, MAX_PATH + 1> windows{};
            const UINT length =
                GetWindowsDirectoryA == nullptr ? 0 : GetWindowsDirectoryA(windows.data(), MAX_PATH);
            if (length == 0 || length > MAX_PATH) return std::nullopt;
            path = std::string(windows.data(), length) + "\\" + fileName;
        }
        const HANDLE file =
            CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return 0ull;
        LARGE_INTEGER size{};
        std::optional<unsigned long long> result;
        if (OnDisk(file) && GetFileSizeEx(file, &size) && size.QuadPart >= 0)
            result = static_cast<unsigned long long>(size.QuadPart);
        CloseHandle(file);
        return result;
    }

    // Whether the open file is a file on disk, not a pipe, console or device.
    bool OnDisk(HANDLE file) const { return GetFileType != nullptr && GetFileType(file) == FILE_TYPE_DISK; }

    bool WriteAll(HANDLE file, const std::string& bytes) const {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
            DWORD done = 0;
            if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) return false;
            written += done;
        }
        return true;
    }
};

Win32DesktopSystem::Win32DesktopSystem() : api_(std::make_unique<Api>()) {}
Win32DesktopSystem::~Win32DesktopSystem() = default;

bool Win32DesktopSystem::Complete() const {
    return api_->Complete();
}

std::optional<std::string> Win32DesktopSystem::FindFile(const std::string& path) {
    if (api_->FindFirstFileA == nullptr || api_->FindNextFileA == nullptr || api_->FindClose == nullptr)
        return std::nullopt;
    if (NamesDevice(path)) return std::nullopt;
    WIN32_FIND_DATAA data{};
    const HANDLE search = api_->FindFirstFileA(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> found;
    do {
        if ((data.dwFileAttributes & kSkippedBySearch) == 0) {
            data.cFileName[MAX_PATH - 1] = '\0';
            found = data.cFileName;
            break;
        }
    } while (api_->FindNextFileA(search, &data));
    api_->FindClose(search);
    return found;
}

std::uint32_t Win32DesktopSystem::ReadAttributes(const std::string& path) {
    if (NamesDevice(path)) return kNoAttributes;
    const DWORD attributes = api_->Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return kNoAttributes;
    return attributes == FILE_ATTRIBUTE_NORMAL ? 0 : attributes;
}

bool Win32DesktopSystem::WriteAttributes(const std::string& path, std::uint32_t attributes) {
    if (api_->SetFileAttributesA == nullptr || NamesDevice(path)) return false;
    return api_->SetFileAttributesA(path.c_str(), attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes) != 0;
}

std::optional<std::string> Win32DesktopSystem::ReadWholeFile(const std::string& path) try {
    const Api& api = *api_;
    if (api.CreateFileA == nullptr || api.ReadFile == nullptr || api.CloseHandle == nullptr ||
        api.GetFileSizeEx == nullptr || NamesDevice(path))
        return std::nullopt;
    const HANDLE file = api.CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> bytes;
    LARGE_INTEGER size{};
    // Only a file on disk, and none past the bound, so no read waits on a device or takes all memory.
    if (api.OnDisk(file) && api.GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<unsigned long long>(size.QuadPart) <= kLargestReadFile) {
        bytes.emplace();
        bytes->reserve(static_cast<std::size_t>(size.QuadPart));
        std::array<char, 65536> chunk{};
        for (;;) {
            DWORD read = 0;
            // A file that grows past the bound while it is read is refused too.
            if (!api.ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr) ||
                bytes->size() + read > kLargestReadFile) {
                bytes.reset();
                break;
            }
            if (read == 0) break;
            bytes->append(chunk.data(), read);
        }
    }
    api.CloseHandle(file);
    return bytes;
} catch (...) {
    // Out of memory for a file within the bound: it reads as unreadable, and the program goes on.
    return std::nullopt;
}

bool Win32DesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) try {
    const Api& api = *api_;
    // A save never writes what a load would refuse, nor to a device.
    if (bytes.size() > kLargestReadFile || NamesDevice(path)) return false;
    if (path.empty() || api.CreateFileA == nullptr || api.WriteFile == nullptr ||
        api.FlushFileBuffers == nullptr || api.CloseHandle == nullptr || api.MoveFileExA == nullptr ||
        api.ReplaceFileA == nullptr || api.DeleteFileA == nullptr)
        return false;
    const DWORD old = api.Attributes(path);
    const bool existed = old != INVALID_FILE_ATTRIBUTES;
    if (existed && (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return false;
    api.ClearLeftovers(path);

    std::string temporary;
    const HANDLE file = api.CreateTemporaryBeside(path, temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = api.WriteAll(file, bytes) && api.FlushFileBuffers(file);
    ok = api.CloseHandle(file) && ok;
    // ReplaceFileA keeps the target's attributes, access rights and streams; a new target is a rename.
    bool replaced =
        ok && existed && api.ReplaceFileA(path.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr) != 0;
    const bool targetGone = api.Attributes(path) == INVALID_FILE_ATTRIBUTES;
    // Without a backup name, a replace that fails late has removed the target already.
    if (ok && !replaced && targetGone)
        replaced = api.MoveFileExA(temporary.c_str(), path.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        // The new bytes stay in the temporary file only when they are all that is left of the target.
        if (!(existed && targetGone && ok)) api.DeleteFileA(temporary.c_str());
        return false;
    }
    // The replacement keeps the old file's hidden and system bits, archived as a written file is (Wine's
    // ReplaceFileA drops them).
    const DWORD kept = existed ? old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM) : 0;
    if (kept != 0 && api.SetFileAttributesA != nullptr)
        api.SetFileAttributesA(path.c_str(), kept | FILE_ATTRIBUTE_ARCHIVE);
    return true;
} catch (...) {
    return false;
}

std::uint32_t Win32DesktopSystem::ReadProfileValue(const std::string& section, const std::string& key,
                                                   const std::string& defaultValue, std::span<char> buffer,
                                                   const std::string& fileName) try {
    if (buffer.empty()) return 0;
    buffer[0] = '\0';
    if (api_->GetPrivateProfileStringA == nullptr) return 0;
    // A settings file past the read bound, or a device, gives the default, as on the other layers.
    const std::optional<unsigned long long> size = api_->ProfileFileSize(fileName);
    if (!size || *size > kLargestReadFile) {
        const std::size_t count = std::min(defaultValue.size(), buffer.size() - 1);
        std::copy_n(defaultValue.begin(), count, buffer.begin());
        buffer[count] = '\0';
        return static_cast<std::uint32_t>(count);
    }
    const DWORD placed =
        api_->GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                       static_cast<DWORD>(buffer.size()), fileName.c_str());
    return std::min<std::uint32_t>(placed, static_cast<std::uint32_t>(buffer.size() - 1));
} catch (...) {
    if (!buffer.empty()) buffer[0] = '\0';
    return 0;
}

bool Win32DesktopSystem::WriteProfileValue(const std::string& section, const std::string& key,
                                           const std::string& value, const std::string& fileName) try {
    if (api_->WritePrivateProfileStringA == nullptr) return false;
    // No write makes the file larger than a read accepts: the new line, with a new section's header, at
    // most "[section]", "key=value" and two line ends more.
    const std::optional<unsigned long long> size = api_->ProfileFileSize(fileName);
    if (!size || *size + section.size() + key.size() + value.size() + 8 > kLargestReadFile) return false;
    return api_->WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fileName.c_str()) !=
           0;
} catch (...) {
    return false;
}

void Win32DesktopSystem::PlayWaveSound(const std::string& path, std::uint32_t flags) {
    if (api_->sndPlaySoundA != nullptr) api_->sndPlaySoundA(path.c_str(), flags);
}

void Win32DesktopSystem::SendMediaCommand(const std::string& command) {
    if (api_->mciSendStringA != nullptr) api_->mciSendStringA(command.c_str(), nullptr, 0, nullptr);
}

}  // namespace AolAutomation::Win32
