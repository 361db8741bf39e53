// How the measurement tool's simulated room compares with real time: the tool itself,
// started as Velmora's record batch file starts it,
// "rec_impDS.exe OUT.pcm RATE 20 21000 45 0:N 0:N", on the simulated room: the sweep
// made, recorded, deconvolved and written. Each run is a fresh process, as every
// recording is, so no run profits from transforms a run before it planned.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double sweepSeconds = 45;

// The simulated room's device number: after every real device, so ask the tool.
std::string simulatedDevice() {
    const std::string command = std::string(VELMORA_REC_IMP) + " -l";
    FILE* listing = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    while (listing && std::fgets(buffer, sizeof buffer, listing)) {
        text += buffer;
    }
    if (listing) {
        pclose(listing);
    }
    const auto at = text.rfind("Device: #");
    return at == std::string::npos ? "0" : text.substr(at + 9, text.find('#', at + 9) - at - 9);
}

bool runTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void SimulatedSweep(benchmark::State& state) {
    const std::string rate = std::to_string(state.range(0));
    const std::string device = simulatedDevice();
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / "velmora-bench-response.pcm";
    const std::vector<std::string> arguments{
        VELMORA_REC_IMP, output.string(), rate, "20", "21000", "45", "0:" + device, "0:" + device};
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!runTool(arguments)) {
            state.SkipWithError("the measurement tool failed");
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        spent += seconds;
    }
    std::filesystem::remove(output);
    // Below 1 the simulated recording is faster than playing the sweep would be.
    state.counters["of_real_time"] =
        spent / (sweepSeconds * static_cast<double>(state.iterations()));
}

double smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}
double largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

} // namespace

// Each repetition is one run of the tool; the median over the repetitions is the figure,
// the smallest and the largest show the spread a busy machine adds.
BENCHMARK(SimulatedSweep)
    ->Arg(96000)
    ->Arg(44100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", smallest)
    ->ComputeStatistics("max", largest);

int main(int argc, char** argv) {
    // The simulated room, whatever the tool's folder holds.
    setenv("VELMORA_SIMULATED_DEVICE", "1", 1);
    setenv("VELMORA_SIMULATED_LEVEL", "-12", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
