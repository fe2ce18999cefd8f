#pragma once

#include "components/chart/StackedBarsChart.h"
#include "fuzzy/Contributions.h"

#include <memory>
#include <vector>

class QMenu;

// "Вклад критериев": one horizontal bar per alternative, A1 at the top, made
// of one segment per criterion as long as that criterion's part of the
// alternative's centre of gravity: positive parts stacked right of zero,
// negative ones left of it. A marker on each bar stands at its centre.
class ContributionsChart : public StackedBarsChart {
    Q_OBJECT

public:
    explicit ContributionsChart(QWidget* parent = nullptr);

    // One colour per criterion, the same in every bar.
    static QColor CriterionColour(int criterion) { return SeriesColour(criterion - 1); }

    void SetContributions(std::vector<fuzzy::TContribution> contributions);
    const std::vector<fuzzy::TContribution>& Contributions() const { return contributions_; }
    // Writes the numbers again with the current decimal separator.
    void RewriteNumbers();

    // "A2 · C1: 0,916666666666667 (50 %)" for the segment at a position in
    // the widget, empty where none lies.
    QString SegmentText(const QPointF& position) const;
    // The table "Копировать данные" puts on the clipboard.
    QString DataText() const;
    void CopyData() const;

    std::unique_ptr<QMenu> MakeContextMenu();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::vector<fuzzy::TContribution> contributions_;
};
