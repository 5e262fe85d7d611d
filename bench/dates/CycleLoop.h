#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace kalendo::bench {

// Calls `call(i)` for i cycling through `count` inputs (a power of two, so the index wraps with
// a mask) and keeps each result alive.
template <std::size_t count, class Call>
void CycleLoop(benchmark::State& state, Call call) {
    static_assert((count & (count - 1)) == 0, "the inputs' count must be a power of two");
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = call(i);
        benchmark::DoNotOptimize(result);
        i = (i + 1) & (count - 1);
    }
}

inline void Register(const char* name, void (*run)(benchmark::State&)) { benchmark::RegisterBenchmark(name, run); }

}  // namespace kalendo::bench
