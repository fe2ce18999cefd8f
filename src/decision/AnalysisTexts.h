#pragma once

#include "base/TaskFile.h"
#include "fuzzy/Contributions.h"
#include "fuzzy/Indices.h"
#include "fuzzy/Stability.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What the results window's tabs "Вклад критериев", "Устойчивость" and
// "Индексы" say of one calculation's analysis. Numbers are written as the cells write them,
// with the separator current when the text is made, so a change of the
// separator only calls these again.
namespace AnalysisTexts {

// "A1, A3".
QString AlternativeNames(fuzzy::TAlternativeSet alternatives);
// "Лидер: A2." or, for a tie, "Лидер: A1, A3."
QString LeaderLine(fuzzy::TAlternativeSet leader);
// Ascending grades as ranges, "1–3, 5"; "—" for none. Under grades with
// names, a range whose ends are named is followed by them: "2–5 (низкая —
// высокая)", "4 (высокая)".
QString GradeRanges(const std::vector<int>& grades, const TTask::Row& gradeNames = {});
// A grade's typed text as shown: "4 — высокая" where it reads as a named
// grade, else as typed.
QString TypedGrade(const QString& typed, const TTask::Row& gradeNames);

// A row of the importance table: "Критерий", "Важность", "Лидер тот же при
// важности", "Иначе первое место" ("—" where every grade keeps the leader),
// and that last cell's tool tip, the messages of the trials without a leader.
struct TImportanceRow {
    QString Criterion;
    QString Importance;
    QString Stays;
    QString Otherwise;
    QString OtherwiseToolTip;
};
TImportanceRow ImportanceRow(int criterion, const fuzzy::TCriterionImportance& importance,
                             const TTask::Row& gradeNames = {});

// A row of the ratings table: "Оценка", "Сейчас", "Станет", "Первое место".
struct TRatingRow {
    QString Rating;
    QString Now;
    QString Becomes;
    QString Leader;
};
TRatingRow RatingRow(const fuzzy::TLeaderChange& change, const TTask::Row& gradeNames = {});

QString NoStepChangesLine();
QString AssignmentsLine(const fuzzy::TAssignmentCount& count);
QString GradeCountLine(const QString& gradeCount);

// "A2 · C1: 0,916666666666667 (50 %)", without the share when every part
// of the alternative is 0.
QString PartText(int alternative, int criterion, const fuzzy::TContribution& contribution);
// The chart's data: "Альтернатива", "C1" ... "Cn", "Центр тяжести", one
// line per alternative, tab-separated.
QString ContributionsData(const std::vector<fuzzy::TContribution>& contributions);
// Each alternative's parts in words, one line each, for screen readers.
QString ContributionsDescription(const std::vector<fuzzy::TContribution>& contributions);

using TIndexRankings = std::array<fuzzy::TIndexRanking, fuzzy::RankingIndexCount>;
// "Альтернатива", "Центр тяжести", "Градуированное среднее", "Знаковое
// расстояние", "Возможность превосходства".
QStringList IndexHeads();
// "A1", then each index's value and its place: "0,746666666666667 (1)".
QStringList IndexRow(int alternative, const TIndexRankings& rankings);
// "Все индексы называют лидером A2." where every index has the same first
// place, else "Индексы расходятся: " and each index's leaders.
QString IndicesLine(const TIndexRankings& rankings);

} // namespace AnalysisTexts
