#include "support/WindowTest.h"

#include "mainwindow/TaskDocument.h"
#include "task/TaskModel.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// What the table paints in a shown cell, as against what a read answers.
QString Painted(const TStringGrid& grid, int col, int row)
{
    return grid.model()->index(row - 1, col - 1).data().toString();
}

// The cells a table was told to paint anew.
class Repaints {
public:
    explicit Repaints(const TStringGrid& grid) : spy_(grid.model(), &QAbstractItemModel::dataChanged) {}

    bool Of(int col, int row) const
    {
        for (const QList<QVariant>& change : spy_) {
            const auto first = change[0].value<QModelIndex>();
            const auto last = change[1].value<QModelIndex>();
            if (first.row() <= row - 1 && row - 1 <= last.row() && first.column() <= col - 1 &&
                col - 1 <= last.column())
                return true;
        }
        return false;
    }

private:
    QSignalSpy spy_;
};

} // namespace

// The tables and count edits show the task model and write into it.
class TaskBindingTest : public WindowTest {
    Q_OBJECT

private slots:
    // A change of the model shows in its one cell of either table, shown
    // or hidden; the heads stay the tables' own.
    void modelChangesShowInTheirCells()
    {
        TaskModel& model = *form->Model;
        const Repaints reference(*form->StringGrid1);
        const Repaints scale(*form->StringGrid2);
        model.SetText(TTextPlace::Rating(0, 1, 2), "4");
        model.SetText(TTextPlace::Importance(0, 1), "3");
        model.SetText(TTextPlace::Scale(2, 1), "0,5");
        QCOMPARE(form->StringGrid1->Cells(2, 2), "4");
        QCOMPARE(Painted(*form->StringGrid1, 2, 2), "4");
        QCOMPARE(Painted(*form->StringGrid1, 1, 1), "3");
        QCOMPARE(Painted(*form->StringGrid2, 1, 2), "0,5");
        QVERIFY(reference.Of(2, 2) && reference.Of(1, 1) && !reference.Of(1, 2));
        QVERIFY(scale.Of(1, 2) && !scale.Of(2, 2));
        // Another expert's text is not the table's.
        TExpert other = model.Expert(0);
        other.Name = "Анна";
        QVERIFY(model.InsertExpert(1, other));
        const Repaints again(*form->StringGrid1);
        model.SetText(TTextPlace::Rating(1, 1, 1), "5");
        QVERIFY(!again.Of(1, 2));
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");

        // Criterion 6 and alternative 6 are hidden at the start, as is the
        // middle column: read as the model holds them, and painted once shown.
        model.SetText(TTextPlace::Rating(0, 6, 6), "5");
        model.SetText(TTextPlace::Scale(1, 3), "0,25");
        QCOMPARE(form->StringGrid1->Cells(6, 7), "5");
        QCOMPARE(form->StringGrid2->Cells(3, 1), "0,25");
        QCOMPARE(form->StringGrid2->ColCount(), 3);
        model.SetMiddleColumn(true);
        QCOMPARE(form->StringGrid2->ColCount(), 4);
        QCOMPARE(Painted(*form->StringGrid2, 3, 1), "0,25");
        form->StringGrid1->SetColCount(7);
        form->StringGrid1->SetRowCount(8);
        QCOMPARE(Painted(*form->StringGrid1, 6, 7), "5");

        QCOMPARE(form->StringGrid2->Cells(1, 0), "От");
        QCOMPARE(form->StringGrid1->Cells(0, 1), "Важность");
        QCOMPARE(form->StringGrid1->Cells(7, 1), "");
    }

    // Every way of editing a table lands in the model at once, a key in an
    // open editor too; a cell hidden afterwards keeps its text.
    void tableEditsLandInTheModel()
    {
        TaskModel& model = *form->Model;
        TStringGrid& reference = *form->StringGrid1;
        reference.setFocus();
        reference.setCurrentIndex(reference.model()->index(1, 0)); // cell (1, 2)
        QTest::keyClick(&reference, Qt::Key_3);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QCOMPARE(model.Text(TTextPlace::Rating(0, 1, 1)), "3");
        QTest::keyClicks(editor, ",5");
        QCOMPARE(model.Text(TTextPlace::Rating(0, 1, 1)), "3,5");
        QTest::keyClick(editor, Qt::Key_Return);

        reference.setCurrentIndex(reference.model()->index(0, 0)); // cell (1, 1)
        reference.PasteText("1\t2\n3\t4\n");
        QCOMPARE(model.Text(TTextPlace::Importance(0, 2)), "2");
        QCOMPARE(model.Text(TTextPlace::Rating(0, 1, 2)), "4");
        reference.selectionModel()->select(reference.model()->index(0, 1), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&reference, Qt::Key_Delete);
        QCOMPARE(model.Text(TTextPlace::Importance(0, 2)), "");

        form->UpDown3->Step(1);
        QCOMPARE(form->StringGrid2->RowCount(), 4);
        form->StringGrid2->SetCells(2, 3, "0,75");
        QCOMPARE(model.Text(TTextPlace::Scale(3, 2)), "0,75");
        form->UpDown3->Step(-1);
        QCOMPARE(form->StringGrid2->RowCount(), 3);
        QCOMPARE(model.Text(TTextPlace::Grades()), "2");
        QCOMPARE(model.Text(TTextPlace::Scale(3, 2)), "0,75");
        QCOMPARE(form->StringGrid2->Cells(2, 3), "0,75");
    }

    // The count edits and the model agree whichever is written; "График->"
    // shows the middle column in the model too.
    void countsAndTheMiddleColumnAgree()
    {
        TaskModel& model = *form->Model;
        form->LabeledEdit3->setFocus();
        form->LabeledEdit3->selectAll();
        QTest::keyClicks(form->LabeledEdit3, "5");
        QCOMPARE(model.Text(TTextPlace::Alternatives()), "5");
        model.SetText(TTextPlace::Criteria(), "x");
        QCOMPARE(form->LabeledEdit4->text(), "x");

        // It shows the column before it reads the empty cells and fails.
        ErrorBoxes boxes;
        QVERIFY(!model.MiddleColumn());
        form->Button1->click();
        QCOMPARE(boxes.Texts().size(), 1);
        QVERIFY(model.MiddleColumn());
    }

    // Another shown expert shows its texts, and edits go to it.
    void anotherShownExpertShowsItsTexts()
    {
        TaskModel& model = *form->Model;
        TExpert second = model.Expert(0);
        second.Name = "Анна";
        second.Ratings[0][0] = "6";
        QVERIFY(model.InsertExpert(1, second));
        form->StringGrid1->SetCells(1, 2, "2");
        const Repaints shown(*form->StringGrid1);
        QVERIFY(model.ShowExpert(1));
        QVERIFY(shown.Of(1, 2) && shown.Of(2, 3));
        QCOMPARE(form->StringGrid1->Cells(1, 2), "6");
        QCOMPARE(Painted(*form->StringGrid1, 1, 2), "6");
        form->StringGrid1->SetCells(2, 1, "4");
        QCOMPARE(model.Text(TTextPlace::Importance(1, 2)), "4");
        QCOMPARE(model.Text(TTextPlace::Importance(0, 2)), "");
        QVERIFY(model.ShowExpert(0));
        QCOMPARE(Painted(*form->StringGrid1, 1, 2), "2");
        QCOMPARE(Painted(*form->StringGrid1, 2, 1), "");
    }
};

QTEST_MAIN(TaskBindingTest)
#include "TaskBindingTest.moc"
