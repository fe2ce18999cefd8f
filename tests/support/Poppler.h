#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The PDF readers of poppler-utils are programs of the host: a test under
// Wine cannot start them, and the command-line report's test reads the
// Windows build's reports there instead.
#if defined(Q_OS_WIN)
constexpr bool PdfReaders = false;
#else
constexpr bool PdfReaders = true;
#endif

// What a tool of poppler-utils prints for `arguments`; fails the test when it
// cannot run.
QByteArray PopplerOutput(const QString& tool, const QStringList& arguments);
// The same as text.
QString Poppler(const QString& tool, const QStringList& arguments);
