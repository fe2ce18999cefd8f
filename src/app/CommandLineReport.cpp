#include "CommandLineReport.h"

#include "ReportOutput.h"
#include "components/controls/TButton.h"
#include "components/dialogs/ErrorBox.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/Unit1.h"
#include "report/Report.h"

#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <exception>

void PrintError(const QString& text)
{
    // The box's own breaks inside long words are not the message's.
    const QByteArray line = QString(text).remove(QChar(0x200B)).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

int WriteReportFromCommandLine(const QString& task, const QString& report)
{
    const ReportOutput output(report, task);
    if (const QString refusal = output.Refusal(); !refusal.isEmpty()) {
        PrintError(BoxMessage(refusal));
        return 1;
    }
    // Held until it is known whether the report is refused: its line gives
    // the message that stopped the decision once.
    QStringList boxes;
    SetErrorBoxRunner([&boxes](QMessageBox& box) { boxes << box.text(); });
    const auto printBoxes = [&boxes] {
        for (const QString& box : boxes)
            PrintError(box);
        return 1;
    };
    TForm1 form;
    // As the window is when it first opens a file: its heads written.
    form.FormActivate();
    form.Task->Open(task);
    if (form.Task->Path() != task)
        return printBoxes();
    form.Button2->click();
    if (const QString refusal = ReportRefusal(form.ReportSource()); !refusal.isEmpty()) {
        PrintError(BoxMessage(refusal));
        return 1;
    }
    if (!boxes.isEmpty())
        return printBoxes();
    try {
        output.Write(form.ReportSource());
    } catch (const std::exception& error) {
        PrintError(BoxMessage(ErrorMessage(error)));
        return 1;
    }
    return 0;
}
