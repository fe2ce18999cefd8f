/*
 * Exercises the contributions chart and the stability view without a main window, feeding both
 * from small in-memory tasks. Each test parses a task snapshot, runs the fuzzy analysis and hands
 * the result to a widget, then compares what the widget reports with the strings AnalysisTexts
 * builds from the same data. Expected wording is therefore mostly computed, while a few literals
 * pin headers, menu items and messages. The decimal separator is shared global state, reset before
 * each test.
 */
#include "decision/AnalysisTexts.h"
#include "fuzzy/NumberText.h"
#include "results/ContributionsChart.h"
#include "results/StabilityView.h"
#include "results/TextLine.h"
#include "support/TaskTables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace {

// Three criteria, grade 1 partly negative: A1 has a part of 0 and one left of zero.
TaskTables Task()
{
    // Each grade row is lower bound, upper bound, peak, so grade 1 is -2, 1 with peak -0.5. The
    // importances (3, 1, 4) and the ratings, one row per alternative, are 1-based grade numbers
    // into those rows.
    return TaskTables({{"-2", "1", "-0,5"}, {"0", "2", "1"}, {"1", "3", "2"}, {"2", "5", "3,5"}}, {"3", "1", "4"},
                      {{"1", "2", "1"}, {"4", "1", "2"}, {"3", "3", "1"}}, "4");
}

} // namespace

// The two tabs' widgets on their own, filled from one task's analysis.
class AnalysisTabsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function; it undoes the switch to a point in
    // menuCopiesTheData and matches the comma in the task's "-0,5".
    void init() { fuzzy::SetDecimalSeparator(","); }

    // Hovering a segment names its alternative, criterion, part and share;
    // positive parts stack right of zero in criterion order, negative ones left.
    void segmentsAreWhereTheirPartsStack()
    {
        const fuzzy::TParsedTask task(Task().Snapshot());
        QVERIFY(task.Complete());
        ContributionsChart chart;
        chart.resize(500, 300);
        chart.SetContributions(fuzzy::CriterionParts(task));
        // Axis ranges and layout are settled by the replot, so it has to precede any coordToPixel
        // call.
        chart.replot();
        const std::vector<fuzzy::TContribution>& parts = chart.Contributions();
        // Bars sit at whole y values counted from 1, whereas Parts is indexed from 0: alternative
        // 1 is parts[0].
        const auto at = [&](double value, int alternative) {
            return chart.SegmentText(QPointF(chart.xAxis->coordToPixel(value), chart.yAxis->coordToPixel(alternative)));
        };
        // A1: C1 = (-2 × 1 + -0.5 × 2 + 1 × 3) / 3 = 0 has no segment;
        // C3 = (-2 × 2 + -0.5 × 3.5 + 1 × 5) / 3 < 0.
        QCOMPARE(parts[0].Parts[0], 0);
        // -0.75 / 3 is -0.25, which binary floating point holds exactly, so an exact comparison
        // works.
        QCOMPARE(parts[0].Parts[2], -0.75L / 3);
        const double a1c2 = static_cast<double>(parts[0].Parts[1]);
        QCOMPARE(at(a1c2 / 2, 1), AnalysisTexts::PartText(1, 2, parts[0]));
        QCOMPARE(at(static_cast<double>(parts[0].Parts[2]) / 2, 1), AnalysisTexts::PartText(1, 3, parts[0]));
        // A2's C3 lies after its C1 and C2.
        const double a2c12 = static_cast<double>(parts[1].Parts[0] + parts[1].Parts[1]);
        // A2's parts are 8, 1.75 and 4.5, so C3 spans 9.75 to 14.25 and the probe hits its middle,
        // 12.
        QCOMPARE(at(a2c12 + static_cast<double>(parts[1].Parts[2]) / 2, 2), AnalysisTexts::PartText(2, 3, parts[1]));
        QVERIFY(at(a1c2 / 2, 1) != at(a1c2 / 2, 2));
        // Between the bars, and beyond the last segment: nothing.
        QVERIFY(chart.SegmentText(QPointF(chart.xAxis->coordToPixel(a1c2 / 2), chart.yAxis->coordToPixel(1.5))).isEmpty());
        QVERIFY(at(static_cast<double>(parts[1].Centre) * 1.02, 2).isEmpty());

        // One bar set per criterion, its colour in every bar; a legend C1 ... C3.
        QCOMPARE(chart.plottableCount(), 4);
        QStringList names;
        QSet<QRgb> colours;
        for (int k = 0; k < 3; ++k) {
            auto* bars = qobject_cast<QCPBars*>(chart.plottable(k));
            QVERIFY(bars);
            names << bars->name();
            colours << bars->brush().color().rgb();
            // One point per alternative, so A1's zero C1 still has an entry although hovering
            // finds no segment.
            QCOMPARE(bars->data()->size(), 3);
        }
        QCOMPARE(names, (QStringList{"C1", "C2", "C3"}));
        // The set drops duplicates, so a size of 3 means no two criteria share a colour.
        QCOMPARE(colours.size(), 3);
        QCOMPARE(chart.accessibleDescription(), AnalysisTexts::ContributionsDescription(parts));
    }

    void menuCopiesTheData()
    {
        const fuzzy::TParsedTask task(Task().Snapshot());
        ContributionsChart chart;
        chart.SetContributions(fuzzy::CriterionParts(task));
        const std::unique_ptr<QMenu> menu = chart.MakeContextMenu();
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"Копировать изображение", "Сохранить изображение…", "Копировать данные"}));
        // Triggered by position, which the label comparison above has just confirmed.
        menu->actions().at(2)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), AnalysisTexts::ContributionsData(chart.Contributions()));
        QVERIFY(chart.DataText().startsWith("Альтернатива\tC1\tC2\tC3\tЦентр тяжести\nA1\t0\t"));
        // The separator is read when the numbers are written.
        const QString comma = chart.accessibleDescription();
        fuzzy::SetDecimalSeparator(".");
        chart.RewriteNumbers();
        QCOMPARE(chart.accessibleDescription(), AnalysisTexts::ContributionsDescription(chart.Contributions()));
        QVERIFY(chart.accessibleDescription() != comma);
    }

    void stabilityShowsItsTablesOrItsLines()
    {
        StabilityView view;
        view.ShowLine("Нажмите «Расчет», чтобы получить результаты.");
        // The view is never shown, so isVisible() would be false for every child; isHidden()
        // reports explicit hiding only.
        QVERIFY(!view.Line->isHidden());
        QVERIFY(view.Importance->isHidden() && view.Leader->isHidden() && view.Assignments->isHidden());
        QCOMPARE(view.DataText(), "Нажмите «Расчет», чтобы получить результаты.\n");

        const std::optional<fuzzy::TStability> stability = AnalyseStability(fuzzy::TParsedTask(Task().Snapshot()));
        QVERIFY(stability);
        view.ShowStability(*stability);
        QVERIFY(view.Line->isHidden());
        QCOMPARE(view.Leader->text(), AnalysisTexts::LeaderLine(stability->Leader));
        QCOMPARE(view.Importance->rowCount(), 3);
        // The row text takes the criterion number from 1, the vector its index from 0.
        const AnalysisTexts::TImportanceRow first = AnalysisTexts::ImportanceRow(1, stability->Importance[0]);
        QCOMPARE(view.Importance->item(0, 3)->text(), first.Otherwise);
        QCOMPARE(view.Importance->item(0, 3)->toolTip(), first.OtherwiseToolTip);
        QCOMPARE(view.Importance->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The ratings table and the "no changes" line are alternatives: exactly one is displayed,
        // depending on whether Changes is empty.
        QCOMPARE(view.Ratings->isHidden(), stability->Changes.empty());
        QCOMPARE(view.NoStepChanges->isHidden(), !stability->Changes.empty());
        QVERIFY(view.DataText().startsWith(view.Leader->text() + "\nКритерий\tВажность\t"));
        QVERIFY(view.DataText().endsWith(view.Assignments->text() + "\n"));

        // A task no single step changes: A1 rated two grades above A2.
        const TaskTables even({{"0", "2", "1"}, {"2", "4", "3"}, {"4", "6", "5"}}, {"2"}, {{"3"}, {"1"}}, "3");
        // Centres are 47/3 for A1 and 11/3 for A2. Lowering A1 or raising A2 by one grade gives
        // 29/3, which still leaves A1 ahead. Reusing the view also checks that a second result
        // replaces the first.
        view.ShowStability(*AnalyseStability(fuzzy::TParsedTask(even.Snapshot())));
        QVERIFY(view.Ratings->isHidden());
        QVERIFY(!view.NoStepChanges->isHidden());
        QCOMPARE(view.NoStepChanges->text(), "Ни один шаг оценки на одну градацию не меняет лидера.");
    }
};

// Supplies main() with the application object that widgets and the clipboard need. The moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AnalysisTabsTest)
#include "AnalysisTabsTest.moc"
