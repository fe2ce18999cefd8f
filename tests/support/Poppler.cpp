/*
 * Runs an external tool to its end and returns its standard output, as bytes or as UTF-8 text.
 */
#include "Poppler.h"

#include <QProcess>

QByteArray PopplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Thirty seconds is the limit; qFatal ends the whole process.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s did not run: %s", qPrintable(tool), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QString Poppler(const QString& tool, const QStringList& arguments)
{
    return QString::fromUtf8(PopplerOutput(tool, arguments));
}
