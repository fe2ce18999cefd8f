#include "base/TaskFile.h"
#include "calculation/Calculation.h"
#include "decision/DecisionSections.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/ParsedTask.h"
#include "task/TaskCells.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Two grades, two alternatives, one criterion: A2 rated higher.
TTask SmallTask()
{
    TTask task;
    task.Grades = QStringLiteral("2");
    task.Alternatives = QStringLiteral("2");
    task.Criteria = QStringLiteral("1");
    task.Scale[0] = {QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("0.25")};
    task.Scale[1] = {QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("0.75")};
    task.Importance[0] = QStringLiteral("2");
    task.Ratings[0][0] = QStringLiteral("1");
    task.Ratings[1][0] = QStringLiteral("2");
    return task;
}

// The three experts' task as the window opens it, with the separator "."
TTask ThreeExperts()
{
    return WithSeparator(ReadTaskFile(QStringLiteral(THREE_EXPERTS)), QStringLiteral("."));
}

// "Расчет" of the task as the window runs it, on the texts the analysis
// copied.
void Calculate(const TTask& task, TCalculation& calculation)
{
    const fuzzy::TParsedTask parsed(fuzzy::TTaskSnapshot(
        TReferenceCells(task.Expert(task.Shown)), TScaleCells(task), task.Grades.toStdString(),
        task.Alternatives.toStdString(), task.Criteria.toStdString()));
    calculation.Start();
    calculation.Expect(parsed.Alternatives());
    for (int i = 1; i <= parsed.Alternatives(); ++i) {
        calculation.Begin(i);
        calculation.Computed(parsed.Results()[std::size_t(i - 1)]);
    }
}

// What a section writes, one line per call.
class RecordingWriter : public TReportWriter {
public:
    QStringList Calls;
    void Heading(const QString& text) override { Calls << QStringLiteral("heading ") + text; }
    void Paragraph(const QString& text) override { Calls << QStringLiteral("paragraph ") + text; }
    void Table(QList<QStringList> rows) override { Calls << QStringLiteral("table ") + TabbedText(rows); }
    void ResultChart() override { Calls << QStringLiteral("result chart"); }
    void BarsChart(const TStackedBars& bars) override
    {
        Calls << QStringLiteral("bars ") + bars.Categories.join(u' ') + u'/' + QString::number(bars.Series.size());
    }
};

} // namespace

// The decision of a click, from the task as the window holds it, without a
// window.
class DecisionTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fuzzy::SetDecimalSeparator("."); }

    // The copy reads as the tables read: a rating naming grade 0 reads the
    // scale's head row, one naming grade 7 the empty row beyond it.
    void readsTheTablesHeads_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<bool>("middleColumn");
        QTest::addColumn<QString>("failure");
        QTest::newRow("grade 0") << "0" << false << "'От' is not a valid floating point value";
        QTest::newRow("grade 0, middles shown") << "0" << true << "'От' is not a valid floating point value";
        QTest::newRow("grade 7") << "7" << false << "'' is not a valid floating point value";
        QTest::newRow("grade -1") << "-1" << false << "List index out of bounds (-1)";
    }
    void readsTheTablesHeads()
    {
        QFETCH(QString, rating);
        QFETCH(bool, middleColumn);
        QFETCH(QString, failure);
        TTask task = SmallTask();
        task.MiddleColumn = middleColumn;
        task.Ratings[1][0] = rating;
        ResultsAnalysis analysis;
        analysis.Calculated(task);
        analysis.Compute();
        QVERIFY(!analysis.Task().Complete());
        QVERIFY2(QString::fromStdString(analysis.Task().Failure()).startsWith(failure),
                 analysis.Task().Failure().c_str());
    }

    // Every expert's texts at the click, in their order, the shown one's
    // name beside them; one expert makes no group.
    void copiesEveryExpert()
    {
        TTask task = ThreeExperts();
        task.ShowExpert(2);
        ResultsAnalysis analysis;
        analysis.Calculated(task);
        QVERIFY(analysis.HasGroup());
        QCOMPARE(analysis.ShownExpert(), task.Expert(2).Name);
        QStringList names;
        for (const auto& expert : analysis.GroupTexts().Experts())
            names << QString::fromStdString(expert.Name);
        QStringList expected;
        for (const TExpert& expert : task.Experts())
            expected << expert.Name;
        QCOMPARE(names, expected);
        TCalculation calculation;
        const TDecision& decision = analysis.Decide(calculation);
        QVERIFY(decision.HasGroup);
        QCOMPARE(decision.ExpertNames, expected);
        QCOMPARE(ExpertLine(decision), QStringLiteral("Эксперт: ") + task.Expert(2).Name);

        analysis.Calculated(SmallTask());
        QVERIFY(!analysis.HasGroup());
        QVERIFY(!analysis.Decide(calculation).HasGroup);
        QCOMPARE(ExpertLine(analysis.Decide(calculation)), QString());
    }

    // Worked out once per click, when first asked; the texts are made anew
    // with the separator of the moment, nothing worked out again.
    void decidedOnceWrittenAnew()
    {
        const TTask task = SmallTask();
        ResultsAnalysis analysis;
        TCalculation calculation;
        analysis.Calculated(task);
        Calculate(task, calculation);
        QCOMPARE(analysis.Computations(), 0);
        const TDecision& decision = analysis.Decide(calculation);
        QVERIFY(decision.HasAnalysis);
        QCOMPARE(&analysis.Decide(calculation), &decision);
        QCOMPARE(analysis.Computations(), 1);
        const TDecisionSection& indices = IndicesSection::Section();
        const QString points = indices.CopyText(decision);
        QVERIFY2(points.contains(QStringLiteral("0.")), qPrintable(points));
        fuzzy::SetDecimalSeparator(",");
        static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
        QCOMPARE(indices.CopyText(decision), QString(points).replace(decimalPoint, QStringLiteral("\\1,\\2")));
        QCOMPARE(analysis.Computations(), 1);
        // A new click drops the decision.
        fuzzy::SetDecimalSeparator(".");
        analysis.Calculated(task);
        QCOMPARE(analysis.Decide(calculation).HasAnalysis, true);
        QCOMPARE(analysis.Computations(), 2);
    }

    // The report's parts in the tabs' order, each under its tab's title,
    // the group's decision before them all.
    void reportFollowsTheSections()
    {
        TTask task = ThreeExperts();
        ResultsAnalysis analysis;
        TCalculation calculation;
        analysis.Calculated(task);
        Calculate(task, calculation);
        const TDecision& decision = analysis.Decide(calculation);
        QVERIFY(decision.HasAnalysis);
        QVERIFY2(decision.Group.Computed(), decision.Group.Failure.c_str());
        RecordingWriter report;
        for (const TDecisionSection* section : DecisionSections())
            if (section->ShownIn(decision))
                section->WriteOpening(decision, report);
        report.Calls << QStringLiteral("task");
        for (const TDecisionSection* section : DecisionSections())
            if (section->ShownIn(decision))
                section->WriteReport(decision, report);
        QStringList headings;
        for (const QString& call : report.Calls)
            if (call.startsWith(QStringLiteral("heading ")) || call == QStringLiteral("task"))
                headings << call;
        const QString expert = QStringLiteral(" — эксперт «%1»").arg(task.ShownName);
        QCOMPARE(headings, (QStringList{QStringLiteral("heading Решение группы"), QStringLiteral("task"),
                                        QStringLiteral("heading Итоги") + expert,
                                        QStringLiteral("heading Вклад критериев") + expert,
                                        QStringLiteral("heading Устойчивость") + expert,
                                        QStringLiteral("heading Индексы") + expert,
                                        QStringLiteral("heading Места группы и экспертов")}));
        QVERIFY(report.Calls.contains(QStringLiteral("result chart")));
        // The places of each expert a row, the alternatives across.
        const int places = report.Calls.indexOf(QStringLiteral("heading Места группы и экспертов")) + 1;
        QStringList rows = report.Calls[places].mid(6).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2 + task.ExpertCount());
        QVERIFY2(rows[0].startsWith(QStringLiteral("\tA1\t")), qPrintable(rows[0]));
    }
};

QTEST_GUILESS_MAIN(DecisionTest)
#include "DecisionTest.moc"
