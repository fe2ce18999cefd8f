/*
 * Builds the texts a chart gives about its curves, as callbacks that read the chart or the
 * calculation when called. The scale chart gets just a table of its drawn grades; the result chart
 * gets a curve's details, the calculation's table and a spoken sentence.
 */
#include "ChartTexts.h"

#include "base/QtNumberText.h"
#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"
#include "components/chart/CurvesDescription.h"
#include "components/chart/TLineSeries.h"
#include "fuzzy/Ranking.h"

#include <vector>

namespace {

using QtNumberText::FromReal;

// The curves drawn from a kept grade, by index; the tables may have changed
// since, so the grades are the curves' own.
std::vector<int> CurvesWithGrades(const TChart& chart)
{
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

TChart::TTexts ResultChartTexts(const TChart& chart, const TCalculation& calculation)
{
    // The lambdas hold references, so the calculation and the chart must outlive the returned
    // texts.
    const auto data = [&calculation](const TChart&) { return ResultsData(calculation); };
    // "треугольник (0; 1,5; 4), центр тяжести 1,83333333333333, место 2"
    const auto spoken = [&chart, &calculation](const TLineSeries& series) {
        QString text = CurveShape(series);
        if (series.Curve().Count() == 0)
            return text;
        text += QStringLiteral(", центр тяжести ") + FromReal(fuzzy::Centroid(series.Curve().Grade()));
        // Matching by address finds the alternative's number, which counts from 1; a place of 0
        // adds nothing to the sentence.
        for (int i = 1; i <= calculation.ComputedCount() && i < chart.SeriesCount(); ++i)
            if (&chart.Series(i) == &series && calculation.Place(i) > 0)
                text += QStringLiteral(", место ") + QString::number(calculation.Place(i));
        return text;
    };
    return {ResultDetails, data, spoken};
}
