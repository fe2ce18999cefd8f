#pragma once

#include "base/TaskFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;
class ResultsAnalysis;
class TCalculation;
class TChart;

// The last "Расчет" as one document: the task as it stood at the click, the
// results and their analysis as the results window shows them, the scale
// chart drawn afresh from the task's texts and the result chart as drawn,
// both as charts of the report's own at their automatic ranges.
struct TReportSource {
    // The task's file name, or "Без имени".
    QString TaskName;
    QDateTime Made;
    // The texts at the click, and what "Сохранить задачу" would have written.
    TTask Task;
    QByteArray TaskFile;
    const TCalculation* Calculation = nullptr;
    ResultsAnalysis* Analysis = nullptr;
    // The window's charts: the scale chart lends its look, the result chart
    // its curves too. Neither is changed.
    const TChart* ScaleChart = nullptr;
    const TChart* ResultChart = nullptr;
};

// Why there is no report, as a box says it; "" where there is one. A report
// is made only of a decision that computed whole, the group's included:
// before the first "Расчет" the results table's line, else "Отчет не
// составлен: " and the message of what stopped the shown expert's
// calculation or the group's. Works the group out where it was not.
QString ReportRefusal(const TReportSource& source);

// Every page of the report onto a PDF writer's or a printer's pages, the
// same on both: the device's page size and margins, page numbers at the
// foot of each. Throws fuzzy::Exception with ReportRefusal's line where
// there is no report.
void RenderReport(const TReportSource& source, QPagedPaintDevice& device);

// A PDF on A4 with the task file attached, written whole or not at all.
// Throws fuzzy::Exception with ReportRefusal's line, or with a message
// naming the file and the reason.
void WriteReportPdf(const TReportSource& source, const QString& path);

// The bytes WriteReportPdf writes; throws as it does, but for the file.
QByteArray ReportPdf(const TReportSource& source);

// The attachment's name: the task's own where it is printable ASCII (the
// name Qt writes is Latin-1), else "task.quorvane".
QString AttachedTaskName(const QString& taskName);

// "Сохранить отчет…" and "Печать отчета…": the file dialog, or the print
// preview, and a box for what fails; only a box where there is no report.
void SaveReportAs(const TReportSource& source, QWidget* parent);
void PrintReport(const TReportSource& source, QWidget* parent);

// How the print preview is run: modally by default; tests put in a runner
// that reads it instead. An empty runner restores the default.
using PrintPreviewRunner = std::function<void(QPrintPreviewDialog& preview)>;
void SetPrintPreviewRunner(PrintPreviewRunner runner);
