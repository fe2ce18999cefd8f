/*
 * Puts a chart's drawn curves into Russian sentences for a screen reader. CurvesDescription picks
 * the curves and joins their sentences, leaving what is said of each to a callback; CurveShape
 * fits that callback's signature.
 */
#include "CurvesDescription.h"

#include "TLineSeries.h"
#include "base/QtNumberText.h"

#include <QStringList>

namespace {

// Six significant digits are plenty to listen to, and spare the listener
// the last digits of X values summed up step by step.
QString Number(double value)
{
    return QtNumberText::Rounded(value, 6);
}

// 1 точка, 2 точки, 5 точек, 11 точек, 21 точка.
QString Points(TLineSeries::Index count)
{
    // The last two digits go first, since 11 to 14 override the last digit: 111 gives "точек", 121
    // gives "точка".
    const int lastTwo = int(count % 100);
    const int last = int(count % 10);
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "точек"
                       : last == 1                      ? "точка"
                       : (last >= 2 && last <= 4)       ? "точки"
                                                        : "точек";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

} // namespace

QString CurveShape(const TLineSeries& series)
{
    const fuzzy::TCurve& curve = series.Curve();
    if (curve.Count() > 0) {
        const fuzzy::TGrade& grade = curve.Grade();
        return QStringLiteral("треугольник (%1; %2; %3)")
            .arg(QtNumberText::FromReal(grade.From), QtNumberText::FromReal(grade.Middle),
                 QtNumberText::FromReal(grade.To));
    }
    // Needs at least one point, as it reads the first and the last; CurvesDescription skips empty
    // series before calling `spoken`.
    return QStringLiteral("%1, X от %2 до %3")
        .arg(Points(series.Count()), Number(series.XValue(0)), Number(series.XValue(series.Count() - 1)));
}

QString CurvesDescription(const std::vector<const TLineSeries*>& series, const SpokenCurve& spoken)
{
    QStringList curves;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const TLineSeries& curve = *series[i];
        if (!curve.Active() || curve.Count() == 0)
            continue;
        // Skipped curves still count in i: with series 0 inactive, an untitled series 1 remains
        // "Кривая 1".
        const QString name = curve.Title().isEmpty() ? QStringLiteral("Кривая %1").arg(i) : curve.Title();
        curves << name + QStringLiteral(": ") + spoken(curve) + QStringLiteral(".");
    }
    return curves.isEmpty() ? QStringLiteral("Кривых нет.") : curves.join(QLatin1Char(' '));
}
