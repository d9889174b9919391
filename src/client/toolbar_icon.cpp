#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/nth_child.h"

namespace AolAutomation {

WindowHandle ToolbarIcon(std::int32_t n) {
    return NthChild(ClientToolbar(), ClientNames::kIcon, n);
}

}  // namespace AolAutomation
