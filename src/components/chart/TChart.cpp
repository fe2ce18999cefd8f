#include "TChart.h"

#include "ChartMenu.h"
#include "CurvesDescription.h"
#include "PlotTweaks.h"
#include "ReadableTicker.h"
#include "TLineSeries.h"
#include "base/QtNumberText.h"
#include "fuzzy/Errors.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// How far from a drawn point the hover read-out still names it, in pixels.
constexpr double HoverReach = 12;

} // namespace

TChart::TChart(QWidget* parent)
    : QCustomPlot(parent), title_(NewMeasuredTitle(this)), plotArea_(axisRect()), startXRange_(xAxis->range()),
      startYRange_(yAxis->range())
{
    // The replot QCustomPlot queued for itself; the one queued by
    // MarkForRepaint stands in for it.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    mReplotQueued = false;
    setBackground(palette().button());
    axisRect()->setBackground(Qt::NoBrush);
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, title_);
    title_->setFont(font());
    // Each series adds its own entry as it becomes active.
    setAutoAddPlottableToLegend(false);
    legend->setVisible(false);
    legend->setFont(font());
    legend->setBrush(Qt::white);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);

    connect(this, &QCustomPlot::beforeReplot, this, [this] { replotQueued_ = false; });
    connect(this, &QCustomPlot::beforeReplot, this, &TChart::ApplyAutomaticRange);
    connect(this, &QCustomPlot::beforeReplot, this, &TChart::UpdateAccessibleDescription);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        MeasureLabelsOnce(*this, *axis);
        axis->setTickLabelFont(font());
        axis->setTicker(QSharedPointer<ReadableTicker>::create(*axis));
        // Plain "g": the labels are finished text, without the axis' own
        // exponent typesetting.
        axis->setNumberFormat(QStringLiteral("g"));
        connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this, axis](const QCPRange& range) {
                    if (!settingRange_)
                        automaticRange_ = false;
                    KeepTicksApart(*axis, range);
                });
    }
    // The top and right axes are never shown; without ticks they skip
    // choosing them at every layout pass.
    for (QCPAxis* hidden : {xAxis2, yAxis2}) {
        hidden->setTicks(false);
        hidden->setTickLabels(false);
    }
    connect(this, &QCustomPlot::mouseDoubleClick, this, [this] {
        RestoreAutomaticRange();
        replot();
    });
}

TChart::~TChart() = default;

std::unique_ptr<TChart> TChart::Copy() const
{
    auto copy = std::make_unique<TChart>(nullptr);
    // The parts take their fonts when made; a window's chart has the window's.
    copy->setFont(font());
    copy->title_->setFont(title_->font());
    copy->legend->setFont(legend->font());
    copy->xAxis->setTickLabelFont(xAxis->tickLabelFont());
    copy->yAxis->setTickLabelFont(yAxis->tickLabelFont());
    copy->startXRange_ = startXRange_;
    copy->startYRange_ = startYRange_;
    copy->xAxis->setRange(startXRange_);
    copy->yAxis->setRange(startYRange_);
    copy->SetTitle(Title());
    copy->SetLegendVisible(LegendVisible());
    for (const auto& series : series_) {
        TLineSeries& same = copy->AddSeries(series->SeriesColor(), series->Title(), series->Active());
        // A kept curve as its generator, whatever its number of points.
        if (series->Curve().Count() > 0)
            same.AddCurve(series->Curve());
        for (const fuzzy::TPoint& point : series->Points().AddedPoints())
            same.AddXY(point.X, point.Y);
    }
    copy->RestoreAutomaticRange();
    copy->resize(size());
    return copy;
}

QString TChart::Title() const
{
    return title_->text();
}

void TChart::SetTitle(const QString& title)
{
    title_->setText(title);
    MarkForRepaint();
}

bool TChart::LegendVisible() const
{
    return legend->visible();
}

void TChart::SetLegendVisible(bool visible)
{
    // A shown legend stands in a column of its own right of the plot, so
    // that it never covers a curve.
    if (visible && !legendColumn_) {
        axisRect()->insetLayout()->take(legend);
        legendColumn_ = new QCPLayoutGrid;
        legendColumn_->setMargins(QMargins(0, 0, 4, 0));
        plotLayout()->addElement(1, 1, legendColumn_);
        plotLayout()->setColumnStretchFactor(1, 0.001);
        legendColumn_->addElement(0, 0, legend);
        legendColumn_->addElement(1, 0, new QCPLayoutElement(this));
        legendColumn_->setRowStretchFactor(0, 0.001);
    } else if (!visible && legendColumn_) {
        legendColumn_->take(legend);
        plotLayout()->remove(legendColumn_);
        plotLayout()->simplify();
        legendColumn_ = nullptr;
        axisRect()->insetLayout()->addElement(legend, Qt::AlignRight | Qt::AlignTop);
    }
    legend->setVisible(visible);
    MarkForRepaint();
}

TLineSeries& TChart::AddSeries(TColor color, const QString& title, bool active)
{
    series_.push_back(std::make_unique<TLineSeries>(xAxis, yAxis, color, title, active));
    TLineSeries& series = *series_.back();
    connect(&series, &TLineSeries::Changed, this, &TChart::MarkForRepaint);
    // An emptied curve gives the axes back to the points shown.
    connect(&series, &TLineSeries::Emptied, this, &TChart::RestoreAutomaticRange);
    connect(&series, &TLineSeries::ActiveChanged, this, [this] {
        LegendChanged();
        MarkForRepaint();
    });
    LegendChanged();
    MarkForRepaint();
    return series;
}

TLineSeries& TChart::Series(int index) const
{
    if (index < 0 || std::size_t(index) >= series_.size())
        throw fuzzy::EListError(index);
    return *series_[std::size_t(index)];
}

int TChart::SeriesCount() const
{
    return int(series_.size());
}

void TChart::SetTexts(TTexts texts)
{
    texts_ = std::move(texts);
    MarkForRepaint();
}

void TChart::RestoreAutomaticRange()
{
    automaticRange_ = true;
}

void TChart::MarkForRepaint()
{
    // Queued here rather than by QCustomPlot, whose queued replot runs even
    // where a replot in between, such as the one of being shown, has drawn
    // the change already.
    if (replotQueued_)
        return;
    replotQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (replotQueued_)
                replot();
        },
        Qt::QueuedConnection);
}

void TChart::LegendChanged()
{
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

void TChart::ApplyAutomaticRange()
{
    if (!automaticRange_)
        return;
    double xLow = std::numeric_limits<double>::infinity();
    double xHigh = -xLow;
    double yLow = xLow;
    double yHigh = -xLow;
    for (const auto& series : series_) {
        const SeriesPoints& points = series->Points();
        if (!series->Active() || points.Empty())
            continue;
        xLow = std::min(xLow, points[0].X);
        xHigh = std::max(xHigh, points.Back().X);
        const auto [min, max] = points.MinMaxY(0, points.Size());
        yLow = std::min(yLow, points[min].Y);
        yHigh = std::max(yHigh, points[max].Y);
    }
    if (xLow > xHigh) {
        xLow = startXRange_.lower;
        xHigh = startXRange_.upper;
        yLow = startYRange_.lower;
        yHigh = startYRange_.upper;
    }
    // A single X or Y still gets an axis of some length around it.
    const auto widen = [](double& low, double& high) {
        if (low == high) {
            const double margin = low == 0 ? 1 : std::abs(low) * 0.1;
            low -= margin;
            high += margin;
        }
    };
    widen(xLow, xHigh);
    widen(yLow, yHigh);
    settingRange_ = true;
    xAxis->setRange(xLow, xHigh);
    yAxis->setRange(yLow, yHigh);
    settingRange_ = false;
}

void TChart::updateLayout()
{
    // Ticks are chosen for the axis length of the layout before, and their
    // labels' widths move the margins and so the length: lay out again
    // until the length holds, for the screen as for an image.
    for (int pass = 0;; ++pass) {
        const QRect before = plotArea_->rect();
        QCustomPlot::updateLayout();
        if (plotArea_->rect() == before || pass == 2)
            break;
        // Ticks chosen anew for the new length: with the labels they had,
        // the margins hold, and another pass would lay out all as it stands.
        for (QCPAxis* axis : {xAxis, yAxis})
            AxisInternals::ChooseTicks(*axis);
        if (AxisInternals::MarginHolds(*xAxis) && AxisInternals::MarginHolds(*yAxis))
            break;
    }
}

void TChart::KeepTicksApart(QCPAxis& axis, const QCPRange& range)
{
    const double least = ReadableTicker::MinimumRangeSize(range);
    if (range.size() >= least)
        return;
    // Widening may raise the magnitude and so the least size; the range
    // signal brings this back until it holds.
    const double centre = range.center();
    axis.setRange(centre - least / 2, centre + least / 2);
}

void TChart::UpdateAccessibleDescription()
{
    // Setting it tells a listening screen reader; only a change is news.
    std::vector<const TLineSeries*> series;
    for (const auto& curve : series_)
        series.push_back(curve.get());
    const QString description =
        CurvesDescription(series, texts_.SpokenCurve ? texts_.SpokenCurve : SpokenCurve(CurveShape));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

QString TChart::NearestPointText(const QPointF& position) const
{
    const TLineSeries* nearestSeries = nullptr;
    fuzzy::TPoint nearest;
    double nearestDistance = HoverReach * HoverReach;
    const auto consider = [&](const TLineSeries& series, SeriesPoints::Index index) {
        const fuzzy::TPoint point = series.Points()[index];
        const double dx = xAxis->coordToPixel(point.X) - position.x();
        const double dy = yAxis->coordToPixel(point.Y) - position.y();
        if (dx * dx + dy * dy <= nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearestSeries = &series;
            nearest = point;
        }
    };
    // Each pixel column within reach holds any number of points: its first
    // and last, and the one whose Y is nearest the pointer, stand for them.
    const double pointerY = yAxis->pixelToCoord(position.y());
    const int reach = int(std::ceil(HoverReach));
    for (const auto& series : series_) {
        const SeriesPoints& points = series->Points();
        if (!series->Active() || points.Empty())
            continue;
        SeriesPoints::Index begin =
            points.LowerBound(PixelColumnStart(position.x() - reach), 0, points.Size());
        for (int column = -reach; column <= reach && begin < points.Size(); ++column) {
            const SeriesPoints::Index end =
                points.LowerBound(PixelColumnStart(position.x() + column + 1), begin, points.Size());
            if (end > begin) {
                consider(*series, begin);
                consider(*series, end - 1);
                consider(*series, points.NearestY(pointerY, begin, end));
            }
            begin = end;
        }
    }
    if (!nearestSeries)
        return {};
    QString text = QStringLiteral("X = ") + QtNumberText::FromReal(nearest.X) + QStringLiteral("\nμ = ") +
                   QtNumberText::FromReal(nearest.Y);
    if (!nearestSeries->Title().isEmpty())
        text = nearestSeries->Title() + u'\n' + text;
    const QString details = texts_.CurveDetails ? texts_.CurveDetails(*nearestSeries) : QString();
    if (!details.isEmpty())
        text += u'\n' + details;
    return text;
}

QString TChart::LegendEntryText(const QPointF& position) const
{
    if (!texts_.CurveDetails || !legend->visible())
        return {};
    for (const auto& series : series_) {
        const QCPAbstractLegendItem* entry = legend->itemWithPlottable(series->Graph());
        if (!entry || !entry->outerRect().contains(position.toPoint()))
            continue;
        const QString details = texts_.CurveDetails(*series);
        if (!details.isEmpty())
            return series->Title() + u'\n' + details;
    }
    return {};
}

QString TChart::DataText() const
{
    return texts_.Data ? texts_.Data(*this) : QString();
}

void TChart::CopyData()
{
    QGuiApplication::clipboard()->setText(DataText());
}

double TChart::PixelColumnStart(double pixel) const
{
    // Pixel columns are whole pixels; the key axis grows to the right.
    return xAxis->pixelToCoord(std::floor(pixel));
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    QString text = NearestPointText(event->position());
    if (text.isEmpty())
        text = LegendEntryText(event->position());
    ShowHoverText(*this, event->globalPosition().toPoint(), text);
}

std::unique_ptr<QMenu> TChart::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (QAction* item : leadingMenuItems_)
        if (item)
            menu->addAction(item);
    if (!menu->isEmpty())
        menu->addSeparator();
    const auto run = [this](const std::function<void()>& command) {
        if (runCommand_)
            runCommand_(command);
        else
            command();
    };
    AddChartItems(
        *menu, *this, [this] { return Title(); }, [this] { CopyData(); }, run);
    connect(menu->addAction(QStringLiteral("Исходный масштаб")), &QAction::triggered, this, [this] {
        RestoreAutomaticRange();
        replot();
    });
    for (QAction* item : menuItems_)
        if (item)
            menu->addAction(item);
    return menu;
}

void TChart::AddLeadingMenuItem(QAction* item)
{
    leadingMenuItems_.append(item);
}

void TChart::AddMenuItem(QAction* item)
{
    menuItems_.append(item);
}

void TChart::SetCommandRunner(CommandRunner runner)
{
    runCommand_ = std::move(runner);
}

void TChart::contextMenuEvent(QContextMenuEvent* event)
{
    OpenChartMenu(MakeContextMenu(), event->globalPos());
}
