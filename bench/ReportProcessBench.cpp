// The report from the command line as a whole process, `quorvane --report
// OUT TASK` from its start until it has ended, as a committee runs it: the
// widest task on [0, 10^6] (6 grades, criteria and alternatives) with 1, 2,
// 6, 20 and 50 experts, each rating one cell a grade lower than the first
// does.
// No display is needed.
//
// Options of its own, before Google Benchmark's:
//   --program=PATH   the program (by default this build's);
//   --baseline=PATH  another build's program, started in turn with it in
//                    each iteration: its time (baseline_ms) and the ratio
//                    of the two (over_baseline), which holds where the
//                    machine's speed drifts.
#include "Committee.h"
#include "base/TaskFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Options {
    std::string Program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src/quorvane").string();
    std::string Baseline;
};

// Takes this program's own options out of the arguments, leaving Google
// Benchmark's.
Options ReadOptions(int& argc, char** argv)
{
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--program="))
            options.Program = argument.substr(10);
        else if (argument.starts_with("--baseline="))
            options.Baseline = argument.substr(11);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

// The widest task on [0, 10^6] of `experts` experts, as the window
// benchmarks type it for one.
TTask WidestTask(int experts)
{
    TTask task;
    task.Grades = task.Alternatives = task.Criteria = QStringLiteral("6");
    for (int g = 0; g < TTask::Most; ++g)
        task.Scale[std::size_t(g)] = {QStringLiteral("0"), QString::number(1000000 - 10000 * g), QString()};
    TExpert first;
    first.Name = ExpertName(1);
    first.Weight = QStringLiteral("1");
    for (int k = 0; k < TTask::Most; ++k) {
        first.Importance[std::size_t(k)] = QStringLiteral("1");
        for (int i = 0; i < TTask::Most; ++i)
            first.Ratings[std::size_t(i)][std::size_t(k)] = QString::number(i + 1);
    }
    task.SetExperts(CommitteeOf(first, experts), 0);
    return task;
}

// Seconds from the start of `program --report out task` until it has
// ended; none where it could not start or did not exit with 0.
std::optional<double> RunReport(const std::string& program, const std::string& out, const std::string& task)
{
    std::vector<std::string> texts{program, "--report", out, task};
    std::vector<char*> arguments;
    for (std::string& text : texts)
        arguments.push_back(text.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What it says on stderr (Qt's notes) is not timed by a terminal.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportProcess(benchmark::State& state, const Options& options)
{
    QTemporaryDir folder;
    const std::string task = folder.filePath(QStringLiteral("experts.quorvane")).toStdString();
    const std::string out = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    WriteTaskFile(QString::fromStdString(task), WidestTask(int(state.range(0))));
    // Once each beforehand, not counted, so that the first counted run
    // finds the programs' files read.
    if (!RunReport(options.Program, out, task) ||
        (!options.Baseline.empty() && !RunReport(options.Baseline, out, task))) {
        state.SkipWithError("The report was not written");
        return;
    }
    double program = 0;
    double baseline = 0;
    for (auto _ : state) {
        const std::optional<double> seconds = RunReport(options.Program, out, task);
        const std::optional<double> other =
            options.Baseline.empty() ? 0.0 : RunReport(options.Baseline, out, task);
        if (!seconds || !other) {
            state.SkipWithError("The report was not written");
            return;
        }
        state.SetIterationTime(*seconds);
        program += *seconds;
        baseline += *other;
    }
    state.counters["pdf_KiB"] = double(QFile(QString::fromStdString(out)).size()) / 1024;
    if (!options.Baseline.empty()) {
        state.counters["baseline_ms"] = baseline * 1000 / double(state.iterations());
        state.counters["over_baseline"] = program / baseline;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    benchmark::RegisterBenchmark("ReportProcess",
                                 [options](benchmark::State& state) { ReportProcess(state, options); })
        ->ArgName("experts")
        ->Arg(1)
        ->Arg(2)
        ->Arg(6)
        ->Arg(20)
        ->Arg(50)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
