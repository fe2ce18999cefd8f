/*
 * Drives the main window as a user would, typing a scale and ratings and pressing its buttons, and
 * compares what the results window then shows with exact texts, so rounding and the decimal
 * separator are checked too. The tests that calculate open the results window first, which makes
 * them also check that an open table is refilled. The same rows are then looked for in other
 * places: the data copied from the chart, its spoken description and the leader line of the
 * stability view. Error messages are collected by ErrorBoxes, which has to exist before a command
 * that may fail.
 */
#include "support/WindowTest.h"

#include "results/ResultsModel.h"
#include "results/ResultsTable.h"
#include "results/ResultsWindow.h"
#include "results/StabilityView.h"
#include "results/TextLine.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

namespace {

using Rows = QList<QStringList>;

// The scale of the convolution example: grades [0, 1] and [1, 2] with their
// middles written by the scale command.
void TypeScale(TForm1& form, const QStringList& bounds = {"0", "1", "1", "2"})
{
    // The list holds From and To in turn, so four texts make two grades.
    TypeScaleAndDraw(form, bounds);
}

// Importance first, then one row of ratings per alternative; "Расчет" on
// as many alternatives as rated.
void Calculate(TForm1& form, const Rows& reference)
{
    // Row 0 and column 0 of the grid are left as they are, so reference[0], the importances, lands
    // in grid row 1 and alternative A1 in grid row 2.
    for (int row = 0; row < reference.size(); ++row)
        for (int col = 0; col < reference[row].size(); ++col)
            form.StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
    // The importance row is not an alternative: three rows give the count 2. The criteria count is
    // not touched here, so a test with another number of columns sets LabeledEdit4 before calling
    // this.
    form.LabeledEdit3->setText(QString::number(reference.size() - 1));
    form.Button2->click();
}

ResultsWindow& OpenedResults(TForm1& form)
{
    // Results() is null until the window has been opened once, so the order of these two lines
    // matters.
    form.OpenResults();
    return *form.Results();
}

// What the table shows, row by row, and which rows are bold.
Rows Shown(const ResultsTable& table)
{
    Rows rows;
    // Read through the view's own model, so the rows come in the order the table is sorted in.
    const QAbstractItemModel& model = *table.View()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells << model.index(row, col).data().toString();
        rows << cells;
    }
    return rows;
}

// A row is listed only when all its cells are bold; one plain cell leaves it out.
QList<int> BoldRows(const ResultsTable& table)
{
    QList<int> bold;
    const QAbstractItemModel& model = *table.View()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        bool all = true;
        for (int col = 0; col < model.columnCount(); ++col)
            all = all && model.index(row, col).data(Qt::FontRole).value<QFont>().bold();
        if (all)
            bold << row;
    }
    return bold;
}

// The first line of copied data, tab-separated like the rows that follow it.
const QString Heads = "Альтернатива\tОт\tСередина\tДо\tЦентр тяжести\tМесто\n";
const QString Ranked = "Места — по центру тяжести, от большего к меньшему.";

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data fills the table of cases
// for the slot of the same name. The inherited init and cleanup run around every case, so no case
// sees the cells, sorting or results window left by another.
class ResultsWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void emptyBeforeTheFirstCalculation()
    {
        const ResultsTable& table = *OpenedResults(*form).Table();
        QCOMPARE(Shown(table), Rows());
        // The columns and their heads are there even while the model has no rows.
        QStringList heads;
        for (int col = 0; col < table.View()->model()->columnCount(); ++col)
            heads << table.View()->model()->headerData(col, Qt::Horizontal).toString();
        QCOMPARE(heads, QStringList({"Альтернатива", "От", "Середина", "До", "Центр тяжести", "Место"}));
        QCOMPARE(table.Line()->accessibleName(), "Нажмите «Расчет», чтобы получить результаты.");
    }

    void rankedByCentroidLargestFirst_data()
    {
        QTest::addColumn<Rows>("reference");
        QTest::addColumn<Rows>("shown");
        QTest::addColumn<QList<int>>("bold");
        // Grade 1 is (0; 0,5; 1) and grade 2 is (1; 1,5; 2). Importances 2, 1 with ratings 1, 2
        // give the products (0; 0,75; 2) twice, whose sum is (0; 1,5; 4). The centre is the mean
        // of the three, 5,5 / 3 = 1,8333.
        QTest::newRow("the convolution example")
            << Rows{{"2", "1"}, {"1", "2"}} << Rows{{"A1", "0", "1,5", "4", "1,83333333333333", "1"}}
            << QList<int>{0};
        // For A2 the products are (1; 2,25; 4) and (0; 0,75; 2), the sum (1; 3; 6) and the centre
        // 10 / 3 = 3,3333. It takes place 1, yet A1 stays the first row: an unsorted table keeps
        // the order of the alternatives.
        QTest::newRow("a second alternative rated 2 and 2")
            << Rows{{"2", "1"}, {"1", "2"}, {"2", "2"}}
            << Rows{{"A1", "0", "1,5", "4", "1,83333333333333", "2"},
                    {"A2", "1", "3", "6", "3,33333333333333", "1"}}
            << QList<int>{1};
        // Two alternatives share place 1, both are bold, and the next one gets place 3, not 2,
        // because a place counts those ahead of it.
        QTest::newRow("a tie for the first place") << Rows{{"2", "1"}, {"2", "2"}, {"1", "2"}, {"2", "2"}}
                                                   << Rows{{"A1", "1", "3", "6", "3,33333333333333", "1"},
                                                           {"A2", "0", "1,5", "4", "1,83333333333333", "3"},
                                                           {"A3", "1", "3", "6", "3,33333333333333", "1"}}
                                                   << QList<int>{0, 2};
    }
    void rankedByCentroidLargestFirst()
    {
        QFETCH(Rows, reference);
        QFETCH(Rows, shown);
        QFETCH(QList<int>, bold);
        // Declared before the click on "Расчет", or an unexpected box would wait for an answer
        // instead of being reported below.
        ErrorBoxes boxes;
        const ResultsTable& table = *OpenedResults(*form).Table();
        TypeScale(*form);
        Calculate(*form, reference);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Shown(table), shown);
        QCOMPARE(BoldRows(table), bold);
        QCOMPARE(table.Line()->accessibleName(), Ranked);
        // The chart copies what the table shows, and so does Ctrl+C in it.
        QString data = Heads;
        for (const QStringList& row : shown)
            data += row.join('\t') + '\n';
        QCOMPARE(CopiedChartData(*form->Chart2), data);
        // The chart has just put the same text on the clipboard; without clearing it, a Ctrl+C
        // that does nothing would pass.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(table.View(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), data);
    }

    // Centres written alike share a place in every view, whatever their
    // last bits; centres written apart keep their own.
    void centresWrittenAlikeShareAPlaceInEveryView_data()
    {
        QTest::addColumn<QStringList>("scale");
        QTest::addColumn<Rows>("reference");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("leader");
        // A1 adds its products as t1 + t2 + t3, A2 the same ones as
        // t3 + t2 + t1: both are written 0,746666666666667.
        QTest::newRow("the same products in another order")
            << QStringList{"0,1", "0,3", "0,2", "0,6", "0,3", "0,9"}
            << Rows{{"3", "2", "3"}, {"1", "2", "3"}, {"3", "2", "1"}, {"2", "3", "1"}}
            << QStringList{"1", "1", "3"} << "Лидер: A1, A2.";
        // Weighted by [0,5; 1,5], a rating [0; t] has the centre 2t / 3:
        // 2 for A1, and for A2 one above it in the 16th digit, or in the
        // 15th.
        QTest::newRow("apart beyond the 15th digit")
            << QStringList{"0,5", "1,5", "0", "3", "0", "3,000000000000003"} << Rows{{"1"}, {"2"}, {"3"}}
            << QStringList{"1", "1"} << "Лидер: A1, A2.";
        QTest::newRow("apart in the 15th digit") << QStringList{"0,5", "1,5", "0", "3", "0", "3,00000000000003"}
                                                 << Rows{{"1"}, {"2"}, {"3"}} << QStringList{"2", "1"}
                                                 << "Лидер: A2.";
    }
    void centresWrittenAlikeShareAPlaceInEveryView()
    {
        QFETCH(QStringList, scale);
        QFETCH(Rows, reference);
        QFETCH(QStringList, places);
        QFETCH(QString, leader);
        ErrorBoxes boxes;
        ResultsWindow& results = OpenedResults(*form);
        TypeScale(*form, scale);
        // Calculate sets only the alternative count, and these cases have three criteria or one.
        form->LabeledEdit4->setText(QString::number(reference[0].size()));
        Calculate(*form, reference);
        QCOMPARE(boxes.Texts(), QStringList());
        // The fixture's teeth: the first two centres differ in their bits.
        QVERIFY(form->Calculation.Centroid(1) != form->Calculation.Centroid(2));

        QStringList shown;
        // The rows expected in bold are worked out from the expected places: "1", "1", "3" gives
        // rows 0 and 1.
        QList<int> first;
        for (const QStringList& row : Shown(*results.Table()))
            shown << row.last();
        for (int row = 0; row < places.size(); ++row)
            if (places[row] == "1")
                first << row;
        QCOMPARE(shown, places);
        QCOMPARE(BoldRows(*results.Table()), first);
        QStringList copied;
        // The head line is dropped and the last field of each remaining line is its place.
        // Skipping empty parts removes the piece after the final line feed.
        for (const QString& line : CopiedChartData(*form->Chart2).split('\n', Qt::SkipEmptyParts).mid(1))
            copied << line.section('\t', -1);
        QCOMPARE(copied, places);
        QStringList spoken;
        form->Chart2->replot();
        // One digit is captured for each place, which is enough for the few alternatives used
        // here.
        const QRegularExpression place("место (\\d)");
        for (auto match = place.globalMatch(form->Chart2->accessibleDescription()); match.hasNext();)
            spoken << match.next().captured(1);
        QCOMPARE(spoken, places);
        // Sorted by centre, centres written alike keep the order of their
        // alternatives, either way.
        const auto a1BeforeA2 = [&](Qt::SortOrder order) {
            results.Table()->View()->sortByColumn(int(TResultColumn::Centroid), order);
            QStringList names;
            for (const QStringList& row : Shown(*results.Table()))
                names << row.front();
            return names.indexOf("A1") < names.indexOf("A2");
        };
        // Where the first two places differ, A2 has the larger centre, so descending order puts it
        // before A1. Ascending order then has A1 first because it is smaller, and in a tie because
        // it is the earlier alternative, so the second check needs no condition.
        QCOMPARE(a1BeforeA2(Qt::DescendingOrder), places[0] == places[1]);
        QVERIFY(a1BeforeA2(Qt::AscendingOrder));

        results.Tabs()->setCurrentIndex(2);
        // The leader is read only once the analysis reports that it is computed and the events
        // still queued have been handled. In a tie it names everyone who shares the first place.
        QVERIFY(QTest::qWaitFor([&] { return form->Analysis.Computed(); }));
        QCoreApplication::processEvents();
        QCOMPARE(results.Stability()->Leader->text(), leader);
    }

    // However a calculation ends, the alternatives whose triangle it
    // computed are listed; places only when that is every one of its count.
    void placesOnlyForACompleteSet_data()
    {
        QTest::addColumn<QStringList>("scale");
        QTest::addColumn<Rows>("reference");
        QTest::addColumn<QString>("alternatives");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("box");
        QTest::addColumn<Rows>("shown");
        QTest::addColumn<QString>("line");
        const QString tooMany = "Too many points for one curve: X stops advancing at 70368744177664.";
        // In millions the grades are (0; 2; 4), (3; 5; 7) and (6; 8; 10). A1 sums (18; 40; 70)
        // twice, in units of 10^12, which gives (36; 80; 140) and the centre 256 / 3 = 85,333. Its
        // row is kept although its curve fails, but A2 is never reached, so one of two is computed
        // and the place stays empty.
        QTest::newRow("a curve fails half-way")
            << QStringList{"0", "4000000", "3000000", "7000000", "6000000", "10000000"}
            << Rows{{"3", "2"}, {"2", "3"}, {"3", "1"}} << "2"
            << "2" << tooMany
            << Rows{{"A1", "36000000000000", "80000000000000", "140000000000000", "85333333333333,3", ""}}
            << "Расчет прерван: " + tooMany;
        // The count itself cannot be read, so no alternative is computed and the table stays empty
        // although A1 is fully rated.
        QTest::newRow("the count is not a number")
            << QStringList{"0", "1", "1", "2"} << Rows{{"2", "1"}, {"1", "2"}} << "x"
            << "2"
            << "'x' is not a valid integer value." << Rows{}
            << "Расчет прерван: 'x' is not a valid integer value.";
        // Six alternatives are rated and the count is 7. The cells of A7 were never typed and read
        // as an empty text, which stops the calculation there. Six of seven are listed, and even
        // A6, clearly ahead of the others, gets no place.
        QTest::newRow("a seventh alternative")
            << QStringList{"0", "1", "1", "2"}
            << Rows{{"2", "1"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"2", "2"}} << "7"
            << "2"
            << "'' is not a valid integer value." << Rows{{"A1", "0", "1,5", "4", "1,83333333333333", ""},
                                                          {"A2", "0", "1,5", "4", "1,83333333333333", ""},
                                                          {"A3", "0", "1,5", "4", "1,83333333333333", ""},
                                                          {"A4", "0", "1,5", "4", "1,83333333333333", ""},
                                                          {"A5", "0", "1,5", "4", "1,83333333333333", ""},
                                                          {"A6", "1", "3", "6", "3,33333333333333", ""}}
            << "Расчет прерван: '' is not a valid integer value.";
        // The triangle (0; 0; 0) is computed; its curve divides by zero.
        QTest::newRow("the last curve fails after its triangle")
            << QStringList{"0", "1", "1", "2"} << Rows{{"2", "1"}, {"1", "2"}} << "1"
            << "0"
            << "Floating point division by zero." << Rows{{"A1", "0", "0", "0", "0", "1"}}
            << "Кривая A1 не достроена: Floating point division by zero.";
        // Zero alternatives is a valid count: no box appears, and the line differs from the one
        // shown before the first calculation.
        QTest::newRow("no alternatives") << QStringList{"0", "1", "1", "2"} << Rows{} << "0"
                                         << "2" << QString() << Rows{} << "Альтернатив нет.";
    }
    void placesOnlyForACompleteSet()
    {
        QFETCH(QStringList, scale);
        QFETCH(Rows, reference);
        QFETCH(QString, alternatives);
        QFETCH(QString, criteria);
        QFETCH(QString, box);
        QFETCH(Rows, shown);
        QFETCH(QString, line);
        const ResultsTable& table = *OpenedResults(*form).Table();
        TypeScale(*form, scale);
        ErrorBoxes boxes;
        // The rows are typed here without Calculate, which would replace the count of the case
        // with the number of rated rows.
        for (int row = 0; row < reference.size(); ++row)
            for (int col = 0; col < reference[row].size(); ++col)
                form->StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
        form->LabeledEdit3->setText(alternatives);
        form->LabeledEdit4->setText(criteria);
        form->Button2->click();
        // An empty box text in the data means that no box may appear.
        QCOMPARE(boxes.Texts(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(Shown(table), shown);
        QCOMPARE(table.Line()->accessibleName(), line);
        QCOMPARE(table.Line()->text(), line);
        // A row without a place still has its sixth, empty field, so its copied line ends with a
        // tab before the line feed.
        QString data = Heads;
        for (const QStringList& row : shown)
            data += row.join('\t') + '\n';
        QCOMPARE(CopiedChartData(*form->Chart2), data);
    }

    void followsEveryCalculationTheSeparatorAndItsSorting()
    {
        ErrorBoxes boxes;
        const ResultsTable& table = *OpenedResults(*form).Table();
        TypeScale(*form);
        // A1 and A3 are rated alike with the centre 1,8333; A2 has 3,3333.
        Calculate(*form, {{"2", "1"}, {"1", "2"}, {"2", "2"}, {"1", "2"}});
        // Sorted by centre of gravity, largest first, as a click on its head does.
        QHeaderView* heads = table.View()->horizontalHeader();
        // The click goes to the middle of the head of column 4, "Центр тяжести".
        QTest::mouseClick(heads->viewport(), Qt::LeftButton, {},
                          {heads->sectionViewportPosition(4) + heads->sectionSize(4) / 2, heads->height() / 2});
        // A second click is made only if the first one sorted ascending, so the order is
        // descending whichever way the header starts.
        if (heads->sortIndicatorOrder() == Qt::AscendingOrder)
            QTest::mouseClick(
                heads->viewport(), Qt::LeftButton, {},
                {heads->sectionViewportPosition(4) + heads->sectionSize(4) / 2, heads->height() / 2});
        QCOMPARE(heads->sortIndicatorSection(), 4);
        const auto alternatives = [&] {
            QStringList names;
            for (const QStringList& row : Shown(table))
                names << row[0];
            return names;
        };
        // A1 and A3 tie; equal values keep the order of the alternatives.
        QCOMPARE(alternatives(), QStringList({"A2", "A1", "A3"}));

        // The next calculation, which fails on A3, keeps the order chosen.
        form->StringGrid1->SetCells(2, 4, "x");
        // Grid row 4 is A3, after the heads, the importances, A1 and A2. With its second rating
        // unreadable, two of three are computed, and the places and bold rows shown before must
        // go.
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList({"'x' is not a valid integer value."}));
        QCOMPARE(alternatives(), QStringList({"A2", "A1"}));
        QCOMPARE(Shown(table)[0], QStringList({"A2", "1", "3", "6", "3,33333333333333", ""}));
        QCOMPARE(BoldRows(table), QList<int>());

        // Nothing is recalculated: the event alone makes the table write its numbers again. The
        // init of the next test sets the separator back.
        fuzzy::SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form->Results(), &change);
        QCOMPARE(Shown(table)[1], QStringList({"A1", "0", "1.5", "4", "1.83333333333333", ""}));
    }

    void ctrlRAndTheMenuItemOpenOneWindow()
    {
        // Shortcuts are delivered only to an active window, so the keys wait for it.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->Results(), nullptr);
        QTest::keyClick(form->LabeledEdit1, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow* results = form->Results();
        QVERIFY(results && results->isVisible());
        QCOMPARE(results->windowTitle(), "Результаты");
        QCOMPARE(results->windowType(), Qt::Tool);
        QCOMPARE(results->parentWidget(), form.get());
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(results->frameGeometry()));

        // Hidden, not destroyed: the menu item has to bring back this same window, which the
        // pointer kept from the first opening checks.
        results->hide();
        const auto menu = form->Chart2->MakeContextMenu();
        // After "Отменить", "Повторить" and their separator.
        QCOMPARE(menu->actions().size(), 11);
        // Counted from 0, so this is the eighth entry, separators included.
        QAction* table = menu->actions()[7];
        QCOMPARE(table->text(), "Таблица результатов");
        table->trigger();
        QVERIFY(results->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(results));
        // Ctrl+R and the main window's other shortcuts also work from here,
        // those it gets later included.
        QTest::keyClick(results->Table()->View(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(form->findChildren<ResultsWindow*>().size(), 1);
        // Added after the results window was created, so a list of shortcuts copied at its
        // creation would miss it. The action is a local object and is destroyed before cleanup
        // deletes the form, its parent.
        QAction later("later", form.get());
        later.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        form->addAction(&later);
        int triggered = 0;
        connect(&later, &QAction::triggered, [&] { ++triggered; });
        QTest::keyClick(results->Table()->View(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        QTest::keyClick(results->Table()->View(), Qt::Key_Escape);
        QVERIFY(!results->isVisible());

        // Opened again after Escape, since the check after closing the main window would otherwise
        // pass on a window already hidden.
        form->OpenResults();
        form->close();
        QVERIFY(!results->isVisible());
    }

    void namedForScreenReaders()
    {
        ResultsWindow& results = OpenedResults(*form);
        // Roles and names are read through the interface that assistive programs use, not from the
        // widgets' properties.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&results);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Результаты");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(results.Table()->View());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), "Результаты");
        QCOMPARE(form->Button2->toolTip(), "Вычислить оценки альтернатив. Ctrl+R — таблица результатов.");
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
