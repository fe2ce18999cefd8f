#include "Unit1.h"

#include "ChartTexts.h"
#include "GradeNamesWindow.h"
#include "InputTrace.h"
#include "PaintAhead.h"
#include "TaskBinding.h"
#include "TaskDocument.h"
#include "TaskHistory.h"
#include "base/QtNumberText.h"
#include "calculation/Commands.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/controls/AfterPaint.h"
#include "components/controls/TButton.h"
#include "components/controls/TLabeledEdit.h"
#include "components/controls/TUpDown.h"
#include "components/dialogs/ErrorBox.h"
#include "components/grid/TStringGrid.h"
#include "experts/ExpertsWindow.h"
#include "fuzzy/Curve.h"
#include "fuzzy/NumberText.h"
#include "platform/WindowFont.h"
#include "platform/WindowFrame.h"
#include "results/ResultsWindow.h"
#include "task/GradeNames.h"
#include "task/TableHeads.h"
#include "task/TaskModel.h"
#include "taskcharts/TaskCharts.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The head of the scale table's column that "График->" adds.
QString MiddleHead()
{
    return TableHeads::ScaleColumn(3);
}

// The window's outer size and position on the screen, frame included.
constexpr QRect OuterGeometry(26, 96, 806, 511);
// The right-most and bottom-most control edges: below this the client scrolls.
constexpr QSize ControlsExtent(753, 457);

// The designed place where the whole window fits the room its screen gives
// windows; on a smaller screen, moved up and left just as far as it takes to
// fit, and to the room's top-left corner where even that does not.
QPoint OuterPlace(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(OuterGeometry.topLeft());
    const QRect room = (screen ? screen : window.screen())->availableGeometry();
    return {std::max(room.left(), std::min(OuterGeometry.left(), room.right() + 1 - OuterGeometry.width())),
            std::max(room.top(), std::min(OuterGeometry.top(), room.bottom() + 1 - OuterGeometry.height()))};
}

int IntegerIn(const TLabeledEdit* edit)
{
    return QtNumberText::ToInteger(edit->ReadText());
}

TLabeledEdit* MakeLabeledEdit(const QString& caption, const QRect& bounds, const QSize& label,
                              QWidget* parent)
{
    auto* edit = new TLabeledEdit(caption, parent);
    edit->setAccessibleName(caption);
    edit->SetBounds(bounds, label);
    edit->setText(QStringLiteral("2"));
    return edit;
}

TUpDown* MakeUpDown(const QRect& bounds, TLabeledEdit* associate, QWidget* parent)
{
    auto* upDown = new TUpDown(parent);
    upDown->setAccessibleName(associate->EditLabel()->text() + QStringLiteral(" — изменить"));
    upDown->setGeometry(bounds);
    upDown->SetLimits(2, 6);
    upDown->SetPosition(2);
    upDown->SetAssociate(associate);
    return upDown;
}

// What a screen reader announces the window and the charts as; without it
// they would be a scroll area's client and a bare widget.
QAccessibleInterface* AccessibleByRole(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* chart = qobject_cast<TChart*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    return nullptr;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent), ClientArea(new QWidget)
{
    static const bool rolesInstalled = (QAccessible::installFactory(AccessibleByRole), true);
    Q_UNUSED(rolesInstalled);
    setWindowTitle(QStringLiteral(
        "Многокритериальный выбор на основе аддитивной свертки и нечетких оценок by Zentrolf"));
    setFont(WindowFont());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    viewport()->setBackgroundRole(QPalette::Button);
    ClientArea->setBackgroundRole(QPalette::Button);
    ClientArea->setAutoFillBackground(true);
    ClientArea->setMinimumSize(ControlsExtent);
    setWidgetResizable(true);
    setWidget(ClientArea);
    move(OuterPlace(*this));
    resize(OuterGeometry.size());

    QWidget* client = ClientArea;
    LabeledEdit1 = MakeLabeledEdit(QStringLiteral("Количество оценок важности"), {40, 32, 153, 21},
                                   {150, 13}, client);
    LabeledEdit3 = MakeLabeledEdit(QStringLiteral("Кол-во альтернатив"), {360, 32, 121, 21},
                                   {101, 13}, client);
    LabeledEdit4 = MakeLabeledEdit(QStringLiteral("Кол-во критериев"), {616, 32, 121, 21},
                                   {90, 13}, client);
    UpDown1 = MakeUpDown({481, 32, 16, 21}, LabeledEdit3, client);
    UpDown2 = MakeUpDown({737, 32, 16, 21}, LabeledEdit4, client);

    StringGrid1 = new TStringGrid(client);
    StringGrid1->setAccessibleName(QStringLiteral("Оценки альтернатив"));
    StringGrid1->setGeometry(360, 64, 393, 185);
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(4);
    StringGrid1->SetColWidth(1, 58);
    StringGrid1->SetRowHeight(2, 26);

    Button1 = new TButton(QStringLiteral("График->"), client);
    Button1->setGeometry(248, 216, 73, 33);

    Chart1 = MakeScaleChart(client);
    Series1 = &Chart1->Series(0);
    Series2 = &Chart1->Series(1);
    Series3 = &Chart1->Series(2);
    Series4 = &Chart1->Series(3);
    Series5 = &Chart1->Series(4);
    Series6 = &Chart1->Series(5);
    Chart1->SetTexts(ScaleChartTexts());

    UpDown3 = MakeUpDown({193, 32, 16, 21}, LabeledEdit1, client);

    StringGrid2 = new TStringGrid(client);
    StringGrid2->setAccessibleName(QStringLiteral("Шкала оценок"));
    StringGrid2->setGeometry(40, 64, 201, 185);
    StringGrid2->SetColCount(3);
    StringGrid2->SetRowCount(3);

    Button2 = new TButton(QStringLiteral("Расчет"), client);
    Button2->setGeometry(512, 32, 89, 25);

    Chart2 = MakeResultChart(client);
    Series8 = &Chart2->Series(0);
    Series9 = &Chart2->Series(1);
    Series10 = &Chart2->Series(2);
    Series11 = &Chart2->Series(3);
    Series12 = &Chart2->Series(4);
    Series7 = &Chart2->Series(5);
    Series13 = &Chart2->Series(6);
    Chart2->SetTexts(ResultChartTexts(*Chart2, Calculation));

    // Named as in the window's description, so tests and tools find them.
    const std::pair<QObject*, const char*> names[] = {
        {this, "Form1"},           {LabeledEdit1, "LabeledEdit1"}, {LabeledEdit3, "LabeledEdit3"},
        {LabeledEdit4, "LabeledEdit4"}, {UpDown1, "UpDown1"},   {UpDown2, "UpDown2"},
        {StringGrid1, "StringGrid1"}, {Button1, "Button1"},     {Chart1, "Chart1"},
        {UpDown3, "UpDown3"},       {StringGrid2, "StringGrid2"}, {Button2, "Button2"},
        {Chart2, "Chart2"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    QWidget::setTabOrder(LabeledEdit1, LabeledEdit3);
    QWidget::setTabOrder(LabeledEdit3, LabeledEdit4);
    QWidget::setTabOrder(LabeledEdit4, StringGrid1);
    QWidget::setTabOrder(StringGrid1, Button1);
    QWidget::setTabOrder(Button1, StringGrid2);
    QWidget::setTabOrder(StringGrid2, Button2);

    // A spin's step is one step of the task's history: its count, its
    // position and its table's size.
    const std::pair<TUpDown*, std::pair<void (TForm1::*)(), const char*>> spins[] = {
        {UpDown1, {&TForm1::UpDown1Click, "Число альтернатив: %1"}},
        {UpDown2, {&TForm1::UpDown2Click, "Число критериев: %1"}},
        {UpDown3, {&TForm1::UpDown3Click, "Число оценок: %1"}},
    };
    for (const auto& [spin, click] : spins) {
        spin->BeforeClick = [this] { History->Begin(); };
        spin->OnClick = [this, spin = spin, handler = click.first, name = click.second] {
            RunHandler([this, handler] { (this->*handler)(); });
            History->End(QString::fromUtf8(name).arg(spin->Position()));
        };
    }
    // A failing command takes the user to the cell or edit to mend.
    inputs_ = new InputTrace(*StringGrid1, *StringGrid2, {LabeledEdit1, LabeledEdit3, LabeledEdit4}, this);
    connect(Button1, &QPushButton::clicked, this, [this] {
        History->Run(QStringLiteral("График->"), [this] { inputs_->RunScaleCommand([this] { Button1Click(); }); });
    });
    connect(Button2, &QPushButton::clicked, this, &TForm1::RunCalculation);

    Button2->setToolTip(QStringLiteral("Вычислить оценки альтернатив. Ctrl+R — таблица результатов."));
    ResultsCommand = new QAction(QStringLiteral("Таблица результатов"), this);
    ResultsCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    addAction(ResultsCommand);
    Chart2->AddMenuItem(ResultsCommand);
    connect(ResultsCommand, &QAction::triggered, this, &TForm1::OpenResults);
    // Ctrl+Shift+E, as a focused edit takes Ctrl+E for the end of its line.
    ExpertsCommand = new QAction(QStringLiteral("Эксперты"), this);
    ExpertsCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    addAction(ExpertsCommand);
    Chart2->AddMenuItem(ExpertsCommand);
    connect(ExpertsCommand, &QAction::triggered, this, &TForm1::OpenExperts);
    GradeNamesCommand = new QAction(QStringLiteral("Названия оценок"), this);
    GradeNamesCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    addAction(GradeNamesCommand);
    StringGrid2->AddMenuItem(GradeNamesCommand);
    connect(GradeNamesCommand, &QAction::triggered, this, &TForm1::OpenGradeNames);
    SaveReportCommand = new QAction(QStringLiteral("Сохранить отчет…"), this);
    SaveReportCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(SaveReportCommand, &QAction::triggered, this, [this] { SaveReportAs(ReportSource(), window()); });
    PrintReportCommand = new QAction(QStringLiteral("Печать отчета…"), this);
    PrintReportCommand->setShortcut(QKeySequence::Print);
    connect(PrintReportCommand, &QAction::triggered, this, [this] { PrintReport(ReportSource(), window()); });
    for (QAction* command : {SaveReportCommand, PrintReportCommand}) {
        addAction(command);
        Chart2->AddMenuItem(command);
    }

    Model = new TaskModel(this);
    binding_ = new TaskBinding(*Model, *StringGrid1, *StringGrid2,
                               {.Grades = LabeledEdit1,
                                .Alternatives = LabeledEdit3,
                                .Criteria = LabeledEdit4,
                                .GradesSpin = UpDown3,
                                .AlternativesSpin = UpDown1,
                                .CriteriaSpin = UpDown2},
                               this);
    // Opening a task draws it as clicks would: through the same trace, with
    // the same boxes.
    Task = new TaskDocument(
        *Model,
        {.Window = this,
         .Client = ClientArea,
         .ScaleCommand =
             [this] {
                 bool drawn = false;
                 inputs_->RunScaleCommand([&] {
                     Button1Click();
                     drawn = true;
                 });
                 return drawn;
             },
         .ScaleCurves =
             [this] {
                 bool drawn = false;
                 inputs_->RunScaleCommand([&] {
                     DrawScaleCurves();
                     drawn = true;
                 });
                 return drawn;
             },
         .CalculationCommand = [this] { RunCalculation(); },
         .ForgetCalculation =
             [this] {
                 for (TChart* chart : {Chart1, Chart2})
                     for (int i = 0; i < chart->SeriesCount(); ++i)
                         chart->Series(i).Clear();
                 Calculation.Clear();
                 Analysis.Forget();
             },
         .SizeToCounts = [this] { binding_->SizeToCounts(); },
         .ShowStart =
             [this] {
                 for (TChart* chart : {Chart1, Chart2})
                     chart->RestoreAutomaticRange();
                 for (TStringGrid* table : {StringGrid2, StringGrid1})
                     table->setCurrentIndex(table->model()->index(0, 0));
                 LabeledEdit1->setFocus();
             },
         .CommitEdits = [this] { StringGrid1->CommitEditor(); }},
        this);
    for (QAction* action : {Task->NewAction, Task->OpenAction, Task->SaveAction, Task->SaveAsAction}) {
        StringGrid2->AddMenuItem(action);
        StringGrid1->AddMenuItem(action);
    }
    History = new TaskHistory(*Model,
                              {.Reference = StringGrid1,
                               .Scale = StringGrid2,
                               .GradesSpin = UpDown3,
                               .AlternativesSpin = UpDown1,
                               .CriteriaSpin = UpDown2,
                               .CountEdits = {LabeledEdit1, LabeledEdit3, LabeledEdit4}},
                              this);
    UndoCommand = new QAction(QStringLiteral("Отменить"), this);
    UndoCommand->setShortcuts(QKeySequence::Undo);
    RedoCommand = new QAction(QStringLiteral("Повторить"), this);
    RedoCommand->setShortcuts(QKeySequence::Redo);
    History->Serve(UndoCommand, RedoCommand);
    addActions({UndoCommand, RedoCommand});
    for (TStringGrid* table : {StringGrid2, StringGrid1}) {
        table->AddLeadingMenuItem(UndoCommand);
        table->AddLeadingMenuItem(RedoCommand);
        table->SetBlockChangeRunner([this](TStringGrid::BlockChange change, const std::function<void()>& run) {
            History->Run(change == TStringGrid::BlockChange::Paste ? QStringLiteral("Вставка")
                                                                   : QStringLiteral("Очистка"),
                         run);
        });
    }
    Chart2->AddLeadingMenuItem(UndoCommand);
    Chart2->AddLeadingMenuItem(RedoCommand);
    // Opening's own commands are no steps, nor what came before the task.
    connect(Task, &TaskDocument::Opened, History, &TaskHistory::Clear);
    connect(Task, &TaskDocument::NewTaskShown, History, &TaskHistory::Clear);
    // The texts calculated, once saved, are that file's task, and the report
    // takes its name; a file written with other texts does not hold them.
    connect(Task, &TaskDocument::Saved, this, [this] {
        if (Task->WindowTask().SameTexts(calculatedTask_))
            calculatedName_ = TaskName();
    });
    // A new task's only expert needs no window of its experts.
    connect(Task, &TaskDocument::NewTaskShown, this, [this] {
        if (experts_)
            experts_->close();
    });
}

TForm1::~TForm1()
{
    // Before the calculation it shows.
    delete results_;
}

void TForm1::RunCalculation()
{
    // The texts as the command is about to read them, for the results'
    // analysis; read before the command, so that the trace of its reads is
    // its own.
    calculatedTask_ = Task->WindowTask();
    Analysis.Calculated(calculatedTask_);
    calculatedName_ = TaskName();
    inputs_->RunCalculation([this] { Button2Click(); }, Calculation);
}

void TForm1::OpenExperts()
{
    if (!experts_) {
        experts_ = new ExpertsWindow(
            *Model, [this] { StringGrid1->CommitEditor(); }, this);
        experts_->SetStepRunner(
            [this](const QString& step, const std::function<void()>& change) { History->Run(step, change); });
    }
    experts_->Open();
}

void TForm1::OpenGradeNames()
{
    if (!gradeNames_) {
        gradeNames_ = new GradeNamesWindow(
            *Model, [this] { StringGrid1->CommitEditor(); }, this);
        gradeNames_->SetStepRunner(
            [this](const QString& step, const std::function<void()>& change) { History->Run(step, change); });
    }
    gradeNames_->Open();
}

QString TForm1::TaskName() const
{
    return Task->Path().isEmpty() ? QStringLiteral("Без имени") : QFileInfo(Task->Path()).fileName();
}

TReportSource TForm1::ReportSource()
{
    return {.TaskName = calculatedName_,
            .Made = QDateTime::currentDateTime(),
            .Task = calculatedTask_,
            .TaskFile = TaskToJson(calculatedTask_),
            .Calculation = &Calculation,
            .Analysis = &Analysis,
            .ScaleChart = Chart1,
            .ResultChart = Chart2};
}

void TForm1::OpenResults()
{
    if (!results_) {
        results_ = new ResultsWindow(Calculation, Analysis, *Chart2, this);
        results_->AddCommandButton(SaveReportCommand);
        results_->AddCommandButton(PrintReportCommand);
    }
    results_->Open();
}

void TForm1::FormActivate()
{
    StringGrid2->SetCells(1, 0, TableHeads::ScaleColumn(1));
    StringGrid2->SetCells(2, 0, TableHeads::ScaleColumn(2));
    for (int k = 1; k <= 6; ++k)
        StringGrid2->SetCells(0, k, TableHeads::ScaleRow(k));
    for (int k = 1; k <= 6; ++k)
        StringGrid1->SetCells(k, 0, TableHeads::Criterion(k));
    for (int k = 1; k <= 6; ++k)
        StringGrid1->SetCells(0, k + 1, TableHeads::ReferenceRow(k + 1));
    StringGrid1->SetCells(0, 1, TableHeads::ReferenceRow(1));
}

void TForm1::UpDown1Click()
{
    StringGrid1->SetRowCount(IntegerIn(LabeledEdit3) + 2);
}

void TForm1::UpDown2Click()
{
    StringGrid1->SetColCount(IntegerIn(LabeledEdit4) + 1);
}

void TForm1::UpDown3Click()
{
    StringGrid2->SetRowCount(IntegerIn(LabeledEdit1) + 1);
}

void TForm1::Button1Click()
{
    DrawScale(true);
}

void TForm1::DrawScaleCurves()
{
    DrawScale(false);
}

void TForm1::DrawScale(bool writeMiddles)
{
    for (int i = 0; i < 6; ++i)
        Chart1->Series(i).Clear();
    StringGrid2->SetColCount(4);
    StringGrid2->SetCells(3, 0, MiddleHead());
    ReadScale(*StringGrid2,
              {.Grades = [this] { return IntegerIn(LabeledEdit1); },
               .Middle =
                   [this, writeMiddles](int k, const QString& middle) {
                       if (writeMiddles)
                           StringGrid2->SetCells(3, k, middle);
                   },
               .Curve = [this](int k, fuzzy::TCurve curve) { DrawCurve(Chart1->Series(k), std::move(curve)); }});
}

void TForm1::Button2Click()
{
    for (int i = 0; i < Chart2->SeriesCount(); ++i)
        Chart2->Series(i).Clear();
    // A named grade reads as its number; the cells keep the names.
    const TNamedGradeCells reference(*StringGrid1, Model->GradeNames());
    Calculate(Calculation, reference, *StringGrid2,
              {.Alternatives = [this] { return IntegerIn(LabeledEdit3); },
               .Criteria = [this] { return IntegerIn(LabeledEdit4); },
               .Curve = [this](int i, fuzzy::TCurve curve) { DrawCurve(Chart2->Series(i), std::move(curve)); }});
}

bool TForm1::event(QEvent* event)
{
    // A window manager frames the window some time after it is shown; the
    // first move or resize that reveals the frame sizes the window so that
    // the frame, not the client, has the designed outer size.
    if (!outerSizeFramed_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        frameGeometry().size() != size()) {
        outerSizeFramed_ = true;
        ApplyOuterSize();
    }
    if (event->type() == QEvent::WindowActivate)
        ActivateOnce();
    else if (event->type() == QEvent::LocaleChange)
        fuzzy::ReadDecimalSeparator();
    return QScrollArea::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (activated_)
        return;
    ApplyOuterSize();
    // Once in the process, after its first frame: what the first "График->"
    // draws that nothing has drawn before, the scale table's scroll bar and
    // head and numbers in the window's font, which the tables and the
    // charts' tick labels share.
    static bool paintedAhead = false;
    if (!std::exchange(paintedAhead, true))
        RunAfterNextPaint(*StringGrid2, [this] {
            PaintAhead(*StringGrid2, {MiddleHead(), QStringLiteral("0123456789,.")});
        });
    // Where no window manager hands out the focus (a bare X server, the
    // offscreen platform) the window may never be activated by itself.
    QTimer::singleShot(0, this, [this] {
        if (!activated_) {
            activateWindow();
            ActivateOnce();
        }
    });
}

void TForm1::ActivateOnce()
{
    if (activated_)
        return;
    activated_ = true;
    ApplyOuterSize();
    LabeledEdit1->setFocus();
    RunHandler([this] { FormActivate(); });
    Task->WindowActivated();
}

void TForm1::ApplyOuterSize()
{
    // resize() sets the client size; the frame is known once shown.
    const TSeenFrame frame = SeenFrame(*this);
    resize(OuterGeometry.size() - frame.Size);
    move(OuterPlace(*this) + frame.Offset);
}
