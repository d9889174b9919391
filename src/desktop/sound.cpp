#include "desktop/sound.h"

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/existence_search.h"

namespace AolAutomation {

namespace {

void SendMedia(const char* verb, const std::u16string& path) {
    if (path.find(u'"') != std::u16string::npos || !ExistenceSearchFinds(path)) return;
    std::string command = verb;
    command += " \"";
    command += ToAnsi(path);
    command += '"';
    Desk().SendMediaCommand(command);
}

}  // namespace

void PlayWave(const std::u16string& path) {
    if (!ExistenceSearchFinds(path)) return;
    Desk().PlayWaveSound(ToAnsi(path), kSoundAsync | kSoundNoDefault);
}

void PlayMedia(const std::u16string& path) {
    SendMedia("play", path);
}

void StopMedia(const std::u16string& path) {
    SendMedia("stop", path);
}

}  // namespace AolAutomation
