#include "ReportContent.h"

#include "Report.h"
#include "ReportLayout.h"
#include "base/BoxMessage.h"
#include "base/QtNumberText.h"
#include "calculation/Calculation.h"
#include "components/chart/StackedBarsChart.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "decision/DecisionSections.h"
#include "decision/ResultsLine.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "task/GradeNames.h"

#include <QWidget>

#include <optional>
#include <set>
#include <vector>

namespace {

// The grade count, or a count of alternatives or criteria, where it reads
// as a whole number the tables have rows or columns for.
std::optional<int> CountOf(const QString& text)
{
    try {
        const int count = QtNumberText::ToInteger(text);
        if (count >= 1 && count <= TTask::Most)
            return count;
    } catch (const fuzzy::Exception&) {
    }
    return std::nullopt;
}

// The grades the report shows: those of the count, else those the cells of
// the counted criteria and alternatives name.
std::vector<int> ShownGrades(const TTask& task)
{
    std::vector<int> grades;
    if (const auto count = CountOf(task.Grades)) {
        for (int grade = 1; grade <= *count; ++grade)
            grades.push_back(grade);
        return grades;
    }
    const int criteria = CountOf(task.Criteria).value_or(TTask::Most);
    const int alternatives = CountOf(task.Alternatives).value_or(TTask::Most);
    std::set<int> named;
    const auto name = [&](const QString& text) {
        if (const auto grade = CountOf(ResolvedGrade(text, task.GradeNames)))
            named.insert(*grade);
    };
    for (int k = 0; k < criteria; ++k) {
        name(task.Importance[std::size_t(k)]);
        for (int i = 0; i < alternatives; ++i)
            name(task.Ratings[std::size_t(i)][std::size_t(k)]);
    }
    return {named.begin(), named.end()};
}

// The scale chart's curves as "График->" draws them from the scale's texts:
// grades 1 ... 5 of the count, up to one whose texts do not read.
void DrawScaleCurves(TChart& chart, const TTask& task)
{
    for (int i = 0; i < chart.SeriesCount(); ++i)
        chart.Series(i).Clear();
    const int count = CountOf(task.Grades).value_or(0);
    try {
        for (int k = 1; k <= std::min(count, 5) && k < chart.SeriesCount(); ++k) {
            const auto& scale = task.Scale[std::size_t(k - 1)];
            const fuzzy::TGrade grade =
                fuzzy::ScaleGrade(QtNumberText::ToReal(scale[0]), QtNumberText::ToReal(scale[1]));
            TLineSeries& series = chart.Series(k);
            series.AddCurve(fuzzy::SampleCurve(grade, fuzzy::ScaleStep));
            series.Curve().RaiseFailure();
        }
    } catch (const fuzzy::Exception&) {
        // The points before a failure stay drawn, as in the window.
    }
}

void WriteScale(ReportText& text, const TReportSource& source, const TTask& task)
{
    text.Heading(QStringLiteral("Шкала"));
    QList<QStringList> rows{
        {QStringLiteral("Оценка"), QStringLiteral("От"), QStringLiteral("Середина"), QStringLiteral("До")}};
    // Only a named scale has a column for the names.
    const bool named = task.HasGradeNames();
    if (named)
        rows[0] << QStringLiteral("Название");
    for (const int grade : ShownGrades(task)) {
        const auto& scale = task.Scale[std::size_t(grade - 1)];
        rows << QStringList{QString::number(grade), scale[0], scale[2], scale[1]};
        if (named)
            rows.back() << task.GradeNames[std::size_t(grade - 1)];
    }
    text.Table(rows);
    const std::unique_ptr<TChart> chart = source.ScaleChart->Copy();
    DrawScaleCurves(*chart, task);
    text.Chart(*chart);
}

// A cell as typed and, where it reads as a named grade by its number, the
// name: "4 — высокая"; a name stays as typed.
QString TypedCell(const QString& typed, const TTask::Row& gradeNames)
{
    if (NamedGrade(typed, gradeNames))
        return typed;
    const QString named = NamedGradeHint(typed, gradeNames);
    return named.isEmpty() ? typed : typed + named.mid(named.indexOf(QStringLiteral(" — ")));
}

// One expert's importances and ratings, as typed.
void WriteReference(ReportText& text, const TExpert& expert, int criteria, int alternatives,
                    const TTask::Row& gradeNames)
{
    QStringList head{QString()};
    QStringList importance{QStringLiteral("Важность")};
    for (int k = 1; k <= criteria; ++k) {
        head << QStringLiteral("C%1").arg(k);
        importance << TypedCell(expert.Importance[std::size_t(k - 1)], gradeNames);
    }
    QList<QStringList> rows{head, importance};
    for (int i = 1; i <= alternatives; ++i) {
        QStringList row{QStringLiteral("A%1").arg(i)};
        for (int k = 1; k <= criteria; ++k)
            row << TypedCell(expert.Ratings[std::size_t(i - 1)][std::size_t(k - 1)], gradeNames);
        rows << row;
    }
    text.Table(rows);
}

void WriteTask(ReportText& text, const TTask& task)
{
    const int criteria = CountOf(task.Criteria).value_or(TTask::Most);
    const int alternatives = CountOf(task.Alternatives).value_or(TTask::Most);
    text.Heading(QStringLiteral("Задача"));
    text.Paragraph(QStringLiteral("Важность критериев C1 … C%1 и оценки альтернатив A1 … A%2 — номера оценок "
                                  "шкалы, как они введены.")
                       .arg(criteria)
                       .arg(alternatives));
    if (task.ExpertCount() == 1)
        return WriteReference(text, task.Expert(0), criteria, alternatives, task.GradeNames);
    for (const TExpert& expert : task.Experts()) {
        text.Caption(QStringLiteral("Эксперт «%1», вес %2:").arg(expert.Name, expert.Weight));
        WriteReference(text, expert, criteria, alternatives, task.GradeNames);
    }
}

// A section's part laid out in the report, its charts drawn as the window
// draws them.
class SectionWriter : public TReportWriter {
public:
    SectionWriter(ReportText& text, const TReportSource& source) : text_(text), source_(source) {}

    void Heading(const QString& text) override { text_.Heading(text); }
    void Paragraph(const QString& text) override { text_.Paragraph(text); }
    void Table(QList<QStringList> rows) override { text_.Table(std::move(rows)); }
    void ResultChart() override
    {
        const std::unique_ptr<TChart> chart = source_.ResultChart->Copy();
        text_.Chart(*chart);
    }
    void BarsChart(const TStackedBars& bars) override
    {
        // In the window's font, as the results window shows it.
        QWidget window;
        window.setFont(source_.ResultChart->font());
        StackedBarsChart chart(&window);
        // As wide as the text, so that its legend has room for six series.
        chart.resize(std::max(chart.sizeHint().width(), int(text_.Width())), chart.sizeHint().height());
        chart.SetBars(bars);
        chart.replot();
        text_.Chart(chart);
    }

private:
    ReportText& text_;
    const TReportSource& source_;
};

} // namespace

QString ReportTitle()
{
    return QStringLiteral("Отчет о многокритериальном выборе");
}

QString ReportCreator()
{
    return QStringLiteral("Quorvane " QUORVANE_VERSION);
}

void WriteReportText(ReportText& text, const TReportSource& source)
{
    const TTask task = WithSeparator(source.Task, QString::fromStdString(fuzzy::DecimalSeparator()));
    text.Title(ReportTitle());
    text.Paragraph(QStringLiteral("Задача: ") + source.TaskName);
    text.Paragraph(QStringLiteral("Составлен: ") + source.Made.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    text.Paragraph(ReportCreator());
    const TDecision& decision = source.Analysis->Decide(*source.Calculation);
    SectionWriter sections(text, source);
    for (const TDecisionSection* section : DecisionSections())
        if (section->ShownIn(decision))
            section->WriteOpening(decision, sections);
    WriteScale(text, source, task);
    WriteTask(text, task);
    for (const TDecisionSection* section : DecisionSections())
        if (section->ShownIn(decision))
            section->WriteReport(decision, sections);
}

void RefuseWithoutReport(const TReportSource& source)
{
    if (const QString refusal = ReportRefusal(source); !refusal.isEmpty())
        throw fuzzy::Exception(refusal.toStdString());
}

QString ReportRefusal(const TReportSource& source)
{
    const TCalculation& calculation = *source.Calculation;
    if (!calculation.Run())
        return ResultsLine(calculation);
    QString why = calculation.Failure();
    if (why.isEmpty() && (!calculation.Complete() || calculation.ComputedCount() == 0))
        why = ResultsLine(calculation);
    if (why.isEmpty() && source.Analysis->HasGroup()) {
        source.Analysis->ComputeGroup();
        why = BoxMessage(QString::fromStdString(source.Analysis->Group().Failure));
    }
    return why.isEmpty() ? QString() : QStringLiteral("Отчет не составлен: ") + why;
}
