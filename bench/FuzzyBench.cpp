#include "fuzzy/Contributions.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Curve.h"
#include "fuzzy/Grade.h"
#include "fuzzy/Group.h"
#include "fuzzy/GroupSnapshot.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/Stability.h"
#include "fuzzy/TaskSnapshot.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace fuzzy;

namespace {

// About 12 million points: the widest curve a [0, 100] scale gives a result.
const TGrade wideGrade{0, 30000, 60000};

// The sampling as it was done before curves were kept as runs: one point
// after another, each X waiting for the one before it, handed to append.
// Kept out of line: inlined into the benchmark, GCC spills the running X as
// an 80-bit value and the loop runs at half its speed.
template <class Append>
[[gnu::noinline]] void SerialLoop(const TGrade& grade, Extended step, Append&& append)
{
    const Extended from = grade.From, middle = grade.Middle, to = grade.To;
    const Extended rising = 1 / (middle - from);
    const Extended falling = -(1 / (to - middle));
    double x = grade.From;
    do {
        append(x, static_cast<double>(rising * (x - from)));
        x = static_cast<double>(x + step);
    } while (x < grade.Middle);
    do {
        append(x, static_cast<double>(falling * (x - middle) + 1));
        x = static_cast<double>(x + step);
    } while (x < grade.To);
}

// A vector of the curve's size, written once, so that page faults stay out
// of the timings.
std::vector<TPoint> ReservedPoints()
{
    std::vector<TPoint> points;
    points.reserve(12'000'100);
    SerialLoop(wideGrade, ResultStep, [&points](double x, double y) { points.push_back({x, y}); });
    return points;
}

void SerialLoopIntoVector(benchmark::State& state)
{
    std::vector<TPoint> points = ReservedPoints();
    for (auto _ : state) {
        points.clear();
        SerialLoop(wideGrade, ResultStep, [&points](double x, double y) { points.push_back({x, y}); });
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(SerialLoopIntoVector)->Unit(benchmark::kMillisecond);

// The same serial loop handing each point to a callback, as the
// point-by-point form did.
void SerialLoopThroughCallback(benchmark::State& state)
{
    std::vector<TPoint> points = ReservedPoints();
    const std::function<void(double, double)> append = [&points](double x, double y) { points.push_back({x, y}); };
    for (auto _ : state) {
        points.clear();
        SerialLoop(wideGrade, ResultStep, append);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(SerialLoopThroughCallback)->Unit(benchmark::kMillisecond);

// The point-by-point form of today, enumerating the runs, into a vector.
void PointByPointIntoVector(benchmark::State& state)
{
    std::vector<TPoint> points = ReservedPoints();
    for (auto _ : state) {
        points.clear();
        SampleCurve(wideGrade, ResultStep, [&points](double x, double y) { points.push_back({x, y}); });
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
    state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(PointByPointIntoVector)->Unit(benchmark::kMillisecond);

// A whole curve kept as its runs, for result grades of scales on [0, 100],
// [0, 1000] and [0, 10^6].
void BuildWholeCurve(benchmark::State& state)
{
    const double top = double(state.range(0)) * 600;
    const TGrade grade{0, top / 2, top};
    TCurve::Index count = 0;
    for (auto _ : state) {
        const TCurve curve = SampleCurve(grade, ResultStep);
        count = curve.Count();
        benchmark::DoNotOptimize(count);
    }
    state.counters["points"] = static_cast<double>(count);
}
BENCHMARK(BuildWholeCurve)->ArgName("scale_top")->Arg(100)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Reading one point anywhere in a 12-million-point curve.
void ReadAnyPoint(benchmark::State& state)
{
    const TCurve curve = SampleCurve(wideGrade, ResultStep);
    TCurve::Index index = 0;
    for (auto _ : state) {
        index = (index + 7'654'321) % curve.Count();
        benchmark::DoNotOptimize(curve.Point(index));
    }
}
BENCHMARK(ReadAnyPoint);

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

// A full task as typed: six grades g = [1.5 (g - 1), 1.5 g + 0.75] with
// their middles, six criteria, six alternatives.
class TypedScale : public TCellSource {
public:
    std::string Cell(int col, int row) const override
    {
        const double from = 1.5 * (row - 1), to = 1.5 * row + 0.75;
        return RealToText(col == 1 ? from : col == 2 ? to : ComputeMiddle(from, to));
    }
};

// Importances and ratings spread over the grades, alternative 5 leading.
class TypedReference : public TCellSource {
public:
    std::string Cell(int col, int row) const override
    {
        if (row == ImportanceRow)
            return std::to_string(col % 3 + 2);
        return std::to_string((col * 5 + row * 3) % 6 + 1);
    }
};

// What "Расчет" computes of the full task: each alternative's triangle and
// curve, without the chart.
void CalculateFullTask(const TTaskSnapshot& task)
{
    for (int alternative = 1; alternative <= 6; ++alternative) {
        const TGrade result = ConvolveAlternative(task.Reference(), task.Scale(), alternative, 6);
        benchmark::DoNotOptimize(SampleCurve(result, ResultStep).Count());
    }
}

const TTaskSnapshot& FullTask()
{
    static const TTaskSnapshot task(TypedReference(), TypedScale(), "6", "6", "6");
    return task;
}

void CalculationOfFullTask(benchmark::State& state)
{
    SetDecimalSeparator(".");
    for (auto _ : state)
        CalculateFullTask(FullTask());
}
BENCHMARK(CalculationOfFullTask)->Unit(benchmark::kMicrosecond);

// Everything both results tabs show of a full task, from the texts copied
// at the click: 6 ^ 6 = 46 656 assignments of importances among the trials.
void AnalyseWholeTask(benchmark::State& state, const TCellSource& reference, const TCellSource& scale)
{
    TAssignmentCount count;
    for (auto _ : state) {
        const TParsedTask task(TTaskSnapshot(reference, scale, "6", "6", "6"));
        benchmark::DoNotOptimize(CriterionParts(task).data());
        const std::optional<TStability> stability = AnalyseStability(task);
        count = stability->Assignments;
        benchmark::DoNotOptimize(count);
    }
    state.counters["assignments"] = static_cast<double>(count.Total);
    state.counters["kept"] = static_cast<double>(count.Kept);
}

// The typed full task; per_calculation is the analysis' time over that of
// the calculation above.
void WholeAnalysisOfFullTask(benchmark::State& state)
{
    SetDecimalSeparator(".");
    using Clock = std::chrono::steady_clock;
    const int calculations = 2000;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < calculations; ++i)
        CalculateFullTask(FullTask());
    const double calculation = std::chrono::duration<double>(Clock::now() - start).count() / calculations;

    const Clock::time_point loopStart = Clock::now();
    AnalyseWholeTask(state, TypedReference(), TypedScale());
    const double analysis =
        std::chrono::duration<double>(Clock::now() - loopStart).count() / static_cast<double>(state.iterations());
    state.counters["calculation_us"] = calculation * 1e6;
    state.counters["per_calculation"] = analysis / calculation;
}
BENCHMARK(WholeAnalysisOfFullTask)->Unit(benchmark::kMillisecond)->UseRealTime();

// The time of one "Расчет" of the typed full task, for the ratios below.
double CalculationSeconds()
{
    using Clock = std::chrono::steady_clock;
    const int calculations = 2000;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < calculations; ++i)
        CalculateFullTask(FullTask());
    return std::chrono::duration<double>(Clock::now() - start).count() / calculations;
}

// Expert e's ratings of the typed full task, each expert's spread over the
// grades otherwise, so that most cells are means of several grades.
class ExpertReference : public TCellSource {
public:
    explicit ExpertReference(int expert) : expert_(expert) {}
    std::string Cell(int col, int row) const override
    {
        if (row == ImportanceRow)
            return std::to_string((col + expert_ / 3) % 3 + 2);
        return std::to_string((col * 5 + row * 3 + expert_ * (col + 1)) % 6 + 1);
    }

private:
    int expert_;
};

// 20 experts of four weights on the typed full task, as the window holds
// them.
struct TwentyExperts {
    TwentyExperts()
    {
        for (int e = 0; e < 20; ++e)
            references.emplace_back(e);
        for (int e = 0; e < 20; ++e)
            experts.push_back(
                {"Эксперт " + std::to_string(e + 1), RealToText(1 + 0.5 * (e % 4)), &references[std::size_t(e)]});
    }
    TGroupSnapshot Snapshot() const { return TGroupSnapshot(scale, "6", "6", "6", experts); }

    TypedScale scale;
    std::vector<ExpertReference> references;
    std::vector<TExpertSource> experts;
};

// The copy of every expert's texts at the click.
void Group20ExpertsCopy(benchmark::State& state)
{
    SetDecimalSeparator(".");
    const TwentyExperts group;
    for (auto _ : state)
        benchmark::DoNotOptimize(group.Snapshot().Experts().data());
}
BENCHMARK(Group20ExpertsCopy)->Unit(benchmark::kMicrosecond);

// What the tab works out of the copy after the chart has painted: the
// group's result, each expert's own calculation, W, ρ and the spreads.
// per_calculation is its time over that of one calculation, measured in
// the same run.
void Group20Experts(benchmark::State& state)
{
    SetDecimalSeparator(".");
    const double calculation = CalculationSeconds();
    const TGroupSnapshot snapshot = TwentyExperts().Snapshot();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point loopStart = Clock::now();
    for (auto _ : state) {
        const TGroupResult result = ComputeGroup(snapshot);
        benchmark::DoNotOptimize(result.Places.data());
        if (!result.Computed())
            state.SkipWithError(result.Failure.c_str());
    }
    const double group =
        std::chrono::duration<double>(Clock::now() - loopStart).count() / static_cast<double>(state.iterations());
    state.counters["calculation_us"] = calculation * 1e6;
    state.counters["per_calculation"] = group / calculation;
}
BENCHMARK(Group20Experts)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A full task in which every trial is a near-tie: grades 5 and 6 are
// [10, 12] and [10, 12 + 2^-49], the next double, A1 rates every criterion
// 5, A2 every one 6, and the others lower grades g = [g, g + 2]; whatever
// the importances, A1's and A2's centres differ in their last bits only.
class NearTieScale : public TCellSource {
public:
    std::string Cell(int col, int row) const override
    {
        const double from = row < 5 ? row : 10;
        const double to = row < 5 ? row + 2 : row == 5 ? 12 : std::nextafter(12.0, 13.0);
        return RealToText(col == 1 ? from : col == 2 ? to : ComputeMiddle(from, to));
    }
};

class NearTieReference : public TCellSource {
public:
    std::string Cell(int col, int row) const override
    {
        if (row == ImportanceRow)
            return std::to_string(col);
        const int alternative = row - 1;
        return std::to_string(alternative <= 2 ? alternative + 4 : (col + alternative) % 4 + 1);
    }
};

void WholeAnalysisOfNearTieTask(benchmark::State& state)
{
    SetDecimalSeparator(".");
    AnalyseWholeTask(state, NearTieReference(), NearTieScale());
}
BENCHMARK(WholeAnalysisOfNearTieTask)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Number text in both directions: cell texts as typed, and the extremes that
// make the exact conversion work with long integers.
void ReadRealText(benchmark::State& state, std::string text)
{
    SetDecimalSeparator(".");
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToReal(text));
}
BENCHMARK_CAPTURE(ReadRealText, typed, std::string("123.456"));
BENCHMARK_CAPTURE(ReadRealText, large, std::string("1.5E4900"));
BENCHMARK_CAPTURE(ReadRealText, denormal, std::string("1.5E-4940"));
BENCHMARK_CAPTURE(ReadRealText, twenty_thousand_digits, "0." + std::string(20000, '3'))->Unit(benchmark::kMicrosecond);

void WriteRealText(benchmark::State& state, Extended value)
{
    SetDecimalSeparator(".");
    for (auto _ : state)
        benchmark::DoNotOptimize(RealToText(value));
}
BENCHMARK_CAPTURE(WriteRealText, middle, 0.5025L);
BENCHMARK_CAPTURE(WriteRealText, large, 1e4000L);

BENCHMARK_MAIN();
