#include "SeriesGraph.h"

SeriesGraph::SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw)
    : QCPGraph(keyAxis, valueAxis), beforeDraw_(std::move(beforeDraw))
{
}

void SeriesGraph::draw(QCPPainter* painter)
{
    beforeDraw_();
    QCPGraph::draw(painter);
}
