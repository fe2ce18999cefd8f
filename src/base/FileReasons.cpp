/*
 * Turns a path and Qt's file error into a short Russian phrase saying why a file could not be read
 * or written. After a failed opening, ReadFailure and WriteFailure look at the path first and fall
 * back on FromKind, which maps the error code; after a later failure they go straight to FromKind.
 * RefusedTarget takes no error code, since it is asked before a write is tried.
 */
#include "FileReasons.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString FromKind(QFileDevice::FileError error, bool writing, bool opening)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет доступа");
    case QFileDevice::ResourceError:
        // Qt gives it for a full disk when writing, for too many open files
        // or too little memory when opening.
        return writing && !opening ? QStringLiteral("диск заполнен")
                                   : QStringLiteral("системе не хватает ресурсов");
    case QFileDevice::ReadError:
        return QStringLiteral("ошибка чтения");
    case QFileDevice::WriteError:
        return QStringLiteral("ошибка записи");
    case QFileDevice::RenameError:
        return QStringLiteral("прежний файл не удалось заменить");
    default:
        return writing ? QStringLiteral("файл не записывается") : QStringLiteral("файл не читается");
    }
}

// absolutePath() leaves out the last name, so "a/b.txt" asks about "a", taken from the current
// directory. A plain file standing where the folder should be gives false.
bool FolderExists(const QFileInfo& file)
{
    return QFileInfo(file.absolutePath()).isDir();
}

} // namespace

QString QuotedPath(const QString& path)
{
    return QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»");
}

QString ReadFailure(const QString& path, QFileDevice::FileError error, bool opening)
{
    const QFileInfo file(path);
    if (opening) {
        if (file.isDir())
            return QStringLiteral("это папка");
        if (!file.exists())
            return FolderExists(file) ? QStringLiteral("файл не найден") : QStringLiteral("папка не существует");
        if (!file.isReadable())
            return QStringLiteral("нет доступа");
    }
    return FromKind(error, false, opening);
}

QString WriteFailure(const QString& path, QFileDevice::FileError error, bool opening)
{
    const QFileInfo file(path);
    if (opening) {
        // Unlike in ReadFailure, a missing file is no reason here, as writing may create it; a
        // missing folder is.
        if (!FolderExists(file))
            return QStringLiteral("папка не существует");
        if (file.isDir())
            return QStringLiteral("это папка");
        if (file.exists() && !file.isWritable())
            return QStringLiteral("файл защищён от записи");
        if (!QFileInfo(file.absolutePath()).isWritable())
            return QStringLiteral("нет доступа к папке");
    }
    return FromKind(error, true, opening);
}

QString RefusedTarget(const QString& path)
{
    // Links are followed: a link to a regular file is written through.
    const QFileInfo file(path);
    // exists() follows links, so a link whose target is gone counts as a free name and is not
    // refused.
    if (!file.exists())
        return {};
    if (file.isDir())
        return QStringLiteral("это папка");
    if (!file.isFile())
        return QStringLiteral("это не обычный файл");
    return {};
}
