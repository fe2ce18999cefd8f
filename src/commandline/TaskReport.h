#pragma once

#include "base/TaskFile.h"
#include "calculation/Calculation.h"
#include "report/Report.h"
#include "decision/ResultsAnalysis.h"
#include "taskcharts/TaskCharts.h"

#include <QDateTime>
#include <QString>

// A task file's decision as the window works it out when it opens the file
// and "Расчет" is then clicked, with no window: the file read, its texts
// with the current decimal separator; a middle column the file does not
// have emptied and then written by the scale command, one it has kept as
// saved (the command reading the scale all the same, so that it fails
// alike); "Расчет" on the texts as the tables would hold them, heads
// included, its curves drawn on a result chart of the window's look. What
// fails is shown as the window shows it, through ErrorBox.h's runner, and
// stops the command it stopped there.
class TaskReport {
public:
    explicit TaskReport(const QString& path);
    TaskReport(const TaskReport&) = delete;
    TaskReport& operator=(const TaskReport&) = delete;

    // Whether the file was read; where it was not, its box said why and
    // nothing was calculated.
    bool Opened() const { return opened_; }
    // What the report is made of, as the window's report of the same task.
    TReportSource Source(const QDateTime& made = QDateTime::currentDateTime());

private:
    bool opened_ = false;
    QString name_;
    TTask task_;
    OffscreenCharts charts_;
    TCalculation calculation_;
    ResultsAnalysis analysis_;
};
