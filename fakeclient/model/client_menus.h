#pragma once
// The client double's menus: the frame's menu bar, whose WM_COMMAND runs the item's command, and the
// toolbar icons that open a popup menu on a click.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/menu_scenario.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The menus' part of the client model: builds the menus on the host and runs the commands chosen.
class ClientMenus final : public MenuScenario {
  public:
    // Gives the frame the client's own menu bar and the toolbar icons their popup menus; `run` opens what
    // a command chosen opens.
    ClientMenus(ClientModel& model, std::function<void(std::uint32_t command)> run);

    void SetMenuBar(const std::vector<MenuItem>& bar) override;
    std::vector<std::uint32_t> CommandsRun() override;
    std::uint32_t CommandsRunCount() override { return commandsRunCount_; }
    // Runs a command as choosing its item does.
    void Run(std::uint32_t identifier);

  private:
    MenuHandle Build(const std::vector<MenuItem>& items, bool dropDown);
    void GivePopupMenu(int icon, const std::vector<MenuItem>& items);

    ClientModel& model_;
    std::function<void(std::uint32_t)> run_;
    std::deque<std::uint32_t> commandsRun_;  // the latest kCommandsKept, oldest first
    std::uint32_t commandsRunCount_ = 0;
    bool popupOpen_ = false;
};

// The client's own menu bar.
std::vector<MenuItem> ClientMenuBar();
// The popup menus of the toolbar icons that have one, by icon (from 1).
std::map<int, std::vector<MenuItem>> ToolbarPopupMenus();

}  // namespace AolAutomation::FakeClient
