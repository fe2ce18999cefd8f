// The first clicks of both commands in a fresh process, from the click until
// the chart is painted, and the memory they take beyond the idle window.
// tools/run-benchmarks runs each scale in a process of its own.
#include "ErrorBox.h"
#include "WindowBenchSupport.h"
#include "Unit1.h"
#include "fuzzy/NumberText.h"

#include <QMessageBox>
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace {

double MillisecondsToPainted(QWidget* chart, QPushButton* button)
{
    const auto start = std::chrono::steady_clock::now();
    WaitUntilPainted({chart}, [&] { button->click(); });
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FirstClicks(benchmark::State& state)
{
    auto form = FormWithWidestTask(double(state.range(0)));
    WaitUntilPainted({form->Chart1, form->Chart2}, [&] {
        form->Chart1->update();
        form->Chart2->update();
    });
    const double idle = PeakMemoryMegabytes();

    double scale = 0;
    double calculation = 0;
    for (auto _ : state) {
        scale = MillisecondsToPainted(form->Chart1, form->Button1);
        calculation = MillisecondsToPainted(form->Chart2, form->Button2);
        state.SetIterationTime((scale + calculation) / 1000);
    }
    std::int64_t points = 0;
    for (int i = 1; i <= 6; ++i)
        points += form->Chart2->Series(i).Count();
    state.counters["result_points"] = double(points);
    state.counters["scale_click_ms"] = scale;
    state.counters["calculation_click_ms"] = calculation;
    state.counters["idle_MB"] = idle;
    state.counters["peak_over_idle_MB"] = PeakMemoryMegabytes() - idle;
}
BENCHMARK(FirstClicks)
    ->ArgName("scale_top")->Arg(100)->Arg(1000)->Arg(1000000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
