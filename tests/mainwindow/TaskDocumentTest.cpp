/*
 * Exercises the task commands of a window: opening, saving, dropping, closing and starting anew,
 * mostly through form->Task. The modal parts are answered by runners: FileDialogs and Questions
 * reply at once and note what was offered, while ErrorBoxes gathers error texts. A runner has to
 * be in place before the action that asks. ShownBy() takes a snapshot of the window, which tests
 * compare before and after or between two windows. init() gives each test, and each data row, a
 * new window and an empty folder to write in.
 */
#include "mainwindow/TaskDocument.h"
#include "support/WindowTest.h"

#include "components/chart/ChartImage.h"
#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "experts/ExpertsWindow.h"
#include "results/ResultsWindow.h"
#include "results/TextLine.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A box's text as read, without the zero-width breaks that a long unbroken
// piece such as a Windows path gets.
QString Unbroken(QString text) { return text.remove(QChar(0x200B)); }

// EXAMPLES_DIR is a string literal joined to the slash at compile time. The examples are opened
// where they lie, so a test that saves over an opened one first copies it into `folder`.
QString Example(const QString& name)
{
    return QStringLiteral(EXAMPLES_DIR "/") + name;
}

// Answers the file dialogs in turn, noting what each offered.
struct FileDialogs {
    // What a dialog was set up with when it was run. `offered` is the first file preselected in
    // it, or empty if there is none.
    struct Shown {
        QFileDialog::AcceptMode mode;
        QStringList filters;
        QString folder;
        QString offered;
    };

    // The entry is appended before the answer is looked up, so size() - 1 is the index of the
    // present dialog: the first gets answers[0]. Past the end of the list value() gives an empty
    // string, which stands for a cancelled dialog. The runner keeps `this`, so the object has to
    // stay where it is.
    explicit FileDialogs(QStringList answers)
    {
        SetFileDialogRunner([this, answers](QFileDialog& dialog) {
            shown.append({dialog.acceptMode(), dialog.nameFilters(), dialog.directory().absolutePath(),
                          dialog.selectedFiles().value(0)});
            return answers.value(shown.size() - 1);
        });
    }
    // Takes back the runner, which points at this object. There is one runner for all: a later
    // FileDialogs in the same scope replaces the earlier one, and destroying either leaves none.
    ~FileDialogs() { SetFileDialogRunner({}); }

    QList<Shown> shown;
};

// Answers the question before closing or replacing with the button named.
struct Questions {
    // The answer is the text on a button. By default it is the cancelling one, which leaves the
    // window and its task as they were.
    explicit Questions(QString answer = QStringLiteral("Отмена"))
    {
        // Returns null if no button bears the text. `asked` grows with each question, while
        // `offered` holds the buttons of the last one.
        SetSaveQuestionRunner([this, answer](QMessageBox& box) -> QAbstractButton* {
            QStringList buttons;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* button : box.buttons()) {
                buttons.append(button->text());
                if (button->text() == answer)
                    chosen = button;
            }
            asked.append(box.text());
            offered = buttons;
            return chosen;
        });
    }
    ~Questions() { SetSaveQuestionRunner({}); }

    QStringList asked;
    QStringList offered;
};

// What the window shows: every text, the tables' sizes, the spins and the curves.
struct Shown {
    // Holds the counts and cells as texts, those of hidden rows and columns too.
    TTask task;
    // In the order of ShownBy(): rows and columns of the scale, rows and columns of the reference
    // table, then the spins of grades, alternatives and criteria.
    QList<int> sizes;
    QList<Points> curves;
    // Compares member by member, curves included, so two windows are equal just when their points
    // are the same doubles.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(TForm1& form)
{
    Shown shown{form.Task->WindowTask(),
                {form.StringGrid2->RowCount(), form.StringGrid2->ColCount(), form.StringGrid1->RowCount(),
                 form.StringGrid1->ColCount(), form.UpDown3->Position(), form.UpDown1->Position(),
                 form.UpDown2->Position()},
                {}};
    // The series of Chart1 come first, then those of Chart2. An empty series adds an empty entry,
    // so places in the list stay comparable.
    for (TChart* chart : {form.Chart1, form.Chart2})
        for (int i = 0; i < chart->SeriesCount(); ++i)
            shown.curves.append(PointsOf(chart->Series(i)));
    return shown;
}

// Takes the number of series from the chart, six for Chart1 and seven for Chart2.
QList<int> PointCounts(const TChart& chart)
{
    QList<int> counts;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        counts << int(chart.Series(i).Count());
    return counts;
}

// Drags the mime data onto the widget at `position` and drops it, as the
// window system would: the widget under it that takes drops, or the first
// of its parents that does, gets the events.
bool Drop(QWidget* on, QPoint position, QMimeData& data)
{
    // childAt() gives the innermost child at the point, or null where there is none, and then the
    // widget itself is the target.
    QWidget* target = on->childAt(position) ? on->childAt(position) : on;
    // Drag events carry the position in the receiver's own coordinates.
    position = target->mapFrom(on, position);
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag there, as no drop follows one. An accepted enter also settles
    // which widget Qt hands the drop to, so it has to be sent first.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Fills the data but drops nothing; Drop() delivers it.
void DropFile(QMimeData& data, const QString& path)
{
    data.setUrls({QUrl::fromLocalFile(path)});
    // File managers also offer the path as text, which an edit would type.
    data.setText(path);
}

// The example of two grades with a changed cell.
void OpenChanged(TForm1& form)
{
    // Cell (1, 2) is the first rating, below the row of importances. The example holds "1" there,
    // so "2" makes the task a changed one.
    form.Task->Open(Example("convolution-example.quorvane"));
    form.StringGrid1->SetCells(1, 2, "2");
}

// Builds a task whose first middle is whatever the caller says, even one that does not fit its
// bounds, which the scale command itself would not write.
TTask Typed(const QString& from, const QString& to, const QString& middle)
{
    TTask task = TaskFromJson([] {
        QFile file(Example("convolution-example.quorvane"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    task.Scale[0] = {from, to, middle};
    // The second grade's middle is given too, so that the calculation finds both.
    task.Scale[1][2] = "1,5";
    // Says that the scale's fourth column was shown when the task was saved.
    task.MiddleColumn = true;
    return task;
}

} // namespace

class TaskDocumentTest : public WindowTest {
    Q_OBJECT

private slots:
    // QTest finds init() by name and calls this one in place of the base class's, so the base's
    // has to be called here or there would be no window.
    void init()
    {
        WindowTest::init();
        // Replacing the pointer deletes the previous test's folder with all its files.
        folder = std::make_unique<QTemporaryDir>();
    }

    void examplesOpenWithoutABoxAndDrawBothCharts()
    {
        ErrorBoxes boxes;
        form->Task->Open(Example("convolution-example.quorvane"));
        QCOMPARE(boxes.Texts(), QStringList());
        // The scale command ran as a click would; the count "1" of
        // alternatives is not one the spin could set.
        QCOMPARE(form->StringGrid2->Cells(3, 0), "Середина");
        QCOMPARE(form->StringGrid2->Cells(3, 1), "0,5");
        QCOMPARE(form->StringGrid2->Cells(3, 2), "1,5");
        QCOMPARE(PointCounts(*form->Chart1), QList<int>({0, 100, 100, 0, 0, 0}));
        QCOMPARE(PointsOf(*form->Series9), PointsOf(fuzzy::SampleCurve({0, 1.5, 4}, fuzzy::ResultStep)));
        QCOMPARE(PointCounts(*form->Chart2), QList<int>({0, 801, 0, 0, 0, 0, 0}));
        // A count of 1 lies below the spins' range of 2 to 6, so the table and the spin of
        // alternatives fall back to 2, which gives 2 + 2 = 4 rows.
        QCOMPARE(ShownBy(*form).sizes, QList<int>({3, 4, 4, 3, 2, 2, 2}));
        // The commands run on opening write into the middle column, yet that does not make the
        // task a changed one.
        QVERIFY(!form->Task->Changed());

        form->Task->Open(Example("clear-winner.quorvane"));
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(form->LabeledEdit1->text(), "6");
        QCOMPARE(form->StringGrid2->Cells(3, 6), "0,85");
        // count(0) is the number of series without points. Six grades and six alternatives leave
        // one empty in each chart.
        QCOMPARE(PointCounts(*form->Chart1).count(0), 1);
        QCOMPARE(PointCounts(*form->Chart2).count(0), 1);
        QCOMPARE(ShownBy(*form).sizes, QList<int>({7, 4, 8, 7, 6, 6, 6}));
        QCOMPARE(form->Task->Path(), Example("clear-winner.quorvane"));
    }

    // `shown` is the count the tables and spins take: the number itself if it reads as 2 to 6, a $
    // marking hexadecimal, and otherwise 2.
    void sizesFollowTheCountsASpinCouldSet_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("6") << "6" << 6;
        QTest::newRow("3 in hexadecimal") << "$3" << 3;
        QTest::newRow("7") << "7" << 2;
        QTest::newRow("1") << "1" << 2;
        QTest::newRow("not a number") << "шесть" << 2;
    }
    void sizesFollowTheCountsASpinCouldSet()
    {
        QFETCH(QString, count);
        QFETCH(int, shown);
        // From a window whose tables and spins were made larger.
        for (TUpDown* spin : {form->UpDown1, form->UpDown2, form->UpDown3})
            for (int step = 0; step < 4; ++step)
                spin->Step(+1);
        TTask task;
        task.Grades = task.Alternatives = task.Criteria = count;
        const QString path = folder->filePath("counts.quorvane");
        WriteTaskFile(path, task);
        ErrorBoxes boxes;
        // The stepped spins are work of the user's, asked about first.
        Questions questions("Не сохранять");
        form->Task->Open(path);
        QCOMPARE(questions.asked.size(), 1);
        // For "$3" this is 4 scale rows, 4 scale columns with the middle one, 5 reference rows, 4
        // reference columns and three spins at 3.
        QCOMPARE(ShownBy(*form).sizes, QList<int>({shown + 1, 4, shown + 2, shown + 1, shown, shown, shown}));
        // The edit keeps the text as saved, even where the spin had to fall back.
        QCOMPARE(form->LabeledEdit4->text(), count);
    }

    // The saved middle 0,25 differs from the half sum (0 + 1) / 2 = 0.5, so it shows who reads
    // what: the cell keeps 0,25, the scale's curve peaks at 0.5, and the result peaks at 0.75.
    void middlesAreKeptAsSavedAndTheCurvesDrawnFromTheBounds()
    {
        ErrorBoxes boxes;
        const QString path = folder->filePath("typed.quorvane");
        WriteTaskFile(path, Typed("0", "1", "0,25"));
        form->Task->Open(path);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(form->StringGrid2->ColCount(), 4);
        QCOMPARE(form->StringGrid2->Cells(3, 1), "0,25");
        QCOMPARE(PointsOf(*form->Series2), PointsOf(fuzzy::SampleCurve({0, 0.5, 1}, fuzzy::ScaleStep)));
        // The result reads the middle as it stands: 0.25 × 1.5 + 1.5 × 0.25.
        QCOMPARE(PointsOf(*form->Series9), PointsOf(fuzzy::SampleCurve({0, 0.75, 4}, fuzzy::ResultStep)));
    }

    void aFailedScaleDrawingStopsBeforeTheCalculation()
    {
        ErrorBoxes boxes;
        form->Task->Open(Example("clear-winner.quorvane"));
        // A finished calculation has to be there first, or its absence after the failed opening
        // would prove nothing.
        QVERIFY(form->Calculation.Complete());
        const QString path = folder->filePath("broken.quorvane");
        WriteTaskFile(path, Typed("0", "один", "0,5"));
        form->Task->Open(path);
        QCOMPARE(boxes.Texts(), QStringList({"'один' is not a valid floating point value."}));
        // As after a click: the cell to mend is the current one; and the
        // results of the task before are gone with it.
        QCOMPARE(form->StringGrid2->currentIndex(), form->StringGrid2->model()->index(0, 1));
        QVERIFY(!form->Calculation.Run());
        // What was opened stays, and its middles would have let "Расчет" draw.
        QCOMPARE(form->StringGrid2->Cells(2, 1), "один");
        // The six result curves of the task opened before are gone as well, not left beside the
        // new texts.
        QCOMPARE(PointCounts(*form->Chart2), QList<int>({0, 0, 0, 0, 0, 0, 0}));
        // The failure is one of drawing and not of opening, so the window does hold the new file
        // and counts as unchanged.
        QCOMPARE(form->Task->Path(), path);
        QVERIFY(!form->Task->Changed());
    }

    void everyTextComesBackThroughSavingAndOpening()
    {
        ErrorBoxes boxes;
        // With empty cells this click fails with a box, but it shows the middle column first, so
        // the saved task has one to bring back.
        form->Button1->click();
        // Texts that are hard to carry through JSON or to read as numbers: a leading blank, a tab,
        // quotes and a backslash, and a character outside the 16-bit range.
        const QStringList odd = {"0,25", "", " $1A", "Середина?", "😀", "1e99999", "a\tb", "\"\\", "-"};
        int next = 0;
        // Fills all six rows, shown or not, so the test also covers hidden cells. The number put
        // after each text makes repeats in this table differ.
        for (int row = 1; row <= 6; ++row)
            for (int col = 1; col <= 3; ++col)
                form->StringGrid2->SetCells(col, row, odd[next++ % odd.size()] + QString::number(row));
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= 6; ++col)
                form->StringGrid1->SetCells(col, row, odd[next++ % odd.size()] + QString::number(col));
        // Three counts that no spin could set; they have to be saved as texts and not as numbers.
        form->LabeledEdit1->setText("два");
        form->LabeledEdit3->setText("");
        form->LabeledEdit4->setText("7");
        const TTask typed = form->Task->WindowTask();

        // The name is given without an ending, and the file is written with .quorvane added.
        FileDialogs dialogs({folder->filePath("every text")});
        // The keys go to an edit here and to the tables below, so the shortcuts are seen to work
        // wherever the focus is.
        QTest::keyClick(form->LabeledEdit1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].mode, QFileDialog::AcceptSave);
        QCOMPARE(dialogs.shown[0].filters, QStringList({"Задачи (*.quorvane)"}));
        const QString path = folder->filePath("every text.quorvane");
        QCOMPARE(form->Task->Path(), path);
        QVERIFY(!form->Task->Changed());
        // Saved again where it was, without asking.
        form->StringGrid1->SetCells(6, 7, "last");
        QTest::keyClick(form->StringGrid1, Qt::Key_S, Qt::ControlModifier);
        // No second dialog was run, as the task already has a file.
        QCOMPARE(dialogs.shown.size(), 1);

        form = OpenForm();
        FileDialogs opening({path});
        QTest::keyClick(form->StringGrid2, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(opening.shown.size(), 1);
        QCOMPARE(opening.shown[0].mode, QFileDialog::AcceptOpen);
        QCOMPARE(opening.shown[0].filters, QStringList({"Задачи (*.quorvane)"}));
        // The new window holds no task, so its dialog starts in the folder of the last file a
        // dialog returned.
        QCOMPARE(opening.shown[0].folder, folder->path());
        TTask expected = typed;
        // Cell (6, 7) is the sixth criterion of the sixth alternative: column 6 - 1 = 5 and row 7
        // - 2 = 5, counted from 0.
        expected.Ratings[5][5] = "last";
        QVERIFY(form->Task->WindowTask() == expected);
        QVERIFY(form->Task->WindowTask().MiddleColumn);

        // Save as asks again, offering the name the task has.
        FileDialogs savingAs({folder->filePath("copy.QUORVANE")});
        QTest::keyClick(form->LabeledEdit3, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(savingAs.shown.size(), 1);
        QCOMPARE(QFileInfo(savingAs.shown[0].offered).fileName(), "every text.quorvane");
        // An ending in capitals is taken as it is, and no second one is added.
        QCOMPARE(form->Task->Path(), folder->filePath("copy.QUORVANE"));
        QVERIFY(ReadTaskFile(folder->filePath("copy.QUORVANE")) == form->Task->WindowTask());
    }

    // A file's experts are kept as they were opened, the shown one in the
    // window, and saved again alike.
    void everyExpertIsKeptThroughOpeningAndSaving_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("the file's separator") << ",";
        QTest::newRow("the other separator") << ".";
    }
    // Opens a task of three experts, saves it under either separator, opens that copy under the
    // comma and saves it again. The last file has to equal the first byte for byte.
    void everyExpertIsKeptThroughOpeningAndSaving()
    {
        QFETCH(QString, separator);
        ErrorBoxes boxes;
        // Set before the window is opened, so that the whole window works under one separator.
        fuzzy::SetDecimalSeparator(separator.toStdString());
        form = OpenForm();
        form->Task->Open(THREE_EXPERTS);
        QCOMPARE(boxes.Texts(), QStringList());
        const TTask opened = form->Task->WindowTask();
        QCOMPARE(opened.ExpertCount(), 3);
        // Counted from 0: the second of the three is the one in the window.
        QCOMPARE(opened.Shown, 1);
        QCOMPARE(opened.ShownName, "Петров");
        QCOMPARE(form->StringGrid1->Cells(2, 1), "3");
        QCOMPARE(form->StringGrid1->Cells(1, 3), "3");
        QCOMPARE(opened.Expert(0).Ratings[0][0], "3");
        // The weight of an expert who is not shown is also rewritten with the separator in force.
        QCOMPARE(opened.Expert(2).Weight, "0" + separator + "5");
        QVERIFY(!form->Task->Changed());

        const QString path = folder->filePath("saved.quorvane");
        {
            // Lives in a block of its own, so the runner is gone before the later steps, which
            // must not need a dialog.
            FileDialogs dialogs({path});
            QVERIFY(form->Task->SaveAs());
        }
        QVERIFY(ReadTaskFile(path) == opened);
        // Opened where it was written, and saved again as it was.
        fuzzy::SetDecimalSeparator(",");
        form = OpenForm();
        form->Task->Open(path);
        // Writes back to the opened path. The comma is in force again, so a file saved with points
        // returns to the spelling of the example.
        QVERIFY(form->Task->Save());
        QFile saved(path);
        QFile written(THREE_EXPERTS);
        QVERIFY(saved.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), written.readAll());

        // A task of one expert opened after it holds that one alone.
        form->Task->Open(Example("convolution-example.quorvane"));
        // The two other experts of the previous task must not linger in the window.
        const TTask one = form->Task->WindowTask();
        QCOMPARE(one.ExpertCount(), 1);
        QCOMPARE(one.ShownName, "Эксперт 1");
        QCOMPARE(one.ShownWeight, "1");
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // Belongs to the test of the same name below dialogsStartInTheTasksFolderElseTheLastOneUsed();
    // QTest pairs the two by name.
    void numbersReadAlikeUnderTheOtherSeparator_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("opened");
        QTest::newRow("comma to point") << ","
                                        << ".";
        QTest::newRow("point to comma") << "."
                                        << ",";
    }
    // Every open and save dialog starts in the open task's folder, else in
    // the last one a dialog returned a file in during this run.
    void dialogsStartInTheTasksFolderElseTheLastOneUsed()
    {
        ErrorBoxes boxes;
        // A second folder, so that the task's folder and the last one used can be told apart.
        const QTemporaryDir pictures;
        {
            FileDialogs dialogs(
                {folder->filePath("held"), pictures.filePath("first"), pictures.filePath("second")});
            QTest::keyClick(form->LabeledEdit1, Qt::Key_S, Qt::ControlModifier);
            SaveChartImageAs(*form->Chart2, "Полученные данные");
            SaveChartImageAs(*form->Chart2, "Полученные данные");
            QCOMPARE(dialogs.shown.size(), 3);
            QCOMPARE(dialogs.shown[1].folder, folder->path());
            // The dialog before this one returned a file in `pictures`, but the open task's folder
            // still comes first.
            QCOMPARE(dialogs.shown[2].folder, folder->path());
        }
        QVERIFY(QFileInfo::exists(pictures.filePath("first.png")));
        // A new window holds no task.
        form = OpenForm();
        FileDialogs opening({QString()});
        QTest::keyClick(form->StringGrid2, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(opening.shown.size(), 1);
        // With no task in the window, the last file returned by a dialog decides, and that was
        // "second".
        QCOMPARE(opening.shown[0].folder, pictures.path());
        QCOMPARE(boxes.Texts(), QStringList());
    }

    void numbersReadAlikeUnderTheOtherSeparator()
    {
        QFETCH(QString, saved);
        QFETCH(QString, opened);
        ErrorBoxes boxes;
        // Opens and saves the example under one separator, then opens the saved file under the
        // other. The curves have to match exactly, and the scale's texts may differ in the
        // separator alone.
        fuzzy::SetDecimalSeparator(saved.toStdString());
        form = OpenForm();
        form->Task->Open(Example("clear-winner.quorvane"));
        const QString path = folder->filePath("saved.quorvane");
        FileDialogs dialogs({path});
        form->Task->SaveAs();
        // Taken after saving and before the separator changes, while the window still shows the
        // texts that went into the file.
        const Shown before = ShownBy(*form);

        fuzzy::SetDecimalSeparator(opened.toStdString());
        form = OpenForm();
        form->Task->Open(path);
        QCOMPARE(boxes.Texts(), QStringList());
        const Shown after = ShownBy(*form);
        QCOMPARE(after.curves, before.curves);
        QCOMPARE(after.task.Scale[1][1], "0" + opened + "35");
        // replace() changes the string it works on, so it is given a copy and `before` stays
        // whole.
        for (int k = 0; k < 6; ++k)
            for (int column = 0; column < 3; ++column)
                QCOMPARE(after.task.Scale[k][column],
                         QString(before.task.Scale[k][column]).replace(saved, opened));
        // Rewriting the separators on opening is not a change of the user's.
        QVERIFY(!form->Task->Changed());
    }

    // Each row is a file that fails at a later check than the one before: it is there, it is JSON,
    // it is UTF-8 text, it has the right format, a version that can be read, and its keys.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The box's text, the file's path standing as PATH.
        QTest::addColumn<QString>("message");
        // Empty bytes mean that the test writes no file at all.
        QTest::newRow("missing") << QByteArray() << "Не удалось прочитать файл «PATH»: файл не найден.";
        // The text is 11 bytes long, so the place named is its end, where the closing brace is
        // still awaited.
        QTest::newRow("not JSON") << QByteArray("{\"format\": ")
                                  << "Файл «PATH» не является задачей: это не JSON, в байте 11 объект не закрыт.";
        // The byte FF does not occur in UTF-8, so the check fails although the brackets and quotes
        // are complete.
        QTest::newRow("not UTF-8") << QByteArray("{\"format\": \"\xFF\"}")
                                   << "Файл «PATH» не является задачей: это не текст UTF-8.";
        QTest::newRow("other format") << QByteArray("{\"format\": \"quorvane\", \"version\": 1}")
                                      << "Файл «PATH» не является задачей: «format» — не «quorvane-task».";
        QTest::newRow("newer")
            << QByteArray("{\"format\": \"quorvane-task\", \"version\": 4}")
            << "Файл «PATH» записан более новой версией программы: формат задачи 4, а эта версия читает до 3.";
        // Version 1 is still read, so what stops this file is the first key it lacks.
        QTest::newRow("short") << QByteArray("{\"format\": \"quorvane-task\", \"version\": 1}")
                               << "Файл «PATH» повреждён: нет ключа «counts».";
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ErrorBoxes boxes;
        Questions questions;
        // Starts from a changed task, so the test can see both that nothing is lost and that the
        // question is not asked.
        OpenChanged(*form);
        const Shown before = ShownBy(*form);
        const QString path = folder->filePath("bad.quorvane");
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        FileDialogs dialogs({path});
        form->Task->OpenAction->trigger();
        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(Unbroken(boxes.Texts()[0]), message.replace("PATH", QDir::toNativeSeparators(path)));
        // The file is read before the question about the changes, so a file that cannot be opened
        // asks nothing.
        QCOMPARE(questions.asked, QStringList());
        QVERIFY(ShownBy(*form) == before);
        QCOMPARE(form->Task->Path(), Example("convolution-example.quorvane"));
        // The failed opening has not marked the user's change as saved.
        QVERIFY(form->Task->Changed());
    }

    void dropsOpenTasksAnywhereOnTheWindow_data()
    {
        QTest::addColumn<QString>("on");
        QTest::newRow("window") << "window";
        QTest::newRow("table") << "table";
        QTest::newRow("count edit") << "count edit";
        QTest::newRow("open cell editor") << "open cell editor";
    }
    // The widget is picked by name here because the data rows are built before the window of the
    // row is there.
    void dropsOpenTasksAnywhereOnTheWindow()
    {
        QFETCH(QString, on);
        ErrorBoxes boxes;
        QWidget* target = form->ClientArea;
        QPoint position(300, 10);
        if (on == "table") {
            target = form->StringGrid1;
            position = target->rect().center();
        } else if (on == "count edit") {
            target = form->LabeledEdit3;
            position = target->rect().center();
        } else if (on == "open cell editor") {
            form->StringGrid2->setCurrentIndex(form->StringGrid2->model()->index(0, 0));
            form->StringGrid2->edit(form->StringGrid2->currentIndex());
            target = form->StringGrid2->indexWidget(form->StringGrid2->currentIndex());
            // If indexWidget() gives no editor, it is looked up as a child of the viewport, where
            // views put their editors.
            target = target ? target : form->StringGrid2->viewport()->findChild<QLineEdit*>();
            QVERIFY(target);
            position = target->rect().center();
        }
        QMimeData data;
        DropFile(data, Example("clear-winner.quorvane"));
        QVERIFY(Drop(target, position, data));
        // Waits for the path, as the task may be opened only after the drop event has returned.
        QTRY_COMPARE(form->Task->Path(), Example("clear-winner.quorvane"));
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(form->LabeledEdit3->text(), "6");
        QCOMPARE(form->StringGrid2->Cells(1, 1), "0");
        QCOMPARE(PointCounts(*form->Chart2).count(0), 1);
        if (on == "open cell editor") {
            // The editor shows the opened text and writes no other back.
            QTest::keyClick(target, Qt::Key_Return);
            QCOMPARE(form->StringGrid2->Cells(1, 1), "0");
        }
    }

    // A file of another type and two tasks at once are refused, over an edit too, which would
    // otherwise take the path offered as text.
    void otherFilesAreNotTakenNorTypedAsPaths()
    {
        QFile other(folder->filePath("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        for (QWidget* target : {static_cast<QWidget*>(form->LabeledEdit1), form->StringGrid1->viewport(),
                                static_cast<QWidget*>(form->ClientArea)}) {
            QMimeData data;
            DropFile(data, other.fileName());
            QVERIFY(!Drop(target, target->rect().center(), data));
        }
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(Example("clear-winner.quorvane")),
                     QUrl::fromLocalFile(Example("convolution-example.quorvane"))});
        QVERIFY(!Drop(form->ClientArea, {300, 10}, two));
        // Lets an opening that was put off until after the drop take place, so that the checks
        // below would notice it.
        QCoreApplication::processEvents();
        QCOMPARE(form->LabeledEdit1->text(), "2");
        QCOMPARE(form->Task->Path(), "");
        // Dropped text still goes into an edit.
        QMimeData text;
        text.setText("5");
        QVERIFY(Drop(form->LabeledEdit4, form->LabeledEdit4->rect().center(), text));
        // Where in the edit the 5 lands depends on the position, giving "25" or "52". Without it,
        // the old "2" has to remain.
        QCOMPARE(QString(form->LabeledEdit4->text()).remove('5'), "2");
    }

    void closingAsksOnlyAfterAChangeToAKeptTask()
    {
        Questions questions;
        // Not kept: closes at once, whatever was typed.
        form->StringGrid2->SetCells(1, 1, "7");
        // The window holds no file, so the typed cell raises no question.
        QVERIFY(form->close());
        // Opened, unchanged: closes at once, though a click wrote the middles again.
        form = OpenForm();
        form->Task->Open(Example("convolution-example.quorvane"));
        form->Button1->click();
        QVERIFY(form->close());
        // Covers both closings so far.
        QCOMPARE(questions.asked, QStringList());

        form = OpenForm();
        OpenChanged(*form);
        // The default answer cancels, so close() is refused and the window stays.
        QVERIFY(!form->close());
        QCOMPARE(questions.asked, QStringList({"Сохранить изменения в задаче «convolution-example.quorvane»?"}));
        // In the order the platform lays them out.
        questions.offered.sort();
        QCOMPARE(questions.offered, QStringList({"Не сохранять", "Отмена", "Сохранить"}));
        QVERIFY(form->isVisible());
        // Changing it back is no change.
        form->StringGrid1->SetCells(1, 2, "1");
        // The example holds "1" in this cell. The task is compared with what was opened, so typing
        // the same text again brings it back to unchanged.
        QVERIFY(form->close());
        QCOMPARE(questions.asked.size(), 1);
    }

    // Typed work in a window that never held a file is asked about before a
    // task replaces it, though closing the window does not ask.
    void replacingTypedWorkAsksFirst()
    {
        ErrorBoxes boxes;
        form->StringGrid1->SetCells(1, 2, "typed");
        {
            Questions questions("Отмена");
            // Cancelling stops the opening before anything in the window is touched.
            form->Task->Open(Example("convolution-example.quorvane"));
            QCOMPARE(questions.asked, QStringList({"Сохранить изменения в задаче «Без имени»?"}));
            QCOMPARE(form->StringGrid1->Cells(1, 2), "typed");
            QCOMPARE(form->Task->Path(), QString());
        }
        const QString saved = folder->filePath("typed work.quorvane");
        {
            Questions questions("Сохранить");
            // The task has no file yet, so the saving answer leads on to a dialog for its name.
            FileDialogs dialogs({saved});
            form->Task->Open(Example("convolution-example.quorvane"));
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown[0].mode, QFileDialog::AcceptSave);
        }
        // The typed text went into the new file before the example took its place in the window.
        QCOMPARE(ReadTaskFile(saved).Ratings[0][0], "typed");
        QCOMPARE(form->Task->Path(), Example("convolution-example.quorvane"));
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // `closed` also says whether the other task was opened. `saved` is the first rating in the
    // file after the first part: the typed 2 if the answer saves, else the 1 of the example.
    void theAnswerDecides_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("save") << "Сохранить" << true << "2";
        QTest::newRow("do not save") << "Не сохранять" << true << "1";
        QTest::newRow("cancel") << "Отмена" << false << "1";
    }
    void theAnswerDecides()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(QString, saved);
        const QString path = folder->filePath("task.quorvane");
        QVERIFY(QFile::copy(Example("convolution-example.quorvane"), path));
        // Before replacing the task by opening another.
        {
            // Kept in a block so that this runner is gone before the second Questions sets its
            // own.
            Questions questions(answer);
            form->Task->Open(path);
            form->StringGrid1->SetCells(1, 2, "2");
            FileDialogs dialogs({Example("clear-winner.quorvane")});
            QTest::keyClick(form->LabeledEdit1, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(questions.asked.size(), 1);
            // The file chosen in the dialog replaces the task unless the answer cancels.
            QCOMPARE(form->Task->Path(), closed ? Example("clear-winner.quorvane") : path);
            QCOMPARE(form->LabeledEdit1->text(), closed ? "6" : "2");
            QCOMPARE(ReadTaskFile(path).Ratings[0][0], saved);
        }
        // Before closing.
        form = OpenForm();
        Questions questions(answer);
        form->Task->Open(path);
        // Neither 1 nor 2, so it is a change whatever the first part left in the file.
        form->StringGrid1->SetCells(1, 2, "3");
        QCOMPARE(form->close(), closed);
        QCOMPARE(questions.asked.size(), 1);
        // Without saving, the file still holds what the first part left there.
        QCOMPARE(ReadTaskFile(path).Ratings[0][0], answer == "Сохранить" ? "3" : saved);
    }

    void aFailedSaveShowsWhyAndKeepsTheQuestion()
    {
        ErrorBoxes boxes;
        // The folder in this path does not exist, so the dialog's answer cannot be written.
        const QString nowhere = folder->filePath("no folder/task");
        FileDialogs dialogs({nowhere});
        form->Task->SaveAction->trigger();
        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(Unbroken(boxes.Texts()[0]), "Не удалось сохранить задачу в «" +
                                                 QDir::toNativeSeparators(nowhere + ".quorvane") +
                                                 "»: папка не существует.");
        // A failed first save must not leave the window believing that it has a file.
        QCOMPARE(form->Task->Path(), "");

        // A kept task that cannot be saved on closing stays open, changed.
        Questions questions("Сохранить");
        QVERIFY(QDir(folder->path()).mkdir("gone"));
        const QString path = folder->filePath("gone/task.quorvane");
        QVERIFY(QFile::copy(Example("convolution-example.quorvane"), path));
        form->Task->Open(path);
        form->StringGrid1->SetCells(1, 2, "2");
        // Takes the folder away once the task is open, so that saving back to its own path fails.
        QVERIFY(QDir(folder->filePath("gone")).removeRecursively());
        // The answer was to save, and saving failed, so closing is given up and the work is not
        // lost.
        QVERIFY(!form->close());
        QCOMPARE(questions.asked.size(), 1);
        QCOMPARE(boxes.Texts().size(), 2);
        QCOMPARE(Unbroken(boxes.Texts()[1]),
                 "Не удалось сохранить задачу в «" + QDir::toNativeSeparators(path) + "»: папка не существует.");
        QVERIFY(form->isVisible());
        QVERIFY(form->Task->Changed());
    }

    void openedOnceTheWindowIsActivated()
    {
        ErrorBoxes boxes;
        // Built without OpenForm(), because the path has to be given before the window is shown.
        auto fresh = std::make_unique<TForm1>();
        fresh->Task->OpenWhenActivated(Example("clear-winner.quorvane"));
        // The call has only noted the path; the edit still shows the starting count.
        QCOMPARE(fresh->LabeledEdit1->text(), "2");
        fresh->show();
        // Activation reaches the window through the event loop, hence the waiting.
        QTRY_COMPARE(fresh->Task->Path(), Example("clear-winner.quorvane"));
        QCOMPARE(fresh->StringGrid2->Cells(1, 0), "От");
        QCOMPARE(PointCounts(*fresh->Chart1).count(0), 1);
        QCOMPARE(PointCounts(*fresh->Chart2).count(0), 1);
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // The report is named after the task whose texts the last "Расчет"
    // read, however that task was opened or saved since: each step names a
    // file of the folder, a and b being two example tasks.
    void theReportIsNamedAfterTheCalculatedTask_data()
    {
        // Steps are parted by a comma and a blank and carried out in order. The last word of a
        // step names the file where it has one.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("offered");
        QTest::newRow("dropped after Ctrl+O") << "open a, drop b"
                                              << "b.quorvane"
                                              << "b.pdf";
        QTest::newRow("given at start") << "start b"
                                        << "b.quorvane"
                                        << "b.pdf";
        QTest::newRow("opened after saving as") << "open b, save as copy, open a"
                                                << "a.quorvane"
                                                << "a.pdf";
        QTest::newRow("opened after saving on the question") << "two grades, open a saving as new"
                                                             << "a.quorvane"
                                                             << "a.pdf";
        // No step calculates here, because opening a task has already done so.
        QTest::newRow("saved as after the click") << "open a, save as copy"
                                                  << "copy.quorvane"
                                                  << "copy.pdf";
        QTest::newRow("changed, calculated, saved as") << "open a, type, calculate, save as copy"
                                                       << "copy.quorvane"
                                                       << "copy.pdf";
        // The file saved holds other texts than those calculated.
        QTest::newRow("changed after the click, saved as") << "open a, type, save as copy"
                                                           << "a.quorvane"
                                                           << "a.pdf";
        QTest::newRow("untitled, calculated, saved") << "two grades, calculate, save new"
                                                     << "new.quorvane"
                                                     << "new.pdf";
        // A task without a file has a display name, but the report's file gets a general name in
        // its place.
        QTest::newRow("untitled") << "two grades, calculate"
                                  << "Без имени"
                                  << "отчет.pdf";
    }
    void theReportIsNamedAfterTheCalculatedTask()
    {
        QFETCH(QString, steps);
        QFETCH(QString, named);
        QFETCH(QString, offered);
        ErrorBoxes boxes;
        QVERIFY(QFile::copy(Example("convolution-example.quorvane"), folder->filePath("a.quorvane")));
        QVERIFY(QFile::copy(Example("clear-winner.quorvane"), folder->filePath("b.quorvane")));
        // Gives the path without an ending, as a user would type it into a save dialog; `task`
        // below gives that of a finished file.
        const auto file = [this](const QString& name) { return folder->filePath(name); };
        const auto task = [this](const QString& name) { return folder->filePath(name + ".quorvane"); };
        // The order of the tests matters, since they look at how a step begins: "open a saving as
        // new" also starts with "open ", and "save as copy" with "save ".
        for (const QString& step : steps.split(", ")) {
            const QString last = step.section(' ', -1);
            if (step.startsWith("open ") && step.contains(" saving as ")) {
                Questions questions("Сохранить");
                // The first answer is the task to open and the second the name for the untitled
                // one, since the question comes after the file has been chosen.
                FileDialogs dialogs({task(step.section(' ', 1, 1)), file(last)});
                QTest::keyClick(form->LabeledEdit1, Qt::Key_O, Qt::ControlModifier);
                QCOMPARE(dialogs.shown.size(), 2);
            } else if (step.startsWith("open ")) {
                FileDialogs dialogs({task(last)});
                QTest::keyClick(form->LabeledEdit1, Qt::Key_O, Qt::ControlModifier);
            } else if (step.startsWith("drop ")) {
                QMimeData data;
                DropFile(data, task(last));
                QVERIFY(Drop(form->ClientArea, {300, 10}, data));
                QTRY_COMPARE(form->Task->Path(), task(last));
            } else if (step.startsWith("start ")) {
                // Given the path before it is shown, as at a start with a file.
                form = std::make_unique<TForm1>();
                form->Task->OpenWhenActivated(task(last));
                form->show();
                QTRY_COMPARE(form->Task->Path(), task(last));
            } else if (step.startsWith("save as ")) {
                FileDialogs dialogs({file(last)});
                QTest::keyClick(form->LabeledEdit1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step.startsWith("save ")) {
                FileDialogs dialogs({file(last)});
                QTest::keyClick(form->LabeledEdit1, Qt::Key_S, Qt::ControlModifier);
            } else if (step == "two grades") {
                TypeTwoGradeTask(*form);
            } else if (step == "type") {
                form->StringGrid1->SetCells(1, 2, "2");
            } else if (step == "calculate") {
                form->Button2->click();
            } else {
                // A misspelt step fails the row instead of being passed over.
                QFAIL(qPrintable("no such step: " + step));
            }
            // Checked after every step, so that the message names the one that raised a box.
            QVERIFY2(boxes.Texts().isEmpty(), qPrintable(step + ": " + boxes.Texts().join('\n')));
        }
        QVERIFY(form->Calculation.Complete());
        QCOMPARE(form->ReportSource().TaskName, named);
        // An empty answer cancels the dialog: the name offered is noted and no report is written.
        FileDialogs report({QString()});
        form->SaveReportCommand->trigger();
        QCOMPARE(report.shown.size(), 1);
        QCOMPARE(QFileInfo(report.shown[0].offered).fileName(), offered);
    }

    // "Новая задача" asks about a changed task first, then puts the window
    // as it started in its place: the counts and cells, one expert, no
    // curves, the results forgotten and the experts window closed. It holds
    // no file, so that closing it asks nothing.
    void aNewTaskIsTheWindowAsItStarted()
    {
        // Puts the window into a state as far from the starting one as it can: a file, a second
        // expert, results, a zoomed chart and both side windows open. It then starts a new task
        // and compares it with a window just opened.
        ErrorBoxes boxes;
        const QString path = folder->filePath("task.quorvane");
        QVERIFY(QFile::copy(Example("clear-winner.quorvane"), path));
        form->Task->Open(path);
        std::vector<TExpert> experts = form->Task->Experts();
        // The second expert is a copy of the first, which keeps the texts usable; one rating and
        // the name are then changed.
        experts.push_back(experts.front());
        experts.back().Name = "Анна";
        experts.back().Ratings[0][0] = "1";
        form->Task->SetExperts(experts, 1);
        // Calculates again with two experts, which is what makes the group's tab appear in the
        // results.
        form->Button2->click();
        // As a wheel or a drag zooms it.
        form->Chart2->xAxis->setRange(1, 2);
        // Makes sure the zoom took, or the check after the new task would pass for no reason.
        QVERIFY(!form->Chart2->AutomaticRange());
        form->OpenResults();
        ResultsWindow& results = *form->Results();
        const int groupTab = results.Tabs()->indexOf(results.GroupPage());
        QTRY_VERIFY(results.Tabs()->isTabVisible(groupTab));
        form->OpenExperts();
        QVERIFY(form->Experts()->isVisible());
        {
            // First the question is cancelled, and file, experts, results and window have to be as
            // they were.
            Questions questions("Отмена");
            QTest::keyClick(form->LabeledEdit3, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(questions.asked, QStringList({"Сохранить изменения в задаче «task.quorvane»?"}));
            QCOMPARE(form->Task->Path(), path);
            QCOMPARE(form->Task->Experts().size(), 2u);
            QVERIFY(form->Calculation.Complete());
            QVERIFY(form->Experts()->isVisible());
        }
        {
            Questions questions("Сохранить");
            QTest::keyClick(form->LabeledEdit3, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(questions.asked.size(), 1);
        }
        // The changes were saved with both experts before the window was emptied.
        QCOMPARE(ReadTaskFile(path).ExpertCount(), 2);

        // Serves as the measure of a starting window, so the starting values need not be spelled
        // out here.
        const std::unique_ptr<TForm1> fresh = OpenForm();
        QVERIFY(ShownBy(*form) == ShownBy(*fresh));
        QCOMPARE(form->Task->Path(), "");
        QVERIFY(!form->Task->Changed());
        const std::vector<TExpert> one = form->Task->Experts();
        QCOMPARE(one.size(), 1u);
        QCOMPARE(one[0].Name, "Эксперт 1");
        QCOMPARE(one[0].Weight, "1");
        QVERIFY(form->Chart1->AutomaticRange() && form->Chart2->AutomaticRange());
        // The focus was in another edit when the keys were pressed; it moves to the first count.
        QCOMPARE(form->focusWidget(), static_cast<QWidget*>(form->LabeledEdit1));
        QVERIFY(!form->Experts()->isVisible());
        // Every tab of the results as a window that saw no "Расчет" shows it.
        fresh->OpenResults();
        // With the results forgotten, the group's tab is hidden again, perhaps only after events
        // have run.
        QTRY_VERIFY(!results.Tabs()->isTabVisible(groupTab));
        QVERIFY(results.ExpertLine()->isHidden());
        // ShownData() answers for the tab in front, so both windows are turned to the same one
        // before they are compared. The hidden tab of the group is left out.
        for (int tab = 0; tab < groupTab; ++tab) {
            results.Tabs()->setCurrentIndex(tab);
            fresh->Results()->Tabs()->setCurrentIndex(tab);
            QCOMPARE(results.ShownData(), fresh->Results()->ShownData());
        }
        QVERIFY(results.ShownData().contains("Нажмите «Расчет»"));

        // Unchanged, it is not asked about; typed in, it closes at once.
        Questions questions;
        form->Task->NewAction->trigger();
        // The window has no file, so typed work does not hold up closing it, as in a window just
        // started.
        form->StringGrid1->SetCells(1, 2, "3");
        QVERIFY(form->close());
        QCOMPARE(questions.asked, QStringList());
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // Compares the whole list of texts, so an added, missing or moved entry in either table's menu
    // fails the test.
    void bothTablesMenusEndWithTheTaskCommands()
    {
        for (TStringGrid* grid : {form->StringGrid1, form->StringGrid2}) {
            const auto menu = grid->MakeContextMenu();
            QStringList texts;
            for (QAction* action : menu->actions())
                texts.append(action->isSeparator() ? "—" : action->text());
            // Undo and redo open the menu, with no step to take yet; the
            // scale's menu names its grades too.
            QStringList expected = {"Отменить", "Повторить", "—", "Копировать", "Вставить", "Очистить", "—"};
            if (grid == form->StringGrid2)
                expected << "Названия оценок";
            expected << QStringList(
                {"Новая задача", "Открыть задачу…", "Сохранить задачу", "Сохранить задачу как…"});
            QCOMPARE(texts, expected);
            FileDialogs dialogs({""});
            // Looked up by its text, since the scale's extra entry moves the later ones down by
            // one. The cancelled dialog shows that the entry runs the opening command.
            menu->actions()[int(texts.indexOf("Открыть задачу…"))]->trigger();
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown[0].mode, QFileDialog::AcceptOpen);
        }
    }

private:
    // Held by pointer so that init() can put a new folder in its place. The folder goes with its
    // files when the pointer lets go of it.
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(TaskDocumentTest)
#include "TaskDocumentTest.moc"
