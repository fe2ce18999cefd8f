#pragma once

#include <QString>

struct TReportSource;

// Where `--report OUT TASK` writes: standard output for "-" and for a name
// of the file standard output is open on ("/dev/stdout", or the file it was
// redirected to), written through it rather than replaced; else the file
// OUT, written whole or not at all.
class ReportOutput {
public:
    ReportOutput(const QString& name, const QString& task);

    // Why the report may not be written there, asked before the task is
    // opened; "" when it may. Never over the task's own file, however named,
    // nor onto a terminal.
    QString Refusal() const;

    // Throws fuzzy::Exception with a message naming where and why.
    void Write(const TReportSource& source) const;

private:
    QString name_;
    QString task_;
    bool toOutput_;
};
