/*
 * Supplies the sections of a decision, each an object without data that gives a title, a text to
 * copy and its passages of a report. DecisionSections lists them in a fixed order, and callers
 * reach them through the TDecisionSection interface. Copying and reporting draw on the same
 * builders in the section namespaces, so both say the same. Where the analysis or the group result
 * is absent, a single line stands in for the tables; text structs mark this with OnlyLine, which
 * has to be looked at before their other fields.
 */
#include "DecisionSections.h"

#include "AnalysisTexts.h"
#include "ResultsLine.h"
#include "base/BoxMessage.h"
#include "base/ControlCharacters.h"
#include "base/QtNumberText.h"
#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"

namespace {

// Lines of cells parted by tabs, as the tables' data is copied.
QList<QStringList> TabbedRows(const QString& text)
{
    QList<QStringList> rows;
    // Skipping empty parts drops the piece after the last line break, which would otherwise become
    // a row of one empty cell. Empty cells within a line are kept, so the columns stay aligned.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t');
    return rows;
}

QString LineText(const QString& line)
{
    return line + u'\n';
}

// The texts of a tab that shows only a line.
template <class Texts>
Texts OnlyLine(const QString& line)
{
    // Serves the TTexts of both the stability and the group section. The other fields keep their
    // defaults, so tables taken from such a result are empty.
    Texts texts;
    texts.OnlyLine = true;
    texts.Line = line;
    return texts;
}

// The caller chooses the words for a missing value: a dash in a table cell, "не определена" within
// a sentence.
QString Coefficient(const std::optional<fuzzy::TCoefficient>& coefficient, const QString& none)
{
    return coefficient ? QString::fromStdString(fuzzy::TwoDecimalsText(*coefficient)) : none;
}

// The table's rows as its columns: the first row becomes the first column.
QList<QStringList> Transposed(const QList<QStringList>& rows)
{
    // Rows {a, b} and {c, d} become {a, c} and {b, d}. The rows must be equally long: cells are
    // appended, so a short row would let later cells of that column move up.
    QList<QStringList> columns;
    for (const QStringList& row : rows)
        for (int col = 0; col < row.size(); ++col) {
            // As col rises by one from 0, it can be at most one past the columns made so far, and
            // a single append is enough.
            if (col == columns.size())
                columns.append(QStringList());
            columns[col] << row[col];
        }
    return columns;
}

// The calculation itself, without the analysis: both the copy and the report dereference
// decision.Calculation, so the decision must hold one.
class Results : public TDecisionSection {
public:
    QString Title() const override { return QStringLiteral("Итоги"); }
    QString CopyText(const TDecision& decision) const override { return ResultsData(*decision.Calculation); }
    void WriteReport(const TDecision& decision, TReportWriter& report) const override
    {
        const TCalculation& calculation = *decision.Calculation;
        report.Heading(ExpertHeading(Title(), decision));
        report.Table(TabbedRows(ResultsData(calculation)));
        report.Paragraph(ResultsLine(calculation));
        report.ResultChart();
        // Gathers all alternatives in place 1, a tie setting several bits: A1 and A3 give 1 | 4 =
        // 5. With nothing computed the set stays 0, and the leader line, which would name nobody,
        // is left out.
        fuzzy::TAlternativeSet leader = 0;
        for (int alternative = 1; alternative <= calculation.ComputedCount(); ++alternative)
            if (calculation.Place(alternative) == 1)
                leader |= fuzzy::TAlternativeSet(1) << (alternative - 1);
        if (leader != 0)
            report.Paragraph(AnalysisTexts::LeaderLine(leader));
    }
};

// The table of the report is parsed back from the very text that is copied, so a change in
// ContributionsData reaches both. Without an analysis the decision's line replaces chart and
// table.
class Contributions : public TDecisionSection {
public:
    QString Title() const override { return QStringLiteral("Вклад критериев"); }
    QString CopyText(const TDecision& decision) const override
    {
        return decision.HasAnalysis ? AnalysisTexts::ContributionsData(decision.Contributions)
                                    : LineText(decision.Line);
    }
    void WriteReport(const TDecision& decision, TReportWriter& report) const override
    {
        report.Heading(ExpertHeading(Title(), decision));
        if (!decision.HasAnalysis)
            return report.Paragraph(decision.Line);
        report.BarsChart(ContributionsSection::Bars(decision.Contributions));
        report.Table(TabbedRows(AnalysisTexts::ContributionsData(decision.Contributions)));
    }
};

// Copy and report follow one order: leader, importance table, rating changes, assignments. A
// change to the order in one has to be made in the other too.
class Stability : public TDecisionSection {
public:
    QString Title() const override { return QStringLiteral("Устойчивость"); }
    QString CopyText(const TDecision& decision) const override
    {
        const StabilitySection::TTexts texts = StabilitySection::Texts(decision);
        if (texts.OnlyLine)
            return LineText(texts.Line);
        QString text = LineText(texts.Leader) + TabbedText(ImportanceRows(texts));
        // Without rating changes the table would be a bare row of heads, so the sentence that no
        // step changes the leader takes its place.
        text += texts.Ratings.empty() ? LineText(texts.NoStepChanges) : TabbedText(RatingRows(texts));
        return text + LineText(texts.Assignments);
    }
    void WriteReport(const TDecision& decision, TReportWriter& report) const override
    {
        report.Heading(ExpertHeading(Title(), decision));
        const StabilitySection::TTexts texts = StabilitySection::Texts(decision);
        if (texts.OnlyLine)
            return report.Paragraph(texts.Line);
        report.Paragraph(texts.Leader);
        report.Table(ImportanceRows(texts));
        if (!texts.Ratings.empty())
            report.Table(RatingRows(texts));
        else
            report.Paragraph(texts.NoStepChanges);
        report.Paragraph(texts.Assignments);
    }

private:
    // Cells follow the order of ImportanceHeads. The tool tip has no column, so the messages of
    // trials without a leader do not reach the copy or the report.
    static QList<QStringList> ImportanceRows(const StabilitySection::TTexts& texts)
    {
        QList<QStringList> rows{StabilitySection::ImportanceHeads()};
        for (const AnalysisTexts::TImportanceRow& row : texts.Importance)
            rows << QStringList{row.Criterion, row.Importance, row.Stays, row.Otherwise};
        return rows;
    }
    // Cells follow the order of RatingHeads.
    static QList<QStringList> RatingRows(const StabilitySection::TTexts& texts)
    {
        QList<QStringList> rows{StabilitySection::RatingHeads()};
        for (const AnalysisTexts::TRatingRow& row : texts.Ratings)
            rows << QStringList{row.Rating, row.Now, row.Becomes, row.Leader};
        return rows;
    }
};

class Indices : public TDecisionSection {
public:
    QString Title() const override { return QStringLiteral("Индексы"); }
    QString CopyText(const TDecision& decision) const override
    {
        if (!decision.HasAnalysis)
            return LineText(decision.Line);
        // TabbedText ends with a line break, so the sentence starts on a line of its own.
        return TabbedText(IndicesSection::Table(decision.Indices)) +
               LineText(AnalysisTexts::IndicesLine(decision.Indices));
    }
    // Its table and the line under it, or only its line.
    void WriteReport(const TDecision& decision, TReportWriter& report) const override
    {
        report.Heading(ExpertHeading(Title(), decision));
        if (!decision.HasAnalysis)
            return report.Paragraph(decision.Line);
        report.Table(IndicesSection::Table(decision.Indices));
        report.Paragraph(AnalysisTexts::IndicesLine(decision.Indices));
    }
};

// The one section here that depends on a group of experts: it is shown only with a group, and it
// alone writes an opening, while its places and agreement come in the section proper.
class Group : public TDecisionSection {
public:
    QString Title() const override { return QStringLiteral("Группа"); }
    bool ShownIn(const TDecision& decision) const override { return decision.HasGroup; }
    QString CopyText(const TDecision& decision) const override
    {
        if (!decision.HasGroup)
            return LineText(decision.Line);
        const GroupSection::TTexts texts =
            GroupSection::Texts(decision.Group, decision.ExpertNames, decision.GradeNames);
        if (texts.OnlyLine)
            return LineText(texts.Line);
        QString text = TabbedText(texts.Results) + LineText(texts.Leader) + TabbedText(texts.Places) +
                       LineText(texts.Agreement);
        // Spreads is filled only when the group has widest spreads; the test keeps an empty line
        // out of the text.
        if (!texts.Spreads.isEmpty())
            text += LineText(texts.Spreads);
        return text;
    }
    // The decision of the committee comes first: the group's result and
    // leader. A report is made only of a group that has them.
    void WriteOpening(const TDecision& decision, TReportWriter& report) const override
    {
        const GroupSection::TTexts texts =
            GroupSection::Texts(decision.Group, decision.ExpertNames, decision.GradeNames);
        report.Heading(QStringLiteral("Решение группы"));
        report.Table(texts.Results);
        report.Paragraph(texts.Leader);
    }
    // The places of the group and of every expert, a row each, so that the
    // table keeps its width whatever the number of experts (its columns the
    // alternatives and ρ); then the experts' agreement.
    void WriteReport(const TDecision& decision, TReportWriter& report) const override
    {
        const GroupSection::TTexts texts =
            GroupSection::Texts(decision.Group, decision.ExpertNames, decision.GradeNames);
        report.Heading(QStringLiteral("Места группы и экспертов"));
        // Places has a row per alternative plus one of correlations. For A1 and A2 with one
        // expert, the turned table has a row for the group and one for the expert, with columns
        // A1, A2 and ρ.
        QList<QStringList> places = Transposed(texts.Places);
        // The corner held "Альтернатива", which no longer fits once the first column names the
        // group and the experts. Indexing it needs Places to be filled, hence a computed group.
        places[0][0].clear();
        report.Table(places);
        report.Paragraph(texts.Agreement);
        if (!texts.Spreads.isEmpty())
            report.Paragraph(texts.Spreads);
    }
};

} // namespace

bool TDecisionSection::ShownIn(const TDecision&) const
{
    return true;
}

// Sections without an opening write nothing, so a caller can ask each one without a test.
void TDecisionSection::WriteOpening(const TDecision&, TReportWriter&) const {}

const std::vector<const TDecisionSection*>& DecisionSections()
{
    // Built on the first call. The pointers stay valid because each Section function returns its
    // own function-local static, which lives until the program ends; callers must not delete them.
    static const std::vector<const TDecisionSection*> sections{
        &ResultsSection::Section(), &ContributionsSection::Section(), &StabilitySection::Section(),
        &IndicesSection::Section(), &GroupSection::Section()};
    return sections;
}

QString ExpertLine(const TDecision& decision)
{
    // Without a group there is no expert to tell apart, and the text is empty.
    return decision.HasGroup ? QStringLiteral("Эксперт: ") + decision.ShownExpert : QString();
}

QString ExpertHeading(const QString& heading, const TDecision& decision)
{
    if (!decision.HasGroup)
        return heading;
    // Both texts go into one arg call, so an expert's name containing "%1" is kept as it stands.
    return QStringLiteral("%1 — эксперт «%2»").arg(heading, decision.ShownExpert);
}

// Cells are joined as they are, so a tab or line break inside one would split it; texts from users
// have to be cleared of these beforehand. An empty list still gives one line break.
QString TabbedText(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'\t');
    return lines.join(u'\n') + u'\n';
}

namespace ResultsSection {
const TDecisionSection& Section()
{
    static const Results section;
    return section;
}
} // namespace ResultsSection

namespace ContributionsSection {
const TDecisionSection& Section()
{
    static const Contributions section;
    return section;
}

// Turns the parts round: contributions hold the parts of one alternative, while a series holds the
// part of one criterion across all alternatives. With two alternatives, series C1 has two values,
// the first for A1. The first contribution sets the number of series, so the others need at least
// as many parts.
TStackedBars Bars(const std::vector<fuzzy::TContribution>& contributions)
{
    TStackedBars bars;
    for (std::size_t i = 1; i <= contributions.size(); ++i)
        bars.Categories << QStringLiteral("A%1").arg(i);
    const std::size_t criteria = contributions.empty() ? 0 : contributions.front().Parts.size();
    for (std::size_t k = 1; k <= criteria; ++k) {
        TStackedBars::TSeries series{QStringLiteral("C%1").arg(k), {}};
        for (const fuzzy::TContribution& contribution : contributions)
            series.Values << static_cast<double>(contribution.Parts[k - 1]);
        bars.Series << series;
    }
    bars.MarkerName = QStringLiteral("Центр тяжести");
    // One marker per category, in the same order, so that each centre stands at its own
    // alternative's bar.
    for (const fuzzy::TContribution& contribution : contributions)
        bars.Markers << static_cast<double>(contribution.Centre);
    bars.ValueAxisLabel = QStringLiteral("Части центра тяжести по критериям");
    return bars;
}
} // namespace ContributionsSection

namespace StabilitySection {
const TDecisionSection& Section()
{
    static const Stability section;
    return section;
}

QStringList ImportanceHeads()
{
    return {QStringLiteral("Критерий"), QStringLiteral("Важность"), QStringLiteral("Лидер тот же при важности"),
            QStringLiteral("Иначе первое место")};
}

QStringList RatingHeads()
{
    return {QStringLiteral("Оценка"), QStringLiteral("Сейчас"), QStringLiteral("Станет"),
            QStringLiteral("Первое место")};
}

TTexts Texts(const TDecision& decision)
{
    // Two different gaps lead to a lone line. The missing analysis is tested first, so the
    // decision's own line wins; only an analysis without stability is explained by the number of
    // grades.
    if (!decision.HasAnalysis)
        return OnlyLine<TTexts>(decision.Line);
    if (!decision.Stability)
        return OnlyLine<TTexts>(AnalysisTexts::GradeCountLine(decision.GradeCountText));
    return Texts(*decision.Stability, decision.GradeNames);
}

TTexts Texts(const fuzzy::TStability& stability, const TTask::Row& gradeNames)
{
    TTexts texts;
    texts.Leader = AnalysisTexts::LeaderLine(stability.Leader);
    // Importance is ordered by criterion: index 0 is C1.
    for (std::size_t k = 0; k < stability.Importance.size(); ++k)
        texts.Importance.push_back(
            AnalysisTexts::ImportanceRow(static_cast<int>(k) + 1, stability.Importance[k], gradeNames));
    for (const fuzzy::TLeaderChange& change : stability.Changes)
        texts.Ratings.push_back(AnalysisTexts::RatingRow(change, gradeNames));
    // Filled even when there are rating changes; the section decides by Ratings being empty
    // whether to use it.
    texts.NoStepChanges = AnalysisTexts::NoStepChangesLine();
    texts.Assignments = AnalysisTexts::AssignmentsLine(stability.Assignments);
    return texts;
}
} // namespace StabilitySection

namespace IndicesSection {
const TDecisionSection& Section()
{
    static const Indices section;
    return section;
}

QList<QStringList> Table(const AnalysisTexts::TIndexRankings& rankings)
{
    QList<QStringList> rows{AnalysisTexts::IndexHeads()};
    // The first ranking gives the number of alternatives; IndexRow then reads every ranking at the
    // same index, so all must be equally long.
    const int alternatives = static_cast<int>(rankings[0].Values.size());
    for (int alternative = 1; alternative <= alternatives; ++alternative)
        rows << AnalysisTexts::IndexRow(alternative, rankings);
    return rows;
}
} // namespace IndicesSection

namespace GroupSection {
const TDecisionSection& Section()
{
    static const Group section;
    return section;
}

QString SpreadText(const fuzzy::TCellSpread& spread, const TTask::Row& gradeNames)
{
    // Alternative 0 marks a spread in a criterion's importance instead of in a rating: criterion 2
    // gives "Важность C2", while alternative 1 with it gives "A1 · C2".
    const QString cell = spread.Alternative == 0
                             ? QStringLiteral("Важность C%1").arg(spread.Criterion)
                             : QStringLiteral("A%1 · C%2").arg(spread.Alternative).arg(spread.Criterion);
    QString text = QStringLiteral("%1: %2–%3").arg(cell).arg(spread.Least).arg(spread.Most);
    const auto name = [&](int grade) {
        return grade >= 1 && grade <= int(gradeNames.size()) ? gradeNames[std::size_t(grade - 1)] : QString();
    };
    // Names are added only when both ends have one: 2 and 5 read "2–5 (низкая — высокая)" if
    // grades 2 and 5 are so named, else just "2–5".
    if (!name(spread.Least).isEmpty() && !name(spread.Most).isEmpty())
        text += QStringLiteral(" (%1 — %2)").arg(name(spread.Least), name(spread.Most));
    return text;
}

TTexts Texts(const fuzzy::TGroupResult& group, const QStringList& names, const TTask::Row& gradeNames)
{
    // As a box would say it, as the other tabs' lines do.
    if (!group.Computed())
        return OnlyLine<TTexts>(BoxMessage(QString::fromStdString(group.Failure)));
    using QtNumberText::FromReal;
    TTexts texts;
    // The triangles set the count; Centres, Places and the places of each counted expert are read
    // by the same index and must be as long.
    const int count = int(group.Triangles.size());
    texts.Results << ResultHeads();
    fuzzy::TAlternativeSet leader = 0;
    for (int i = 0; i < count; ++i) {
        const fuzzy::TGrade& triangle = group.Triangles[std::size_t(i)];
        const int place = group.Places[std::size_t(i)];
        texts.Results << QStringList{QStringLiteral("A%1").arg(i + 1),
                                     FromReal(triangle.From),
                                     FromReal(triangle.Middle),
                                     FromReal(triangle.To),
                                     FromReal(group.Centres[std::size_t(i)]),
                                     QString::number(place)};
        if (place == 1)
            leader |= fuzzy::TAlternativeSet(1) << i;
    }
    texts.Leader = AnalysisTexts::LeaderLine(leader);

    // Columns are matched by position: names must list the experts in the order of group.Experts,
    // and as many of them, or heads and places would part.
    QStringList heads{QStringLiteral("Альтернатива"), QStringLiteral("Группа")};
    // A control character such as a tab in a name would break the tab-separated copy into wrong
    // columns.
    for (const QString& name : names)
        heads << WithVisibleControls(name);
    texts.Places << heads;
    for (int i = 0; i < count; ++i) {
        QStringList row{QStringLiteral("A%1").arg(i + 1), QString::number(group.Places[std::size_t(i)])};
        // The places of an expert who is not counted are not read; the dash keeps the column in
        // line.
        for (const fuzzy::TExpertOutcome& expert : group.Experts)
            row << (expert.Counted ? QString::number(expert.Places[std::size_t(i)]) : QStringLiteral("—"));
        texts.Places << row;
    }
    // The empty cell stands under the group's column, as the group is not compared with itself. A
    // dash below means either an expert not counted or one without a correlation.
    QStringList correlations{QStringLiteral("ρ с группой"), QString()};
    for (const fuzzy::TExpertOutcome& expert : group.Experts)
        correlations << (expert.Counted ? Coefficient(expert.Correlation, QStringLiteral("—"))
                                        : QStringLiteral("—"));
    texts.Places << correlations;

    texts.Agreement = QStringLiteral("Согласованность экспертов (W Кендалла): %1.")
                          .arg(Coefficient(group.Concordance, QStringLiteral("не определена")));
    if (!group.WidestSpreads.empty()) {
        QStringList spreads;
        for (const fuzzy::TCellSpread& spread : group.WidestSpreads)
            spreads << SpreadText(spread, gradeNames);
        texts.Spreads =
            QStringLiteral("Сильнее всего расходятся оценки: ") + spreads.join(QStringLiteral("; ")) + u'.';
    }
    return texts;
}
} // namespace GroupSection
