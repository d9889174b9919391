#pragma once
// Items of the popup menu of the client's third toolbar icon.

namespace AolAutomation {

// The second, fourth and fifth items (Down twice, four or five times, then Return: separators are passed
// over), and the first item of the submenu that the last item opens (Up, Right, Return).
void RunToolbarMenu3Item2();
void RunToolbarMenu3Item4();
void RunToolbarMenu3Item5();
void RunToolbarMenu3LastSubmenu();

}  // namespace AolAutomation
