#pragma once

#include <qcustomplot.h>

class TLineSeries;

// The graph that draws a TLineSeries: it brings the series' reduced points
// up to date right before it paints them, when the axis range and the plot's
// width are final.
class SeriesGraph : public QCPGraph {
    Q_OBJECT

public:
    SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, TLineSeries& series);

protected:
    void draw(QCPPainter* painter) override;

private:
    TLineSeries& series_;
};
