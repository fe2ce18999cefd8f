/*
 * Decides once, at construction, whether a report goes to standard output or to a named file, and
 * both methods follow that choice. Refusal is to be asked first, because Write itself makes none
 * of its checks.
 */
#include "ReportOutput.h"

#include "base/FileReasons.h"
#include "fuzzy/Errors.h"
#include "platform/Console.h"
#include "report/Report.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

const QString OutputFailure = QStringLiteral("Не удалось вывести отчет на стандартный вывод: ");

// The same file by device and inode (volume and index), whatever the names.
bool SameFile(const QString& one, const QString& other)
{
    // Takes the error in place of an exception: a report file that does not exist yet cannot be
    // compared, and the false returned then lets it be written.
    std::error_code unknown;
    return std::filesystem::equivalent(QFileInfo(one).filesystemFilePath(), QFileInfo(other).filesystemFilePath(),
                                       unknown);
}

} // namespace

ReportOutput::ReportOutput(const QString& name, const QString& task)
    : name_(name), task_(task), toOutput_(name == QStringLiteral("-") || IsStandardOutput(name))
{
}

QString ReportOutput::Refusal() const
{
    if (toOutput_) {
        // Covers output redirected into the task file, which the name "-" alone does not reveal.
        if (IsStandardOutput(task_))
            return OutputFailure + QStringLiteral("он направлен в файл задачи ") + QuotedPath(task_);
        if (OutputIsTerminal())
            return OutputFailure +
                   QStringLiteral("это терминал, а отчет — PDF; направьте вывод в файл или программу");
        return {};
    }
    if (SameFile(name_, task_))
        return QStringLiteral("Не удалось сохранить отчет в %1: это файл задачи").arg(QuotedPath(name_));
    return {};
}

void ReportOutput::Write(const TReportSource& source) const
{
    if (!toOutput_)
        WriteReportPdf(source, name_);
    else if (!WriteToOutput(ReportPdf(source)))
        throw fuzzy::Exception((OutputFailure + QStringLiteral("ошибка записи")).toStdString());
}
