#include "platform/posix/wildcard_match.h"

#include <cstdint>
#include <string>
#include <vector>

#include "text/letter_case.h"

namespace AolAutomation {

namespace {

// The pattern's pieces once Windows has read it.
enum class Token : std::uint8_t {
    Literal,
    Star,     // any run
    DosStar,  // any run that does not take the name's last dot
    DosQm,    // one character, or none at a dot or the end
    DosDot,   // a dot, or nothing at the end of the name
};

struct Piece {
    Token token;
    char16_t c;
};

std::vector<Piece> Read(std::u16string_view pattern) {
    if (pattern == u"*.*") return {{Token::Star, 0}};
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
        if (c == u'?') {
            pieces.push_back({Token::DosQm, 0});
        } else if (c == u'*') {
            pieces.push_back({next == u'.' ? Token::DosStar : Token::Star, 0});
        } else if (c == u'.' && (next == u'?' || next == u'*' || i + 1 == pattern.size())) {
            pieces.push_back({Token::DosDot, 0});
        } else {
            pieces.push_back({Token::Literal, LowerCaseChar(c)});
        }
    }
    return pieces;
}

constexpr std::size_t kLongestName = 1024;

class Matcher {
  public:
    Matcher(std::u16string_view name, std::vector<Piece> pieces)
        : name_(LowerCaseText(name)),
          pieces_(std::move(pieces)),
          lastDot_(name_.rfind(u'.')),
          memo_((name_.size() + 1) * (pieces_.size() + 1), kUnknown) {}

    bool Match(std::size_t i, std::size_t j) {
        std::int8_t& known = memo_[i * (pieces_.size() + 1) + j];
        if (known == kUnknown) known = Compute(i, j) ? 1 : 0;
        return known == 1;
    }

  private:
    static constexpr std::int8_t kUnknown = -1;

    bool Compute(std::size_t i, std::size_t j) {
        const bool nameEnd = i == name_.size();
        if (j == pieces_.size()) return nameEnd;
        const Piece& piece = pieces_[j];
        switch (piece.token) {
            case Token::Literal:
                return !nameEnd && name_[i] == piece.c && Match(i + 1, j + 1);
            case Token::Star:
                return Match(i, j + 1) || (!nameEnd && Match(i + 1, j));
            case Token::DosStar:
                return Match(i, j + 1) || (!nameEnd && i != lastDot_ && Match(i + 1, j));
            case Token::DosQm:
                if (nameEnd || name_[i] == u'.') return Match(i, j + 1);
                return Match(i + 1, j + 1);
            case Token::DosDot:
                if (nameEnd) return Match(i, j + 1);
                return name_[i] == u'.' && Match(i + 1, j + 1);
        }
        return false;
    }

    std::u16string name_;
    std::vector<Piece> pieces_;
    std::size_t lastDot_;
    std::vector<std::int8_t> memo_;
};

}  // namespace

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern) {
    // Longer than any name a file system keeps: matches nothing, and the matcher's depth stays bounded.
    if (name.size() > kLongestName || pattern.size() > kLongestName) return false;
    Matcher matcher(name, Read(pattern));
    return matcher.Match(0, 0);
}

}  // namespace AolAutomation
