#include "apps/aolctl/routine_names.h"

#include <algorithm>
#include <numeric>

#include "apps/ascii_case.h"

namespace AolCtl {

namespace {

// How much longer than the longest name a word may be and still be looked for among them.
constexpr std::size_t kSlack = 8;

// Levenshtein distance, one row at a time.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

const Routine* FindRoutine(const std::vector<Routine>& table, std::string_view name) {
    const std::string wanted = AolPrograms::AsciiLower(name);
    for (const Routine& routine : table)
        if (AolPrograms::AsciiLower(routine.name) == wanted) return &routine;
    return nullptr;
}

std::vector<std::string_view> NearestNames(const std::vector<Routine>& table, std::string_view name,
                                           std::size_t most) {
    // A word much longer than every name is no misspelt name: it is not compared (which would take time
    // in the product of the lengths).
    std::size_t longest = 0;
    for (const Routine& routine : table)
        longest = std::max(longest, routine.name.size());
    if (name.size() > longest + kSlack) return {};
    const std::string typed = AolPrograms::AsciiLower(name);
    std::vector<std::pair<std::size_t, std::size_t>> scored;  // distance, row
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string candidate = AolPrograms::AsciiLower(table[i].name);
        // A part of a name ("membercount") is as good as a near miss of the whole.
        const bool holds = !typed.empty() && candidate.find(typed) != std::string::npos;
        scored.emplace_back(holds ? 1 : EditDistance(typed, candidate), i);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < scored.size() && names.size() < most; ++i)
        names.push_back(table[scored[i].second].name);
    return names;
}

}  // namespace AolCtl
