#pragma once

// What the window benchmarks share: the peak memory, a window as the user
// first sees it, and a main that runs the benchmarks inside an application.
#include "Unit1.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>
#include <memory>

// The most resident memory this process has held so far.
inline double PeakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// The main window shown, its heads written.
inline std::unique_ptr<TForm1> ShownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    while (form->StringGrid2->Cells(1, 0).isEmpty())
        QCoreApplication::processEvents();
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
