#pragma once

#include "fuzzy/Curve.h"

#include <QWidget>

class TChart;
class TLineSeries;

// The main window's two charts as they look, made for the window or for a
// report made without one: the title, the legend, the curves' colours and
// titles, the designed place and size; the font is the parent's.

// "Шкала важности": curve k is grade k, 1 ... 5; curve 0 is never drawn.
TChart* MakeScaleChart(QWidget* parent);
// "Полученные данные", with its legend: curve i is alternative i's
// convolved grade, 1 ... 6; curve 0 is never drawn.
TChart* MakeResultChart(QWidget* parent);

// A command's curve drawn: its points, those before a failure included,
// then that failure thrown.
void DrawCurve(TLineSeries& series, fuzzy::TCurve curve);

// Both charts in the window's font, shown nowhere: what a report takes
// their look from where there is no window.
class OffscreenCharts {
public:
    OffscreenCharts();
    OffscreenCharts(const OffscreenCharts&) = delete;
    OffscreenCharts& operator=(const OffscreenCharts&) = delete;

    TChart& Scale() const { return *scale_; }
    TChart& Result() const { return *result_; }

private:
    // Stands for the window's client area, whose font the charts take.
    QWidget client_;
    TChart* scale_;
    TChart* result_;
};
