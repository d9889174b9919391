#pragma once
// The texts of the Greets and Read message boxes.

#include <string>
#include <string_view>

namespace AolIdle {

// The screen names thanked in the Greets box, as one line.
std::u16string GreetingsText();
// The Read box's one paragraph; it names `getItAt` as the place to get the program.
std::u16string ReadmeText(std::u16string_view getItAt);

}  // namespace AolIdle
