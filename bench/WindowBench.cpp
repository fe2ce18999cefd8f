// The main window under load, on the offscreen platform: a click of
// "Расчет" until the result chart is painted, against bare sampling of the
// same curves; repaints once the curves hold millions of points; and start-up
// against a bare Qt Widgets window with the same controls.
#include "ErrorBox.h"
#include "WindowBenchSupport.h"
#include "Unit1.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

// Runs the event loop until every given widget has been painted once more.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets) {
            waiting_.insert(widget);
            all_.insert(widget);
            widget->installEventFilter(this);
        }
    }
    ~PaintWatch() override
    {
        for (QWidget* widget : all_)
            widget->removeEventFilter(this);
    }
    void Wait()
    {
        while (!waiting_.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            waiting_.erase(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::set<QWidget*> waiting_;
    std::set<QWidget*> all_;
};

void WaitUntilPainted(std::initializer_list<QWidget*> widgets, const std::function<void()>& change)
{
    PaintWatch watch(widgets);
    change();
    watch.Wait();
}

// Six grades on [low, high] narrowing from the top by `narrowing` each, all
// six criteria weighted by grade 1, alternative i rated grade i throughout:
// the widest results a scale of that range gives.
std::unique_ptr<TForm1> FormWithSixAlternatives(double low, double high, double narrowing)
{
    fuzzy::SetDecimalSeparator(".");
    auto form = ShownForm();
    form->LabeledEdit1->setText("6");
    form->LabeledEdit3->setText("6");
    form->LabeledEdit4->setText("6");
    for (int g = 1; g <= 6; ++g) {
        form->StringGrid2->SetCells(1, g, QString::number(low));
        form->StringGrid2->SetCells(2, g, QString::number(high - narrowing * (g - 1), 'g', 17));
    }
    for (int k = 1; k <= 6; ++k) {
        form->StringGrid1->SetCells(k, 1, "1");
        for (int i = 1; i <= 6; ++i)
            form->StringGrid1->SetCells(k, i + 1, QString::number(i));
    }
    SetErrorBoxRunner([](QMessageBox& box) { throw std::runtime_error(box.text().toStdString()); });
    form->Button1->click();
    return form;
}

// Kept between benchmarks; closed before the application ends.
std::unique_ptr<TForm1> nine;
std::unique_ptr<TForm1> hundred;

TForm1& Form(int scaleTop)
{
    auto& form = scaleTop == 9 ? nine : hundred;
    if (!form) {
        nine.reset();
        hundred.reset();
        form = scaleTop == 9 ? FormWithSixAlternatives(1, 9, 0.1) : FormWithSixAlternatives(0, 100, 1);
    }
    return *form;
}

// The same six convolutions and samplings as the click, with the points
// only summed: what the handler cannot avoid doing.
double BareSamplingSeconds(TForm1& form)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        double sum = 0;
        for (int i = 1; i <= 6; ++i) {
            const fuzzy::TGrade grade = fuzzy::ConvolveAlternative(*form.StringGrid1, *form.StringGrid2, i, 6);
            fuzzy::SampleCurve(grade, fuzzy::ResultStep, [&sum](double X, double Y) { sum += X + Y; });
        }
        benchmark::DoNotOptimize(sum);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void CalculationClickToPainted(benchmark::State& state)
{
    TForm1& form = Form(int(state.range(0)));
    const double bare = BareSamplingSeconds(form);
    double total = 0;
    double first = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (total == 0)
            first = seconds;
        total += seconds;
    }
    std::int64_t points = 0;
    for (int i = 1; i <= 6; ++i)
        points += form.Chart2->Series(i).Count();
    state.counters["points"] = double(points);
    state.counters["bare_sampling_ms"] = bare * 1000;
    // The first click also faults the curves' memory in.
    state.counters["first_click_ms"] = first * 1000;
    state.counters["times_bare"] = total / double(state.iterations()) / bare;
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(CalculationClickToPainted)->ArgName("scale_top")->Arg(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CalculationClickToPainted)->ArgName("scale_top")->Arg(100)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// With six curves of about 12 million points drawn: the window resized, and
// the result chart's range moved (which rebuilds what it draws).
void ResizeRepaintWithBigCurves(benchmark::State& state)
{
    TForm1& form = Form(100);
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    bool smaller = false;
    for (auto _ : state) {
        smaller = !smaller;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.ClientArea}, [&] { form.resize(smaller ? QSize(700, 450) : QSize(806, 511)); });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ResizeRepaintWithBigCurves)->UseManualTime()->Unit(benchmark::kMillisecond);

void RangeChangeRepaintWithBigCurves(benchmark::State& state)
{
    TForm1& form = Form(100);
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    bool zoomed = false;
    for (auto _ : state) {
        zoomed = !zoomed;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] {
            form.Chart2->xAxis->setRange(zoomed ? QCPRange(100, 50000) : QCPRange(0, 60000));
            form.Chart2->replot(QCustomPlot::rpQueuedReplot);
        });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(RangeChangeRepaintWithBigCurves)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    return RunWindowBenchmarks(argc, argv, [] {
        nine.reset();
        hundred.reset();
    });
}
