#pragma once
// The client's keyword box.

#include <string>

#include "client/window_handle.h"

namespace AolAutomation {

// The keyword box: the "Edit" inside the toolbar's "_AOL_Combobox"; 0 when a window on the way is missing.
WindowHandle KeywordBox();

// Takes the client to the keyword or link `text`: sets the toolbar's keyword box to it, then types a space
// and a carriage return. Returns once the box has handled them; neither waits for nor checks what the
// client opens. Without the client, or a window on the way to the box, nothing reaches any window.
void Keyword(const std::u16string& text);

}  // namespace AolAutomation
