#pragma once

#include "QCustomPlotHeaders.h"

#include <functional>

// A graph that brings its data up to date right before it paints them, when
// the axis range and the plot's width are final: `beforeDraw` runs first.
class SeriesGraph : public QCPGraph {
    Q_OBJECT

public:
    SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw);

    // As addToLegend(), with an entry that measures its text only when the
    // text or its font changes: the plot's layout asks every entry for its
    // size at each pass, and a plain entry lays out its text each time.
    void AddToLegend();

protected:
    void draw(QCPPainter* painter) override;

private:
    std::function<void()> beforeDraw_;
};
