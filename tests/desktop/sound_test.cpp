// Wave sounds and media commands, on the simulated layer: what reaches the platform.

#include <gtest/gtest.h>

#include "desktop/desktop_backend.h"
#include "desktop/sound.h"
#include "desktop/tracing_desktop_system.h"
#include "support/expect_sequence.h"
#include "support/memory_desktop_system.h"

namespace AolAutomation {
namespace {

struct SoundFixture {
    Testing::MemoryDesktopSystem files;
    TracingDesktopSystem trace{files};
    ScopedDesktopSystem installed{trace};
    SoundFixture() {
        files.AddFolder("C:\\My Music");
        files.AddFile("C:\\My Music\\song.mid", "MThd");
        files.AddFile("C:\\ding.wav", "RIFF");
        files.AddFile("C:\\play wait notify.mid", "MThd");
        files.AddFile("C:\\hidden.wav", "RIFF", kAttributeHidden);
    }
};

TEST(SoundTest, WhatEachCallSendsToThePlatform) {
    struct Row {
        const char* what;
        void (*call)(const std::u16string&);
        std::u16string path;
        std::vector<std::string> sounds;
    };
    const Row rows[] = {
        {"a wave plays in the background, no default sound",
         PlayWave,
         u"C:\\ding.wav",
         {"sound C:\\ding.wav 3"}},
        {"a path with spaces is quoted",
         PlayMedia,
         u"C:\\My Music\\song.mid",
         {"media play \"C:\\My Music\\song.mid\""}},
        {"words of the command language stay inside the quotes",
         PlayMedia,
         u"C:\\play wait notify.mid",
         {"media play \"C:\\play wait notify.mid\""}},
        {"stop is sent whether or not it plays",
         StopMedia,
         u"C:\\My Music\\song.mid",
         {"media stop \"C:\\My Music\\song.mid\""}},
        {"the path goes as the caller spelt it",
         PlayMedia,
         u"c:\\MY MUSIC\\SONG.MID",
         {"media play \"c:\\MY MUSIC\\SONG.MID\""}},
        {"a wildcard that finds a file is played as given", PlayWave, u"C:\\*.wav", {"sound C:\\*.wav 3"}},
        {"a missing wave", PlayWave, u"C:\\none.wav", {}},
        {"a missing media file", PlayMedia, u"C:\\none.mid", {}},
        {"stopping a missing media file", StopMedia, u"C:\\none.mid", {}},
        {"a hidden file is not found", PlayWave, u"C:\\hidden.wav", {}},
        {"an empty path", PlayWave, u"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SoundFixture f;
        row.call(row.path);
        EXPECT_TRUE(Testing::SameSequence(row.sounds, f.files.SoundLog()));
    }
}

TEST(SoundTest, AMissingFileMakesNoPlatformCallBeyondTheSearch) {
    SoundFixture f;
    PlayWave(u"C:\\none.wav");
    PlayMedia(u"C:\\none.mid");
    StopMedia(u"C:\\none.mid");
    EXPECT_TRUE(Testing::SameSequence(
        {
            R"(FindFile("C:\none.wav") = none)",
            R"(FindFile("C:\none.mid") = none)",
            R"(FindFile("C:\none.mid") = none)",
        },
        f.trace.Calls()));
}

TEST(SoundTest, APathHoldingAQuoteIsNotPlayedAndNotSearched) {
    SoundFixture f;
    f.files.AddFile("C:\\a\" b.mid", "MThd");
    PlayMedia(u"C:\\a\" b.mid");
    StopMedia(u"C:\\a\" b.mid");
    EXPECT_TRUE(f.trace.Calls().empty());
}

}  // namespace
}  // namespace AolAutomation
