// Peak memory with the largest curves the point bound allows: six results
// of just under 16777216 points each on the result chart, then five scale
// curves of as many points on the scale chart as well. Its own program, so
// that the peak belongs to these curves alone.
#include "ErrorBox.h"
#include "WindowBenchSupport.h"
#include "Unit1.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"

#include <QApplication>
#include <QMessageBox>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

std::int64_t PointCount(TChart& chart)
{
    std::int64_t points = 0;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        points += chart.Series(i).Count();
    return points;
}

// Grade 1 = [1, 1] with middle 1 weighs the only criterion; grade g + 1 is
// alternative g's rating, [0, 83886.07] with the middle at its half: with
// the step 0.005 a curve of 16777214 points, two short of the bound.
std::unique_ptr<TForm1> FormAtThePointBound()
{
    fuzzy::SetDecimalSeparator(".");
    auto form = ShownForm();
    form->LabeledEdit3->setText("6");
    form->LabeledEdit4->setText("1");
    for (const int col : {1, 2, 3})
        form->StringGrid2->SetCells(col, 1, "1");
    for (int g = 2; g <= 7; ++g) {
        form->StringGrid2->SetCells(1, g, "0");
        form->StringGrid2->SetCells(2, g, "83886.07");
        form->StringGrid2->SetCells(3, g, "41943.035");
    }
    form->StringGrid1->SetCells(1, 1, "1");
    for (int i = 1; i <= 6; ++i)
        form->StringGrid1->SetCells(1, i + 1, QString::number(i + 1));
    SetErrorBoxRunner([](QMessageBox& box) { throw std::runtime_error(box.text().toStdString()); });
    return form;
}

void SixResultsAtThePointBound(benchmark::State& state)
{
    auto form = FormAtThePointBound();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form->Button2->click();
        form->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["points"] = double(PointCount(*form->Chart2));
    state.counters["peak_MB"] = PeakMemoryMegabytes();

    // Then five scale grades [0, 167772.13] of 16777213 points each beside them.
    form->LabeledEdit1->setText("5");
    for (int g = 1; g <= 5; ++g) {
        form->StringGrid2->SetCells(1, g, "0");
        form->StringGrid2->SetCells(2, g, "167772.13");
    }
    form->Button1->click();
    form->repaint();
    state.counters["both_charts_points"] = double(PointCount(*form->Chart1) + PointCount(*form->Chart2));
    state.counters["both_charts_peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(SixResultsAtThePointBound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
