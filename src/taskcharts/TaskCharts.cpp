/*
 * Creates the two charts with fixed titles, bounds and series, and draws computed curves into
 * them. Both makers share MakeChart for the common set-up and then add their series in index
 * order. OffscreenCharts uses the same makers under a hidden parent widget, so both uses get the
 * same look.
 */
#include "TaskCharts.h"

#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/dialogs/ErrorBox.h"
#include "platform/WindowFont.h"

#include <utility>

namespace {

TChart* MakeChart(const QString& title, const QRect& bounds, bool legend, QWidget* parent)
{
    auto* chart = new TChart(parent);
    chart->setGeometry(bounds);
    chart->SetTitle(title);
    chart->setAccessibleName(title);
    chart->SetLegendVisible(legend);
    chart->SetCommandRunner([](const std::function<void()>& command) { RunHandler(command); });
    return chart;
}

} // namespace

TChart* MakeScaleChart(QWidget* parent)
{
    TChart* chart = MakeChart(QStringLiteral("Шкала важности"), {40, 272, 281, 185}, false, parent);
    // The order of these calls sets each curve's index, so grade 1 is the green one added second.
    chart->AddSeries(clRed, {}, true);
    chart->AddSeries(clGreen, {}, true);
    chart->AddSeries(clYellow, {}, true);
    chart->AddSeries(clBlue, {}, true);
    chart->AddSeries(-1, {}, true);
    chart->AddSeries(16744703, {}, true);
    return chart;
}

TChart* MakeResultChart(QWidget* parent)
{
    TChart* chart = MakeChart(QStringLiteral("Полученные данные"), {360, 269, 393, 188}, true, parent);
    chart->AddSeries(clGreen, QStringLiteral("Series1"), false);
    chart->AddSeries(clYellow, QStringLiteral("1"), true);
    chart->AddSeries(clBlue, QStringLiteral("2"), true);
    chart->AddSeries(33023, QStringLiteral("3"), true);
    chart->AddSeries(clGray, QStringLiteral("4"), true);
    chart->AddSeries(clRed, QStringLiteral("5"), true);
    chart->AddSeries(clGreen, QStringLiteral("6"), true);
    return chart;
}

void DrawCurve(TLineSeries& series, fuzzy::TCurve curve)
{
    // The curve is moved into the series, so the failure must be asked of the series and no longer
    // of `curve`.
    series.AddCurve(std::move(curve));
    // The points before a failure stay drawn.
    series.Curve().RaiseFailure();
}

OffscreenCharts::OffscreenCharts()
{
    // The charts are children of client_, which deletes them, so the plain pointers need no
    // delete. As with any QWidget, a QApplication must exist before this object is made.
    client_.setFont(WindowFont());
    scale_ = MakeScaleChart(&client_);
    result_ = MakeResultChart(&client_);
}
