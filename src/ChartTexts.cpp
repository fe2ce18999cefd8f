/*
 * Supplies charts with text made from the grades their curves were drawn from. Both tables start
 * from CurvesWithGrades, whose indices label the rows and fetch the grades, so an inactive or
 * empty curve leaves a gap in the numbering instead of renumbering the rest. The two public
 * functions hand these helpers to the chart as callbacks.
 */
#include "ChartTexts.h"

#include "components/QtNumberText.h"
#include "components/TLineSeries.h"
#include "fuzzy/Ranking.h"

#include <vector>

namespace {

using QtNumberText::FromReal;

// The curves drawn from a kept grade, by index; the tables may have changed
// since, so the grades are the curves' own.
std::vector<int> CurvesWithGrades(const TChart& chart)
{
    // With curves 0 and 2 active and filled and curve 1 inactive, this gives {0, 2}.
    std::vector<int> drawn;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (chart.Series(i).Active() && chart.Series(i).Curve().Count() > 0)
            drawn.push_back(i);
    return drawn;
}

QString GradeColumns(const fuzzy::TGrade& grade)
{
    return FromReal(grade.From) + u'\t' + FromReal(grade.Middle) + u'\t' + FromReal(grade.To);
}

QString ScaleData(const TChart& chart)
{
    QString text = QStringLiteral("Оценка\tОт\tСередина\tДо\n");
    for (const int k : CurvesWithGrades(chart))
        text += QString::number(k) + u'\t' + GradeColumns(chart.Series(k).Curve().Grade()) + u'\n';
    return text;
}

QString ResultData(const TChart& chart)
{
    // drawn, centroids and places run in parallel by row, while drawn[row] is the alternative's
    // number: for {0, 2}, row 1 prints alternative 2 with centroids[1] and places[1].
    const std::vector<int> drawn = CurvesWithGrades(chart);
    std::vector<fuzzy::Extended> centroids;
    for (const int i : drawn)
        centroids.push_back(fuzzy::Centroid(chart.Series(i).Curve().Grade()));
    // Ranked among the drawn curves alone, so switching one off can move others up.
    const std::vector<int> places = fuzzy::PlacesLargestFirst(centroids);
    QString text = QStringLiteral("Альтернатива\tОт\tСередина\tДо\tЦентр тяжести\tМесто\n");
    for (std::size_t row = 0; row < drawn.size(); ++row)
        text += QString::number(drawn[row]) + u'\t' + GradeColumns(chart.Series(drawn[row]).Curve().Grade()) +
                u'\t' + FromReal(centroids[row]) + u'\t' + QString::number(places[row]) + u'\n';
    return text;
}

// An alternative's triangle and centre of gravity, one per line.
QString ResultDetails(const TLineSeries& series)
{
    if (series.Curve().Count() == 0)
        return {};
    const fuzzy::TGrade& grade = series.Curve().Grade();
    return QStringLiteral("От = ") + FromReal(grade.From) + QStringLiteral("\nСередина = ") + FromReal(grade.Middle) +
           QStringLiteral("\nДо = ") + FromReal(grade.To) + QStringLiteral("\nЦентр тяжести = ") +
           FromReal(fuzzy::Centroid(grade));
}

} // namespace

TChart::TTexts ScaleChartTexts()
{
    return {{}, ScaleData, {}};
}

TChart::TTexts ResultChartTexts()
{
    return {ResultDetails, ResultData, {}};
}
