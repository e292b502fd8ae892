// Making every sound of the game at start-up, as the game does before its first frame.
#include <benchmark/benchmark.h>

#include <cstddef>  // Required for: std::size_t

#include "race/sound/SoundBank.hpp"

namespace {

void BM_MakeSoundBank(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        const auto bank = plumtrel::makeSoundBank(44100);
        samples = 0;
        for (const auto& clip : bank) {
            samples += clip.samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
    state.counters["seconds of sound"] = static_cast<double>(samples) / 44100.0;
}
BENCHMARK(BM_MakeSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
