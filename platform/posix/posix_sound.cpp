// Sound and media through players found on the search path, and the layer's life.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_paths.h"

extern char** environ;

namespace AolAutomation::Posix {

namespace {

// The first of `names` that is an executable file in a folder of `searchPath`.
std::optional<std::string> FindPlayer(const std::string& searchPath,
                                      std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::size_t at = 0;
        while (at <= searchPath.size()) {
            const std::size_t colon = std::min(searchPath.find(':', at), searchPath.size());
            const std::string folder = searchPath.substr(at, colon - at);
            at = colon + 1;
            if (folder.empty()) continue;
            const std::string candidate = folder + "/" + name;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return std::nullopt;
}

// The full name of an existing file, so one file has one name however the caller spells it.
std::optional<std::string> FullName(const std::string& path) {
    const auto existing = ExistingPath(Utf8Path(path));
    if (!existing) return std::nullopt;
    char* resolved = ::realpath(existing->c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string full = resolved;
    std::free(resolved);
    return full;
}

// How long a player told to end may take before it is killed.
constexpr auto kGrace = std::chrono::milliseconds(250);

bool Reaped(pid_t pid) {
    return ::waitpid(pid, nullptr, WNOHANG) != 0;
}

}  // namespace

PosixDesktopSystem::PosixDesktopSystem(PosixOptions options)
    : settingsFolder_(std::move(options.settingsFolder)),
      searchPath_(std::move(options.searchPath)),
      lockWait_(options.settingsLockWait) {
    if (settingsFolder_.empty()) {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        settingsFolder_ = config != nullptr && config[0] == '/'
                              ? std::string(config)
                              : std::string(home != nullptr ? home : "") + "/.config";
        settingsFolder_ += "/mossydrumz-idle";
    }
    if (searchPath_.empty()) {
        const char* path = std::getenv("PATH");
        searchPath_ = path != nullptr ? path : "/usr/bin:/bin";
    }
}

PosixDesktopSystem::~PosixDesktopSystem() {
    // The program is ending: a player gets a short grace, then is killed; one the kernel cannot end at
    // once is left to be reaped when the program goes, rather than held up for.
    for (pid_t pid : players_)
        ::kill(-pid, SIGTERM);
    const auto start = std::chrono::steady_clock::now();
    bool killed = false;
    for (;;) {
        std::erase_if(players_, Reaped);
        if (players_.empty()) break;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!killed && elapsed >= kGrace / 2) {
            for (pid_t pid : players_)
                ::kill(-pid, SIGKILL);
            killed = true;
        } else if (killed && elapsed >= kGrace) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PosixDesktopSystem::End(pid_t pid) {
    ::kill(-pid, SIGTERM);
    ending_.push_back({pid, std::chrono::steady_clock::now() + kGrace});
}

pid_t PosixDesktopSystem::Start(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, args.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return 0;
    players_.push_back(pid);
    return pid;
}

void PosixDesktopSystem::Reap() {
    std::erase_if(players_, Reaped);
    // A player told to end that has not after its grace is killed; it is reaped by a later call.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(ending_, [&](Ending& ending) {
        if (std::find(players_.begin(), players_.end(), ending.pid) == players_.end()) return true;
        if (now >= ending.killAt) {
            ::kill(-ending.pid, SIGKILL);
            ending.killAt = std::chrono::steady_clock::time_point::max();
        }
        return false;
    });
    if (std::find(players_.begin(), players_.end(), wave_) == players_.end()) wave_ = 0;
    std::erase_if(media_, [this](const auto& entry) {
        return std::find(players_.begin(), players_.end(), entry.second) == players_.end();
    });
}

std::vector<pid_t> PosixDesktopSystem::RunningPlayers() {
    Reap();
    return players_;
}

void PosixDesktopSystem::PlayWaveSound(const std::string& path, std::uint32_t) {
    Reap();
    const auto file = FullName(path);
    const auto player = FindPlayer(searchPath_, {"paplay", "aplay"});
    if (!file || !player) return;
    // One wave sound at a time, as on Windows: a new one ends the one still playing.
    if (wave_ != 0) {
        End(wave_);
        wave_ = 0;
    }
    wave_ = Start({*player, *file});
}

void PosixDesktopSystem::SendMediaCommand(const std::string& command) {
    Reap();
    // The two commands the helpers send: a verb, a space and a path inside double quotation marks.
    const std::size_t space = command.find(' ');
    if (space == std::string::npos || command.size() < space + 3 || command[space + 1] != '"' ||
        command.back() != '"')
        return;
    const std::string verb = command.substr(0, space);
    const std::string path = command.substr(space + 2, command.size() - space - 3);
    if (path.find('"') != std::string::npos) return;
    const auto file = FullName(path);
    if (!file) return;
    const auto playing = media_.find(*file);
    if (verb == "stop") {
        if (playing == media_.end()) return;
        End(playing->second);
        media_.erase(playing);
        return;
    }
    if (verb != "play" || playing != media_.end()) return;
    const auto player = FindPlayer(searchPath_, {"ffplay", "mpv"});
    if (!player) return;
    const bool ffplay = NameOf(*player) == "ffplay";
    const pid_t pid = ffplay ? Start({*player, "-nodisp", "-autoexit", "-loglevel", "quiet", *file})
                             : Start({*player, "--no-video", "--really-quiet", *file});
    if (pid != 0) media_[*file] = pid;
}

}  // namespace AolAutomation::Posix
