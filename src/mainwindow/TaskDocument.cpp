#include "TaskDocument.h"

#include "base/QtNumberText.h"
#include "components/dialogs/ErrorBox.h"
#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "task/TaskModel.h"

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
#include <utility>

namespace {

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

void Run(const std::function<void()>& command)
{
    if (command)
        command();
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

TaskDocument::TaskDocument(TaskModel& model, TTaskWindow window, QObject* parent)
    : QObject(parent),
      NewAction(MakeAction(QStringLiteral("Новая задача"), QKeySequence(Qt::CTRL | Qt::Key_N), this)),
      OpenAction(MakeAction(QStringLiteral("Открыть задачу…"), QKeySequence(Qt::CTRL | Qt::Key_O), this)),
      SaveAction(MakeAction(QStringLiteral("Сохранить задачу"), QKeySequence(Qt::CTRL | Qt::Key_S), this)),
      SaveAsAction(MakeAction(QStringLiteral("Сохранить задачу как…"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this)),
      model_(model), window_(std::move(window))
{
    // A new window holds no task, whatever one before it held.
    SetDocumentFolder({});
    connect(NewAction, &QAction::triggered, this, &TaskDocument::New);
    connect(OpenAction, &QAction::triggered, this, &TaskDocument::OpenWithDialog);
    connect(SaveAction, &QAction::triggered, this, &TaskDocument::Save);
    connect(SaveAsAction, &QAction::triggered, this, &TaskDocument::SaveAs);
    if (window_.Window)
        window_.Window->addActions({NewAction, OpenAction, SaveAction, SaveAsAction});
    if (window_.Client)
        window_.Client->setAcceptDrops(true);
    // Drops reach whatever control lies under them, cell editors included.
    qApp->installEventFilter(this);
    start_ = WindowTask();
    model_.MarkKept();
}

TTask TaskDocument::WindowTask() const
{
    return model_.ToTask();
}

std::vector<TExpert> TaskDocument::Experts() const
{
    Run(window_.CommitEdits);
    return model_.Experts();
}

int TaskDocument::ShownExpert() const
{
    return model_.Shown();
}

void TaskDocument::SetExperts(std::vector<TExpert> experts, int shown)
{
    Run(window_.CommitEdits);
    TTask task = model_.ToTask();
    task.SetExperts(std::move(experts), shown);
    // Loading keeps what was kept: the texts compare with the file's still.
    model_.Load(task);
}

bool TaskDocument::Changed() const
{
    return model_.Changed();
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
    model_.MarkKept();
    SetDocumentFolder(QFileInfo(path).absolutePath());
    emit Opened();
}

bool TaskDocument::New()
{
    if (!MayReplace())
        return false;
    // Without the middle column, which the task it starts with has not.
    Fill(start_);
    Run(window_.ShowStart);
    path_.clear();
    model_.MarkKept();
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
    TTask task = WithSeparator(file, QtNumberText::DecimalSeparator());
    const bool middles = task.MiddleColumn;
    // A task saved before "График->" had run keeps no middles: the command
    // run below writes them. A middle column shown stays, as that command
    // shows it in any case: hidden meanwhile, it would take the current
    // cell out of it.
    if (!middles)
        for (auto& grade : task.Scale)
            grade[2].clear();
    task.MiddleColumn = middles || model_.MiddleColumn();
    Fill(task);
    // Drawn as the window showed it: a middle column kept as saved, or made
    // by the scale command as a click would; "Расчет" only after the scale
    // was drawn.
    const auto& draw = middles ? window_.ScaleCurves : window_.ScaleCommand;
    if (draw && draw())
        Run(window_.CalculationCommand);
}

void TaskDocument::Fill(const TTask& task)
{
    Run(window_.ForgetCalculation);
    model_.Load(task);
    Run(window_.SizeToCounts);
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
    model_.MarkKept();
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
