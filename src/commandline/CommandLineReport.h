#pragma once

#include <QString>

// `quorvane --report OUT.pdf TASK.quorvane`: the task opened as the window
// opens it, "Расчет", the report written (to standard output for "-"), with
// no window shown. What a box would say goes to stderr instead, and where
// the decision did not compute whole, the group's included, only the line
// "Отчет не составлен: " and its message. Returns the exit code: 0 when the
// report was written, 1 when the task did not open, a command failed, the
// decision did not compute whole or the report could not be written (then
// nothing is written), or OUT is the task's own file or not a regular file.
int WriteReportFromCommandLine(const QString& task, const QString& report);

// A line to stderr as it is, through stdio rather than Qt's logging.
void PrintError(const QString& text);
