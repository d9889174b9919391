#include "automation/navigation/toolbar_menu3.h"

#include "automation/navigation/toolbar_menu.h"
#include "client/client_names.h"
#include "client/win_constants.h"

namespace AolAutomation {

namespace {

constexpr std::int32_t kIcon = ClientNames::kMenuIcon;

}  // namespace

void RunToolbarMenu3Item2() {
    PickToolbarMenu(kIcon, {VK_DOWN, VK_DOWN, VK_RETURN});
}

void RunToolbarMenu3Item4() {
    PickToolbarMenu(kIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void RunToolbarMenu3Item5() {
    PickToolbarMenu(kIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void RunToolbarMenu3LastSubmenu() {
    PickToolbarMenu(kIcon, {VK_UP, VK_RIGHT, VK_RETURN});
}

}  // namespace AolAutomation
