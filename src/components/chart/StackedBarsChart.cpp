#include "StackedBarsChart.h"

#include "ReadableTicker.h"

#include <algorithm>
#include <cmath>

namespace {

// Of the bar's height, in key units.
constexpr double BarWidth = 0.6;

// Okabe and Ito's colours without black: orange, sky blue, bluish green,
// yellow, blue, vermilion, reddish purple.
constexpr QRgb Palette[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7};

} // namespace

StackedBarsChart::StackedBarsChart(QWidget* parent) : QCustomPlot(parent)
{
    setBackground(palette().button());
    axisRect()->setBackground(Qt::white);

    // Categories down the vertical axis, the first at the top.
    yAxis->setRangeReversed(true);
    yAxis->grid()->setVisible(false);
    yAxis->setTickLabelFont(font());
    xAxis->setTickLabelFont(font());
    xAxis->setLabelFont(font());
    xAxis->setTicker(QSharedPointer<ReadableTicker>::create(*xAxis));
    xAxis->setNumberFormat(QStringLiteral("g"));
    xAxis->grid()->setZeroLinePen(QPen(Qt::black));

    // The legend in a row of its own under the plot, covering no bar.
    legend->setVisible(true);
    legend->setFont(font());
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setWrap(8);
    axisRect()->insetLayout()->take(legend);
    plotLayout()->addElement(1, 0, legend);
    plotLayout()->setRowStretchFactor(1, 0.001);
}

QColor StackedBarsChart::SeriesColour(int series)
{
    return QColor(Palette[static_cast<std::size_t>(series) % std::size(Palette)]);
}

void StackedBarsChart::SetBars(const TStackedBars& bars)
{
    shown_ = bars;
    xAxis->setLabel(bars.ValueAxisLabel);
    clearPlottables();
    bars_.clear();
    const qsizetype count = bars.Categories.size();
    QVector<double> keys;
    for (qsizetype i = 1; i <= count; ++i)
        keys << static_cast<double>(i);
    for (qsizetype k = 0; k < bars.Series.size(); ++k) {
        auto* segments = new QCPBars(yAxis, xAxis);
        segments->setName(bars.Series[k].Name);
        segments->setWidth(BarWidth);
        segments->setPen(QPen(QColor(0x40, 0x40, 0x40), 0.5));
        segments->setBrush(SeriesColour(static_cast<int>(k)));
        segments->setAntialiased(false);
        segments->setData(keys, QVector<double>(bars.Series[k].Values.begin(), bars.Series[k].Values.end()), true);
        // Each series' segment on the one before it, positive values
        // rightwards and negative ones leftwards.
        if (!bars_.empty())
            segments->moveAbove(bars_.back());
        bars_.push_back(segments);
    }
    markers_ = addGraph(yAxis, xAxis);
    markers_->setName(bars.MarkerName);
    markers_->setLineStyle(QCPGraph::lsNone);
    markers_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.5), Qt::white, 10));
    markers_->setData(keys, QVector<double>(bars.Markers.begin(), bars.Markers.end()), true);

    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    for (qsizetype i = 1; i <= count; ++i)
        ticker->addTick(static_cast<double>(i), bars.Categories[i - 1]);
    yAxis->setTicker(ticker);
    yAxis->setRange(0.4, static_cast<double>(count) + 0.6);

    // From the leftmost negative stack to the rightmost positive one, zero
    // always shown.
    double low = 0, high = 0;
    for (qsizetype i = 0; i < count; ++i) {
        double negative = 0, positive = 0;
        for (const TStackedBars::TSeries& series : bars.Series)
            (series.Values[i] < 0 ? negative : positive) += series.Values[i];
        low = std::min({low, negative, bars.Markers[i]});
        high = std::max({high, positive, bars.Markers[i]});
    }
    if (high == low)
        high = 1;
    const double margin = (high - low) * 0.05;
    xAxis->setRange(low - margin, high + margin);
}

std::optional<StackedBarsChart::TSegment> StackedBarsChart::SegmentAt(const QPointF& position) const
{
    if (!axisRect()->rect().contains(position.toPoint()))
        return std::nullopt;
    const double key = yAxis->pixelToCoord(position.y());
    const double value = xAxis->pixelToCoord(position.x());
    const long category = std::lround(key);
    if (category < 1 || category > static_cast<long>(shown_.Categories.size()) ||
        std::fabs(key - static_cast<double>(category)) > BarWidth / 2)
        return std::nullopt;
    // The segments as the bars stack them, on either side of zero.
    double positive = 0, negative = 0;
    for (qsizetype k = 0; k < shown_.Series.size(); ++k) {
        const double part = shown_.Series[k].Values[category - 1];
        double& base = part < 0 ? negative : positive;
        const double from = std::min(base, base + part), to = std::max(base, base + part);
        base += part;
        if (value >= from && value <= to && from != to)
            return TSegment{static_cast<int>(category - 1), static_cast<int>(k)};
    }
    return std::nullopt;
}
