/*
 * Turns a calculation into the texts of its results, one cell at a time, and joins them into a
 * tab-separated block. ResultsData builds each row through ResultText, so copied cells match the
 * single ones.
 */
#include "ResultTexts.h"

#include "Calculation.h"
#include "base/QtNumberText.h"

QStringList ResultHeads()
{
    // The order must follow TResultColumn, since ResultsData puts cells under these heads by
    // enumerator value.
    return {QStringLiteral("Альтернатива"),  QStringLiteral("От"),
            QStringLiteral("Середина"),      QStringLiteral("До"),
            QStringLiteral("Центр тяжести"), QStringLiteral("Место")};
}

QString ResultText(const TCalculation& calculation, int alternative, TResultColumn column)
{
    using QtNumberText::FromReal;
    // Throws std::out_of_range for an alternative without a triangle, whichever column is asked.
    const fuzzy::TGrade& triangle = calculation.Triangle(alternative);
    switch (column) {
    case TResultColumn::Alternative:
        return QStringLiteral("A%1").arg(alternative);
    case TResultColumn::From:
        return FromReal(triangle.From);
    case TResultColumn::Middle:
        return FromReal(triangle.Middle);
    case TResultColumn::To:
        return FromReal(triangle.To);
    case TResultColumn::Centroid:
        return FromReal(calculation.Centroid(alternative));
    case TResultColumn::Place:
        return calculation.Place(alternative) > 0 ? QString::number(calculation.Place(alternative)) : QString();
    }
    return {};
}

QString ResultsData(const TCalculation& calculation)
{
    // Two computed alternatives give three lines of five tabs each; with none, only the heads
    // remain.
    QString text = ResultHeads().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int alternative = 1; alternative <= calculation.ComputedCount(); ++alternative) {
        for (int column = 0; column < ResultColumnCount; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += ResultText(calculation, alternative, TResultColumn(column));
        }
        text += QLatin1Char('\n');
    }
    return text;
}
