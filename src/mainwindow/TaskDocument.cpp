#include "TaskDocument.h"

#include "base/QtNumberText.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/controls/TUpDown.h"
#include "components/dialogs/ErrorBox.h"
#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/Errors.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The count each spin starts with, and the size its table starts with.
constexpr int StartCount = 2;

QString Suffixed(const QString& path)
{
    const QString suffix = QLatin1Char('.') + QLatin1String(TaskSuffix);
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// The task file a drag carries: exactly one local file named *.quorvane.
QString TaskFileOf(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return Suffixed(path) == path ? path : QString();
}

bool CarriesLocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// A count the spins could have set: a whole number within their limits.
std::optional<int> SpinCount(const QString& text, const TUpDown& spin)
{
    try {
        const int count = QtNumberText::ToInteger(text);
        if (count >= spin.Min() && count <= spin.Max())
            return count;
    } catch (const fuzzy::EConvertError&) {
    }
    return std::nullopt;
}

void PrepareDialog(QFileDialog& dialog)
{
    dialog.setNameFilter(QStringLiteral("Задачи (*.%1)").arg(QLatin1String(TaskSuffix)));
    dialog.setDefaultSuffix(QLatin1String(TaskSuffix));
    StartInDialogFolder(dialog);
}

QAction* MakeAction(const QString& text, const QKeySequence& keys, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

} // namespace

TaskDocument::TaskDocument(TTaskWindow window, QObject* parent)
    : QObject(parent),
      NewAction(MakeAction(QStringLiteral("Новая задача"), QKeySequence(Qt::CTRL | Qt::Key_N), this)),
      OpenAction(MakeAction(QStringLiteral("Открыть задачу…"), QKeySequence(Qt::CTRL | Qt::Key_O), this)),
      SaveAction(MakeAction(QStringLiteral("Сохранить задачу"), QKeySequence(Qt::CTRL | Qt::Key_S), this)),
      SaveAsAction(MakeAction(QStringLiteral("Сохранить задачу как…"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this)),
      window_(std::move(window))
{
    // A new window holds no task, whatever one before it held.
    SetDocumentFolder({});
    connect(NewAction, &QAction::triggered, this, &TaskDocument::New);
    connect(OpenAction, &QAction::triggered, this, &TaskDocument::OpenWithDialog);
    connect(SaveAction, &QAction::triggered, this, &TaskDocument::Save);
    connect(SaveAsAction, &QAction::triggered, this, &TaskDocument::SaveAs);
    const QList<QAction*> actions = {NewAction, OpenAction, SaveAction, SaveAsAction};
    window_.Window->addActions(actions);
    for (QAction* action : actions) {
        window_.Scale->AddMenuItem(action);
        window_.Reference->AddMenuItem(action);
    }
    window_.Client->setAcceptDrops(true);
    // Drops reach whatever control lies under them, cell editors included.
    qApp->installEventFilter(this);
    start_ = kept_ = WindowTask();
}

TTask TaskDocument::WindowTask() const
{
    TTask task;
    task.SetExperts(experts_, shown_);
    task.Grades = window_.Grades->text();
    task.Alternatives = window_.Alternatives->text();
    task.Criteria = window_.Criteria->text();
    for (int k = 1; k <= TTask::Most; ++k)
        for (int column = 1; column <= 3; ++column)
            task.Scale[std::size_t(k - 1)][std::size_t(column - 1)] = window_.Scale->Cells(column, k);
    task.MiddleColumn = window_.Scale->ColCount() > 3;
    for (int k = 1; k <= TTask::Most; ++k) {
        task.Importance[std::size_t(k - 1)] = window_.Reference->Cells(k, 1);
        for (int i = 1; i <= TTask::Most; ++i)
            task.Ratings[std::size_t(i - 1)][std::size_t(k - 1)] = window_.Reference->Cells(k, i + 1);
    }
    task.DecimalSeparator = QtNumberText::DecimalSeparator();
    return task;
}

std::vector<TExpert> TaskDocument::Experts() const
{
    window_.Reference->CommitEditor();
    return WindowTask().Experts();
}

void TaskDocument::SetExperts(std::vector<TExpert> experts, int shown)
{
    window_.Reference->CommitEditor();
    const TExpert& texts = experts.at(std::size_t(shown));
    for (int k = 1; k <= TTask::Most; ++k) {
        window_.Reference->SetCells(k, 1, texts.Importance[std::size_t(k - 1)]);
        for (int i = 1; i <= TTask::Most; ++i)
            window_.Reference->SetCells(k, i + 1, texts.Ratings[std::size_t(i - 1)][std::size_t(k - 1)]);
    }
    experts_ = std::move(experts);
    shown_ = shown;
}

bool TaskDocument::Changed() const
{
    return !WindowTask().SameTexts(kept_);
}

void TaskDocument::Open(const QString& path)
{
    // The file is read and checked before anything is asked or changed.
    const auto read = [&path](TTask& task) {
        bool done = false;
        RunHandler([&] {
            task = ReadTaskFile(path);
            done = true;
        });
        return done;
    };
    TTask task;
    if (!read(task))
        return;
    const bool changed = Changed();
    if (!MayReplace())
        return;
    // Saving the changes may just have rewritten this very file.
    if (changed && !Changed() && !read(task))
        return;
    // Before its "Расчет", which takes the task's name for the report.
    path_ = path;
    Show(task);
    kept_ = WindowTask();
    SetDocumentFolder(QFileInfo(path).absolutePath());
}

bool TaskDocument::New()
{
    if (!MayReplace())
        return false;
    Fill(start_);
    window_.Scale->SetColCount(3);
    for (TChart* chart : {window_.ScaleChart, window_.ResultChart})
        chart->RestoreAutomaticRange();
    for (TStringGrid* table : {window_.Scale, window_.Reference})
        table->setCurrentIndex(table->model()->index(0, 0));
    window_.Grades->setFocus();
    path_.clear();
    kept_ = WindowTask();
    SetDocumentFolder({});
    emit NewTaskShown();
    return true;
}

void TaskDocument::OpenWithDialog()
{
    QFileDialog dialog(window_.Window, QStringLiteral("Открыть задачу"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    PrepareDialog(dialog);
    const QString path = RunFileDialog(dialog);
    if (!path.isEmpty())
        Open(path);
}

void TaskDocument::OpenWhenActivated(const QString& path)
{
    if (activated_)
        QMetaObject::invokeMethod(
            this, [this, path] { Open(path); }, Qt::QueuedConnection);
    else
        pendingPath_ = path;
}

void TaskDocument::WindowActivated()
{
    activated_ = true;
    if (!pendingPath_.isEmpty())
        OpenWhenActivated(std::exchange(pendingPath_, QString()));
}

bool TaskDocument::Save()
{
    return path_.isEmpty() ? SaveAs() : Write(path_);
}

bool TaskDocument::SaveAs()
{
    QFileDialog dialog(window_.Window, QStringLiteral("Сохранить задачу"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    PrepareDialog(dialog);
    if (!path_.isEmpty())
        dialog.selectFile(QFileInfo(path_).fileName());
    const QString path = RunFileDialog(dialog);
    return !path.isEmpty() && Write(Suffixed(path));
}

bool TaskDocument::MayReplace()
{
    return !Changed() || AskToSave();
}

bool TaskDocument::MayClose()
{
    return path_.isEmpty() || !Changed() || AskToSave();
}

bool TaskDocument::AskToSave()
{
    const QString name = path_.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(path_).fileName();
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral("Сохранить изменения в задаче «%1»?").arg(name), QMessageBox::NoButton,
                    window_.Window);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    QAbstractButton* answer = AskSaveQuestion(box);
    if (answer == save)
        return Save();
    return answer == discard;
}

void TaskDocument::Show(const TTask& file)
{
    const TTask task = WithSeparator(file, QtNumberText::DecimalSeparator());
    Fill(task);
    // Drawn as the window showed it: a middle column kept as saved, or made
    // by the scale command as a click would; "Расчет" only after the scale
    // was drawn.
    if ((task.MiddleColumn ? window_.ScaleCurves : window_.ScaleCommand)())
        window_.CalculationCommand();
}

void TaskDocument::Fill(const TTask& task)
{
    for (TChart* chart : {window_.ScaleChart, window_.ResultChart})
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->Series(i).Clear();
    window_.ForgetCalculation();

    window_.Grades->setText(task.Grades);
    window_.Alternatives->setText(task.Alternatives);
    window_.Criteria->setText(task.Criteria);
    // Sized as the spins' clicks would size them; a count no click could
    // have set leaves the table at the size it starts with.
    const int grades = SpinCount(task.Grades, *window_.GradesSpin).value_or(StartCount);
    const int alternatives = SpinCount(task.Alternatives, *window_.AlternativesSpin).value_or(StartCount);
    const int criteria = SpinCount(task.Criteria, *window_.CriteriaSpin).value_or(StartCount);
    window_.GradesSpin->SetPosition(grades);
    window_.AlternativesSpin->SetPosition(alternatives);
    window_.CriteriaSpin->SetPosition(criteria);
    window_.Scale->SetRowCount(grades + 1);
    window_.Reference->SetRowCount(alternatives + 2);
    window_.Reference->SetColCount(criteria + 1);

    for (int k = 1; k <= TTask::Most; ++k) {
        const auto& grade = task.Scale[std::size_t(k - 1)];
        window_.Scale->SetCells(1, k, grade[0]);
        window_.Scale->SetCells(2, k, grade[1]);
        window_.Scale->SetCells(3, k, task.MiddleColumn ? grade[2] : QString());
    }
    for (int k = 1; k <= TTask::Most; ++k) {
        window_.Reference->SetCells(k, 1, task.Importance[std::size_t(k - 1)]);
        for (int i = 1; i <= TTask::Most; ++i)
            window_.Reference->SetCells(k, i + 1, task.Ratings[std::size_t(i - 1)][std::size_t(k - 1)]);
    }
    experts_ = task.Experts();
    shown_ = task.Shown;
    emit ExpertsReplaced();
}

bool TaskDocument::Write(const QString& path)
{
    const TTask task = WindowTask();
    bool written = false;
    RunHandler([&] {
        WriteTaskFile(path, task);
        written = true;
    });
    if (!written)
        return false;
    path_ = path;
    kept_ = task;
    SetDocumentFolder(QFileInfo(path).absolutePath());
    emit Saved();
    return true;
}

bool TaskDocument::TakeDrag(QWidget* target, QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    const QString path = TaskFileOf(drag->mimeData());
    if (!path.isEmpty()) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        // Opened once the drop is over, so that its boxes do not keep the
        // dragging program waiting.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [this, path] { Open(path); }, Qt::QueuedConnection);
        return true;
    }
    // An edit would type the file's path.
    if (qobject_cast<QLineEdit*>(target) && CarriesLocalFiles(drag->mimeData())) {
        drag->ignore();
        return true;
    }
    return false;
}

bool TaskDocument::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window_.Window)
            return TakeDrag(widget, event);
        break;
    case QEvent::Close:
        if (watched == window_.Window && !MayClose()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
