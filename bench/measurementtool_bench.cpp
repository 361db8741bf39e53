// How the measurement tool's simulated room compares with real time: a 45 s sweep at
// 96000 Hz, recorded on the simulated room and deconvolved into the impulse response, as
// "rec_impDS.exe ... 96000 20 21000 45 0:N 0:N" does it (without writing the file).
#include "logsweep.h"
#include "simulatedroom.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void SimulatedSweep(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const double seconds = 45;
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const LogSweep sweep(rate, 20, 21000, seconds);
        const std::vector<float> recording = SimulatedRoom(-12).record(sweep.track(), rate, 0);
        std::vector<float> response = sweep.impulseResponse(recording);
        benchmark::DoNotOptimize(response.data());
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Below 1 the simulated recording is faster than playing the sweep would be.
    state.counters["of_real_time"] = spent / (seconds * static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(SimulatedSweep)->Arg(96000)->Arg(44100)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
