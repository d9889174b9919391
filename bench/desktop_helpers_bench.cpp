// The desktop helpers on large input: list files read into fields, patterns that backtrack, settings files
// with many keys.

#include <benchmark/benchmark.h>

#include <string>

#include "desktop/input_fields.h"
#include "platform/posix/profile_text.h"
#include "platform/posix/wildcard_match.h"

namespace AolAutomation {
namespace {

void BM_ReadInputFields(benchmark::State& state) {
    std::string file;
    for (int i = 0; i < state.range(0); ++i)
        file += "\"item, number " + std::to_string(i) + "\"\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadInputFields(file));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadInputFields)->Arg(1000)->Arg(100000);

// Many stars against a long name that never matches: the matcher's worst case.
void BM_MatchesWildcardWorstCase(benchmark::State& state) {
    const std::u16string name(static_cast<std::size_t>(state.range(0)), u'a');
    std::u16string pattern;
    for (int i = 0; i < 20; ++i)
        pattern += u"*a";
    pattern += u"b";
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchesWildcard(name, pattern));
}
BENCHMARK(BM_MatchesWildcardWorstCase)->Arg(64)->Arg(255);

void BM_ProfileReadLastKey(benchmark::State& state) {
    std::string file = "[Options]\r\n";
    for (int i = 0; i < state.range(0); ++i)
        file += "key" + std::to_string(i) + "=value\r\n";
    const std::string last = "KEY" + std::to_string(state.range(0) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Profile::ReadValue(file, "options", last));
}
BENCHMARK(BM_ProfileReadLastKey)->Arg(100)->Arg(10000);

void BM_ProfileWriteNewKey(benchmark::State& state) {
    std::string file = "[Options]\r\n";
    for (int i = 0; i < state.range(0); ++i)
        file += "key" + std::to_string(i) + "=value\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(Profile::WriteValue(file, "Options", "NEW", "1"));
}
BENCHMARK(BM_ProfileWriteNewKey)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace AolAutomation
