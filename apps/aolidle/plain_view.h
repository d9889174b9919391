#pragma once
// The idle announcer in a plain terminal or a pipe: commands on standard input press the window's buttons,
// and every line that reaches the room and every change of the window's state is printed, a line at a
// time. Commands run one after another in the order they came: each waits until the window is shown and
// no event of the window is running (at an open message box only ok, state and close are taken, ok and
// close ahead of the commands that wait), and the end of input is a close request that waits its turn the
// same way. With nothing due it sleeps in poll on standard input and the close signals until the next task
// (a pause's end, the timer's tick); it runs on the real clock.

#include "fakeclient/model/client_model.h"
#include "frontend/settings.h"
#include "platform/sim/sim_window_system.h"

namespace AolIdle {

struct PlainOptions {
    Settings settings;
    bool openRoom = true;
    // Room lines as their bytes were posted, markup and all, instead of rendered as the room pane shows
    // them.
    bool raw = false;
};

// Runs until the program ends; returns the process's exit code, 1 when standard output could not be
// written (the window is then asked to close). `client` is the double the view sets up and shows the room
// lines of; null when the desktop holds a client played from a snapshot, which has no lines to show.
int RunPlain(const PlainOptions& options, AolAutomation::Sim::SimWindowSystem& desktop,
             AolAutomation::FakeClient::ClientModel* client);

}  // namespace AolIdle
