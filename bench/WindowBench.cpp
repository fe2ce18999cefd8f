// The main window under load, on the offscreen platform, every time taken
// from the click or change until the chart is painted, queued work
// included: both commands on scales from [0, 1] to [0, 10^6] (result curves
// of up to 1.2 * 10^15 points), clicked programmatically and as a mouse
// does it, a wheel step and a pan of the result chart from the view the
// command left, resizing, and typing into the tables with the results
// window open.
#include "Committee.h"
#include "WindowBenchSupport.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/TaskHistory.h"
#include "report/Report.h"
#include "results/ResultsWindow.h"
#include "task/GradeNames.h"
#include "task/TaskModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <memory>

#include <malloc.h>

namespace {

// The window of the widest task on [0, top], its scale drawn.
std::unique_ptr<TForm1> FormWithSixAlternatives(double top)
{
    auto form = FormWithWidestTask(top);
    WaitUntilPainted({form->Chart1}, [&] { form->Button1->click(); });
    return form;
}

// One window at a time, kept between benchmarks; closed before the
// application ends.
std::unique_ptr<TForm1> kept;
double keptTop = 0;

TForm1& Form(double top)
{
    if (!kept || keptTop != top) {
        kept.reset();
        kept = FormWithSixAlternatives(top);
        keptTop = top;
    }
    return *kept;
}

// The form with its results drawn, the result chart in the automatic view.
TForm1& FormWithResults(double top)
{
    TForm1& form = Form(top);
    if (form.Series9->Count() == 0)
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
    return form;
}

// A mouse event as the platform delivers it, with `buttons` held after it.
void SendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t PointCount(const TChart& chart)
{
    std::int64_t points = 0;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        points += chart.Series(i).Count();
    return points;
}

void ClickToPainted(benchmark::State& state, bool calculation)
{
    TForm1& form = Form(double(state.range(0)));
    TChart* chart = calculation ? form.Chart2 : form.Chart1;
    QPushButton* button = calculation ? form.Button2 : form.Button1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({chart}, [&] { button->click(); });
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["points"] = double(PointCount(*chart));
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK_CAPTURE(ClickToPainted, Calculation, true)
    ->ArgName("scale_top")->Arg(1)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToPainted, Scale, false)
    ->ArgName("scale_top")->Arg(1)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Does the work queued so far and what that work queues in turn.
void FinishQueuedWork()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop until the analysis of the last calculation is worked
// out and shown, and the work it queued is done.
void WaitUntilAnalysisShown(TForm1& form)
{
    while (!form.Analysis.Computed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    FinishQueuedWork();
}

// The report of the widest task written as a PDF, from a fresh "Расчет"
// (its analysis worked out by the report, the group's included), against
// that "Расчет" from its click to the painted chart, timed side by side in
// each iteration. More than one expert are a committee as the task file of
// the command-line report's benchmark holds it.
void ReportOfWidestTask(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    const int experts = int(state.range(1));
    const std::vector<TExpert> one = form.Task->Experts();
    if (experts > 1)
        form.Task->SetExperts(CommitteeOf(one.front(), experts), 0);
    const QString path = QDir::temp().filePath(QStringLiteral("quorvane-bench-report.pdf"));
    double calculation = 0;
    double report = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        calculation += SecondsSince(start);
        start = std::chrono::steady_clock::now();
        WriteReportPdf(form.ReportSource(), path);
        const double seconds = SecondsSince(start);
        report += seconds;
        state.SetIterationTime(seconds);
    }
    if (experts > 1)
        form.Task->SetExperts(one, 0);
    state.counters["to_calculation"] = report / calculation;
    state.counters["pdf_KiB"] = double(QFileInfo(path).size()) / 1024;
    QFile::remove(path);
}
BENCHMARK(ReportOfWidestTask)
    ->ArgNames({"scale_top", "experts"})
    ->Args({1000000, 1})
    ->Args({1000000, 20})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "Расчет" of a task of 20 experts with the results window open on
// "Группа": the time to the painted result chart, and (group_ms) until the
// group's tab is shown and the work it queued is done; beside it, in each
// iteration, the same "Расчет" of one expert (one_expert_ms).
void GroupOf20Experts(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    const std::vector<TExpert> one = form.Task->Experts();
    const std::vector<TExpert> experts = CommitteeOf(one.front(), 20);
    form.OpenResults();
    QTabWidget& tabs = *form.Results()->Tabs();
    double group = 0;
    double single = 0;
    for (auto _ : state) {
        form.Task->SetExperts(one, 0);
        // What showing the one expert left queued is not the click's.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        single += SecondsSince(start);
        while (!form.Analysis.Computed())
            QCoreApplication::processEvents(QEventLoop::AllEvents);

        form.Task->SetExperts(experts, 0);
        tabs.setCurrentWidget(form.Results()->GroupPage());
        start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        state.SetIterationTime(SecondsSince(start));
        WaitUntilAnalysisShown(form);
        group += SecondsSince(start);
    }
    if (!form.Analysis.HasGroup() || !form.Analysis.Group().Computed())
        state.SkipWithError("the group has no result");
    form.Task->SetExperts(one, 0);
    form.Results()->close();
    state.counters["group_ms"] = group * 1000 / double(state.iterations());
    state.counters["one_expert_ms"] = single * 1000 / double(state.iterations());
}
BENCHMARK(GroupOf20Experts)->ArgName("scale_top")->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Расчет" on the widest task (6 × 6) with every grade named: typed as
// numbers (named 0) against every importance and rating typed as its
// grade's name (named 1), which the click reads back as numbers.
void NamedCalculation(benchmark::State& state)
{
    const bool named = state.range(0) != 0;
    auto form = FormWithSixAlternatives(1000);
    const TTask::Row names = ReadyGradeNames(6);
    form->Model->SetGradeNames(names);
    if (named)
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= 6; ++col) {
                bool number = false;
                const int grade = form->StringGrid1->Cells(col, row).toInt(&number);
                if (number && grade >= 1 && grade <= 6)
                    form->StringGrid1->SetCells(col, row, names[std::size_t(grade - 1)]);
            }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form->Chart2}, [&] { form->Button2->click(); });
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["complete"] = form->Calculation.Complete() ? 1 : 0;
}
BENCHMARK(NamedCalculation)->ArgName("named")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Расчет" with the results window open on "Устойчивость": the time to the
// painted result chart, as above, and (analysed_ms) until the analysis of
// all 6^6 assignments of importances, worked out after it, is shown and the
// work it queued is done.
void CalculationWithResultsOpen(benchmark::State& state)
{
    TForm1& form = Form(double(state.range(0)));
    form.OpenResults();
    form.Results()->Tabs()->setCurrentIndex(2);
    double analysed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.Chart2}, [&] { form.Button2->click(); });
        state.SetIterationTime(SecondsSince(start));
        WaitUntilAnalysisShown(form);
        analysed += SecondsSince(start);
    }
    form.Results()->close();
    state.counters["analysed_ms"] = analysed * 1000 / double(state.iterations());
    state.counters["assignments"] = double(form.Analysis.Stability()->Assignments.Total);
}
BENCHMARK(CalculationWithResultsOpen)
    ->ArgName("scale_top")
    ->Arg(100)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The click as a person makes it: the button pressed, then from its release
// (which runs the command) until the chart is painted.
void ReleaseToPainted(benchmark::State& state, bool calculation)
{
    TForm1& form = Form(double(state.range(0)));
    TChart* chart = calculation ? form.Chart2 : form.Chart1;
    QPushButton* button = calculation ? form.Button2 : form.Button1;
    const QPointF middle = button->rect().center();
    for (auto _ : state) {
        SendMouse(*button, QEvent::MouseButtonPress, middle, Qt::LeftButton);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({chart}, [&] { SendMouse(*button, QEvent::MouseButtonRelease, middle, Qt::NoButton); });
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK_CAPTURE(ReleaseToPainted, Calculation, true)
    ->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReleaseToPainted, Scale, false)
    ->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Back to the view the command left, painted, outside the time taken.
void ReturnToAutomaticView(TChart& chart)
{
    WaitUntilPainted({&chart}, [&] {
        chart.RestoreAutomaticRange();
        chart.replot(QCustomPlot::rpQueuedReplot);
    });
}

// With the six results drawn, each time from the automatic view: a wheel
// step in at the middle of the plot, as the mouse sends it.
void WheelStepToPainted(benchmark::State& state)
{
    TChart& chart = *FormWithResults(double(state.range(0))).Chart2;
    const QPointF middle = chart.axisRect()->rect().center();
    for (auto _ : state) {
        ReturnToAutomaticView(chart);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({&chart}, [&] {
            QWheelEvent wheel(middle, chart.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&chart, &wheel);
        });
        state.SetIterationTime(SecondsSince(start));
        if (chart.AutomaticRange())
            state.SkipWithError("The wheel step did not zoom");
    }
}
BENCHMARK(WheelStepToPainted)->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same, a drag of a tenth of the plot's width to the left: the time
// from the mouse's move until painted.
void PanToPainted(benchmark::State& state)
{
    TChart& chart = *FormWithResults(double(state.range(0))).Chart2;
    const QRect plot = chart.axisRect()->rect();
    const QPoint from = plot.center();
    const QPoint to = from - QPoint(plot.width() / 10, 0);
    for (auto _ : state) {
        ReturnToAutomaticView(chart);
        SendMouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({&chart}, [&] { SendMouse(chart, QEvent::MouseMove, to, Qt::LeftButton); });
        state.SetIterationTime(SecondsSince(start));
        SendMouse(chart, QEvent::MouseButtonRelease, to, Qt::NoButton);
        if (chart.AutomaticRange())
            state.SkipWithError("The drag did not pan");
    }
}
BENCHMARK(PanToPainted)->ArgName("scale_top")->Arg(1)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// With both charts drawn: the whole window resized, and given back its size
// at the end, as what it paints later depends on it.
void ResizeToPainted(benchmark::State& state)
{
    TForm1& form = FormWithResults(1000000);
    const QSize found = form.size();
    bool smaller = false;
    for (auto _ : state) {
        smaller = !smaller;
        const auto start = std::chrono::steady_clock::now();
        WaitUntilPainted({form.ClientArea}, [&] { form.resize(smaller ? QSize(700, 450) : QSize(806, 511)); });
        state.SetIterationTime(SecondsSince(start));
    }
    form.resize(found);
    FinishQueuedWork();
}
BENCHMARK(ResizeToPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// A key pressed and released, as a keyboard sends it, until every given
// widget is painted and the work it queued is done.
void KeyToIdle(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers,
               std::initializer_list<QWidget*> painted)
{
    WaitUntilPainted(painted, [&] { QTest::keyClick(&target, key, modifiers); });
    FinishQueuedWork();
}

// The same outside the time, where what is painted does not matter.
void Key(QWidget& target, Qt::Key key)
{
    QTest::keyClick(&target, key);
    FinishQueuedWork();
}

// A cell of the tables, as the benchmarks below type into it.
struct GridCell {
    TStringGrid* Grid;
    int Col;
    int Row;

    QModelIndex Index() const { return Grid->model()->index(Row - 1, Col - 1); }
    QString Text() const { return Grid->Cells(Col, Row); }
};

// The widest task on [0, 10^6] with its results drawn, as the user leaves
// it to mend a cell: its tables showing all six grades, criteria and
// alternatives, as their spins show the counts typed, and the results
// window open beside it, the main window active again. The window is put
// back as it was at the end, for the benchmarks that share it.
class TypingSession {
public:
    TypingSession()
        : form_(FormWithResults(1000000)), referenceCols_(form_.StringGrid1->ColCount()),
          referenceRows_(form_.StringGrid1->RowCount()), scaleRows_(form_.StringGrid2->RowCount())
    {
        form_.UpDown1Click();
        form_.UpDown2Click();
        form_.UpDown3Click();
        form_.OpenResults();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            qFatal("The main window did not become active again");
        FinishQueuedWork();
    }
    ~TypingSession()
    {
        form_.Results()->close();
        form_.StringGrid1->SetColCount(referenceCols_);
        form_.StringGrid1->SetRowCount(referenceRows_);
        form_.StringGrid2->SetRowCount(scaleRows_);
        FinishQueuedWork();
    }
    TypingSession(const TypingSession&) = delete;
    TypingSession& operator=(const TypingSession&) = delete;

    // In the reference table A3's rating on C3 ("3"), in the scale table
    // grade 3's To ("980000").
    GridCell Cell(bool reference) const
    {
        return reference ? GridCell{form_.StringGrid1, 3, 4} : GridCell{form_.StringGrid2, 2, 3};
    }
    // A1's rating on C1, the corner of the ratings.
    GridCell FirstRating() const { return {form_.StringGrid1, 1, 2}; }

    // The cell made the current one of its table, the table focused.
    static void Focus(const GridCell& cell)
    {
        cell.Grid->setFocus(Qt::OtherFocusReason);
        cell.Grid->setCurrentIndex(cell.Index());
        FinishQueuedWork();
    }

private:
    TForm1& form_;
    int referenceCols_;
    int referenceRows_;
    int scaleRows_;
};

// One character typed at the end of a cell's open editor: the time from
// the key until the editor is painted and the work it queued is done. The
// key goes into the cell at once, so it is the path of every keystroke;
// Backspace takes it out again outside the time.
void TypeIntoCell(benchmark::State& state, bool reference)
{
    const TypingSession session;
    const GridCell cell = session.Cell(reference);
    TypingSession::Focus(cell);
    const QString before = cell.Text();
    // F2 opens the editor with the text selected; End puts the cursor after it.
    Key(*cell.Grid, Qt::Key_F2);
    QWidget* editor = cell.Grid->indexWidget(cell.Index());
    if (!editor) {
        state.SkipWithError("F2 opened no editor");
        return;
    }
    Key(*editor, Qt::Key_End);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KeyToIdle(*editor, Qt::Key_7, Qt::NoModifier, {editor});
        state.SetIterationTime(SecondsSince(start));
        if (cell.Text() != before + u'7') {
            state.SkipWithError("The key is not in the cell");
            break;
        }
        Key(*editor, Qt::Key_Backspace);
    }
    Key(*editor, Qt::Key_Escape);
    cell.Grid->SetCells(cell.Col, cell.Row, before);
}
BENCHMARK_CAPTURE(TypeIntoCell, Reference, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeIntoCell, Scale, false)->UseManualTime()->Unit(benchmark::kMillisecond);

// A reference cell committed with Enter: a digit typed into the current
// cell opens its editor in place of the text (outside the time), then the
// time from Enter until the editor is closed, the table painted and the
// work it queued is done. The digit alternates, so that every commit
// changes the cell.
void CommitCellWithEnter(benchmark::State& state)
{
    const TypingSession session;
    const GridCell cell = session.Cell(true);
    TypingSession::Focus(cell);
    const QString before = cell.Text();
    bool four = false;
    for (auto _ : state) {
        four = !four;
        Key(*cell.Grid, four ? Qt::Key_4 : Qt::Key_5);
        QWidget* editor = cell.Grid->indexWidget(cell.Index());
        if (!editor) {
            state.SkipWithError("Typing opened no editor");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        KeyToIdle(*editor, Qt::Key_Return, Qt::NoModifier, {cell.Grid->viewport()});
        while (cell.Grid->indexWidget(cell.Index()))
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        FinishQueuedWork();
        state.SetIterationTime(SecondsSince(start));
        if (cell.Text() != (four ? QStringLiteral("4") : QStringLiteral("5"))) {
            state.SkipWithError("Enter did not leave the typed text in the cell");
            break;
        }
    }
    cell.Grid->SetCells(cell.Col, cell.Row, before);
}
BENCHMARK(CommitCellWithEnter)->UseManualTime()->Unit(benchmark::kMillisecond);

// A thousand cells typed and committed one after another, as a person
// mends a table by keys: a digit typed into the current cell opens its
// editor with the digit in it, and the window's CommitEditor closes it.
// The time of the thousand, nothing painted meanwhile, per cell in
// microseconds: every step of an edit but the painting, its recording
// among them where the window records it. The digit alternates, so that
// every commit changes the cell.
constexpr int TypedCells = 1000;

void CommitTypedCells(benchmark::State& state)
{
    const TypingSession session;
    const GridCell cell = session.Cell(true);
    TypingSession::Focus(cell);
    const QString before = cell.Text();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < TypedCells; ++i) {
            QTest::keyClick(cell.Grid, i % 2 ? Qt::Key_4 : Qt::Key_5);
            cell.Grid->CommitEditor();
            // The closed editor goes, as the event loop would take it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        state.SetIterationTime(SecondsSince(start) / TypedCells);
        if (cell.Text() != QStringLiteral("4")) {
            state.SkipWithError("The last digit typed is not in the cell");
            break;
        }
        FinishQueuedWork();
    }
    cell.Grid->SetCells(cell.Col, cell.Row, before);
    FinishQueuedWork();
}
BENCHMARK(CommitTypedCells)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Ctrl+V of a 6 x 6 block of ratings at A1's rating on C1: the time from
// the key until the table is painted and the work it queued is done. The
// block alternates between the ratings one grade higher (6 staying 6) and
// the task's own, so that every paste changes 30 cells.
void PasteBlockOfRatings(benchmark::State& state)
{
    const TypingSession session;
    const GridCell corner = session.FirstRating();
    TStringGrid& grid = *corner.Grid;
    const auto block = [](int higher) {
        QString text;
        for (int i = 1; i <= 6; ++i)
            for (int k = 1; k <= 6; ++k)
                text += QString::number(std::min(6, i + higher)) + QChar(k < 6 ? u'\t' : u'\n');
        return text;
    };
    const QString blocks[] = {block(1), block(0)};
    int pasted = 0;
    for (auto _ : state) {
        const QString& text = blocks[pasted++ % 2];
        QGuiApplication::clipboard()->setText(text);
        TypingSession::Focus(corner);
        const auto start = std::chrono::steady_clock::now();
        KeyToIdle(grid, Qt::Key_V, Qt::ControlModifier, {grid.viewport()});
        state.SetIterationTime(SecondsSince(start));
        // The cells written are the selection.
        if (grid.SelectionText() != text) {
            state.SkipWithError("The block is not in the cells");
            break;
        }
    }
    grid.setCurrentIndex(corner.Index());
    grid.PasteText(blocks[1]);
}
BENCHMARK(PasteBlockOfRatings)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl+Z of a paste of a full 6 x 6 block of ratings at A1's rating on C1,
// the block one grade higher (6 staying 6) than the task's own: the time
// from the key until the table is painted and the work it queued is done.
// The paste and the redo that follows are outside the time.
void UndoPasteToPainted(benchmark::State& state)
{
    const TypingSession session;
    const GridCell corner = session.FirstRating();
    TStringGrid& grid = *corner.Grid;
    TForm1& form = *kept;
    QString higher;
    for (int i = 1; i <= 6; ++i)
        for (int k = 1; k <= 6; ++k)
            higher += QString::number(std::min(6, i + 1)) + QChar(k < 6 ? u'\t' : u'\n');
    QGuiApplication::clipboard()->setText(higher);
    TypingSession::Focus(corner);
    KeyToIdle(grid, Qt::Key_V, Qt::ControlModifier, {grid.viewport()});
    for (auto _ : state) {
        if (corner.Text() != QStringLiteral("2")) {
            state.SkipWithError("The block is not in the cells");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        KeyToIdle(grid, Qt::Key_Z, Qt::ControlModifier, {grid.viewport()});
        state.SetIterationTime(SecondsSince(start));
        if (corner.Text() != QStringLiteral("1") ||
            form.UndoCommand->text() == QStringLiteral("Отменить: Вставка")) {
            state.SkipWithError("Ctrl+Z did not take the paste back");
            break;
        }
        form.RedoCommand->trigger();
        FinishQueuedWork();
    }
    form.UndoCommand->trigger();
    form.History->Clear();
    FinishQueuedWork();
}
BENCHMARK(UndoPasteToPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a thousand steps of short typed texts keep: the heap the process
// holds after a thousand cells typed and committed, as CommitTypedCells
// types them, over what it held with no step, in MiB (counter "MiB"). The
// cells' last texts, which the task holds anyway, are among it: a few bytes.
void MemoryOfTypedSteps(benchmark::State& state)
{
    const TypingSession session;
    const GridCell cell = session.Cell(true);
    TypingSession::Focus(cell);
    const QString before = cell.Text();
    TForm1& form = *kept;
    double mebibytes = 0;
    for (auto _ : state) {
        form.History->Clear();
        FinishQueuedWork();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t empty = mallinfo2().uordblks;
        for (int i = 0; i < TypedCells; ++i) {
            QTest::keyClick(cell.Grid, i % 2 ? Qt::Key_4 : Qt::Key_5);
            cell.Grid->CommitEditor();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        FinishQueuedWork();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (form.History->Stack().count() != TypedCells) {
            state.SkipWithError("Not every typed cell is a step");
            break;
        }
        mebibytes = (double(mallinfo2().uordblks) - double(empty)) / (1 << 20);
    }
    state.counters["MiB"] = mebibytes;
    form.History->Clear();
    cell.Grid->SetCells(cell.Col, cell.Row, before);
    FinishQueuedWork();
}
BENCHMARK(MemoryOfTypedSteps)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] { kept.reset(); });
}
