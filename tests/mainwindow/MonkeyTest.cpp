// A seeded random user: thousands of actions typing any kind of text into
// every cell and count edit, stepping the spins, clicking both commands,
// pressing Ctrl+Z and Ctrl+Shift+Z and answering the error boxes. After
// every action the window must still answer, and a command must leave
// exactly what its steps up to its failure produce, checked against the
// numeric core run on the same tables. Undoing every step then gives back
// the task the steps started from, byte for byte as a file, and redoing
// them all the task they ended with.
#include "support/WindowFixture.h"

#include "mainwindow/TaskDocument.h"
#include "mainwindow/TaskHistory.h"

#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/Grade.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int Actions = 3000;
// However bad the input, a command ends within this (sanitizer builds are
// several times slower than the user's).
constexpr qint64 HandlerBoundMs = 30000;

using Curves = std::array<fuzzy::TCurve, 7>;

// What a command must leave: the text of the cells it writes, its curves and
// the message of its failure, if any.
struct Outcome {
    std::vector<std::pair<int, QString>> middles;
    Curves curves;
    QString failure;
    // Of the calculation: the box's message without its line breaks, the
    // count read, if it was, and the triangles.
    QString message;
    std::optional<int> count;
    std::vector<fuzzy::TGrade> triangles;
};

QString BoxText(const fuzzy::Exception& error)
{
    return ErrorBoxText(QString::fromStdString(error.Message()));
}

// The scale command's steps on the numeric core alone.
Outcome ExpectedScale(const TForm1& form)
{
    Outcome outcome;
    try {
        const int count = QtNumberText::ToInteger(form.LabeledEdit1->text());
        for (int k = 1; k <= count; ++k) {
            const auto from = fuzzy::TextToReal(form.StringGrid2->Cell(1, k));
            const auto to = fuzzy::TextToReal(form.StringGrid2->Cell(2, k));
            outcome.middles.push_back({k, QtNumberText::FromReal(fuzzy::ComputeMiddle(from, to))});
            if (k == 6)
                continue;
            const fuzzy::TGrade grade = fuzzy::ScaleGrade(from, to);
            // The scale chart has curves 0 ... 5 only.
            if (k > 5)
                throw fuzzy::EListError(k);
            outcome.curves[k] = fuzzy::SampleCurve(grade, fuzzy::ScaleStep);
            outcome.curves[k].RaiseFailure();
        }
    } catch (const fuzzy::Exception& error) {
        outcome.failure = BoxText(error);
    }
    return outcome;
}

// The calculation command's steps on the numeric core alone.
Outcome ExpectedCalculation(const TForm1& form)
{
    Outcome outcome;
    try {
        const int count = QtNumberText::ToInteger(form.LabeledEdit3->text());
        outcome.count = count;
        for (int i = 1; i <= count; ++i) {
            const int criteria = QtNumberText::ToInteger(form.LabeledEdit4->text());
            const fuzzy::TGrade result =
                fuzzy::ConvolveAlternative(*form.StringGrid1, *form.StringGrid2, i, criteria);
            outcome.triangles.push_back(result);
            // The result chart has curves 0 ... 6 only.
            if (i > 6)
                throw fuzzy::EListError(i);
            outcome.curves[i] = fuzzy::SampleCurve(result, fuzzy::ResultStep);
            outcome.curves[i].RaiseFailure();
        }
    } catch (const fuzzy::Exception& error) {
        outcome.failure = BoxText(error);
        outcome.message = BoxMessage(QString::fromStdString(error.Message()));
    }
    return outcome;
}

// Types text key by key, also characters beyond ASCII, which QTest's key
// clicks cannot name.
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Every point of a curve of up to a million points; of a wider one, both
// ends, both sides of its peak and points spread over it.
bool SameCurve(const TLineSeries& series, const fuzzy::TCurve& curve)
{
    const fuzzy::TCurve::Index count = curve.Count();
    if (series.Count() != count)
        return false;
    const fuzzy::TCurve::Index stride = std::max<fuzzy::TCurve::Index>(1, count / 1000000);
    const auto same = [&](fuzzy::TCurve::Index i) {
        return i < 0 || i >= count ||
               (SameBits(series.XValue(i), curve.X(i)) && SameBits(series.YValue(i), curve.Y(i)));
    };
    for (fuzzy::TCurve::Index i = 0; i < count; i += stride)
        if (!same(i))
            return false;
    return same(count - 1) && same(curve.FallingStart() - 1) && same(curve.FallingStart());
}

// Text a user might type or paste: mostly plausible numbers, so that the
// commands get past their first cells, and every kind of malformed text.
class TextSource {
public:
    explicit TextSource(std::mt19937& random) : random_(random) {}

    QString Next()
    {
        const int kind = Pick(100);
        if (kind < 35)
            return QString::number(Pick(9) - 1);
        if (kind < 55)
            return Real();
        if (kind < 75)
            return Special();
        if (kind < 95)
            return Scramble(Pick(13));
        return Long();
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    QString Real()
    {
        const QString separator = QtNumberText::DecimalSeparator();
        QString text = QString::number(Pick(21) - 10);
        if (Pick(2))
            text += separator + QString::number(Pick(1000));
        if (Pick(5) == 0)
            text += QStringLiteral("E") + QString::number(Pick(7) - 3);
        return text;
    }

    QString Special()
    {
        static const char* const texts[] = {
            "", " ", " 5", "5 ", "-", "+", ",", ".", "$1A", "0x10", "x", "$FFFFFFFF", "-$80000000",
            "2147483647", "2147483648", "-2147483648", "1E4999", "0E5000", "1E-4999", "1E400", "-1E400",
            "1E308", "-0", "0,3", "0,30000000000000004", "1E15", "1000000000000000", "1E-320", "1,7E308",
            "\xD0\x9E\xD1\x82", "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB8\xD0\xBD\xD0\xB0",
            "\xD9\xAB", "5\t", "1e", "e1", "--1", "7",
        };
        return QString::fromUtf8(texts[Pick(static_cast<int>(std::size(texts)))]);
    }

    QString Scramble(int length)
    {
        static const QString alphabet = QStringLiteral("0123456789,.+-eE $xXaF\u041e\u0442\u0414\u043e\t");
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet[Pick(static_cast<int>(alphabet.size()))];
        return text;
    }

    QString Long()
    {
        const int length = 1000 + Pick(60000);
        switch (Pick(4)) {
        case 0:
            return QString(length, QLatin1Char('9'));
        case 1:
            return QStringLiteral("0,") + QString(length, QLatin1Char('0')) + QStringLiteral("1");
        case 2:
            return QString(length, QChar(0x0416));
        default:
            return Scramble(length);
        }
    }

    std::mt19937& random_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fuzzy::SetDecimalSeparator(Pick(2) ? "," : ".");
        SetErrorBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text());
            QCOMPARE(box.windowTitle(), QStringLiteral("Quorvane"));
            if (answerTheRealBox) {
                QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
                box.exec();
            }
        });
        form = OpenForm();
    }
    void cleanup()
    {
        form.reset();
        SetErrorBoxRunner({});
    }

    void randomUserLeavesAConsistentWindow()
    {
        QByteArray start = State();
        for (int action = 0; action < Actions && !QTest::currentTestFailed(); ++action) {
            // Before the steps outgrow the stack, which would forget the first.
            if (form->History->Stack().count() > TaskHistory::StepLimit - 100) {
                UndoAndRedoEverything(start);
                form->History->Clear();
                start = State();
            }
            // A few presses in a row, so that redoing finds steps undone.
            if (Pick(100) < 8)
                for (int presses = 1 + Pick(4); presses > 0; --presses)
                    PressUndoOrRedo();
            const int what = Pick(100);
            if (what < 4)
                EnterAWholeTask();
            else if (what < 40)
                SetRandomCell();
            else if (what < 50)
                TypeIntoRandomCell();
            else if (what < 62)
                TypeIntoCountEdit();
            else if (what < 74)
                StepRandomSpin();
            else if (what < 87)
                ClickScale();
            else
                ClickCalculation();
            QVERIFY2(WindowAnswers(), qPrintable(QStringLiteral("no answer after action %1").arg(action)));
            if (QTest::currentTestFailed())
                qWarning("failed at action %d of seed %u", action, seed);
        }
        UndoAndRedoEverything(start);
        qInfo("%d actions, %d commands clicked, %d of them failed, %d undone and %d redone by keys", Actions,
              clicks, failedClicks, undone, redone);
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    TStringGrid* RandomGrid() { return Pick(2) ? form->StringGrid1 : form->StringGrid2; }

    // Any cell a person can reach, shown or hidden by now: From, To and
    // Middle of grades 1 ... 6; importance and ratings of six criteria and
    // six alternatives.
    void SetRandomCell()
    {
        TStringGrid* grid = RandomGrid();
        const bool scale = grid == form->StringGrid2;
        grid->SetCells(1 + Pick(scale ? 3 : 6), 1 + Pick(scale ? 6 : 7), text.Next());
    }

    // A whole, well-formed task as a person enters it, so that commands also
    // get through to their curves before later actions spoil it again.
    void EnterAWholeTask()
    {
        const QString separator = QtNumberText::DecimalSeparator();
        const auto real = [&](int hundredths) {
            return QString::number(hundredths / 100) + separator +
                   QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        };
        const int grades = 2 + Pick(5);
        const int alternatives = 2 + Pick(5);
        const int criteria = 2 + Pick(5);
        form->LabeledEdit1->setText(QString::number(grades));
        form->LabeledEdit3->setText(QString::number(alternatives));
        form->LabeledEdit4->setText(QString::number(criteria));
        for (int g = 1; g <= grades; ++g) {
            const int from = Pick(500);
            const int to = from + 1 + Pick(500);
            form->StringGrid2->SetCells(1, g, real(from));
            form->StringGrid2->SetCells(2, g, real(to));
            form->StringGrid2->SetCells(3, g, real((from + to) / 2));
        }
        for (int row = 1; row <= alternatives + 1; ++row)
            for (int col = 1; col <= criteria; ++col)
                form->StringGrid1->SetCells(col, row, QString::number(1 + Pick(grades)));
    }

    // As a person types: select a shown cell, type a key to open its editor,
    // then the rest of the text.
    void TypeIntoRandomCell()
    {
        TStringGrid* grid = RandomGrid();
        const int col = 1 + Pick(grid->ColCount() - 1);
        const int row = 1 + Pick(grid->RowCount() - 1);
        // An editor left open by an earlier action is closed first.
        Activate();
        if (QWidget* open = QApplication::focusWidget(); open && grid->isAncestorOf(open))
            QTest::keyClick(open, Qt::Key_Return);
        grid->setFocus();
        // The model holds the cells beside the header row and column.
        grid->setCurrentIndex(grid->model()->index(row - 1, col - 1));
        QTest::keyClick(grid, Qt::Key_1);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor != grid);
        const QString typed = Typeable(text.Next());
        TypeText(editor, typed);
        QCOMPARE(grid->Cells(col, row), QStringLiteral("1") + typed);
        if (Pick(2))
            QTest::keyClick(editor, Qt::Key_Return);
    }

    void TypeIntoCountEdit()
    {
        QLineEdit* edits[] = {form->LabeledEdit1, form->LabeledEdit3, form->LabeledEdit4};
        QLineEdit* edit = edits[Pick(3)];
        const QString typed = Pick(3) ? QString::number(Pick(9) - 1) : text.Next();
        if (Pick(2)) {
            edit->setText(typed);
        } else {
            Activate();
            edit->setFocus();
            edit->selectAll();
            TypeText(edit, Typeable(typed));
        }
    }

    // Keys a person types into one field: no Tab, which leaves it, and not
    // so many that typing them one by one takes long.
    static QString Typeable(QString text)
    {
        text.remove(QLatin1Char('\t'));
        return text.left(40);
    }

    void StepRandomSpin()
    {
        TUpDown* spins[] = {form->UpDown1, form->UpDown2, form->UpDown3};
        TUpDown* spin = spins[Pick(3)];
        TStringGrid* grid = spin == form->UpDown3 ? form->StringGrid2 : form->StringGrid1;
        auto shownSize = [&] { return spin == form->UpDown2 ? grid->ColCount() : grid->RowCount(); };
        const int offset = spin == form->UpDown1 ? 2 : 1;

        // A step starts from a whole number typed within the limits, else
        // from the position; at a limit it changes nothing.
        const QString textBefore = spin->Associate()->text();
        const int sizeBefore = shownSize();
        bool isNumber = false;
        const int typed = textBefore.toInt(&isNumber);
        const int start = isNumber && typed >= spin->Min() && typed <= spin->Max() ? typed : spin->Position();
        const int delta = Pick(2) ? 1 : -1;
        const int target = start + delta;

        if (Pick(2))
            spin->Step(delta);
        else
            QTest::keyClick(spin->Associate(), delta > 0 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(boxTexts.isEmpty());
        if (target < spin->Min() || target > spin->Max()) {
            QCOMPARE(spin->Associate()->text(), textBefore);
            QCOMPARE(shownSize(), sizeBefore);
        } else {
            QCOMPARE(spin->Position(), target);
            QCOMPARE(spin->Associate()->text(), QString::number(target));
            QCOMPARE(shownSize(), target + offset);
        }
    }

    // Clicks a command and compares its box and curves with the outcome.
    void Click(QPushButton* button, const Outcome& expected, TChart* chart)
    {
        answerTheRealBox = Pick(10) == 0;
        QElapsedTimer timer;
        timer.start();
        button->click();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < HandlerBoundMs, qPrintable(QStringLiteral("the command took %1 ms").arg(elapsed)));
        ++clicks;
        failedClicks += !expected.failure.isEmpty();

        const QStringList wanted = expected.failure.isEmpty() ? QStringList() : QStringList(expected.failure);
        QCOMPARE(boxTexts, wanted);
        boxTexts.clear();
        for (int i = 0; i < chart->SeriesCount(); ++i)
            QVERIFY2(SameCurve(chart->Series(i), expected.curves[i]), qPrintable(QStringLiteral("curve %1").arg(i)));
    }

    void ClickScale()
    {
        const Outcome expected = ExpectedScale(*form);
        // Every scale cell but the middles written stays as it was.
        constexpr int Rows = 9, Cols = 4;
        std::vector<QString> cells;
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col)
                cells.push_back(form->StringGrid2->Cells(col, row));
        Click(form->Button1, expected, form->Chart1);
        cells[3] = QStringLiteral("Середина");
        for (const auto& [row, middle] : expected.middles)
            if (row < Rows)
                cells[row * Cols + 3] = middle;
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col)
                QCOMPARE(form->StringGrid2->Cells(col, row), cells[row * Cols + col]);
        QCOMPARE(form->StringGrid2->ColCount(), Cols);
    }

    // The results follow the calculation: every triangle it computed, places
    // only when that is every alternative of its count.
    void ClickCalculation()
    {
        const Outcome expected = ExpectedCalculation(*form);
        Click(form->Button2, expected, form->Chart2);
        const TCalculation& calculation = form->Calculation;
        QCOMPARE(calculation.ComputedCount(), int(expected.triangles.size()));
        for (int i = 1; i <= calculation.ComputedCount(); ++i) {
            const fuzzy::TGrade& shown = calculation.Triangle(i);
            const fuzzy::TGrade& wanted = expected.triangles[std::size_t(i - 1)];
            QVERIFY(SameBits(shown.From, wanted.From) && SameBits(shown.Middle, wanted.Middle) &&
                    SameBits(shown.To, wanted.To));
        }
        QCOMPARE(calculation.Complete(), expected.count && *expected.count <= calculation.ComputedCount());
        QCOMPARE(calculation.Failure(), expected.message);
    }

    // The task as its file holds it, and the tables' and spins' sizes.
    QByteArray State() const
    {
        QByteArray state = TaskToJson(form->Task->WindowTask());
        for (const int number : {form->UpDown1->Position(), form->UpDown2->Position(), form->UpDown3->Position(),
                                 form->StringGrid1->RowCount(), form->StringGrid1->ColCount(),
                                 form->StringGrid2->RowCount(), form->StringGrid2->ColCount()})
            state += ' ' + QByteArray::number(number);
        return state;
    }

    // Ctrl+Z or Ctrl+Shift+Z wherever the focus is, an open cell editor or
    // a count edit with typing of its own included.
    void PressUndoOrRedo()
    {
        Activate();
        QWidget* focus = QApplication::focusWidget();
        const bool undo = Pick(3) > 0;
        const QString before = form->UndoCommand->text();
        QTest::keyClick(focus ? focus : form->StringGrid1, Qt::Key_Z,
                        undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        (undo ? undone : redone) += form->UndoCommand->text() != before;
        QVERIFY(boxTexts.isEmpty());
    }

    // Every step undone gives back `start`, every step redone the task as
    // it stands now.
    void UndoAndRedoEverything(const QByteArray& start)
    {
        form->History->Flush();
        form->StringGrid1->CommitEditor();
        form->StringGrid2->CommitEditor();
        const QByteArray end = State();
        while (form->UndoCommand->isEnabled())
            form->UndoCommand->trigger();
        QVERIFY(State() == start);
        while (form->RedoCommand->isEnabled())
            form->RedoCommand->trigger();
        QVERIFY(State() == end);
        QVERIFY(boxTexts.isEmpty());
    }

    // A person clicks into the window again after an error box took the
    // activation with it.
    void Activate()
    {
        if (QApplication::activeWindow() == form.get())
            return;
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The event loop still runs: a queued call arrives and the window paints.
    bool WindowAnswers()
    {
        bool answered = false;
        QTimer::singleShot(0, form.get(), [&] { answered = true; });
        form->repaint();
        return QTest::qWaitFor([&] { return answered; }, 5000) && form->isVisible();
    }

    const unsigned seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                              ? static_cast<unsigned>(qEnvironmentVariableIntValue("MONKEY_SEED"))
                              : 20261222u;
    std::mt19937 random{seed};
    TextSource text{random};
    QStringList boxTexts;
    bool answerTheRealBox = false;
    int clicks = 0;
    int failedClicks = 0;
    int undone = 0;
    int redone = 0;
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
