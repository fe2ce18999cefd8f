#include "support/WindowTest.h"

#include "calculation/ResultTexts.h"
#include "decision/AnalysisTexts.h"
#include "experts/ExpertsWindow.h"
#include "mainwindow/TaskDocument.h"
#include "results/ContributionsChart.h"
#include "results/GroupView.h"
#include "results/IndicesView.h"
#include "results/ResultsTable.h"
#include "results/ResultsWindow.h"
#include "results/StabilityView.h"
#include "results/TextLine.h"

#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

using Rows = QList<QStringList>;

// Importances first, then one row of ratings per alternative; "Расчет".
void Calculate(TForm1& form, const Rows& reference)
{
    for (int row = 0; row < reference.size(); ++row)
        for (int col = 0; col < reference[row].size(); ++col)
            form.StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
    form.LabeledEdit3->setText(QString::number(reference.size() - 1));
    form.LabeledEdit4->setText(QString::number(reference[0].size()));
    form.Button2->click();
}

// Grade g = [2g - 2, 2g]; importances 3, 2; A1 = (3, 2) leads A2 = (2, 3),
// and C1's importance 1, or A1's C1 rating 2, make A2 lead.
const QStringList EvenScale{"0", "2", "2", "4", "4", "6"};
const Rows LeaderChanges{{"3", "2"}, {"3", "2"}, {"2", "3"}};

// The alternatives in place 1 of the results table.
QStringList FirstPlaces(TForm1& form)
{
    QStringList first;
    for (int alternative = 1; alternative <= form.Calculation.ComputedCount(); ++alternative)
        if (form.Calculation.Place(alternative) == 1)
            first << QStringLiteral("A%1").arg(alternative);
    return first;
}

} // namespace

class ResultsTabsTest : public WindowTest {
    Q_OBJECT

    ResultsWindow& Opened()
    {
        form->OpenResults();
        return *form->Results();
    }

    // Opened, its analysis shown once the result chart has painted.
    ResultsWindow& Analysed()
    {
        ResultsWindow& results = Opened();
        if (!QTest::qWaitFor([&] { return form->Analysis.Computed(); }))
            qWarning("the analysis was not worked out");
        QCoreApplication::processEvents();
        return results;
    }

private slots:
    void tabsAndTheTabLastShown()
    {
        ResultsWindow& results = Opened();
        QStringList tabs;
        // "Группа" only for a task of several experts.
        for (int i = 0; i < results.Tabs()->count(); ++i)
            if (results.Tabs()->isTabVisible(i))
                tabs << results.Tabs()->tabText(i);
        QCOMPARE(tabs, (QStringList{"Итоги", "Вклад критериев", "Устойчивость", "Индексы"}));
        // Before the first calculation the other tabs say what the table says.
        const QString press = "Нажмите «Расчет», чтобы получить результаты.";
        QCOMPARE(results.ContributionsLine()->text(), press);
        QVERIFY(!results.ContributionsLine()->isHidden());
        QCOMPARE(results.Stability()->Line->text(), press);
        QCOMPARE(results.Indices()->Line->text(), press);
        QVERIFY(results.Indices()->Table->isHidden());

        results.Tabs()->setCurrentIndex(2);
        results.close();
        QTest::keyClick(form->StringGrid1, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(results.isVisible());
        QCOMPARE(results.Tabs()->currentIndex(), 2);
    }

    // The example of the convolution: both of A1's criteria give
    // 0,916666666666667 of its centre 1,83333333333333.
    void theExampleSplitsEvenly()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        Calculate(*form, {{"2", "1"}, {"1", "2"}});
        ResultsWindow& results = Analysed();
        results.Tabs()->setCurrentIndex(1);
        ContributionsChart& chart = *results.Contributions();
        QVERIFY(!chart.isHidden());
        QCOMPARE(chart.DataText(), "Альтернатива\tC1\tC2\tЦентр тяжести\n"
                                   "A1\t0,916666666666667\t0,916666666666667\t1,83333333333333\n");
        chart.replot();
        const QPointF c1(chart.xAxis->coordToPixel(0.45), chart.yAxis->coordToPixel(1));
        QCOMPARE(chart.SegmentText(c1), "A1 · C1: 0,916666666666667 (50 %)");
        const QPointF c2(chart.xAxis->coordToPixel(1.4), chart.yAxis->coordToPixel(1));
        QCOMPARE(chart.SegmentText(c2), "A1 · C2: 0,916666666666667 (50 %)");
        QCOMPARE(chart.accessibleDescription(),
                 "A1: C1 — 0,916666666666667 (50 %), C2 — 0,916666666666667 (50 %), "
                 "центр тяжести 1,83333333333333.");
        // Ctrl+C copies the shown tab: here the chart's data.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(results.Tabs()->tabBar(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), chart.DataText());
    }

    // What the tab says a grade would do is what "Расчет" does once that
    // grade is typed.
    void aChangedLeaderIsWhatTheCalculationThenGives()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, EvenScale);
        Calculate(*form, LeaderChanges);
        ResultsWindow& results = Analysed();
        const StabilityView& stability = *results.Stability();
        QCOMPARE(stability.Leader->text(), "Лидер: A1.");
        QCOMPARE(stability.Importance->rowCount(), 2);
        QCOMPARE(stability.Importance->item(0, 2)->text(), "3");
        QCOMPARE(stability.Importance->item(0, 3)->text(), "1: A2; 2: A1, A2");
        QCOMPARE(stability.Importance->item(1, 2)->text(), "1–2");
        QCOMPARE(stability.Importance->item(1, 3)->text(), "3: A1, A2");
        QStringList steps;
        for (int row = 0; row < stability.Ratings->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < 4; ++col)
                cells << stability.Ratings->item(row, col)->text();
            steps << cells.join(" | ");
        }
        QCOMPARE(steps, (QStringList{"A1 · C1 | 3 | 2 | A2", "A1 · C2 | 2 | 1 | A2", "A2 · C1 | 2 | 3 | A2"}));
        QCOMPARE(stability.Assignments->text(),
                 "Лидер сохраняет первое место в 3 из 9 сочетаний важностей (33 %).");

        const struct {
            int col, row;
            const char* grade;
            QStringList first;
        } retyped[] = {
            {1, 1, "1", {"A2"}}, {1, 1, "2", {"A1", "A2"}}, {2, 1, "3", {"A1", "A2"}},
            {1, 2, "2", {"A2"}}, {2, 2, "1", {"A2"}},       {1, 3, "3", {"A2"}},
        };
        for (const auto& r : retyped) {
            const QString was = form->StringGrid1->Cells(r.col, r.row);
            form->StringGrid1->SetCells(r.col, r.row, r.grade);
            form->Button2->click();
            QCOMPARE(FirstPlaces(*form), r.first);
            form->StringGrid1->SetCells(r.col, r.row, was);
        }
    }

    void linesInPlaceOfTheAnalysis()
    {
        ErrorBoxes boxes;
        ResultsWindow& results = Opened();
        // The curve of A1 stops advancing: A2 is never computed.
        TypeScaleAndDraw(*form, {"0", "4000000", "3000000", "7000000", "6000000", "10000000"});
        Calculate(*form, {{"3", "2"}, {"2", "3"}, {"3", "1"}});
        const QString stopped =
            "Расчет прерван: Too many points for one curve: X stops advancing at 70368744177664.";
        QTRY_COMPARE(results.ContributionsLine()->text(), stopped);
        QVERIFY(!results.ContributionsLine()->isHidden());
        QCOMPARE(results.Stability()->Line->text(), stopped);
        QVERIFY(results.Stability()->Leader->isHidden());
        QCOMPARE(results.Indices()->Line->text(), stopped);
        QVERIFY(results.Indices()->Table->isHidden());

        // A grade count that sets no scale: the parts, but no stability.
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        form->LabeledEdit1->setText("7");
        Calculate(*form, {{"2", "1"}, {"1", "2"}});
        QTRY_COMPARE(results.Stability()->Line->text(),
                     "Число градаций «7» не задает шкалу: устойчивость не оценивается.");
        QVERIFY(results.ContributionsLine()->isHidden());
        QCOMPARE(results.Contributions()->Contributions().size(), 1u);
    }

    // A line quoting a text: its control characters drawn as symbols, its
    // text, its copy and its name as the text reads.
    void linesDrawControlCharacters()
    {
        ResultsWindow& results = Opened();
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        const QString count = QStringLiteral(u"2\n\u202E\0");
        form->LabeledEdit1->setText(count);
        Calculate(*form, {{"2", "1"}, {"1", "2"}});
        TextLine& line = *results.Stability()->Line;
        const QString said = "Число градаций «" + count + "» не задает шкалу: устойчивость не оценивается.";
        QTRY_COMPARE(line.text(), said);
        QCOMPARE(line.toPlainText(), QStringLiteral(u"Число градаций «2\u240A\u2426\u2400» не задает шкалу: "
                                                    u"устойчивость не оценивается."));
        QCOMPARE(line.accessibleName(), said);
        line.selectAll();
        line.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), said);
        // A part of it: from the count's first character to the closing quote.
        QTextCursor part = line.textCursor();
        part.setPosition(int(said.indexOf(u'«')) + 1);
        part.setPosition(int(said.indexOf(u'»')) + 1, QTextCursor::KeepAnchor);
        line.setTextCursor(part);
        line.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), count + u'»');
    }

    // Weighted by [0,5; 1,5], A1 = [4; 6] becomes (2; 5; 9) and A2 = [0; 8,6]
    // (0; 4,3; 12,9): A2's mass lies further right, A1's peak higher. By
    // hand: centres 16/3 and 17,2/3, graded means 31/6 and 30,1/6, signed
    // distances 21/4 and 21,5/4; A1 is at least A2 for certain, A2 at least
    // A1 with 10,9 / (10,9 + 0,7).
    void indicesNameTheLeaderOfEach()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, {"0,5", "1,5", "4", "6", "0", "8,6"});
        form->LabeledEdit4->setText("1");
        Calculate(*form, {{"1"}, {"2"}, {"3"}});
        ResultsWindow& results = Analysed();
        QCOMPARE(boxes.Texts(), QStringList());
        const IndicesView& indices = *results.Indices();
        QVERIFY(indices.Line->isHidden());
        QStringList heads;
        for (int col = 0; col < indices.Table->columnCount(); ++col)
            heads << indices.Table->horizontalHeaderItem(col)->text();
        QCOMPARE(heads, (QStringList{"Альтернатива", "Центр тяжести", "Градуированное среднее",
                                     "Знаковое расстояние", "Возможность превосходства"}));
        const QString data = "Альтернатива\tЦентр тяжести\tГрадуированное среднее\tЗнаковое расстояние\t"
                             "Возможность превосходства\n"
                             "A1\t5,33333333333333 (2)\t5,16666666666667 (1)\t5,25 (2)\t1 (1)\n"
                             "A2\t5,73333333333333 (1)\t5,01666666666667 (2)\t5,375 (1)\t0,939655172413793 (2)\n"
                             "Индексы расходятся: центр тяжести — A2; градуированное среднее — A1; "
                             "знаковое расстояние — A2; возможность превосходства — A1.\n";
        QCOMPARE(indices.DataText(), data);
        // Ctrl+C copies this tab, not the stability tab.
        results.Tabs()->setCurrentIndex(3);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(results.Tabs()->tabBar(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), data);
        // The centre stays the ranking everywhere else.
        QCOMPARE(FirstPlaces(*form), QStringList{"A2"});
        // With the point, the numbers are written anew and nothing is
        // worked out again.
        const int computations = form->Analysis.Computations();
        fuzzy::SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&results, &change);
        QTRY_COMPARE(indices.Table->item(1, 4)->text(), "0.939655172413793 (2)");
        QCOMPARE(form->Analysis.Computations(), computations);
    }

    // Where every index names the same first place, the line says so; a
    // first place shared by centres written alike is shared here too.
    void indicesThatAgree()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, EvenScale);
        Calculate(*form, LeaderChanges);
        QCOMPARE(Analysed().Indices()->Agreement->text(), "Все индексы называют лидером A1.");
        TypeScaleAndDraw(*form, {"0,1", "0,3", "0,2", "0,6", "0,3", "0,9"});
        Calculate(*form, {{"3", "2", "3"}, {"1", "2", "3"}, {"3", "2", "1"}, {"2", "3", "1"}});
        QTRY_COMPARE(form->Results()->Indices()->Agreement->text(), "Все индексы называют лидерами A1, A2.");
    }

    // Worked out once per calculation, after the result chart painted it,
    // and not while the window is closed; the separator re-writes numbers.
    void workedOutOncePerCalculationWhenShown()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        Calculate(*form, {{"2", "1"}, {"1", "2"}});
        QTest::qWait(300);
        QCOMPARE(form->Analysis.Computations(), 0);
        // The texts are those of the click, whatever was typed since.
        form->StringGrid1->SetCells(1, 2, "2");
        ResultsWindow& results = Analysed();
        QCOMPARE(form->Analysis.Computations(), 1);
        QCOMPARE(results.Contributions()->DataText(),
                 "Альтернатива\tC1\tC2\tЦентр тяжести\n"
                 "A1\t0,916666666666667\t0,916666666666667\t1,83333333333333\n");

        fuzzy::SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&results, &change);
        QTRY_COMPARE(results.Contributions()->accessibleDescription(),
                     "A1: C1 — 0.916666666666667 (50 %), C2 — 0.916666666666667 (50 %), центр тяжести "
                     "1.83333333333333.");
        QCOMPARE(form->Analysis.Computations(), 1);
        fuzzy::SetDecimalSeparator(",");

        // With the window open: not within the click, and only once the
        // chart has painted the new curves.
        int atPaint = -1;
        struct PaintProbe : QObject {
            std::function<void()> painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && painted)
                    std::exchange(painted, nullptr)();
                return false;
            }
        } probe;
        probe.painted = [&] { atPaint = form->Analysis.Computations(); };
        form->Chart2->installEventFilter(&probe);
        form->Button2->click();
        QCOMPARE(form->Analysis.Computations(), 1);
        QTRY_COMPARE(form->Analysis.Computations(), 2);
        QCOMPARE(atPaint, 1);
        QTest::qWait(50);
        QCOMPARE(form->Analysis.Computations(), 2);
        form->Chart2->removeEventFilter(&probe);
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // An opened task is calculated as a click calculates it, and its tabs
    // follow; one whose scale fails forgets the results before it.
    void openedTasksAreAnalysedAsClicked()
    {
        ErrorBoxes boxes;
        ResultsWindow& results = Opened();
        const QString example = QStringLiteral(EXAMPLES_DIR "/convolution-example.quorvane");
        form->Task->Open(example);
        QTRY_VERIFY(form->Analysis.Computed());
        QTRY_COMPARE(results.Contributions()->DataText(),
                     "Альтернатива\tC1\tC2\tЦентр тяжести\n"
                     "A1\t0,916666666666667\t0,916666666666667\t1,83333333333333\n");

        QFile file(example);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject task = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray scale = task["scale"].toArray();
        scale[0] = QJsonArray{"0", "один", ""};
        task["scale"] = scale;
        QTemporaryDir folder;
        QFile broken(folder.filePath("broken.quorvane"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QJsonDocument(task).toJson());
        broken.close();
        form->Task->Open(broken.fileName());
        QCOMPARE(boxes.Texts(), QStringList({"'один' is not a valid floating point value."}));
        QVERIFY(!form->Analysis.HasCalculation());
        QTRY_COMPARE(results.ContributionsLine()->text(), "Нажмите «Расчет», чтобы получить результаты.");
        QCOMPARE(results.Stability()->Line->text(), "Нажмите «Расчет», чтобы получить результаты.");
    }

    // A separator changed while the window is open: every tab writes its
    // numbers as a calculation under the new one writes them, and nothing is
    // worked out again; "Группа" its W, its triangles and centres, its ρ.
    void everyTabFollowsTheSeparator()
    {
        ErrorBoxes boxes;
        // Whole middles, so that the calculation under the point reads them.
        TypeScaleAndDraw(*form, {"0", "2", "2", "6", "6", "8"});
        Calculate(*form, {{"3", "1"}, {"3", "2"}, {"2", "3"}, {"1", "2"}});
        // Expert 2 puts A3 first: places 2, 3, 1 where expert 1 and the group
        // give 1, 2, 3, so ρ 1 and -0,5, and W 0,25. The group's A3 takes the
        // means of grades 1 and 3, (3; 4; 5), and of 2 and 3, (4; 5,5; 7):
        // 33,5 is its middle, 35,1666666666667 its centre.
        form->OpenExperts();
        form->Experts()->AddButton()->click();
        form->StringGrid1->SetCells(1, 4, "3");
        form->StringGrid1->SetCells(2, 4, "3");
        form->Button2->click();
        ResultsWindow& results = Analysed();
        QTabWidget& tabs = *results.Tabs();
        QTRY_VERIFY(tabs.isTabVisible(tabs.indexOf(results.GroupPage())));
        // Each tab as it shows: "Итоги" its table's cells and its line, the
        // others what Ctrl+C copies of them.
        const auto shown = [&] {
            QStringList texts;
            for (int tab = 0; tab < tabs.count(); ++tab) {
                tabs.setCurrentIndex(tab);
                if (tabs.widget(tab) != results.Table()) {
                    texts << results.ShownData();
                    continue;
                }
                const QAbstractItemModel& model = *results.Table()->View()->model();
                QString text;
                for (int row = 0; row < model.rowCount(); ++row)
                    for (int col = 0; col < model.columnCount(); ++col)
                        text += model.index(row, col).data().toString() +
                                (col + 1 < model.columnCount() ? '\t' : '\n');
                texts << text + results.Table()->Line()->text() + '\n';
            }
            return texts;
        };
        // Whether a tab writes numbers with a fractional part at all.
        const struct {
            QString title;
            bool fractions;
        } expected[] = {
            {"Итоги", true},   {"Вклад критериев", true}, {"Устойчивость", false},
            {"Индексы", true}, {"Группа", true},
        };
        QCOMPARE(tabs.count(), int(std::size(expected)));
        const QStringList comma = shown();
        const GroupView& group = *results.Group();
        QCOMPARE(group.Agreement->text(), "Согласованность экспертов (W Кендалла): 0,25.");
        QCOMPARE(group.Results->item(2, 2)->text(), "33,5");
        QCOMPARE(group.Results->item(2, 4)->text(), "35,1666666666667");
        QCOMPARE(group.Places->item(3, 2)->text(), "1,00");
        QCOMPARE(group.Places->item(3, 3)->text(), "-0,50");

        const int computations = form->Analysis.Computations();
        fuzzy::SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&results, &change);
        QTRY_COMPARE(group.Agreement->text(), "Согласованность экспертов (W Кендалла): 0.25.");
        QCOMPARE(group.Results->item(2, 2)->text(), "33.5");
        QCOMPARE(group.Results->item(2, 4)->text(), "35.1666666666667");
        QCOMPARE(group.Places->item(3, 2)->text(), "1.00");
        QCOMPARE(group.Places->item(3, 3)->text(), "-0.50");
        const QStringList point = shown();
        QCOMPARE(form->Analysis.Computations(), computations);

        // The same task calculated under the point.
        form->Button2->click();
        QTRY_COMPARE(form->Analysis.Computations(), computations + 1);
        QCoreApplication::processEvents();
        const QStringList calculated = shown();
        const QRegularExpression commaFraction("\\d,\\d"), pointFraction("\\d\\.\\d");
        for (int tab = 0; tab < tabs.count(); ++tab) {
            const auto& e = expected[tab];
            QCOMPARE(tabs.tabText(tab), e.title);
            QCOMPARE(point[tab], calculated[tab]);
            QCOMPARE(comma[tab].contains(commaFraction), e.fractions);
            QCOMPARE(point[tab].contains(pointFraction), e.fractions);
            QVERIFY2(!point[tab].contains(commaFraction), qPrintable(e.title));
        }
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // What Ctrl+C copies of each tab is what the tab's widgets show: before
    // a calculation, after one of two experts, and after a change of the
    // separator that only rewrote them.
    void copyIsWhatEachTabShows()
    {
        ErrorBoxes boxes;
        ResultsWindow& results = Opened();
        QTabWidget& tabs = *results.Tabs();
        const auto shownByWidgets = [&](int tab) -> QString {
            QWidget* page = tabs.widget(tab);
            if (page == results.Table())
                return ResultsData(form->Calculation);
            if (page == results.GroupPage())
                return results.Group()->DataText();
            if (page->isAncestorOf(results.Stability()))
                return results.Stability()->DataText();
            if (page->isAncestorOf(results.Indices()))
                return results.Indices()->DataText();
            return results.ContributionsLine()->isVisibleTo(page) ? results.ContributionsLine()->text() + '\n'
                                                                  : results.Contributions()->DataText();
        };
        const auto compare = [&](const char* when) {
            for (int tab = 0; tab < tabs.count(); ++tab) {
                if (!tabs.isTabVisible(tab))
                    continue;
                tabs.setCurrentIndex(tab);
                QVERIFY2(results.ShownData() == shownByWidgets(tab), qPrintable(when + (' ' + tabs.tabText(tab))));
            }
        };
        compare("before a calculation");
        TypeScaleAndDraw(*form, EvenScale);
        Calculate(*form, LeaderChanges);
        form->OpenExperts();
        form->Experts()->AddButton()->click();
        form->StringGrid1->SetCells(1, 2, "1");
        form->Button2->click();
        Analysed();
        QVERIFY(tabs.isTabVisible(tabs.indexOf(results.GroupPage())));
        compare("after a calculation");
        fuzzy::SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&results, &change);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        compare("after the separator changed");
        QCOMPARE(boxes.Texts(), QStringList());
    }

    void copyTakesTheShownTab()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, EvenScale);
        Calculate(*form, LeaderChanges);
        ResultsWindow& results = Analysed();
        results.Tabs()->setCurrentIndex(2);
        QTest::qWait(0);
        for (QWidget* focus : {static_cast<QWidget*>(results.Tabs()->tabBar()),
                               static_cast<QWidget*>(results.Stability()->Importance)}) {
            focus->setFocus();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), results.Stability()->DataText());
        }
        QVERIFY(results.Stability()->DataText().startsWith("Лидер: A1.\nКритерий\tВажность\t"));
        results.Tabs()->setCurrentIndex(0);
        QTest::keyClick(results.Table()->View(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Альтернатива\tОт\t"));
    }
};

QTEST_MAIN(ResultsTabsTest)
#include "ResultsTabsTest.moc"
