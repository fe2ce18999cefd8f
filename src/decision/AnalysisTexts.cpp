/*
 * Puts the numbers of a finished analysis into Russian sentences, table rows and tab-separated
 * data. Nothing is kept between calls: a text follows from the arguments and, where FromReal
 * writes a number, from the number format current at that moment. Small helpers spell labels such
 * as A1 and C1, and the larger functions join these with grades, shares and places. Labels count
 * from 1, vectors from 0, and an alternative set keeps A1 in bit 0, so the conversions between
 * them must stay in step.
 */
#include "AnalysisTexts.h"

#include "base/ControlCharacters.h"
#include "base/QtNumberText.h"
#include "task/GradeNames.h"

#include <QStringList>

#include <algorithm>

namespace AnalysisTexts {
namespace {

using QtNumberText::FromReal;

QString Alternative(int alternative)
{
    return QStringLiteral("A%1").arg(alternative);
}
QString Criterion(int criterion)
{
    return QStringLiteral("C%1").arg(criterion);
}

QString Percent(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QString FromCore(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString AlternativeNames(fuzzy::TAlternativeSet alternatives)
{
    QStringList names;
    for (const int alternative : fuzzy::AlternativesIn(alternatives))
        names << Alternative(alternative);
    return names.join(QStringLiteral(", "));
}

QString LeaderLine(fuzzy::TAlternativeSet leader)
{
    return QStringLiteral("Лидер: ") + AlternativeNames(leader) + u'.';
}

QString TypedGrade(const QString& typed, const TTask::Row& gradeNames)
{
    const QString named = NamedGradeHint(typed, gradeNames);
    return named.isEmpty() ? typed : named;
}

// Grades must ascend without repeats: a run grows only while the next grade is exactly one more,
// so 2, 2 would come out as "2, 2".
QString GradeRanges(const std::vector<int>& grades, const TTask::Row& gradeNames)
{
    // Grade n has its name at index n - 1. A grade outside the names gives an empty text instead
    // of a read past the end, and the default empty names leave bare numbers.
    const auto name = [&](int grade) {
        return grade >= 1 && grade <= int(gradeNames.size()) ? gradeNames[std::size_t(grade - 1)] : QString();
    };
    QStringList ranges;
    // For 1, 2, 3, 5 the first run ends at index 2 and gives "1–3"; first then moves to 3, and the
    // lone 5 is written without a dash.
    for (std::size_t first = 0; first < grades.size();) {
        std::size_t last = first;
        while (last + 1 < grades.size() && grades[last + 1] == grades[last] + 1)
            ++last;
        QString range = last == first ? QString::number(grades[first])
                                      : QString::number(grades[first]) + u'–' + QString::number(grades[last]);
        const QString from = name(grades[first]);
        const QString to = name(grades[last]);
        // A range with just one named end stays bare. Both names go into one arg call, so a name
        // that itself contains "%2" is not filled in.
        if (!from.isEmpty() && !to.isEmpty())
            range +=
                last == first ? QStringLiteral(" (%1)").arg(from) : QStringLiteral(" (%1 — %2)").arg(from, to);
        ranges << range;
        first = last + 1;
    }
    return ranges.isEmpty() ? QStringLiteral("—") : ranges.join(QStringLiteral(", "));
}

TImportanceRow ImportanceRow(int criterion, const fuzzy::TCriterionImportance& importance,
                             const TTask::Row& gradeNames)
{
    TImportanceRow row;
    row.Criterion = Criterion(criterion);
    row.Importance = TypedGrade(FromCore(importance.Typed), gradeNames);
    std::vector<int> stays;
    QStringList otherwise;
    QStringList failures;
    // One pass parts the trials: grades that keep the leader are gathered for GradeRanges, which
    // needs them ascending here; the others are written as "3: A2", or as "3: —" with the message
    // going to the tool tip.
    for (const fuzzy::TImportanceTrial& trial : importance.Trials) {
        if (trial.Stays) {
            stays.push_back(trial.Grade);
            continue;
        }
        const QString grade = QString::number(trial.Grade) + QStringLiteral(": ");
        if (trial.Outcome.HasLeader) {
            otherwise << grade + AlternativeNames(trial.Outcome.Leader);
        } else {
            otherwise << grade + QStringLiteral("—");
            // One line each, however the cell it quotes reads.
            failures << grade + WithVisibleControls(FromCore(trial.Outcome.Failure));
        }
    }
    row.Stays = GradeRanges(stays, gradeNames);
    row.Otherwise = otherwise.isEmpty() ? QStringLiteral("—") : otherwise.join(QStringLiteral("; "));
    row.OtherwiseToolTip = failures.join(u'\n');
    return row;
}

TRatingRow RatingRow(const fuzzy::TLeaderChange& change, const TTask::Row& gradeNames)
{
    // The four texts fill TRatingRow by position, and as all are QString a swapped pair would
    // still compile.
    return {Alternative(change.Alternative) + QStringLiteral(" · ") + Criterion(change.Criterion),
            TypedGrade(FromCore(change.Typed), gradeNames), GradeWithName(change.Becomes, gradeNames),
            AlternativeNames(change.Leader)};
}

QString NoStepChangesLine()
{
    return QStringLiteral("Ни один шаг оценки на одну градацию не меняет лидера.");
}

QString AssignmentsLine(const fuzzy::TAssignmentCount& count)
{
    // The percentage goes in last, so its own percent sign is not scanned by a later arg.
    return QStringLiteral("Лидер сохраняет первое место в %1 из %2 сочетаний важностей (%3).")
        .arg(count.Kept)
        .arg(count.Total)
        .arg(Percent(fuzzy::WholePercent(count.Kept, count.Total)));
}

QString GradeCountLine(const QString& gradeCount)
{
    return QStringLiteral("Число градаций «%1» не задает шкалу: устойчивость не оценивается.").arg(gradeCount);
}

QString PartText(int alternative, int criterion, const fuzzy::TContribution& contribution)
{
    const auto part = static_cast<std::size_t>(criterion - 1);
    QString text = Alternative(alternative) + QStringLiteral(" · ") + Criterion(criterion) + QStringLiteral(": ") +
                   FromReal(contribution.Parts[part]);
    // Tests whether there is a share, not whether it is zero: a share of 0 is still written, as
    // "(0 %)".
    if (const std::optional<int> share = fuzzy::SharePercent(contribution.Parts, part))
        text += QStringLiteral(" (") + Percent(*share) + u')';
    return text;
}

QString ContributionsData(const std::vector<fuzzy::TContribution>& contributions)
{
    QStringList head{QStringLiteral("Альтернатива")};
    // The first alternative sets the number of criterion columns, so all must have as many parts
    // for the lines to fit the head. No contributions leave the head line alone.
    const std::size_t criteria = contributions.empty() ? 0 : contributions.front().Parts.size();
    for (std::size_t k = 1; k <= criteria; ++k)
        head << Criterion(static_cast<int>(k));
    head << QStringLiteral("Центр тяжести");
    QString text = head.join(u'\t') + u'\n';
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        QStringList line{Alternative(static_cast<int>(i) + 1)};
        for (const fuzzy::Extended part : contributions[i].Parts)
            line << FromReal(part);
        line << FromReal(contributions[i].Centre);
        text += line.join(u'\t') + u'\n';
    }
    return text;
}

QString ContributionsDescription(const std::vector<fuzzy::TContribution>& contributions)
{
    QStringList lines;
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const fuzzy::TContribution& contribution = contributions[i];
        QStringList parts;
        for (std::size_t k = 1; k <= contribution.Parts.size(); ++k) {
            QString part =
                Criterion(static_cast<int>(k)) + QStringLiteral(" — ") + FromReal(contribution.Parts[k - 1]);
            if (const std::optional<int> share = fuzzy::SharePercent(contribution.Parts, k - 1))
                part += QStringLiteral(" (") + Percent(*share) + u')';
            parts << part;
        }
        // The comma before the centre comes with the parts, so an alternative without parts goes
        // straight from its label to the centre.
        lines << Alternative(static_cast<int>(i) + 1) + QStringLiteral(": ") +
                     (parts.isEmpty() ? QString() : parts.join(QStringLiteral(", ")) + QStringLiteral(", ")) +
                     QStringLiteral("центр тяжести ") + FromReal(contribution.Centre) + u'.';
    }
    return lines.join(u'\n');
}

QStringList IndexHeads()
{
    return {QStringLiteral("Альтернатива"), QStringLiteral("Центр тяжести"),
            QStringLiteral("Градуированное среднее"), QStringLiteral("Знаковое расстояние"),
            QStringLiteral("Возможность превосходства")};
}

QStringList IndexRow(int alternative, const TIndexRankings& rankings)
{
    const auto at = static_cast<std::size_t>(alternative - 1);
    QStringList row{Alternative(alternative)};
    for (const fuzzy::TIndexRanking& ranking : rankings)
        row << FromReal(ranking.Values[at]) + QStringLiteral(" (%1)").arg(ranking.Places[at]);
    return row;
}

QString IndicesLine(const TIndexRankings& rankings)
{
    // Starts as empty sets because the loops below only add bits; alternatives sharing place 1 all
    // enter the set of that index.
    std::array<fuzzy::TAlternativeSet, fuzzy::RankingIndexCount> leaders{};
    for (std::size_t index = 0; index < rankings.size(); ++index)
        for (std::size_t i = 0; i < rankings[index].Places.size(); ++i)
            if (rankings[index].Places[i] == 1)
                leaders[index] |= fuzzy::TAlternativeSet(1) << i;
    if (std::all_of(leaders.begin(), leaders.end(),
                    [&](fuzzy::TAlternativeSet set) { return set == leaders[0]; })) {
        // Clearing the lowest set bit leaves something only when there are two or more leaders: A1
        // and A3 make 5, and 5 & 4 is 4, so plural; A2 alone makes 2, and 2 & 1 is 0.
        const bool shared = (leaders[0] & (leaders[0] - 1)) != 0;
        return (shared ? QStringLiteral("Все индексы называют лидерами ")
                       : QStringLiteral("Все индексы называют лидером ")) +
               AlternativeNames(leaders[0]) + u'.';
    }
    // Matched to the rankings by position, so the order must be that of IndexHeads, with a name
    // for each index.
    const QString names[] = {QStringLiteral("центр тяжести"), QStringLiteral("градуированное среднее"),
                             QStringLiteral("знаковое расстояние"), QStringLiteral("возможность превосходства")};
    QStringList parts;
    for (std::size_t index = 0; index < leaders.size(); ++index)
        parts << names[index] + QStringLiteral(" — ") + AlternativeNames(leaders[index]);
    return QStringLiteral("Индексы расходятся: ") + parts.join(QStringLiteral("; ")) + u'.';
}

} // namespace AnalysisTexts
