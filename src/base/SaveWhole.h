#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` whole or not at all: through a temporary file
// that replaces an earlier one only once every byte is written, unbuffered,
// what a short write left written again, so that the write that fails says
// why. What is not a regular file is never written (RefusedTarget). Returns
// "" when written, else the reason, as WriteFailure or RefusedTarget gives
// it.
QString SaveWhole(const QString& path, const QByteArray& bytes);
