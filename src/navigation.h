#pragma once
// Navigation in one include: the keyword box, the menu bar and the toolbar's popup menus.

#include "automation/navigation/keyword.h"
#include "automation/navigation/menu_runner.h"
#include "automation/navigation/toolbar_menu.h"
#include "automation/navigation/toolbar_menu3.h"
