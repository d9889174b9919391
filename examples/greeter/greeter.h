#pragma once
// Greets every member who enters the open chat room, with one line each.

#include <string>
#include <vector>

namespace Greeter {

// The names in the open room's member list, in list order, the user's own left out; empty without a room.
std::vector<std::u16string> MembersNow();

// The line that greets `name`.
std::u16string Greeting(const std::u16string& name);

// Greets, in list order, each name of `now` that `before` does not hold; returns how many it greeted.
int GreetNewcomers(const std::vector<std::u16string>& before, const std::vector<std::u16string>& now);

// Looks at the open room every `seconds`, `looks` times (0: for ever), and greets whoever came in since the
// previous look. Those there at the first look, or when another room opens, are not greeted. Returns the
// number greeted.
int Watch(int seconds, int looks);

}  // namespace Greeter
