#pragma once

// What the window benchmarks share: the peak memory, waiting until widgets
// are painted, a window with the widest task, and a main that runs the
// benchmarks inside an application.
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/controls/TButton.h"
#include "components/controls/TLabeledEdit.h"
#include "components/dialogs/ErrorBox.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/Unit1.h"
#include "support/OpenForm.h"

#include <QApplication>
#include <QMessageBox>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

// The most resident memory this process has held so far.
inline double PeakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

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

inline void WaitUntilPainted(std::initializer_list<QWidget*> widgets, const std::function<void()>& change)
{
    PaintWatch watch(widgets);
    change();
    watch.Wait();
}

// The main window with the widest task a scale on [0, top] gives, typed but
// not computed: six grades on [0, top], the k-th narrowed by (k - 1)
// hundredths of top, all six criteria weighted by grade 1, alternative i
// rated grade i throughout. A failure stops the benchmark.
inline std::unique_ptr<TForm1> FormWithWidestTask(double top)
{
    fuzzy::SetDecimalSeparator(".");
    auto form = OpenForm();
    form->LabeledEdit1->setText("6");
    form->LabeledEdit3->setText("6");
    form->LabeledEdit4->setText("6");
    for (int g = 1; g <= 6; ++g) {
        form->StringGrid2->SetCells(1, g, "0");
        form->StringGrid2->SetCells(2, g, QString::number(top - top / 100 * (g - 1), 'g', 17));
    }
    for (int k = 1; k <= 6; ++k) {
        form->StringGrid1->SetCells(k, 1, "1");
        for (int i = 1; i <= 6; ++i)
            form->StringGrid1->SetCells(k, i + 1, QString::number(i));
    }
    SetErrorBoxRunner([](QMessageBox& box) { throw std::runtime_error(box.text().toStdString()); });
    return form;
}

// Runs the benchmarks given on the command line; beforeExit closes what
// they kept open while the application still exists.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {})
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
