// The idle announcer against the built-in simulated client.

#include <iostream>
#include <string_view>
#include <vector>

#include "apps/aolidle/plain_view.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/sim/sim_client_host.h"

int main(int argc, char** argv) {
    using namespace AolAutomation;
    std::vector<std::string_view> rest;
    AolIdle::PlainOptions options;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--no-room")
            options.openRoom = false;
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--plain")
            continue;
        else
            rest.push_back(arg);
    }
    const AolIdle::CommandLine command = AolIdle::ParseOptions(rest);
    if (command.help || !command.error.empty()) {
        if (!command.error.empty()) std::cerr << command.error << "\n";
        std::cout
            << AolIdle::UsageText("aolidle")
            << "  --no-room        start with no chat room open in the simulated client\n"
               "  --trace          print every window-system call the program makes, on standard error\n"
               "  --plain          a plain line-by-line view (commands on standard input)\n";
        return command.error.empty() ? 0 : 2;
    }
    options.settings = command.settings;

    Sim::SimDesktop desktop(Sim::ClockMode::Real);
    TracingWindowSystem tracer(desktop);
    tracer.SetRecordClockAndDelivery(false);
    tracer.SetSink([](const std::string& line) { std::cerr << "[trace] " << line << "\n"; });
    ScopedWindowSystem guard(trace ? static_cast<WindowSystem&>(tracer) : desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    return AolIdle::RunPlain(options, desktop, client);
}
