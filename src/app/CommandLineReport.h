#pragma once

#include <QString>

// `quorvane --report OUT.pdf TASK.quorvane`: the task opened as the window
// opens it, "Расчет", the report written, with no window shown. What a box
// would say goes to stderr instead, and where the decision did not compute
// whole, the group's included, only the line "Отчет не составлен: " and
// its message. Returns the exit code: 0 when the report was written, 1 when
// the task did not open, a command failed or the report could not be
// written (then nothing is written).
int WriteReportFromCommandLine(const QString& task, const QString& report);

// A line to stderr as it is, through stdio rather than Qt's logging.
void PrintError(const QString& text);
