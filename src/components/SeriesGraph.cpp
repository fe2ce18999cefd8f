#include "SeriesGraph.h"

#include "TLineSeries.h"

SeriesGraph::SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, TLineSeries& series)
    : QCPGraph(keyAxis, valueAxis), series_(series)
{
}

void SeriesGraph::draw(QCPPainter* painter)
{
    series_.UpdateDrawnPoints();
    QCPGraph::draw(painter);
}
