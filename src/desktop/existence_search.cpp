#include "desktop/existence_search.h"

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"

namespace AolAutomation {

bool ExistenceSearchFinds(const std::u16string& path) {
    return Desk().FindFile(ToAnsi(path)).has_value();
}

bool HasWildcards(const std::u16string& path) {
    return path.find_first_of(u"*?") != std::u16string::npos;
}

}  // namespace AolAutomation
