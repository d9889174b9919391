#include "client/client_dialog.h"

#include "client/backend.h"
#include "client/client_names.h"
#include "client/nth_child.h"

namespace AolAutomation {

WindowHandle FindClientDialog() {
    return Win().FindWindowA(ClientNames::kDialog, ClientNames::kDialogCaption);
}

WindowHandle DialogOkButton(WindowHandle dialog) {
    return Win().FindWindowExA(dialog, 0, ClientNames::kButton, ClientNames::kOkButton);
}

WindowHandle DialogNoButton(WindowHandle dialog) {
    return Win().FindWindowExA(dialog, 0, ClientNames::kButton, ClientNames::kNoButton);
}

WindowHandle DialogFirstButton(WindowHandle dialog) {
    return Win().FindWindowExA(dialog, 0, ClientNames::kButton, std::nullopt);
}

WindowHandle DialogStatic(WindowHandle dialog, std::int32_t n) {
    return NthChild(dialog, ClientNames::kPlainStatic, n);
}

}  // namespace AolAutomation
