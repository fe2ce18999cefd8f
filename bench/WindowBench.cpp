// The main window under load, on the offscreen platform, every time taken
// from the click or change until the chart is painted, queued work
// included: both commands on scales from [0, 1] to [0, 10^6] (result curves
// of up to 1.2 * 10^15 points), clicked programmatically and as a mouse
// does it, a wheel step and a pan of the result chart from the view the
// command left, and resizing.
#include "WindowBenchSupport.h"
#include "mainwindow/TaskDocument.h"
#include "report/Report.h"
#include "results/ResultsWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QMouseEvent>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <memory>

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

// The form with its results drawn, the result chart in the automatic view.
TForm1& FormWithResults(double top)
{
    TForm1& form = Form(top);
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    return form;
}

// A mouse event as the platform delivers it, with `buttons` held after it.
void SendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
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
    ->ArgName("scale_top")->Arg(1)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToPainted, Scale, false)
    ->ArgName("scale_top")->Arg(1)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs the event loop until the analysis of the last calculation is worked
// out and shown, and the work it queued is done.
void WaitUntilAnalysisShown(TForm1& form)
{
    while (!form.Analysis.Computed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The report of the widest task written as a PDF, from a fresh "Расчет"
// (its analysis worked out by the report), against that "Расчет" from its
// click to the painted chart, timed side by side in each iteration.
void ReportOfWidestTask(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    const QString path = QDir::temp().filePath(QStringLiteral("quorvane-bench-report.pdf"));
    double calculation = 0;
    double report = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        calculation += SecondsSince(start);
        start = std::chrono::steady_clock::now();
        WriteReportPdf(form.ReportSource(), path);
        const double seconds = SecondsSince(start);
        report += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["to_calculation"] = report / calculation;
    state.counters["pdf_KiB"] = double(QFileInfo(path).size()) / 1024;
    QFile::remove(path);
}
BENCHMARK(ReportOfWidestTask)->ArgName("scale_top")->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Расчет" of a task of 20 experts with the results window open on
// "Группа": the time to the painted result chart, and (group_ms) until the
// group's tab is shown and the work it queued is done; beside it, in each
// iteration, the same "Расчет" of one expert (one_expert_ms).
void GroupOf20Experts(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    std::vector<TExpert> one = form.Task->Experts();
    std::vector<TExpert> experts;
    for (int e = 0; e < 20; ++e) {
        TExpert expert = one.front();
        expert.Name = ExpertName(e + 1);
        // Each rates one alternative a grade lower on one criterion.
        QString& rating = expert.Ratings[std::size_t(e % 6)][std::size_t(e / 6 % 6)];
        rating = QString::number(std::max(1, rating.toInt() - 1));
        experts.push_back(std::move(expert));
    }
    form.OpenResults();
    QTabWidget& tabs = *form.Results()->Tabs();
    double group = 0;
    double single = 0;
    for (auto _ : state) {
        form.Task->SetExperts(one, 0);
        auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        single += SecondsSince(start);
        while (!form.Analysis.Computed())
            QCoreApplication::processEvents(QEventLoop::AllEvents);

        form.Task->SetExperts(experts, 0);
        tabs.setCurrentWidget(form.Results()->GroupPage());
        start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        state.SetIterationTime(SecondsSince(start));
        WaitUntilAnalysisShown(form);
        group += SecondsSince(start);
    }
    if (!form.Analysis.HasGroup() || !form.Analysis.Group().Computed())
        state.SkipWithError("the group has no result");
    form.Task->SetExperts(one, 0);
    form.Results()->close();
    state.counters["group_ms"] = group * 1000 / double(state.iterations());
    state.counters["one_expert_ms"] = single * 1000 / double(state.iterations());
}
BENCHMARK(GroupOf20Experts)->ArgName("scale_top")->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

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
        WaitUntilAnalysisShown(form);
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

// The click as a person makes it: the button pressed, then from its release
// (which runs the command) until the chart is painted.
void ReleaseToPainted(benchmark::State& state, bool calculation)
{
    TForm1& form = Form(double(state.range(0)));
    TChart* chart = calculation ? form.Chart2 : form.Chart1;
    QPushButton* button = calculation ? form.Button2 : form.Button1;
    const QPointF middle = button->rect().center();
    for (auto _ : state) {
        SendMouse(*button, QEvent::MouseButtonPress, middle, Qt::LeftButton);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({chart}, [&] { SendMouse(*button, QEvent::MouseButtonRelease, middle, Qt::NoButton); });
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK_CAPTURE(ReleaseToPainted, Calculation, true)
    ->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReleaseToPainted, Scale, false)
    ->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Back to the view the command left, painted, outside the time taken.
void ReturnToAutomaticView(TChart& chart)
{
    WaitUntilPainted({&chart}, [&] {
        chart.RestoreAutomaticRange();
        chart.replot(QCustomPlot::rpQueuedReplot);
    });
}

// With the six results drawn, each time from the automatic view: a wheel
// step in at the middle of the plot, as the mouse sends it.
void WheelStepToPainted(benchmark::State& state)
{
    TChart& chart = *FormWithResults(double(state.range(0))).Chart2;
    const QPointF middle = chart.axisRect()->rect().center();
    for (auto _ : state) {
        ReturnToAutomaticView(chart);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({&chart}, [&] {
            QWheelEvent wheel(middle, chart.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&chart, &wheel);
        });
        state.SetIterationTime(SecondsSince(start));
        if (chart.AutomaticRange())
            state.SkipWithError("The wheel step did not zoom");
    }
}
BENCHMARK(WheelStepToPainted)->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same, a drag of a tenth of the plot's width to the left: the time
// from the mouse's move until painted.
void PanToPainted(benchmark::State& state)
{
    TChart& chart = *FormWithResults(double(state.range(0))).Chart2;
    const QRect plot = chart.axisRect()->rect();
    const QPoint from = plot.center();
    const QPoint to = from - QPoint(plot.width() / 10, 0);
    for (auto _ : state) {
        ReturnToAutomaticView(chart);
        SendMouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({&chart}, [&] { SendMouse(chart, QEvent::MouseMove, to, Qt::LeftButton); });
        state.SetIterationTime(SecondsSince(start));
        SendMouse(chart, QEvent::MouseButtonRelease, to, Qt::NoButton);
        if (chart.AutomaticRange())
            state.SkipWithError("The drag did not pan");
    }
}
BENCHMARK(PanToPainted)->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// With both charts drawn: the whole window resized.
void ResizeToPainted(benchmark::State& state)
{
    TForm1& form = FormWithResults(1000000);
    bool smaller = false;
    for (auto _ : state) {
        smaller = !smaller;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.ClientArea}, [&] { form.resize(smaller ? QSize(700, 450) : QSize(806, 511)); });
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(ResizeToPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] { kept.reset(); });
}
