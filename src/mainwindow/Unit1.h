#pragma once

#include "base/TaskFile.h"
#include "calculation/Calculation.h"
#include "decision/ResultsAnalysis.h"
#include "report/Report.h"

#include <QScrollArea>

class InputTrace;
class QAction;
class ExpertsWindow;
class GradeNamesWindow;
class ResultsWindow;
class TButton;
class TChart;
class TLabeledEdit;
class TLineSeries;
class TStringGrid;
class TUpDown;
class TaskBinding;
class TaskDocument;
class TaskHistory;
class TaskModel;

// The main window: the scale table and chart, the reference table and the
// result chart, the three count edits with their spins and both commands.
// The task's texts live in the task model (Model), which the tables and
// edits show and write into; the handlers read and write the tables and
// edits, so that what a command reads, and where a failure takes the user,
// is what the window shows.
class TForm1 : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Parent of every control; positions are relative to it. It scrolls when
    // the window is smaller than the controls.
    QWidget* ClientArea;

    TLabeledEdit* LabeledEdit1;
    TLabeledEdit* LabeledEdit3;
    TLabeledEdit* LabeledEdit4;
    TUpDown* UpDown1;
    TUpDown* UpDown2;
    TStringGrid* StringGrid1;
    TButton* Button1;
    TChart* Chart1;
    TUpDown* UpDown3;
    TStringGrid* StringGrid2;
    TButton* Button2;
    TChart* Chart2;

    TLineSeries* Series1;
    TLineSeries* Series2;
    TLineSeries* Series3;
    TLineSeries* Series4;
    TLineSeries* Series5;
    TLineSeries* Series6;
    TLineSeries* Series8;
    TLineSeries* Series9;
    TLineSeries* Series10;
    TLineSeries* Series11;
    TLineSeries* Series12;
    TLineSeries* Series7;
    TLineSeries* Series13;

    // Every text of the task and every expert, which the tables and count
    // edits show.
    TaskModel* Model;
    // The task kept in a file: opening, saving, drops and the question
    // before a changed task is closed or replaced.
    TaskDocument* Task;
    // The steps of the task's changes; Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) take
    // them back and do them again, from every window of the program.
    TaskHistory* History;
    QAction* UndoCommand;
    QAction* RedoCommand;

    // Writes the heads of both tables, also of rows and columns not shown yet.
    void FormActivate();
    // Resize the tables to the counts their spins wrote into the edits.
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    // "График->": the middle of every grade and the curves of grades 1 ... 5.
    void Button1Click();
    // The same curves with every middle left as it stands: an opened task
    // keeps the middles it was saved with.
    void DrawScaleCurves();
    // "Расчет": the convolved grade of every alternative and its curve.
    void Button2Click();

    // What the last "Расчет" computed.
    TCalculation Calculation;
    // What the results window works out of it, from the texts at its click.
    ResultsAnalysis Analysis;
    // "Таблица результатов" (Ctrl+R): opens or raises the results window.
    QAction* ResultsCommand;
    void OpenResults();
    // Null until first opened.
    ResultsWindow* Results() const { return results_; }
    // "Эксперты" (Ctrl+Shift+E): opens or raises the experts window.
    QAction* ExpertsCommand;
    void OpenExperts();
    // Null until first opened.
    ExpertsWindow* Experts() const { return experts_; }
    // "Названия оценок" (Ctrl+Shift+N, also in the scale table's menu).
    QAction* GradeNamesCommand;
    void OpenGradeNames();
    // Null until first opened.
    GradeNamesWindow* GradeNames() const { return gradeNames_; }
    // "Сохранить отчет…" (Ctrl+Shift+P) and "Печать отчета…" (Ctrl+P): the
    // report of the last "Расчет", from this window and the results window.
    QAction* SaveReportCommand;
    QAction* PrintReportCommand;
    // What the report of the last "Расчет" is made of.
    TReportSource ReportSource();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // "Расчет" as a click runs it: the texts copied for the analysis, the
    // handler run through the input trace.
    void RunCalculation();
    void ActivateOnce();
    void ApplyOuterSize();
    void DrawScale(bool writeMiddles);
    // The file name of the task, or "Без имени".
    QString TaskName() const;

    InputTrace* inputs_;
    TaskBinding* binding_;
    // The task as it stood at the last "Расчет", and its name: the task's
    // then, or the file's it was saved to since with these texts.
    TTask calculatedTask_;
    QString calculatedName_;
    ResultsWindow* results_ = nullptr;
    ExpertsWindow* experts_ = nullptr;
    GradeNamesWindow* gradeNames_ = nullptr;
    bool activated_ = false;
    bool outerSizeFramed_ = false;
};
