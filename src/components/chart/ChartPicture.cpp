#include "ChartPicture.h"

#include "QCustomPlotHeaders.h"

QPicture ChartPicture(QCustomPlot& chart)
{
    // A replot applies what a chart works out before drawing: its range and
    // the points its series draw at this width.
    chart.replot(QCustomPlot::rpImmediateRefresh);
    QPicture picture;
    QCPPainter painter(&picture);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    chart.toPainter(&painter, chart.width(), chart.height());
    painter.end();
    return picture;
}
