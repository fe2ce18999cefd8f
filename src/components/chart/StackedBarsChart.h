#pragma once

#include "QCustomPlotHeaders.h"
#include "base/StackedBars.h"

#include <optional>
#include <vector>

// A chart of stacked horizontal bars (TStackedBars): one bar per category,
// the first at the top, one segment per series, positive values stacked
// right of zero and negative ones left of it, a marker on each bar, and a
// legend in a row of its own under the plot. It knows nothing of what the
// bars stand for.
class StackedBarsChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit StackedBarsChart(QWidget* parent = nullptr);

    // One colour per series, the same in every bar, told apart also by
    // people with a colour vision deficiency (Okabe and Ito's palette).
    static QColor SeriesColour(int series);

    void SetBars(const TStackedBars& bars);
    const TStackedBars& Bars() const { return shown_; }

    // The segment at a position in the widget: its category and series, from
    // 0; none where no segment lies.
    struct TSegment {
        int Category;
        int Series;
    };
    std::optional<TSegment> SegmentAt(const QPointF& position) const;

    // Room for six bars and their legend beside a window.
    QSize sizeHint() const override { return {420, 300}; }

private:
    TStackedBars shown_;
    std::vector<QCPBars*> bars_;
    QCPGraph* markers_ = nullptr;
};
