// Undo and redo of every kind of step: the texts, the table sizes, the
// spins and the middle column come back bit for bit, the step's name in the
// menus, a focused edit's own undo before the task's, the question before
// replacing the task following the texts.
#include "support/WindowTest.h"

#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "experts/ExpertsWindow.h"
#include "mainwindow/GradeNamesWindow.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/TaskHistory.h"
#include "results/ResultsWindow.h"
#include "task/TaskModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

namespace {

enum class Step {
    TypedRating,
    TypedImportance,
    TypedScale,
    CommittedByCall,
    Paste,
    Delete,
    TypedCount,
    SpinClick,
    SpinKey,
    ScaleCommand,
    FailingScaleCommand,
    ExpertAdded,
    ExpertRemoved,
    ExpertRenamed,
    ExpertWeighted,
    ExpertShown,
};

// Everything a step may change: the task as its file holds it (the shown
// expert and the middle column among it), the spins and the tables' sizes.
QByteArray State(const TForm1& form)
{
    QByteArray state = TaskToJson(form.Task->WindowTask());
    for (const int number : {form.UpDown1->Position(), form.UpDown2->Position(), form.UpDown3->Position(),
                             form.StringGrid1->RowCount(), form.StringGrid1->ColCount(),
                             form.StringGrid2->RowCount(), form.StringGrid2->ColCount()})
        state += ' ' + QByteArray::number(number);
    return state;
}

void TypeIntoCell(TStringGrid& grid, int col, int row, const QString& text, bool enter = true)
{
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row - 1, col - 1));
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &grid);
    static_cast<QLineEdit*>(editor)->selectAll();
    QTest::keyClicks(editor, text);
    if (enter) {
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor closes on the event loop's next turn.
        QTRY_VERIFY(QApplication::focusWidget() == &grid);
    }
}

void KeyUndo(QWidget* target)
{
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
}

void KeyRedo(QWidget* target)
{
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

QWidget* Focused(TForm1& form)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : static_cast<QWidget*>(form.StringGrid1);
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TaskHistoryTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyStepIsTakenBackAndDoneAgain_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("name");
        QTest::newRow("a rating typed") << Step::TypedRating << "Ввод в ячейку A2 · C2";
        QTest::newRow("an importance typed") << Step::TypedImportance << "Ввод: Важность C1";
        QTest::newRow("a scale bound typed") << Step::TypedScale << "Ввод: От оценки 2";
        QTest::newRow("a cell committed by the window") << Step::CommittedByCall << "Ввод в ячейку A1 · C2";
        QTest::newRow("a paste") << Step::Paste << "Вставка";
        QTest::newRow("a Delete") << Step::Delete << "Очистка";
        QTest::newRow("a count typed") << Step::TypedCount << "Ввод: число альтернатив";
        QTest::newRow("a spin clicked") << Step::SpinClick << "Число альтернатив: 3";
        QTest::newRow("a spin stepped by key") << Step::SpinKey << "Число критериев: 3";
        QTest::newRow("График-> over middles typed by hand") << Step::ScaleCommand << "График->";
        QTest::newRow("График-> stopped by a grade") << Step::FailingScaleCommand << "График->";
        QTest::newRow("an expert added") << Step::ExpertAdded << "Новый эксперт «Эксперт 2»";
        QTest::newRow("an expert removed") << Step::ExpertRemoved << "Удаление эксперта «Второй»";
        QTest::newRow("an expert renamed") << Step::ExpertRenamed << "Переименование эксперта «Второй»";
        QTest::newRow("a weight changed") << Step::ExpertWeighted << "Вес эксперта «Эксперт 1»";
        QTest::newRow("another expert shown") << Step::ExpertShown << "Показ эксперта «Второй»";
    }
    void everyStepIsTakenBackAndDoneAgain()
    {
        QFETCH(Step, step);
        QFETCH(QString, name);
        ErrorBoxes boxes;
        TypeTwoGradeTask(*form);
        // Middles typed by hand over those "График->" wrote, the middle column hidden again.
        for (int k = 1; k <= 2; ++k)
            form->StringGrid2->SetCells(3, k, "0,7");
        form->Model->SetMiddleColumn(false);
        if (step == Step::FailingScaleCommand)
            form->StringGrid2->SetCells(2, 2, "x");
        std::vector<TExpert> two = form->Task->Experts();
        two.push_back({"Второй", "2", {}, {}});
        // The shown expert removed shows the one before it.
        form->Task->SetExperts(two, step == Step::ExpertRemoved ? 1 : 0);
        const bool experts = step >= Step::ExpertAdded;
        if (experts) {
            form->OpenExperts();
            QVERIFY(QTest::qWaitForWindowActive(form->Experts()));
        }
        form->History->Clear();
        const QByteArray before = State(*form);
        QVERIFY(!form->UndoCommand->isEnabled());

        QTableWidget* table = experts ? form->Experts()->Table() : nullptr;
        switch (step) {
        case Step::TypedRating:
            TypeIntoCell(*form->StringGrid1, 2, 3, "2,5");
            break;
        case Step::TypedImportance:
            TypeIntoCell(*form->StringGrid1, 1, 1, "7");
            break;
        case Step::TypedScale:
            TypeIntoCell(*form->StringGrid2, 1, 2, "0,5");
            break;
        case Step::CommittedByCall:
            TypeIntoCell(*form->StringGrid1, 2, 2, "33", false);
            form->StringGrid1->CommitEditor();
            break;
        case Step::Paste:
            QGuiApplication::clipboard()->setText("5\t6\n7\t8\n");
            form->StringGrid1->setFocus();
            form->StringGrid1->setCurrentIndex(form->StringGrid1->model()->index(1, 0));
            QTest::keyClick(form->StringGrid1, Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::Delete:
            form->StringGrid1->setFocus();
            form->StringGrid1->SelectCells(QRect(1, 1, 2, 3));
            QTest::keyClick(form->StringGrid1, Qt::Key_Delete);
            break;
        case Step::TypedCount:
            form->LabeledEdit3->setFocus();
            form->LabeledEdit3->selectAll();
            QTest::keyClicks(form->LabeledEdit3, "5");
            QTest::keyClick(form->LabeledEdit3, Qt::Key_Return);
            break;
        case Step::SpinClick:
            form->LabeledEdit1->setFocus();
            QTest::mouseClick(form->UpDown1->UpButton(), Qt::LeftButton);
            break;
        case Step::SpinKey:
            form->LabeledEdit4->setFocus();
            QTest::keyClick(form->LabeledEdit4, Qt::Key_Up);
            break;
        case Step::ScaleCommand:
            form->Button1->click();
            QCOMPARE(form->StringGrid2->Cells(3, 1), "0,5");
            break;
        case Step::FailingScaleCommand:
            form->Button1->click();
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(form->StringGrid2->Cells(3, 1), "0,5");
            QCOMPARE(form->StringGrid2->Cells(3, 2), "0,7");
            break;
        case Step::ExpertAdded:
            form->Experts()->AddButton()->click();
            break;
        case Step::ExpertRemoved:
            table->setCurrentCell(1, 0);
            form->Experts()->RemoveButton()->click();
            QCOMPARE(form->Model->ExpertCount(), 1);
            break;
        case Step::ExpertRenamed:
            table->item(1, 0)->setText("Третий");
            break;
        case Step::ExpertWeighted:
            table->item(0, 1)->setText("5");
            break;
        case Step::ExpertShown:
            table->setCurrentCell(1, 0);
            QCOMPARE(form->Model->Shown(), 1);
            break;
        }
        const QByteArray after = State(*form);
        QVERIFY(after != before);
        QCOMPARE(form->UndoCommand->text(), "Отменить: " + name);
        QVERIFY(!form->RedoCommand->isEnabled());
        QCOMPARE(form->History->Stack().count(), 1);

        // The keys from the window the step was made in.
        QWidget* target = experts ? static_cast<QWidget*>(table) : Focused(*form);
        KeyUndo(target);
        QCOMPARE(State(*form), before);
        QCOMPARE(form->RedoCommand->text(), "Повторить: " + name);
        QVERIFY(!form->UndoCommand->isEnabled());
        KeyRedo(experts ? target : Focused(*form));
        QCOMPARE(State(*form), after);
        if (experts) {
            // The experts window follows: its rows are the model's experts.
            QCOMPARE(table->rowCount(), form->Model->ExpertCount());
            for (int e = 0; e < form->Model->ExpertCount(); ++e) {
                QCOMPARE(table->item(e, 0)->text(), form->Model->Expert(e).Name);
                QCOMPARE(table->item(e, 1)->text(), form->Model->Expert(e).Weight);
                QCOMPARE(table->item(e, 0)->font().bold(), e == form->Model->Shown());
            }
        }
        if (QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
            KeyUndo(experts ? target : Focused(*form));
            QCOMPARE(State(*form), before);
            QTest::keyClick(experts ? target : Focused(*form), Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(State(*form), after);
        }
        // Only the step's own box: an undo computes nothing.
        QCOMPARE(boxes.shown.size(), step == Step::FailingScaleCommand ? 1 : 0);
    }

    // Ctrl+Z in a count edit takes back its own typing first, then the
    // task's steps; after a spin's click, which leaves the edit nothing of
    // its own, at once the click.
    void aFocusedEditUndoesItsOwnTypingFirst()
    {
        form->StringGrid1->SetCells(1, 2, "4");
        form->History->Flush();
        QCOMPARE(form->UndoCommand->text(), "Отменить: Ввод в ячейку A1 · C1");
        form->LabeledEdit3->setFocus();
        form->LabeledEdit3->selectAll();
        QTest::keyClicks(form->LabeledEdit3, "5");
        QCOMPARE(form->Model->Text(TTextPlace::Alternatives()), "5");
        KeyUndo(form->LabeledEdit3);
        QCOMPARE(form->LabeledEdit3->text(), "2");
        QCOMPARE(form->StringGrid1->Cells(1, 2), "4");
        KeyUndo(form->LabeledEdit3);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");
        QCOMPARE(form->LabeledEdit3->text(), "2");

        QTest::mouseClick(form->UpDown1->UpButton(), Qt::LeftButton);
        QCOMPARE(form->StringGrid1->RowCount(), 5);
        QCOMPARE(QApplication::focusWidget(), form->LabeledEdit3);
        KeyUndo(form->LabeledEdit3);
        QCOMPARE(form->LabeledEdit3->text(), "2");
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(form->UpDown1->Position(), 2);

        // A cell editor alike: its typing first, then the step before it.
        form->History->Clear();
        form->StringGrid1->SetCells(2, 2, "8");
        form->History->Flush();
        TypeIntoCell(*form->StringGrid1, 1, 2, "6", false);
        QWidget* editor = QApplication::focusWidget();
        KeyUndo(editor);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");
        QCOMPARE(form->StringGrid1->Cells(2, 2), "8");
        KeyUndo(editor);
        QCOMPARE(form->StringGrid1->Cells(2, 2), "");
        // The editor was closed before the step was taken back.
        QCOMPARE(QApplication::focusWidget(), form->StringGrid1);
    }

    // The results window and the experts window hold the keys too.
    void theOtherWindowsTakeTheKeys()
    {
        form->StringGrid1->SetCells(1, 2, "4");
        form->OpenResults();
        QVERIFY(QTest::qWaitForWindowActive(form->Results()));
        KeyUndo(form->Results());
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");
        KeyRedo(form->Results());
        QCOMPARE(form->StringGrid1->Cells(1, 2), "4");
        form->Results()->close();
        form->OpenExperts();
        QVERIFY(QTest::qWaitForWindowActive(form->Experts()));
        KeyUndo(form->Experts()->Table());
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");
    }

    // A name typed and a ready set are a step each, taken back whole even
    // where the set hands one grade's name to another.
    void gradeNamesAreSteps()
    {
        const auto names = [this] {
            const TTask::Row& row = form->Model->GradeNames();
            return QStringList(row.begin(), row.end()).mid(0, 3);
        };
        const QByteArray start = State(*form);
        form->OpenGradeNames();
        QTableWidget& table = *form->GradeNames()->Table();
        table.item(0, 1)->setText("высокая");
        table.item(1, 1)->setText("низкая");
        QCOMPARE(form->History->Stack().undoText(), "Название оценки 2");
        const QByteArray typed = State(*form);
        form->GradeNames()->ApplyReadySet(2);
        QCOMPARE(names(), QStringList({"низкая", "высокая", ""}));
        QCOMPARE(form->History->Stack().undoText(), "Готовые названия оценок");
        const QByteArray set = State(*form);

        KeyUndo(form.get());
        QCOMPARE(names(), QStringList({"высокая", "низкая", ""}));
        QCOMPARE(State(*form), typed);
        QCOMPARE(table.item(0, 1)->text(), "высокая");
        KeyUndo(form.get());
        KeyUndo(form.get());
        QCOMPARE(State(*form), start);
        for (int k = 0; k < 3; ++k)
            KeyRedo(form.get());
        QCOMPARE(State(*form), set);
    }

    // An expert's name being edited, nothing typed: closed first, the step
    // before it taken back.
    void anOpenExpertEditorClosesFirst()
    {
        form->OpenExperts();
        QVERIFY(QTest::qWaitForWindowActive(form->Experts()));
        QTableWidget* table = form->Experts()->Table();
        table->item(0, 1)->setText("3");
        // A tool window counts as active with its owner; its table takes the
        // focus once it is the active window itself.
        QApplication::setActiveWindow(form->Experts());
        QTRY_COMPARE(QApplication::activeWindow(), form->Experts());
        table->setFocus();
        table->setCurrentCell(0, 0);
        table->editItem(table->item(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && table->isAncestorOf(editor));
        KeyUndo(editor);
        QCOMPARE(form->Model->Expert(0).Weight, "1");
        QCOMPARE(table->item(0, 1)->text(), "1");
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(form->Model->Expert(0).Name, "Эксперт 1");
    }

    // An undo shows the cells it changed: the table scrolls to them and
    // selects them.
    void anUndoSelectsTheCellsItChanged()
    {
        form->StringGrid1->setCurrentIndex(form->StringGrid1->model()->index(0, 0));
        form->StringGrid1->SelectCells(QRect(1, 2, 2, 2));
        QGuiApplication::clipboard()->setText("1\t2\n3\t4");
        form->StringGrid1->PasteText(QGuiApplication::clipboard()->text());
        form->StringGrid1->SelectCells(QRect(1, 1, 1, 1));
        form->UndoCommand->trigger();
        QModelIndexList selected = form->StringGrid1->selectionModel()->selectedIndexes();
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected.size(), 4);
        QCOMPARE(selected.front(), form->StringGrid1->model()->index(1, 0));
        QCOMPARE(selected.back(), form->StringGrid1->model()->index(2, 1));
    }

    // Nothing changed is no step; a step past the bound forgets the others;
    // at most StepLimit steps are kept.
    void stepsWithinTheirBounds()
    {
        ErrorBoxes boxes;
        QUndoStack& stack = form->History->Stack();
        QCOMPARE(stack.undoLimit(), TaskHistory::StepLimit);
        TypeIntoCell(*form->StringGrid1, 1, 2, "");
        form->StringGrid1->SetCells(1, 2, "1");
        form->StringGrid1->SetCells(1, 2, "");
        form->History->Flush();
        QCOMPARE(stack.count(), 0);
        form->Button2->click();
        QCOMPARE(stack.count(), 0);

        form->StringGrid1->SetCells(1, 2, "1");
        form->History->Flush();
        QCOMPARE(stack.count(), 1);
        // One character more than the bound holds.
        const QString huge(int(TaskHistory::MostStepBytes / qsizetype(sizeof(QChar)) + 1), QLatin1Char('9'));
        form->StringGrid1->SetCells(2, 2, huge);
        form->History->Flush();
        QCOMPARE(stack.count(), 0);
        QCOMPARE(form->StringGrid1->Cells(2, 2), huge);
        QVERIFY(!form->UndoCommand->isEnabled());

        for (int i = 0; i < TaskHistory::StepLimit + 5; ++i)
            form->StringGrid1->SetCells(1 + i % 2, 2, QString::number(i));
        form->History->Flush();
        QCOMPARE(stack.count(), TaskHistory::StepLimit);
    }

    // The question follows the texts: undone back to the opened texts, the
    // task is unchanged; saved, then undone, it has changed.
    void theQuestionFollowsTheTexts()
    {
        ErrorBoxes boxes;
        QTemporaryDir folder;
        const QString path = folder.filePath("task.quorvane");
        TTask task = form->Task->WindowTask();
        task.Ratings[0][0] = "3";
        WriteTaskFile(path, task);
        // An opening that fails keeps the steps; one that opens forgets them
        // and its own commands.
        form->StringGrid1->SetCells(2, 2, "5");
        form->UndoCommand->trigger();
        form->Task->Open(folder.filePath("none.quorvane"));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(form->RedoCommand->isEnabled());
        form->Task->Open(path);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "3");
        QVERIFY(!form->Task->Changed());
        QVERIFY(!form->UndoCommand->isEnabled());
        QVERIFY(!form->RedoCommand->isEnabled());

        int asked = 0;
        SetSaveQuestionRunner([&](QMessageBox&) -> QAbstractButton* {
            ++asked;
            return nullptr;
        });
        TypeIntoCell(*form->StringGrid1, 1, 2, "4");
        QVERIFY(form->Task->Changed());
        form->UndoCommand->trigger();
        QVERIFY(!form->Task->Changed());
        QVERIFY(form->Task->MayReplace());
        QCOMPARE(asked, 0);

        form->RedoCommand->trigger();
        QVERIFY(form->Task->Save());
        form->UndoCommand->trigger();
        QVERIFY(form->Task->Changed());
        QVERIFY(!form->Task->MayReplace());
        QCOMPARE(asked, 1);
        SetSaveQuestionRunner({});
    }
};

QTEST_MAIN(TaskHistoryTest)
#include "TaskHistoryTest.moc"
