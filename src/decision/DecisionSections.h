#pragma once

#include "ResultsAnalysis.h"
#include "base/StackedBars.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What a section writes into the report, laid out by the report.
class TReportWriter {
public:
    virtual ~TReportWriter() = default;
    virtual void Heading(const QString& text) = 0;
    virtual void Paragraph(const QString& text) = 0;
    // The first row is the head.
    virtual void Table(QList<QStringList> rows) = 0;
    // The result chart as the main window drew it.
    virtual void ResultChart() = 0;
    virtual void BarsChart(const TStackedBars& bars) = 0;
};

// One tab of the results window and its part of the report: a new tab is
// one section, one view and a line in DecisionSections().
class TDecisionSection {
public:
    virtual ~TDecisionSection() = default;
    // The tab's title.
    virtual QString Title() const = 0;
    // Whether the decision has the tab: the group's only with two or more
    // experts at the click.
    virtual bool ShownIn(const TDecision& decision) const;
    // What Ctrl+C copies of the tab: its lines and tables, the tables as
    // tab-separated lines, every line ending in a line break.
    virtual QString CopyText(const TDecision& decision) const = 0;
    // The part that opens the report, before the task; most have none.
    virtual void WriteOpening(const TDecision& decision, TReportWriter& report) const;
    // Its part of the report, after the task, in the tabs' order.
    virtual void WriteReport(const TDecision& decision, TReportWriter& report) const = 0;
};

// Every tab, in their order.
const std::vector<const TDecisionSection*>& DecisionSections();

// The line above the tabs: "Эксперт: NAME" with several experts, else "".
QString ExpertLine(const TDecision& decision);
// The heading of a part of the shown expert's results: with several
// experts, whose they are, as the results window names it.
QString ExpertHeading(const QString& heading, const TDecision& decision);

// The texts of each tab, made anew at each call with the separator current
// then.

// "Итоги": the results of the calculation as it stands.
namespace ResultsSection {
const TDecisionSection& Section();
} // namespace ResultsSection

// "Вклад критериев": the chart's bars and data, or only Line.
namespace ContributionsSection {
const TDecisionSection& Section();
TStackedBars Bars(const std::vector<fuzzy::TContribution>& contributions);
} // namespace ContributionsSection

// "Устойчивость".
namespace StabilitySection {
const TDecisionSection& Section();
QStringList ImportanceHeads();
QStringList RatingHeads();
struct TTexts {
    // Only this line.
    bool OnlyLine = false;
    QString Line;
    QString Leader;
    std::vector<AnalysisTexts::TImportanceRow> Importance;
    std::vector<AnalysisTexts::TRatingRow> Ratings;
    // Shown where no step changes the leader, Ratings empty.
    QString NoStepChanges;
    QString Assignments;
};
TTexts Texts(const TDecision& decision);
TTexts Texts(const fuzzy::TStability& stability, const TTask::Row& gradeNames = {});
} // namespace StabilitySection

// "Индексы".
namespace IndicesSection {
const TDecisionSection& Section();
// The heads, then a row per alternative.
QList<QStringList> Table(const AnalysisTexts::TIndexRankings& rankings);
} // namespace IndicesSection

// "Группа", of every expert's texts at the click.
namespace GroupSection {
const TDecisionSection& Section();
struct TTexts {
    // Only this line, where the group has no result.
    bool OnlyLine = false;
    QString Line;
    // Heads first.
    QList<QStringList> Results;
    QString Leader;
    // "Альтернатива", "Группа" and the experts' names, a row per
    // alternative, and each expert's ρ with the group.
    QList<QStringList> Places;
    QString Agreement;
    // "" where no cells are spread.
    QString Spreads;
};
TTexts Texts(const fuzzy::TGroupResult& group, const QStringList& names, const TTask::Row& gradeNames = {});
// "A2 · C3: 1–5", "Важность C2: 2–6"; under named grades "A1 · C1: 1–3
// (очень низкая — средняя)".
QString SpreadText(const fuzzy::TCellSpread& spread, const TTask::Row& gradeNames = {});
} // namespace GroupSection

// The rows as tab-separated lines, each ending in a line break.
QString TabbedText(const QList<QStringList>& rows);
