#pragma once

#include "QCustomPlotHeaders.h"

#include <functional>

// A graph that brings its data up to date right before it paints them, when
// the axis range and the plot's width are final: `beforeDraw` runs first.
class SeriesGraph : public QCPGraph {
    Q_OBJECT

public:
    SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw);

protected:
    void draw(QCPPainter* painter) override;

private:
    std::function<void()> beforeDraw_;
};
