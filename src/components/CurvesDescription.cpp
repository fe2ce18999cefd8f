#include "CurvesDescription.h"

#include "TChart.h"
#include "TLineSeries.h"
#include "fuzzy/NumberText.h"

#include <QStringList>

namespace {

// Six significant digits are plenty to listen to, and spare the listener
// the last digits of X values summed up step by step.
QString Number(double value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QString::fromStdString(fuzzy::DecimalSeparator()));
}

// 1 точка, 2 точки, 5 точек, 11 точек, 21 точка.
QString Points(TLineSeries::Index count)
{
    // The last two digits decide first: 111 ends in 1 but goes with 11, while 121 goes with 1.
    const int lastTwo = int(count % 100);
    const int last = int(count % 10);
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "точек"
                       : last == 1                      ? "точка"
                       : (last >= 2 && last <= 4)       ? "точки"
                                                        : "точек";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

// A membership curve by its triangle, written as the tables write numbers;
// points added one by one, which have none, by their number and X range.
QString CurveSummary(const TLineSeries& series)
{
    const fuzzy::TCurve& curve = series.Curve();
    if (curve.Count() > 0) {
        const fuzzy::TGrade& grade = curve.Grade();
        const auto text = [](double value) { return QString::fromStdString(fuzzy::RealToText(value)); };
        return QStringLiteral("треугольник (%1; %2; %3)").arg(text(grade.From), text(grade.Middle), text(grade.To));
    }
    return QStringLiteral("%1, X от %2 до %3")
        .arg(Points(series.Count()), Number(series.XValue(0)), Number(series.XValue(series.Count() - 1)));
}

} // namespace

QString CurvesDescription(const TChart& chart)
{
    QStringList curves;
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        const TLineSeries& series = chart.Series(i);
        if (!series.Active() || series.Count() == 0)
            continue;
        const QString name = series.Title().isEmpty() ? QStringLiteral("Кривая %1").arg(i) : series.Title();
        curves << name + QStringLiteral(": ") + CurveSummary(series) + QStringLiteral(".");
    }
    return curves.isEmpty() ? QStringLiteral("Кривых нет.") : curves.join(QLatin1Char(' '));
}
