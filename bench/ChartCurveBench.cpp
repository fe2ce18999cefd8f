// The pieces of drawing the scale's curves after "График->", apart from the
// window: sampling the five curves of the widest task on [0, top], reducing
// them to the pixel columns of the chart, and leaving out of their lines the
// points the stroker passes over. Each on [0, 1] against [0, 10^6] shows
// what a wide scale costs over a narrow one.
#include "components/chart/SeriesGraph.h"
#include "components/chart/ThinToPixelColumns.h"
#include "fuzzy/Curve.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// About the width and height of the scale chart's plot in the window.
constexpr int Columns = 236;
constexpr int Rows = 150;

std::vector<fuzzy::TGrade> ScaleGrades(double top)
{
    std::vector<fuzzy::TGrade> grades;
    for (int g = 1; g <= 5; ++g)
        grades.push_back(fuzzy::ScaleGrade(0, top - top / 100 * (g - 1)));
    return grades;
}

std::vector<SeriesPoints> ScaleCurves(double top)
{
    std::vector<SeriesPoints> curves(5);
    const std::vector<fuzzy::TGrade> grades = ScaleGrades(top);
    for (std::size_t g = 0; g < grades.size(); ++g)
        curves[g].AddCurve(fuzzy::SampleCurve(grades[g], fuzzy::ScaleStep));
    return curves;
}

void SampleScaleCurves(benchmark::State& state)
{
    const std::vector<fuzzy::TGrade> grades = ScaleGrades(double(state.range(0)));
    for (auto _ : state)
        for (const fuzzy::TGrade& grade : grades)
            benchmark::DoNotOptimize(fuzzy::SampleCurve(grade, fuzzy::ScaleStep).Count());
}
BENCHMARK(SampleScaleCurves)->ArgName("scale_top")->Arg(1)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void ThinScaleCurves(benchmark::State& state)
{
    const double top = double(state.range(0));
    const std::vector<SeriesPoints> curves = ScaleCurves(top);
    std::size_t drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (const SeriesPoints& curve : curves)
            drawn += ThinToPixelColumns(curve, 0, top, Columns).size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["drawn"] = double(drawn);
}
BENCHMARK(ThinScaleCurves)->ArgName("scale_top")->Arg(1)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The reduced curves in pixels, as the chart places them, each line copied
// before its points are left out.
void DropSkippedPointsOfScaleCurves(benchmark::State& state)
{
    const double top = double(state.range(0));
    std::vector<QVector<QPointF>> lines;
    for (const SeriesPoints& curve : ScaleCurves(top)) {
        QVector<QPointF> line;
        for (const fuzzy::TPoint& point : ThinToPixelColumns(curve, 0, top, Columns))
            line.append({(point.X - 0) / top * Columns + 40, 160 - (point.Y + 0.05) / 1.1 * Rows});
        lines.push_back(line);
    }
    std::size_t kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (const QVector<QPointF>& line : lines) {
            QVector<QPointF> copy(line);
            copy.detach();
            SeriesGraph::DropSkippedPoints(copy, QPointF(0, 0), QSize(Columns + 80, Rows + 40));
            kept += std::size_t(copy.size());
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}
BENCHMARK(DropSkippedPointsOfScaleCurves)->ArgName("scale_top")->Arg(1)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
