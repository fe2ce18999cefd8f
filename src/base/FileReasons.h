#pragma once

#include <QFileDevice>
#include <QString>

// The pieces of the messages about files, in Russian words of our own:
// never Qt's or the system's texts (errorString()), whose language is that
// of the locale and of the translations installed, and which name the file
// again, in a spelling of their own.

// The path as the platform writes it, in «»: a message names its file once.
QString QuotedPath(const QString& path);

// Why `path` could not be read or written ("файл не найден", "папка не
// существует", "файл защищён от записи", "диск заполнен" …): where the file
// could not be opened (`opening`), what the file system shows of the path,
// if that explains it; else the kind of error Qt gave, `error` being the
// file's error() or, where no file object says, UnspecifiedError.
QString ReadFailure(const QString& path, QFileDevice::FileError error, bool opening);
QString WriteFailure(const QString& path, QFileDevice::FileError error, bool opening);

// Why nothing may be written to `path` at all, asked before anything is:
// "это папка", or "это не обычный файл" for a device, a named pipe or a
// socket, which a save through a temporary file would replace and a write
// in place could wait on for ever. "" for a regular file, a link to one, or
// a name nothing bears yet.
QString RefusedTarget(const QString& path);
