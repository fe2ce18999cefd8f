#include "CommandLineReport.h"

#include "ReportOutput.h"
#include "TaskReport.h"
#include "components/dialogs/ErrorBox.h"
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
    TaskReport decision(task);
    if (!decision.Opened())
        return printBoxes();
    const TReportSource source = decision.Source();
    if (const QString refusal = ReportRefusal(source); !refusal.isEmpty()) {
        PrintError(BoxMessage(refusal));
        return 1;
    }
    if (!boxes.isEmpty())
        return printBoxes();
    try {
        output.Write(source);
    } catch (const std::exception& error) {
        PrintError(BoxMessage(ErrorMessage(error)));
        return 1;
    }
    return 0;
}
