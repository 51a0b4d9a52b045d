// The library beside the least that the same work could cost, over the English pack.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "heap.hpp"
#include "idle_host.hpp"
#include "stage_dialog/script_state.hpp"

namespace stage_dialog::bench {
namespace {

// Relative, as a game would give it: a longer path would only raise the floor.
const std::filesystem::path root = "scripts";
constexpr LanguagePack pack = LanguagePack::en;

// Every dialog of the pack, loaded and ready.
struct Dialogs {
    struct Dialog {
        std::shared_ptr<const StageScript> script;
        HookName name;
        Hook hook;
    };

    // Each script gets a state of its own. A state keeps the hooks of stages loaded earlier, so
    // with a shared one hook() would also return a dialog for a name that the current script
    // leaves undefined.
    explicit Dialogs(bool suspended) {
        for (const StageId stage : list_stages(root, pack)) {
            const auto script = read_script(script_path(root, pack, stage));
            ScriptState& state = states.emplace_back(&idle_view(), &idle_scene(suspended));
            state.load(script);
            for (const HookName name : all_hooks) {
                if (const auto hook = state.hook(name)) all.push_back({script, name, *hook});
                for (const DialogBlock& block : script->blocks(name)) lines += block.lines.size();
            }
        }
    }

    // Has to live as long as `all`: a hook whose state is gone calls no service and its stepper
    // returns false, which would leave nothing to measure.
    std::deque<ScriptState> states;
    std::vector<Dialog> all;
    std::size_t lines = 0;
};

// Shows the time of one item. The rate flag makes this count times iterations over seconds, and
// the invert flag turns that into seconds per item: 1000 lines in a pass of 50 microseconds show
// as 50 ns.
void report_each(benchmark::State& timer, std::size_t count) {
    using benchmark::Counter;
    timer.counters["each"] =
        Counter(static_cast<double>(count), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// Makes a dialog's calls to the host by hand, in the order that play() has them, with one
// suspended() after each line and one after the closing scene call. No coroutine or stepper takes
// part.
void per_line_floor(benchmark::State& timer) {
    const Dialogs dialogs(false);
    DialogView& view = idle_view();
    SceneControl& scene = idle_scene(false);
    while (timer.KeepRunning()) {
        for (const auto& dialog : dialogs.all) {
            for (const DialogBlock& block : dialog.script->blocks(dialog.name)) {
                view.create(block.mode);
                for (const DialogLine& line : block.lines) {
                    view.set_content(line.name, line.card, line.position, line.message);
                    scene.suspend();
                    scene.suspended();
                }
                view.destroy();
            }
            switch (dialog.name) {
                case HookName::start_battle: scene.start_battle(); break;
                case HookName::win: scene.win(); break;
                default: scene.resume();
            }
            scene.suspended();
        }
    }
    report_each(timer, dialogs.lines);
}

// Runs the same dialogs as the floor to their end. The released scene answers false, so no dialog
// is held up, and since a hook starts from the beginning at each call, every pass does the same
// work.
void per_line(benchmark::State& timer) {
    const Dialogs dialogs(false);
    while (timer.KeepRunning()) {
        for (const auto& dialog : dialogs.all) {
            for (const Stepper stepper = dialog.hook(); stepper();) continue;
        }
    }
    report_each(timer, dialogs.lines);
}

void idle_poll_floor(benchmark::State& timer) {
    SceneControl& scene = idle_scene(true);
    for ([[maybe_unused]] const auto _ : timer) benchmark::DoNotOptimize(scene.suspended());
}

// The scene stays suspended, so the dialog stands at its first line and each step is one more
// poll. front() needs a pack with at least one dialog.
void idle_poll(benchmark::State& timer) {
    const Dialogs dialogs(true);
    const Stepper stepper = dialogs.all.front().hook();
    for ([[maybe_unused]] const auto _ : timer) benchmark::DoNotOptimize(stepper());
}

// The paths are made before timing begins. A pass then costs one open, one read of up to 16384
// bytes and one close per file, with nothing parsed.
void stage_load_floor(benchmark::State& timer) {
    std::vector<std::string> files;
    for (const StageId stage : list_stages(root, pack)) files.push_back(script_path(root, pack, stage));
    std::array<char, 16384> buffer{};
    while (timer.KeepRunning()) {
        for (const std::string& file : files) {
            const int descriptor = open(file.c_str(), O_RDONLY);
            if (read(descriptor, buffer.data(), buffer.size()) <= 0) timer.SkipWithError("cannot read");
            close(descriptor);
        }
    }
    report_each(timer, files.size());
}

void stage_load(benchmark::State& timer) {
    const std::vector<StageId> stages = list_stages(root, pack);
    while (timer.KeepRunning()) {
        // The temporary state dies at the end of the statement, so making and freeing it are timed
        // along with the load.
        for (const StageId stage : stages)
            ScriptState(&idle_view(), &idle_scene(false)).load(root, pack, stage);
    }
    report_each(timer, stages.size());
}

// print_ratio() finds a floor by adding "_floor" to the name, so the two functions of a pair must
// be renamed together.
BENCHMARK(per_line_floor);
BENCHMARK(per_line);
BENCHMARK(idle_poll_floor);
BENCHMARK(idle_poll);
BENCHMARK(stage_load_floor);
BENCHMARK(stage_load);

// Shows the median of each benchmark's repetitions, and keeps it.
class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_Tabular) {}

    // The library works out a median only from repeated runs, so without repetitions nothing is
    // shown or kept here, and print_ratio() stays silent.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            ConsoleReporter::ReportRuns({run});
            times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void print_ratio(const char* label, const std::string& name) const {
        if (!times_.contains(name) || !times_.contains(name + "_floor")) return;  // filtered out
        std::printf("%s: %.2fx\n", label, times_.at(name) / times_.at(name + "_floor"));
    }

private:
    std::map<std::string, double> times_;
};

// Unlike the times, these are the same on every run, so they can fail it.
bool report_heap() {
    const Dialogs playing(false);
    std::size_t per_dialog = 0;
    std::size_t in_steps = 0;
    for (const auto& dialog : playing.all) {
        Stepper stepper;
        // The stepper is declared outside the measured work, so that it survives it and the loop
        // below can go on with the same dialog.
        per_dialog = std::max(per_dialog, heap_use([&] { stepper = dialog.hook(); }).allocations);
        in_steps += heap_use([&] {
                        while (stepper()) continue;
                    }).allocations;
    }
    const Dialogs waiting(true);
    const Stepper stepper = waiting.all.front().hook();
    in_steps += heap_use([&] { stepper(); }).allocations;

    std::vector<StageId> stages = list_stages(root, pack);
    const auto size = [](StageId stage) {
        return std::filesystem::file_size(script_path(root, pack, stage));
    };
    std::ranges::sort(stages, {}, size);
    // With five files this is index 2, the middle one; with four it is also index 2, the larger of
    // the middle two.
    const StageId median = stages[stages.size() / 2];
    ScriptState state(&idle_view(), &idle_scene(false));
    // The state is new, so load() frees nothing older, as bytes_held requires. The temporary path
    // is gone again by the end, which leaves what the state keeps.
    const std::size_t held = heap_use([&] { state.load(root, pack, median); }).bytes_held;

    std::printf("\nallocations: %zu in lines and polls, at most %zu per dialog\n", in_steps, per_dialog);
    std::printf("heap held: %zu bytes for %s, a file of %ju\n", held, median.str().c_str(), size(median));
    return in_steps == 0 && per_dialog <= 2 && held <= 4096;
}

}  // namespace
}  // namespace stage_dialog::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    stage_dialog::bench::Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    const bool frugal = stage_dialog::bench::report_heap();
    medians.print_ratio("per line", "per_line");
    medians.print_ratio("idle poll", "idle_poll");
    medians.print_ratio("stage load", "stage_load");
    return frugal ? 0 : 1;
}
