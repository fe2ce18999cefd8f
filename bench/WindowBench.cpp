// The main window under load, on the offscreen platform, every time taken
// from the click or change until the chart is painted, queued work included:
// both commands on scales up to [0, 10^6] (result curves of up to 120
// billion points), zooming and panning over such curves, resizing, and
// start-up against a bare Qt Widgets window with the same controls.
#include "ErrorBox.h"
#include "ResultsWindow.h"
#include "Unit1.h"
#include "WindowBenchSupport.h"
#include "fuzzy/NumberText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include "components/QCustomPlotHeaders.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

// The window of the widest task on [0, top], its scale drawn.
std::unique_ptr<TForm1> FormWithSixAlternatives(double top)
{
    auto form = FormWithWidestTask(top);
    WaitUntilPainted({form->Chart1}, [&] { form->Button1->click(); });
    return form;
}

// One window at a time, kept between benchmarks; closed before the
// application ends.
std::unique_ptr<TForm1> kept;
double keptTop = 0;

TForm1& Form(double top)
{
    if (!kept || keptTop != top) {
        kept.reset();
        kept = FormWithSixAlternatives(top);
        keptTop = top;
    }
    return *kept;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t PointCount(const TChart& chart)
{
    std::int64_t points = 0;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        points += chart.Series(i).Count();
    return points;
}

void ClickToPainted(benchmark::State& state, bool calculation)
{
    TForm1& form = Form(double(state.range(0)));
    TChart* chart = calculation ? form.Chart2 : form.Chart1;
    QPushButton* button = calculation ? form.Button2 : form.Button1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({chart}, [&] { button->click(); });
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["points"] = double(PointCount(*chart));
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK_CAPTURE(ClickToPainted, Calculation, true)
    ->ArgName("scale_top")->Arg(100)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToPainted, Scale, false)
    ->ArgName("scale_top")->Arg(100)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Расчет" with the results window open on "Устойчивость": the time to the
// painted result chart, as above, and (analysed_ms) until the analysis of
// all 6^6 assignments of importances, worked out after it, is shown and the
// work it queued is done.
void CalculationWithResultsOpen(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    form.OpenResults();
    form.Results()->Tabs()->setCurrentIndex(2);
    double analysed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        state.SetIterationTime(SecondsSince(start));
        while (!form.Analysis.Computed())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        analysed += SecondsSince(start);
    }
    form.Results()->close();
    state.counters["analysed_ms"] = analysed * 1000 / double(state.iterations());
    state.counters["assignments"] = double(form.Analysis.Stability()->Assignments.Total);
}
BENCHMARK(CalculationWithResultsOpen)
    ->ArgName("scale_top")
    ->Arg(100)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// With the six results drawn: zooming in and out around the middle of the
// results (a wheel step each), and panning by a tenth of the range.
void ZoomOrPanToPainted(benchmark::State& state, bool zoom)
{
    TForm1& form = Form(double(state.range(0)));
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    TChart& chart = *form.Chart2;
    const QCPRange whole = chart.xAxis->range();
    int step = 0;
    for (auto _ : state) {
        ++step;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({&chart}, [&] {
            if (zoom)
                chart.xAxis->scaleRange(step % 8 < 4 ? 0.85 : 1 / 0.85, whole.center());
            else
                chart.xAxis->moveRange((step % 8 < 4 ? 0.1 : -0.1) * chart.xAxis->range().size());
            chart.replot(QCustomPlot::rpQueuedReplot);
        });
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK_CAPTURE(ZoomOrPanToPainted, Zoom, true)
    ->ArgName("scale_top")->Arg(100)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomOrPanToPainted, Pan, false)
    ->ArgName("scale_top")->Arg(100)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// With both charts drawn: the whole window resized.
void ResizeToPainted(benchmark::State& state)
{
    TForm1& form = Form(1000000);
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    bool smaller = false;
    for (auto _ : state) {
        smaller = !smaller;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.ClientArea}, [&] { form.resize(smaller ? QSize(700, 450) : QSize(806, 511)); });
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(ResizeToPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same kinds of controls straight from Qt, at the same places.
std::unique_ptr<QWidget> BareWindow(std::vector<QWidget*>& watched)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(26, 96, 806, 511);
    for (const QRect& edit : {QRect(40, 32, 153, 21), QRect(360, 32, 121, 21), QRect(616, 32, 121, 21)}) {
        (new QLineEdit("2", window.get()))->setGeometry(edit);
        (new QLabel("Label", window.get()))->setGeometry(edit.x(), 16, 100, 13);
    }
    for (const int x : {481, 737, 193}) {
        (new QToolButton(window.get()))->setGeometry(x, 32, 16, 10);
        (new QToolButton(window.get()))->setGeometry(x, 42, 16, 11);
    }
    auto* reference = new QTableWidget(3, 2, window.get());
    reference->setGeometry(360, 64, 393, 185);
    auto* scale = new QTableWidget(2, 2, window.get());
    scale->setGeometry(40, 64, 201, 185);
    (new QPushButton("Button", window.get()))->setGeometry(248, 216, 73, 33);
    (new QPushButton("Button", window.get()))->setGeometry(512, 32, 89, 25);
    auto* chart1 = new QCustomPlot(window.get());
    chart1->setGeometry(40, 272, 281, 185);
    auto* chart2 = new QCustomPlot(window.get());
    chart2->setGeometry(360, 269, 393, 188);
    for (int i = 0; i < 6; ++i)
        chart1->addGraph();
    for (int i = 0; i < 7; ++i)
        chart2->addGraph();
    chart2->legend->setVisible(true);
    watched = {reference, scale, chart1, chart2};
    return window;
}

void StartUpToPainted(benchmark::State& state, bool bare)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> window;
        std::vector<QWidget*> watched;
        if (bare) {
            window = BareWindow(watched);
        } else {
            auto form = std::make_unique<TForm1>();
            watched = {form->StringGrid1, form->StringGrid2, form->Chart1, form->Chart2};
            window = std::move(form);
        }
        {
            PaintWatch watch({watched[0], watched[1], watched[2], watched[3]});
            window->show();
            watch.Wait();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        window.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(StartUpToPainted, BareQtWindow, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpToPainted, Form1, false)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] { kept.reset(); });
}
