/*
 * Carries out the client model's requests on the simulated desktop, naming the client's process
 * for each window, timer, popup menu and block of memory made here. Messages come back to the
 * model through the window procedure that SetHandler installs.
 */
#include "fakeclient/sim/sim_client_host.h"

#include "client/win_constants.h"

namespace AolAutomation::FakeClient {

WindowHandle SimClientHost::CreateWindow(std::string_view className, std::string_view caption,
                                         WindowHandle parent) {
    Sim::WindowSpec spec;
    spec.className = std::string(className);
    spec.caption = std::string(caption);
    spec.parent = parent;
    spec.process = Sim::kClientProcess;
    return desktop_.Windows().CreateWindow(spec);
}

void SimClientHost::SetHandler(WindowHandle window, MessageHandler handler) {
    desktop_.Windows().SetWindowProc(
        window, [handler](Sim::SimWindowSystem& desktop, WindowHandle w, const Sim::Message& m) {
            // The message is copied into the model's own form; one without text arrives with an
            // empty string, so the handler cannot tell the two apart by the text.
            HostMessage message{m.message, m.wParam, m.lParam, m.text != nullptr ? *m.text : std::string(),
                                m.buffer,  m.posted};
            if (handler) {
                // An engaged answer ends the message here, even when it is 0; only nullopt goes on
                // to the default handling.
                if (auto answer = handler(w, message)) return *answer;
            }
            return desktop.Windows().DefaultWindowProc(w, m);
        });
}

void SimClientHost::SetVisible(WindowHandle window, bool visible) {
    desktop_.ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

void SimClientHost::After(double seconds, std::function<void()> reaction) {
    // The client's own time: it goes on while the program's thread lets no message through.
    desktop_.Clock().ScheduleAfterFor(Sim::kClientProcess, seconds, std::move(reaction));
}

void SimClientHost::TrackPopupMenu(MenuHandle menu, WindowHandle, std::function<void(std::uint32_t)> chosen) {
    desktop_.PopupMenus().TrackPopupMenu(menu, Sim::kClientProcess, std::move(chosen));
}

std::uint32_t SimClientHost::AllocateMemory(const std::vector<std::uint8_t>& bytes) {
    return desktop_.Memory().AllocateMemory(Sim::kClientProcess, bytes);
}

}  // namespace AolAutomation::FakeClient
