// File-name patterns as Windows matches them.

#include <gtest/gtest.h>

#include "platform/posix/wildcard_match.h"
#include "support/side_by_side.h"

namespace AolAutomation {
namespace {

TEST(WildcardMatchTest, Table) {
    struct Row {
        std::u16string name, pattern;
        bool matches;
    };
    const Row rows[] = {
        {u"a.txt", u"a.txt", true},
        {u"a.txt", u"A.TXT", true},
        {u"caf\u00E9.txt", u"CAF\u00C9.TXT", true},
        {u"a.txt", u"b.txt", false},
        {u"a.txt", u"*", true},
        {u"readme", u"*.*", true},
        {u"a.b.c", u"*.*", true},
        {u"a.txt", u"*.txt", true},
        {u"a.txt.bak", u"*.txt", false},
        {u"a.b.txt", u"*.txt", true},
        {u"a.txt", u"*.doc", false},
        {u"ab.txt", u"a?.txt", true},
        {u"a.txt", u"a?.txt", true},
        {u"abc.txt", u"a?.txt", false},
        {u"a", u"a?", true},
        {u"ab", u"a?", true},
        {u"abc", u"a??", true},
        {u"a", u"a??", true},
        {u"abc", u"a?", false},
        {u"readme", u"readme.*", true},
        {u"readme.txt", u"readme.*", true},
        {u"readme", u"*.", true},
        {u"read.me", u"*.", false},
        {u"x.tar.gz", u"*.gz", true},
        {u"x.tar.gz", u"x*.tar.gz", true},
        {u"abcabc", u"*abc", true},
        {u"abcab", u"*abc", false},
        {u"a", u"", false},
        {u"", u"*", true},
        {std::u16string(300, u'a'), std::u16string(150, u'*') + u"a", true},
        {std::u16string(2000, u'a'), u"*", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MatchesWildcard(row.name, row.pattern), row.matches)
            << TestSupport::Printable(row.name.substr(0, 20)) << " ~ "
            << TestSupport::Printable(row.pattern.substr(0, 20));
    }
}

}  // namespace
}  // namespace AolAutomation
