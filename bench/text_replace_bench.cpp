// ReplaceText against a plain case-sensitive single-pass replace, on texts with many occurrences and with
// none, and over a range of sizes to show that a call costs time in proportion to the text's length.
//
// Every iteration allocates and frees buffers of the text's size. With glibc, buffers above its mmap and
// trim thresholds go back to the system and are page-faulted in again on the next iteration, a cost that
// swamps both routines from about 1 MiB on; to measure the routines rather than the allocator, run with
//   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=1073741824

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "text/replace_text.h"

namespace {

using AolAutomation::ReplaceText;

constexpr std::u16string_view kFind = u"idle";
constexpr std::u16string_view kReplacement = u"away!";
constexpr std::int64_t kMiB = 1 << 20;
constexpr std::int64_t kOccurrencesPerMiB = 100'000;

// A text of the given size in bytes with the given number of occurrences of kFind spread evenly; the rest
// is letters, spaces and line breaks without an "i", so no other occurrence can form.
std::u16string MakeText(std::int64_t bytes, std::int64_t occurrences) {
    static constexpr std::u16string_view kFiller = u"abcdefghjklmnopqrstuvwxyzABCDEFGH \r\n";
    const std::size_t length = static_cast<std::size_t>(bytes) / sizeof(char16_t);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, kFiller.size() - 1);
    std::u16string text;
    text.reserve(length);
    for (std::int64_t k = 1; k <= occurrences; ++k) {
        const std::size_t at =
            static_cast<std::size_t>(k) * length / static_cast<std::size_t>(occurrences + 1);
        while (text.size() < at)
            text.push_back(kFiller[pick(random)]);
        text.append(kFind);
    }
    while (text.size() < length)
        text.push_back(kFiller[pick(random)]);
    text.resize(length);
    return text;
}

// The yardstick: case-sensitive, one pass, output buffer.
std::u16string PlainReplace(std::u16string_view text, std::u16string_view find,
                            std::u16string_view replacement) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::u16string_view::npos; at = text.find(find, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + find.size();
    }
    out.append(text.substr(from));
    return out;
}

// The find and replacement texts as ReplaceText receives them: values known only at run time. Given as
// constants, the yardstick, compiled beside its call, would be specialised for them and flattered.
struct RunTimeTexts {
    RunTimeTexts() {
        benchmark::DoNotOptimize(find);
        benchmark::DoNotOptimize(replacement);
    }
    std::u16string find{kFind};
    std::u16string replacement{kReplacement};
};

// Both loops copy the text first, since ReplaceText works on the caller's variable.
void RunReplaceText(benchmark::State& state, const std::u16string& text) {
    const RunTimeTexts texts;
    for (auto _ : state) {
        std::u16string work = text;
        benchmark::DoNotOptimize(ReplaceText(work, texts.find, texts.replacement));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

void RunPlainReplace(benchmark::State& state, const std::u16string& text) {
    const RunTimeTexts texts;
    for (auto _ : state) {
        std::u16string work = text;
        benchmark::DoNotOptimize(PlainReplace(work, texts.find, texts.replacement));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

void BM_ReplaceText_1MiB_100kOccurrences(benchmark::State& state) {
    static const std::u16string text = MakeText(kMiB, kOccurrencesPerMiB);
    RunReplaceText(state, text);
}
BENCHMARK(BM_ReplaceText_1MiB_100kOccurrences);

void BM_PlainReplace_1MiB_100kOccurrences(benchmark::State& state) {
    static const std::u16string text = MakeText(kMiB, kOccurrencesPerMiB);
    RunPlainReplace(state, text);
}
BENCHMARK(BM_PlainReplace_1MiB_100kOccurrences);

void BM_ReplaceText_1MiB_NoOccurrence(benchmark::State& state) {
    static const std::u16string text = MakeText(kMiB, 0);
    RunReplaceText(state, text);
}
BENCHMARK(BM_ReplaceText_1MiB_NoOccurrence);

void BM_PlainReplace_1MiB_NoOccurrence(benchmark::State& state) {
    static const std::u16string text = MakeText(kMiB, 0);
    RunPlainReplace(state, text);
}
BENCHMARK(BM_PlainReplace_1MiB_NoOccurrence);

// Same density of occurrences as above, 64 KiB to 4 MiB.
void BM_ReplaceText_Sweep(benchmark::State& state) {
    const std::u16string text = MakeText(state.range(0), state.range(0) * kOccurrencesPerMiB / kMiB);
    RunReplaceText(state, text);
}
BENCHMARK(BM_ReplaceText_Sweep)->RangeMultiplier(2)->Range(64 << 10, 4 << 20);

void BM_PlainReplace_Sweep(benchmark::State& state) {
    const std::u16string text = MakeText(state.range(0), state.range(0) * kOccurrencesPerMiB / kMiB);
    RunPlainReplace(state, text);
}
BENCHMARK(BM_PlainReplace_Sweep)->RangeMultiplier(2)->Range(64 << 10, 4 << 20);

}  // namespace
