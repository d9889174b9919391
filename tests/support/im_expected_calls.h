#pragma once
// Rows of the expected call tables of the instant-message routines, for a client whose tree is named by
// NameWindowTree from "frame" and whose new windows are named in order of appearance; and the client's
// pace those rows are written for.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fakeclient/model/scenario.h"
#include "support/expected_calls.h"

namespace AolAutomation::Testing::IMRows {

inline const std::string kArea = "frame.MDIClient";

// What the client does with the Send Instant Message link, at the pace the tables of the wait for its
// window are written for: the window a while after the link, then its box and its icons a pass apart.
inline FakeClient::SendIMReaction SendWindowReaction(std::vector<std::string> signedOn,
                                                     std::int32_t icons = 10) {
    FakeClient::SendIMReaction reaction;
    reaction.delaySeconds = 0.2;
    reaction.stepSeconds = 0.1;
    reaction.icons = icons;
    reaction.signedOn = std::move(signedOn);
    return reaction;
}

// The MDI area looked up, then Keyword typing the Send Instant Message link for `screenName` (bytes).
inline CallRows AreaThenLink(const std::string& screenName) {
    return Rows({AreaSearch(), KeywordRows("aol://9293:" + screenName)});
}

// The chain of lookups of the `wanted`-th child of class `className` under `parent` while it has
// `present` of them, named `name` + number: it stops at the first lookup that finds none.
inline CallRows NthChildChain(const std::string& parent, const std::string& className, int present,
                              int wanted, const std::string& name) {
    CallRows rows;
    std::string after = "0";
    for (int i = 1; i <= wanted; ++i) {
        const std::string found = i <= present ? name + std::to_string(i) : "0";
        rows.push_back(Expect::FindWindowExA(parent, after, className, Expect::none, found));
        if (found == "0") break;
        after = found;
    }
    return rows;
}

// The name NameWindowTree gives the `n`-th icon of `window`.
inline std::string TreeIcon(const std::string& window, int n) {
    return window + "._AOL_Icon" + (n > 1 ? "#" + std::to_string(n) : "");
}

// The chain of lookups of the first `count` icons of `window`, all there, named by NameWindowTree.
inline CallRows TreeIconChain(const std::string& window, int count) {
    CallRows rows;
    std::string after = "0";
    for (int i = 1; i <= count; ++i) {
        rows.push_back(Expect::FindWindowExA(window, after, "_AOL_Icon", Expect::none, TreeIcon(window, i)));
        after = TreeIcon(window, i);
    }
    return rows;
}

// One pass of the wait for the Send Instant Message window "im" (0 when `window` is false), its message
// box "box" and the `wanted`-th of its `icons` icons ("icon1", ...).
inline CallRows SendWindowPass(bool window, bool box, int icons, int wanted) {
    using namespace Expect;
    const std::string im = window ? "im" : "0";
    CallRows rows = {
        DeliverPendingMessages(),
        FindWindowExA(kArea, "0", "AOL Child", "Send Instant Message", im),
        FindWindowExA(im, "0", "RICHCNTL", none, box ? "box" : "0"),
    };
    const auto chain = NthChildChain(im, "_AOL_Icon", icons, wanted, "icon");
    rows.insert(rows.end(), chain.begin(), chain.end());
    return rows;
}

// The passes of that wait as the client builds the window: none, the window alone, its box, then each
// icon up to `ready` of them.
inline CallRows SendWindowBuilt(int ready, int wanted) {
    CallRows rows;
    auto add = [&](const CallRows& pass) { rows.insert(rows.end(), pass.begin(), pass.end()); };
    add(SendWindowPass(false, false, 0, wanted));
    add(SendWindowPass(true, false, 0, wanted));
    for (int icons = 0; icons <= ready; ++icons)
        add(SendWindowPass(true, true, icons, wanted));
    return rows;
}

// The names of the windows a Send Instant Message window brings, as far as its `icons`-th icon, and then
// `more`, in the order the calls first show them.
inline std::vector<std::string> SendWindowNames(int icons, std::initializer_list<std::string> more) {
    std::vector<std::string> names = {"im", "box"};
    for (int i = 1; i <= icons; ++i)
        names.push_back("icon" + std::to_string(i));
    names.insert(names.end(), more);
    return names;
}

}  // namespace AolAutomation::Testing::IMRows
