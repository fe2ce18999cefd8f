// The first clicks of both commands in a fresh process against the same
// clicks repeated, each from the click until the chart is painted, and the
// memory they take beyond the idle window. Every repetition starts this
// program anew with --child <scale top>: the child opens the window with the
// widest task on [0, top], clicks "График->" and "Расчет" once, then each of
// them a few times more, then opens a second window like the first and
// clicks each command there once, and prints its times; the benchmark
// reports the medians over the fresh processes. The second window's first
// clicks draw what the first window's drew, new to that window, in a
// process that has run everything once: what is left there is the work of
// the new content, and the rest of a first click is the process's first use.
#include "WindowBenchSupport.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// From the click until the chart is painted; then whatever else the click
// left to do, such as a table's scroll bar appearing, is done before the
// next click.
double MillisecondsToPainted(QWidget* chart, QPushButton* button)
{
    const auto start = std::chrono::steady_clock::now();
    WaitUntilPainted({chart}, [&] { button->click(); });
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return milliseconds;
}

// What a child measures, in the order it prints them.
struct Clicks {
    double ScaleFirst = 0;
    double CalculationFirst = 0;
    double ScaleRepeated = 0;
    double CalculationRepeated = 0;
    double ScaleFirstSecondWindow = 0;
    double CalculationFirstSecondWindow = 0;
    double IdleMegabytes = 0;
    double PeakOverIdleMegabytes = 0;
};

constexpr int Repeats = 5;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto form = FormWithWidestTask(std::stod(argv[2]));
    WaitUntilPainted({form->Chart1, form->Chart2}, [&] {
        form->Chart1->update();
        form->Chart2->update();
    });
    Clicks clicks;
    clicks.IdleMegabytes = PeakMemoryMegabytes();
    clicks.ScaleFirst = MillisecondsToPainted(form->Chart1, form->Button1);
    clicks.CalculationFirst = MillisecondsToPainted(form->Chart2, form->Button2);
    clicks.PeakOverIdleMegabytes = PeakMemoryMegabytes() - clicks.IdleMegabytes;
    std::vector<double> scale;
    std::vector<double> calculation;
    for (int i = 0; i < Repeats; ++i) {
        scale.push_back(MillisecondsToPainted(form->Chart1, form->Button1));
        calculation.push_back(MillisecondsToPainted(form->Chart2, form->Button2));
    }
    clicks.ScaleRepeated = Median(scale);
    clicks.CalculationRepeated = Median(calculation);
    auto second = FormWithWidestTask(std::stod(argv[2]));
    WaitUntilPainted({second->Chart1, second->Chart2}, [&] {
        second->Chart1->update();
        second->Chart2->update();
    });
    clicks.ScaleFirstSecondWindow = MillisecondsToPainted(second->Chart1, second->Button1);
    clicks.CalculationFirstSecondWindow = MillisecondsToPainted(second->Chart2, second->Button2);
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", clicks.ScaleFirst, clicks.CalculationFirst,
                clicks.ScaleRepeated, clicks.CalculationRepeated, clicks.IdleMegabytes,
                clicks.PeakOverIdleMegabytes, clicks.ScaleFirstSecondWindow, clicks.CalculationFirstSecondWindow);
    return 0;
}

// Starts this program as a child for [0, top] and reads what it measured.
bool MeasureInChild(const std::string& top, Clicks& clicks)
{
    int output[2];
    if (pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = "/proc/self/exe";
    std::string child = "--child";
    std::string scale = top;
    char* arguments[] = {program.data(), child.data(), scale.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t read; started && (read = ::read(output[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), std::size_t(read));
    close(output[0]);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &clicks.ScaleFirst,
                       &clicks.CalculationFirst, &clicks.ScaleRepeated, &clicks.CalculationRepeated,
                       &clicks.IdleMegabytes, &clicks.PeakOverIdleMegabytes, &clicks.ScaleFirstSecondWindow,
                       &clicks.CalculationFirstSecondWindow) == 8;
}

void FirstClicks(benchmark::State& state)
{
    Clicks clicks;
    for (auto _ : state) {
        if (!MeasureInChild(std::to_string(state.range(0)), clicks)) {
            state.SkipWithError("The child process failed");
            return;
        }
        state.SetIterationTime((clicks.ScaleFirst + clicks.CalculationFirst) / 1000);
    }
    state.counters["scale_first_ms"] = clicks.ScaleFirst;
    state.counters["calculation_first_ms"] = clicks.CalculationFirst;
    state.counters["scale_repeated_ms"] = clicks.ScaleRepeated;
    state.counters["calculation_repeated_ms"] = clicks.CalculationRepeated;
    state.counters["idle_MB"] = clicks.IdleMegabytes;
    state.counters["peak_over_idle_MB"] = clicks.PeakOverIdleMegabytes;
    state.counters["scale_first_second_window_ms"] = clicks.ScaleFirstSecondWindow;
    state.counters["calculation_first_second_window_ms"] = clicks.CalculationFirstSecondWindow;
}
BENCHMARK(FirstClicks)
    ->ArgName("scale_top")->Arg(1)->Arg(1000000)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
