#pragma once
// Rows of the expected call tables of the account routines, their windows named in order of appearance.

#include <cstddef>
#include <string>
#include <vector>

#include "client/win_constants.h"
#include "support/call_rows.h"

namespace AolAutomation::Testing::AccountRows {

// What the parental-controls check posts: the controls window's first icon ("icon") clicked `clicks`
// times, then the modal ("modal") and the controls window ("controls") closed.
inline CallRows ParentalControlsPosted(std::size_t clicks) {
    using namespace Expect;
    CallRows rows;
    for (std::size_t i = 0; i < clicks; ++i) {
        rows.push_back(PostMessageA("icon", WM_LBUTTONDOWN, 0, 0));
        rows.push_back(PostMessageA("icon", WM_LBUTTONUP, 0, 0));
    }
    rows.push_back(PostMessageA("modal", WM_CLOSE, 0, 0));
    rows.push_back(PostMessageA("controls", WM_CLOSE, 0, 0));
    return rows;
}

}  // namespace AolAutomation::Testing::AccountRows
