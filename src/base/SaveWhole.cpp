/*
 * Refuses an unfit target, then writes through QSaveFile and commits at the end, so that an early
 * return leaves the earlier file alone.
 */
#include "SaveWhole.h"

#include "FileReasons.h"

#include <QSaveFile>

QString SaveWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString why = RefusedTarget(path); !why.isEmpty())
        return why;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteFailure(path, file.error(), true);
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + at, bytes.size() - at);
        // Zero counts as a failure too, or a write that takes nothing would loop for ever.
        if (count <= 0)
            return WriteFailure(path, file.error(), false);
        at += count;
    }
    // Without commit() the temporary file is removed and the earlier one stays.
    if (!file.commit())
        return WriteFailure(path, file.error(), false);
    return {};
}
