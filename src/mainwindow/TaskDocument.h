#pragma once

#include "base/TaskFile.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;
class TChart;
class TStringGrid;
class TUpDown;

// The parts of the main window that hold a task, and the commands that draw it.
struct TTaskWindow {
    // Closing it asks first when a kept task has changed.
    QWidget* Window = nullptr;
    // What lies under every control: it takes the drops no control takes.
    QWidget* Client = nullptr;
    // The counts of grades, alternatives and criteria, and their spins.
    QLineEdit* Grades = nullptr;
    QLineEdit* Alternatives = nullptr;
    QLineEdit* Criteria = nullptr;
    TUpDown* GradesSpin = nullptr;
    TUpDown* AlternativesSpin = nullptr;
    TUpDown* CriteriaSpin = nullptr;
    // From, To and Middle in columns 1 ... 3 of rows 1 ... 6; the importance
    // in row 1 and the alternatives in rows 2 ... 7 of columns 1 ... 6.
    TStringGrid* Scale = nullptr;
    TStringGrid* Reference = nullptr;
    TChart* ScaleChart = nullptr;
    TChart* ResultChart = nullptr;
    // "График->" as a click runs it, a failure's box included; its curves
    // alone, run alike, every middle left as it stands; both tell whether
    // they finished. And "Расчет" as a click runs it.
    std::function<bool()> ScaleCommand;
    std::function<bool()> ScaleCurves;
    std::function<void()> CalculationCommand;
    // Forgets what the last "Расчет" computed: the task it was of is gone.
    std::function<void()> ForgetCalculation;
};

// Keeps the window's task in a file: a new task, opening and saving through
// the file dialog, files dropped on the window, the file of the command
// line, and the question before a kept task that has changed is closed or
// replaced.
// A task is kept once it was opened or saved.
class TaskDocument : public QObject {
    Q_OBJECT

public:
    TaskDocument(TTaskWindow window, QObject* parent);

    // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Shift+S from every window of the
    // program; also the last items of both tables' menus.
    QAction* NewAction;
    QAction* OpenAction;
    QAction* SaveAction;
    QAction* SaveAsAction;

    // The file the task was last opened from or saved to; "" while none.
    const QString& Path() const { return path_; }
    // The window's texts as they stand now, as the shown expert's, among the
    // experts the task was opened with.
    TTask WindowTask() const;
    // The task's experts, the shown one's texts as the window holds them (a
    // cell being edited included), and which of them is shown.
    std::vector<TExpert> Experts() const;
    int ShownExpert() const { return shown_; }
    // These experts instead, expert `shown`'s texts put into the reference
    // table; nothing else of the window changes.
    void SetExperts(std::vector<TExpert> experts, int shown);
    // Whether a text differs from what it was when the task was last opened
    // (after opening's own commands) or saved.
    bool Changed() const;

    // The window as it started, holding no file, once a changed task was
    // asked about; false when the user cancelled or the task was not saved.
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
    // Another task's experts took the place of those there were.
    void ExpertsReplaced();
    // The window's texts were written to Path().
    void Saved();
    // "Новая задача" put the window as it started in the task's place.
    void NewTaskShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AskToSave();
    void Show(const TTask& task);
    // The task's texts, counts and experts in the window, the charts emptied
    // and the calculation forgotten; no command is run.
    void Fill(const TTask& task);
    bool Write(const QString& path);
    bool TakeDrag(QWidget* target, QEvent* event);

    TTaskWindow window_;
    QString path_;
    TTask kept_;
    // The texts the window started with.
    TTask start_;
    // The task's experts, the shown one's texts being the window's whatever
    // they say here: those of the file last opened, as the experts window
    // has changed them since, so that saving keeps them.
    std::vector<TExpert> experts_ = TTask().Experts();
    int shown_ = 0;
    QString pendingPath_;
    bool activated_ = false;
};
