#pragma once
// The client's "America Online" dialog, a top-level "#32770", and the buttons and texts inside it.

#include <cstdint>

#include "client/window_handle.h"

namespace AolAutomation {

// The first top-level "#32770" captioned "America Online"; 0 if none.
WindowHandle FindClientDialog();

// The dialog's "Button" captioned "OK"; 0 if it has none.
WindowHandle DialogOkButton(WindowHandle dialog);
// The dialog's "Button" captioned "&No"; 0 if it has none.
WindowHandle DialogNoButton(WindowHandle dialog);
// The dialog's first "Button", whatever its caption; 0 if it has none.
WindowHandle DialogFirstButton(WindowHandle dialog);
// The dialog's n-th (from 1) "Static", as the n-th-child lookup finds it; 0 when it has fewer.
WindowHandle DialogStatic(WindowHandle dialog, std::int32_t n);

}  // namespace AolAutomation
