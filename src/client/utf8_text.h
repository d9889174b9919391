#pragma once
// Text from and for the terminal and the command line: UTF-8 bytes, read the one way for every input.

#include <string>
#include <string_view>

namespace AolAutomation {

// U+FFFD, the character that stands in for each invalid sequence or lone surrogate.
inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

// UTF-8 to UTF-16. Each invalid sequence (a stray continuation byte, a lead byte without its continuation
// bytes, an over-long form, an encoded surrogate, a code point past U+10FFFF) becomes one U+FFFD, and the
// byte that broke the sequence is read afresh; so the result never holds a lone surrogate.
std::u16string FromUtf8(std::string_view bytes);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace AolAutomation
