#pragma once

#include <QString>

class ReportText;
struct TReportSource;

// What the report says, in its order: the title, the part each section of
// the decision opens it with, the scale and the task as typed, then each
// section's part in the tabs' order.
void WriteReportText(ReportText& text, const TReportSource& source);

// Throws fuzzy::Exception with ReportRefusal's line where there is no
// report.
void RefuseWithoutReport(const TReportSource& source);

QString ReportTitle();
// "Quorvane" and its version.
QString ReportCreator();
