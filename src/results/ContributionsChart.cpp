/*
 * Keeps one set of contributions from which the bars, the accessible description, the hover text
 * and the copied table are all made. New contributions replace the bars and then refresh the
 * numbers; a change of number format needs only the refresh. Mouse moves look up the segment under
 * the pointer, and a right click opens a menu whose copy command uses the same data text.
 */
#include "ContributionsChart.h"

#include "components/chart/ChartMenu.h"
#include "components/dialogs/ErrorBox.h"
#include "decision/AnalysisTexts.h"
#include "decision/DecisionSections.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

ContributionsChart::ContributionsChart(QWidget* parent) : StackedBarsChart(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Вклад критериев"));
    xAxis->setLabel(ContributionsSection::Bars({}).ValueAxisLabel);
}

void ContributionsChart::SetContributions(std::vector<fuzzy::TContribution> contributions)
{
    // Stored first, because the bars and the description below are both made from the member.
    contributions_ = std::move(contributions);
    SetBars(ContributionsSection::Bars(contributions_));
    RewriteNumbers();
}

void ContributionsChart::RewriteNumbers()
{
    setAccessibleDescription(AnalysisTexts::ContributionsDescription(contributions_));
    replot();
}

QString ContributionsChart::SegmentText(const QPointF& position) const
{
    const std::optional<TSegment> segment = SegmentAt(position);
    if (!segment)
        return {};
    // Segments count from zero and the text from one: Category 1, Series 0 is named as 2 and 1,
    // while the contribution is still read at index 1.
    return AnalysisTexts::PartText(segment->Category + 1, segment->Series + 1,
                                   contributions_[std::size_t(segment->Category)]);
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
    // The returned pointer owns the menu though the chart is its parent: a QObject deleted first
    // leaves its parent's list.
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
