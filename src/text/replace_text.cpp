#include "text/replace_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "text/letter_case.h"
#include "text/lower_case_table.h"

namespace AolAutomation {

namespace {

using LowerCaseTable::Lowered;

// Knuth-Morris-Pratt fall-back table: for each matched length j + 1, the length of the longest proper
// prefix of the pattern that is also a suffix of its first j + 1 characters.
std::vector<std::size_t> FallBackTable(std::u16string_view pattern) {
    std::vector<std::size_t> fallBack(pattern.size(), 0);
    std::size_t matched = 0;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        while (matched > 0 && pattern[i] != pattern[matched])
            matched = fallBack[matched - 1];
        if (pattern[i] == pattern[matched]) ++matched;
        fallBack[i] = matched;
    }
    return fallBack;
}

// Looks for the next character that lowers to the first character of the find: one of up to three
// characters, compared as they are, so the text between occurrences is never lowered.
class StartFinder {
  public:
    explicit StartFinder(char16_t lowered) {
        const CaseVariants variants = CaseVariantsOf(lowered);
        a_ = b_ = c_ = variants.chars[0];
        if (variants.count > 1) b_ = variants.chars[1];
        if (variants.count > 2) c_ = variants.chars[2];
    }

    // The first position from `from` on that holds one of the characters, or size.
    std::size_t Next(const char16_t* text, std::size_t from, std::size_t size) const {
        // A few characters one by one, for texts where occurrences lie close together; then whole blocks,
        // in a loop without early exit that the compiler turns into vector compares.
        for (const std::size_t stop = std::min(size, from + 8); from < stop; ++from) {
            if (IsOne(text[from])) return from;
        }
        constexpr std::size_t kBlock = 32;
        while (from + kBlock <= size) {
            const char16_t* const block = text + from;
            char16_t hit = 0;
            for (std::size_t j = 0; j < kBlock; ++j)
                hit |= Mask(block[j]);
            if (hit != 0) break;
            from += kBlock;
        }
        while (from < size && !IsOne(text[from]))
            ++from;
        return from;
    }

  private:
    bool IsOne(char16_t x) const { return x == a_ || x == b_ || x == c_; }

    // All ones for one of the characters, zero for any other.
    char16_t Mask(char16_t x) const { return static_cast<char16_t>(-(x == a_) | -(x == b_) | -(x == c_)); }

    char16_t a_;
    char16_t b_;
    char16_t c_;
};

// The result under construction: a buffer that grows by doubling and is cut to length at the end. Most
// pieces between occurrences are a few characters long, too short to be worth a library copy call.
class Output {
  public:
    explicit Output(std::size_t expectedLength) : buffer_(expectedLength, u'\0') {}

    void Append(const char16_t* piece, std::size_t length) {
        if (used_ + length > buffer_.size()) buffer_.resize(std::max(buffer_.size() * 2, used_ + length));
        char16_t* const to = buffer_.data() + used_;
        if (length <= 8) {
            for (std::size_t k = 0; k < length; ++k)
                to[k] = piece[k];
        } else {
            std::char_traits<char16_t>::copy(to, piece, length);
        }
        used_ += length;
    }

    std::u16string Take() {
        buffer_.resize(used_);
        return std::move(buffer_);
    }

  private:
    std::u16string buffer_;
    std::size_t used_ = 0;
};

}  // namespace

std::u16string& ReplaceText(std::u16string& text, std::u16string_view find, std::u16string_view replacement) {
    if (find.empty() || find.size() > text.size()) return text;

    // Replacing an occurrence and resuming after the inserted replacement leaves the rest of the text as
    // it was, so one left-to-right scan of the original text finds the same occurrences; the result is
    // assembled in a separate buffer. The scan is Knuth-Morris-Pratt on lowered characters, which skips
    // straight to the next possible start while nothing is matched.
    const std::u16string lowFind = LowerCaseText(find);
    const std::vector<std::size_t> fallBack = FallBackTable(lowFind);
    const StartFinder startFinder(lowFind[0]);
    const std::size_t findLength = lowFind.size();
    const char16_t* const source = text.data();
    const std::size_t size = text.size();

    std::optional<Output> result;
    std::size_t copiedUpTo = 0;
    const auto replace = [&](std::size_t end) {
        if (!result) result.emplace(size + size / 8);
        result->Append(source + copiedUpTo, end - findLength - copiedUpTo);
        result->Append(replacement.data(), replacement.size());
        copiedUpTo = end;
    };

    std::size_t i = 0;
    for (;;) {
        i = startFinder.Next(source, i, size);
        if (i == size) break;

        // A possible start: compare straight on with find as given, the usual way to a whole occurrence.
        const std::size_t available = std::min(findLength, size - i);
        std::size_t matched = 1;
        while (matched < available && source[i + matched] == find[matched])
            ++matched;
        if (matched == findLength) {
            i += findLength;
            replace(i);
            continue;
        }
        if (matched == available) break;  // the text ends inside a partial match

        // A character that differs from find, if only in letter case: go on character by character on
        // lowered characters, keeping what matched, until an occurrence is complete or nothing matches.
        i += matched;
        while (i < size) {
            const char16_t c = Lowered(source[i++]);
            while (matched > 0 && c != lowFind[matched])
                matched = fallBack[matched - 1];
            if (c == lowFind[matched]) ++matched;
            if (matched == findLength) {
                replace(i);
                break;
            }
            if (matched == 0) break;
        }
    }

    if (!result) return text;
    result->Append(source + copiedUpTo, size - copiedUpTo);
    text = result->Take();
    return text;
}

}  // namespace AolAutomation
