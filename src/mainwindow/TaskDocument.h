#pragma once

#include "base/TaskFile.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TaskModel;

// What the main window does for the document. The document holds no
// control: the two widgets are only what the drops and the close are
// watched on and the dialogs' parent, and may be null where there is no
// window; a call left empty is not made.
struct TTaskWindow {
    // Closing it asks first when a kept task has changed; the dialogs' and
    // the question's parent.
    QWidget* Window = nullptr;
    // What lies under every control: it takes the drops no control takes.
    QWidget* Client = nullptr;
    // "График->" as a click runs it, a failure's box included; its curves
    // alone, run alike, every middle left as it stands; both tell whether
    // they finished. And "Расчет" as a click runs it.
    std::function<bool()> ScaleCommand;
    std::function<bool()> ScaleCurves;
    std::function<void()> CalculationCommand;
    // Forgets what the last "Расчет" computed and empties the charts: the
    // task they were of is gone.
    std::function<void()> ForgetCalculation;
    // Sets the spins and sizes the tables to the counts of a task just loaded
    // into the model.
    std::function<void()> SizeToCounts;
    // What "Новая задача" puts back beside the texts: the charts' ranges,
    // the tables' first cells current, the focus in the first edit.
    std::function<void()> ShowStart;
    // Writes into the model what an open cell editor holds that no key
    // typed, as leaving the cell would.
    std::function<void()> CommitEdits;
};

// Keeps the task model in a file: a new task, opening and saving through
// the file dialog, files dropped on the window, the file of the command
// line, and the question before a kept task that has changed is closed or
// replaced. The model holds every text and every expert; the window shows
// it, and opening runs the window's commands on it.
// A task is kept once it was opened or saved.
class TaskDocument : public QObject {
    Q_OBJECT

public:
    // The model's texts as they stand are the texts a new task starts with.
    TaskDocument(TaskModel& model, TTaskWindow window, QObject* parent);

    // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Shift+S from every window of the
    // program: actions of the window, which adds them to its tables' menus.
    QAction* NewAction;
    QAction* OpenAction;
    QAction* SaveAction;
    QAction* SaveAsAction;

    // The file the task was last opened from or saved to; "" while none.
    const QString& Path() const { return path_; }
    // The model's task, as the window shows it now.
    TTask WindowTask() const;
    // The task's experts, a cell being edited included, and which of them
    // is shown.
    std::vector<TExpert> Experts() const;
    int ShownExpert() const;
    // These experts instead, expert `shown` in the reference table; nothing
    // else of the task changes.
    void SetExperts(std::vector<TExpert> experts, int shown);
    // Whether a text differs from what it was when the task was last opened
    // (after opening's own commands) or saved.
    bool Changed() const;

    // The task the model held when the document was made, holding no file,
    // once a changed task was asked about; false when the user cancelled or the task was not saved.
    bool New();
    // A bad file gets an error box and changes nothing. A changed task is
    // asked about before it is replaced.
    void Open(const QString& path);
    void OpenWithDialog();
    // Opens the file once the window has been activated, or at once when it has.
    void OpenWhenActivated(const QString& path);
    void WindowActivated();
    // Both return false when the user cancelled or the file was not written.
    bool Save();
    bool SaveAs();
    // Whether the task may be replaced, or the window closed: asks when its
    // texts differ from those it started with, was opened with or was saved
    // with, and saves it when told to. Closing a task never saved or opened
    // asks nothing, as the window has always closed.
    bool MayReplace();
    bool MayClose();

signals:
    // The model's texts were written to Path().
    void Saved();
    // A file's task replaced the model's, opening's own commands run.
    void Opened();
    // "Новая задача" put the task the window started with in its place.
    void NewTaskShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AskToSave();
    void Show(const TTask& task);
    // The task in the model and the tables sized to it, the charts emptied
    // and the calculation forgotten; no command is run.
    void Fill(const TTask& task);
    bool Write(const QString& path);
    bool TakeDrag(QWidget* target, QEvent* event);

    TaskModel& model_;
    TTaskWindow window_;
    QString path_;
    // The texts the model held when the document was made: a new task's.
    TTask start_;
    QString pendingPath_;
    bool activated_ = false;
};
