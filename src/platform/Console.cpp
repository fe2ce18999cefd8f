/*
 * Tells through POSIX calls where standard output leads, and writes bytes to it.
 */
#include "Console.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

void UseStartingConsole() {}

bool OutputIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}

bool IsStandardOutput(const QString& path)
{
    struct stat named = {};
    struct stat output = {};
    // A path that does not exist fails stat and so counts as another file.
    return stat(QFile::encodeName(path).constData(), &named) == 0 && fstat(STDOUT_FILENO, &output) == 0 &&
           named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

bool WriteToOutput(const QByteArray& bytes)
{
    const auto size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    // Flushed even after a short write; a full disk may show only here.
    return std::fflush(stdout) == 0 && written;
}
