#pragma once

#include "TColor.h"

#include "QCustomPlotHeaders.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class TLineSeries;

// A two-dimensional line chart on the button-face panel, with a title above
// the plot, a legend beside it when shown, and curves addressed by index in
// the order they were added. Its axes follow the points shown until the user
// zooms (wheel) or pans (drag); a double-click returns to them, and so does
// emptying a curve; with no point shown they are the axes it starts with.
// Hovering shows the nearest drawn point. Tick labels are
// written as the cells write numbers and never run together; zooming in
// stops where they could no longer tell neighbouring ticks apart.
class TChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent);
    ~TChart() override;

    QString Title() const;
    void SetTitle(const QString& title);

    bool LegendVisible() const;
    void SetLegendVisible(bool visible);

    TLineSeries& AddSeries(TColor color, const QString& title, bool active);
    // Throws fuzzy::EListError outside 0 ... SeriesCount() - 1.
    TLineSeries& Series(int index) const;
    int SeriesCount() const;

    // The texts that depend on what the curves stand for, which only the
    // chart's user knows. Each may be left empty.
    struct TTexts {
        // Lines shown under a hovered point's X and μ and, after the curve's
        // title, as its legend entry's tool tip; "" for none.
        std::function<QString(const TLineSeries&)> CurveDetails;
        // What "Копировать данные" copies.
        std::function<QString(const TChart&)> Data;
        // A drawn curve as the spoken description names it; by default its shape.
        std::function<QString(const TLineSeries&)> SpokenCurve;
    };
    void SetTexts(TTexts texts);

    // A chart of its own, not shown, with this one's size, fonts, title,
    // legend and curves, at the automatic range: what it shows apart from
    // the user's zoom, to be drawn elsewhere without changing this one.
    std::unique_ptr<TChart> Copy() const;

    bool AutomaticRange() const { return automaticRange_; }
    void RestoreAutomaticRange();

    // The text the hover read-out shows for the point nearest to `position`
    // (widget pixels), or "" when no drawn point is near.
    QString NearestPointText(const QPointF& position) const;
    // The tool tip of the legend entry at `position`, or "" where there is
    // none or its curve is not drawn.
    QString LegendEntryText(const QPointF& position) const;

    // "Копировать данные": what the chart's user makes of its curves.
    QString DataText() const;
    void CopyData();

    // The right-click menu: the leading items added, "Копировать
    // изображение", "Сохранить изображение…", "Копировать данные",
    // "Исходный масштаб", then the items added, each in the order added.
    // The chart does not own them.
    std::unique_ptr<QMenu> MakeContextMenu();
    void AddLeadingMenuItem(QAction* item);
    void AddMenuItem(QAction* item);

    // Runs what a menu command does, so that the window can show what it
    // throws; by default the command simply runs.
    using CommandRunner = std::function<void(const std::function<void()>&)>;
    void SetCommandRunner(CommandRunner runner);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateLayout() override;

private:
    // Changes are drawn once the running event is done.
    void MarkForRepaint();
    void LegendChanged();
    void ApplyAutomaticRange();
    // The smallest X drawn in the pixel column that holds `pixel`.
    double PixelColumnStart(double pixel) const;
    void KeepTicksApart(QCPAxis& axis, const QCPRange& range);
    // The curves as a screen reader describes them, renewed before each
    // drawing so that it follows every command.
    void UpdateAccessibleDescription();

    std::vector<std::unique_ptr<TLineSeries>> series_;
    QCPTextElement* title_;
    // Asking QCustomPlot for it searches the whole layout.
    QCPAxisRect* const plotArea_;
    QCPLayoutGrid* legendColumn_ = nullptr;
    bool automaticRange_ = true;
    bool settingRange_ = false;
    bool replotQueued_ = false;
    CommandRunner runCommand_;
    QList<QPointer<QAction>> leadingMenuItems_;
    QList<QPointer<QAction>> menuItems_;
    TTexts texts_;
    QCPRange startXRange_;
    QCPRange startYRange_;
};
