#include "fuzzy/Convolution.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace fuzzy;

namespace {

// About 12 million points: the widest curve a [0, 100] scale gives a result.
const TGrade wideGrade{0, 30000, 60000};

// Point by point through the callback, as a chart curve receives them.
void SampleThroughCallback(benchmark::State& state)
{
    std::vector<TPoint> points;
    points.reserve(12'000'100);
    SampleCurve(wideGrade, ResultStep, points);
    for (auto _ : state) {
        points.clear();
        SampleCurve(wideGrade, ResultStep, [&points](double x, double y) { points.push_back({x, y}); });
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
    state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(SampleThroughCallback)->Unit(benchmark::kMillisecond);

void SampleIntoReservedVector(benchmark::State& state)
{
    // Reserved and written once, so that page faults stay out of the timing.
    TCurve points;
    points.reserve(12'000'100);
    SampleCurve(wideGrade, ResultStep, points);
    for (auto _ : state) {
        points.clear();
        SampleCurve(wideGrade, ResultStep, points);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(SampleIntoReservedVector)->Unit(benchmark::kMillisecond);

// The bare dependency chain of the running abscissa, for comparison.
void RunningAbscissaOnly(benchmark::State& state)
{
    std::int64_t steps = 0;
    for (auto _ : state) {
        double x = wideGrade.From;
        steps = 0;
        do {
            x = static_cast<double>(x + ResultStep);
            ++steps;
        } while (x < wideGrade.To);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(RunningAbscissaOnly)->Unit(benchmark::kMillisecond);

// Six grades g = [g - 1, g + 1] with middle g.
class FullScale : public TCellSource {
public:
    std::string Cell(int col, int row) const override { return std::to_string(row - 2 + col); }
};

// Grade numbers 1 ... 6 for six criteria and six alternatives.
class FullReference : public TCellSource {
public:
    std::string Cell(int col, int row) const override { return std::to_string((col + row) % 6 + 1); }
};

void ConvolveFullTable(benchmark::State& state)
{
    SetDecimalSeparator(".");
    const FullScale scale;
    const FullReference reference;
    for (auto _ : state)
        for (int alternative = 1; alternative <= 6; ++alternative)
            benchmark::DoNotOptimize(ConvolveAlternative(reference, scale, alternative, 6));
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(ConvolveFullTable);

} // namespace

BENCHMARK_MAIN();
