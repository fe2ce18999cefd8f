#pragma once

#include "QCustomPlotHeaders.h"

#include <functional>

// A graph that brings its data up to date right before it paints them, when
// the axis range and the plot's width are final: `beforeDraw` runs first.
// A plain line, which is what a series draws, goes to the painter through
// fewer copies than QCPGraph takes it, at the same pixel coordinates.
class SeriesGraph : public QCPGraph {
    Q_OBJECT

public:
    SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw);

    // As addToLegend(), with an entry that measures its text only when the
    // text or its font changes: the plot's layout asks every entry for its
    // size at each pass, and a plain entry lays out its text each time.
    void AddToLegend();

    // The points in pixels that the line is drawn through, as QCPGraph
    // finds them: the data in the key range and one beyond on either side.
    // They hold until another graph works out its own.
    const QVector<QPointF>& Lines();

    // Leaves out of a polyline, in pixels of a device `deviceSize` large
    // and mapped to it by the translation `device`, the points that the
    // raster engine's stroker of aliased one-pixel lines passes over
    // anyway: where a stroke shorter than a pixel lights no pixel, it draws
    // the next one from the same start; where it ends at the very fixed
    // point it starts from, the next one starts there too. X must not
    // decrease along the line. What the stroker lights is unchanged.
    static void DropSkippedPoints(QVector<QPointF>& line, const QPointF& device, const QSize& deviceSize);

protected:
    void draw(QCPPainter* painter) override;

private:
    // An unselected line without fill or markers on linear axes, keys
    // across: the one case drawn here.
    bool PlainLine() const;

    std::function<void()> beforeDraw_;
    // The pixels of the line while it is drawn, in one buffer that every
    // graph draws through in turn, as widgets are drawn on one thread:
    // kept per graph, the pixels of every curve on the screen would stay
    // in memory, and a window's first drawing would take new pages for each.
    QVector<QPointF>& lines_;
    bool linesBroken_ = false;
};
