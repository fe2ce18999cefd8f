/*
 * Chooses the one line that tells how a calculation stands, and ranks its triangles by the
 * indices. ResultsLine() reads the calculation alone; AnalysisLine() falls back on it and
 * otherwise makes the analysis compute itself, returning an empty text as the sign that there is
 * something to show.
 */
#include "ResultsLine.h"

#include "ResultsAnalysis.h"
#include "calculation/Calculation.h"

#include <vector>

QString ResultsLine(const TCalculation& calculation)
{
    if (!calculation.Run())
        return QStringLiteral("Нажмите «Расчет», чтобы получить результаты.");
    if (!calculation.Complete())
        return calculation.Failure().isEmpty() ? QStringLiteral("Расчет прерван.")
                                               : QStringLiteral("Расчет прерван: ") + calculation.Failure();
    // Here the calculation is complete and yet has a failure, that of a curve. AnalysisLine()
    // doesn't stop at this case, so the analysis is still shown.
    if (!calculation.Failure().isEmpty())
        return QStringLiteral("Кривая A%1 не достроена: ").arg(calculation.AtWork()) + calculation.Failure();
    if (calculation.ComputedCount() == 0)
        return QStringLiteral("Альтернатив нет.");
    return QStringLiteral("Места — по центру тяжести, от большего к меньшему.");
}

QString AnalysisLine(const TCalculation& calculation, ResultsAnalysis& analysis)
{
    if (!calculation.Run() || !analysis.HasCalculation() || !calculation.Complete() ||
        calculation.ComputedCount() == 0)
        return ResultsLine(calculation);
    analysis.Compute();
    // The same texts, the same steps: the copy stops where the command did.
    if (!analysis.Task().Complete())
        return QStringLiteral("Расчет прерван: ") + QString::fromStdString(analysis.Task().Failure());
    return {};
}

AnalysisTexts::TIndexRankings IndexRankings(const TCalculation& calculation)
{
    // Alternatives count from 1 and the vector from 0: of three, the triangle of alternative 3
    // lands at index 2.
    std::vector<fuzzy::TGrade> triangles;
    for (int alternative = 1; alternative <= calculation.ComputedCount(); ++alternative)
        triangles.push_back(calculation.Triangle(alternative));
    return fuzzy::RankByIndices(triangles);
}
