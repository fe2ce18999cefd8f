#include "ContributionsChart.h"

#include "AnalysisTexts.h"
#include "components/chart/ChartMenu.h"
#include "components/chart/ReadableTicker.h"
#include "components/dialogs/ErrorBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

// Of the bar's height, in key units.
constexpr double BarWidth = 0.6;

// Okabe and Ito's colours without black: orange, sky blue, bluish green,
// yellow, blue, vermilion, reddish purple.
constexpr QRgb Palette[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7};

} // namespace

ContributionsChart::ContributionsChart(QWidget* parent) : QCustomPlot(parent), centres_(nullptr)
{
    setBackground(palette().button());
    axisRect()->setBackground(Qt::white);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Вклад критериев"));

    // Alternatives down the vertical axis, A1 at the top.
    yAxis->setRangeReversed(true);
    yAxis->grid()->setVisible(false);
    yAxis->setTickLabelFont(font());
    xAxis->setTickLabelFont(font());
    xAxis->setLabelFont(font());
    xAxis->setLabel(QStringLiteral("Части центра тяжести по критериям"));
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

QColor ContributionsChart::CriterionColour(int criterion)
{
    return QColor(Palette[static_cast<std::size_t>(criterion - 1) % std::size(Palette)]);
}

void ContributionsChart::SetContributions(std::vector<fuzzy::TContribution> contributions)
{
    contributions_ = std::move(contributions);
    clearPlottables();
    bars_.clear();
    const std::size_t criteria = contributions_.empty() ? 0 : contributions_.front().Parts.size();
    QVector<double> keys;
    for (std::size_t i = 1; i <= contributions_.size(); ++i)
        keys << static_cast<double>(i);
    for (std::size_t k = 1; k <= criteria; ++k) {
        auto* bars = new QCPBars(yAxis, xAxis);
        bars->setName(QStringLiteral("C%1").arg(k));
        bars->setWidth(BarWidth);
        bars->setPen(QPen(QColor(0x40, 0x40, 0x40), 0.5));
        bars->setBrush(CriterionColour(static_cast<int>(k)));
        bars->setAntialiased(false);
        QVector<double> parts;
        for (const fuzzy::TContribution& contribution : contributions_)
            parts << static_cast<double>(contribution.Parts[k - 1]);
        bars->setData(keys, parts, true);
        // Each criterion's segment on the one before it, positive parts
        // rightwards and negative ones leftwards.
        if (!bars_.empty())
            bars->moveAbove(bars_.back());
        bars_.push_back(bars);
    }
    centres_ = addGraph(yAxis, xAxis);
    centres_->setName(QStringLiteral("Центр тяжести"));
    centres_->setLineStyle(QCPGraph::lsNone);
    centres_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.5), Qt::white, 10));
    QVector<double> centres;
    for (const fuzzy::TContribution& contribution : contributions_)
        centres << static_cast<double>(contribution.Centre);
    centres_->setData(keys, centres, true);

    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    for (std::size_t i = 1; i <= contributions_.size(); ++i)
        ticker->addTick(static_cast<double>(i), QStringLiteral("A%1").arg(i));
    yAxis->setTicker(ticker);
    yAxis->setRange(0.4, static_cast<double>(contributions_.size()) + 0.6);

    // From the leftmost negative stack to the rightmost positive one, zero
    // always shown.
    double low = 0, high = 0;
    for (const fuzzy::TContribution& contribution : contributions_) {
        double negative = 0, positive = 0;
        for (const fuzzy::Extended part : contribution.Parts)
            (part < 0 ? negative : positive) += static_cast<double>(part);
        low = std::min({low, negative, static_cast<double>(contribution.Centre)});
        high = std::max({high, positive, static_cast<double>(contribution.Centre)});
    }
    if (high == low)
        high = 1;
    const double margin = (high - low) * 0.05;
    xAxis->setRange(low - margin, high + margin);
    RewriteNumbers();
}

void ContributionsChart::RewriteNumbers()
{
    setAccessibleDescription(AnalysisTexts::ContributionsDescription(contributions_));
    replot();
}

QString ContributionsChart::SegmentText(const QPointF& position) const
{
    if (!axisRect()->rect().contains(position.toPoint()))
        return {};
    const double key = yAxis->pixelToCoord(position.y());
    const double value = xAxis->pixelToCoord(position.x());
    const long alternative = std::lround(key);
    if (alternative < 1 || alternative > static_cast<long>(contributions_.size()) ||
        std::fabs(key - static_cast<double>(alternative)) > BarWidth / 2)
        return {};
    const fuzzy::TContribution& contribution = contributions_[static_cast<std::size_t>(alternative - 1)];
    // The segments as the bars stack them, on either side of zero.
    double positive = 0, negative = 0;
    for (std::size_t k = 0; k < contribution.Parts.size(); ++k) {
        const auto part = static_cast<double>(contribution.Parts[k]);
        double& base = part < 0 ? negative : positive;
        const double from = std::min(base, base + part), to = std::max(base, base + part);
        base += part;
        if (value >= from && value <= to && from != to)
            return AnalysisTexts::PartText(static_cast<int>(alternative), static_cast<int>(k) + 1, contribution);
    }
    return {};
}

QString ContributionsChart::DataText() const
{
    return AnalysisTexts::ContributionsData(contributions_);
}

void ContributionsChart::CopyData() const
{
    QGuiApplication::clipboard()->setText(DataText());
}

std::unique_ptr<QMenu> ContributionsChart::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    AddChartItems(
        *menu, *this, [] { return QStringLiteral("Вклад критериев"); }, [this] { CopyData(); },
        [](const std::function<void()>& command) { RunHandler(command); });
    return menu;
}

void ContributionsChart::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);
    ShowHoverText(*this, event->globalPosition().toPoint(), SegmentText(event->position()));
}

void ContributionsChart::contextMenuEvent(QContextMenuEvent* event)
{
    OpenChartMenu(MakeContextMenu(), event->globalPos());
}
