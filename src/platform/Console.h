#pragma once

#include <QByteArray>
#include <QString>

// Standard output and the console, where the command line is answered in
// text and a report can be written.

// Where the program answers in text: on Windows a window program's output
// goes to the console it was started from, unless redirected, in UTF-8 (the
// console's own code page is given back at exit). Elsewhere nothing to do.
void UseStartingConsole();

// Whether standard output is a terminal (a console), where a PDF's bytes
// are of no use.
bool OutputIsTerminal();

// Whether `path` names the file standard output is open on, whatever the
// name ("/dev/stdout", or the file it was redirected to): the same file by
// its device and inode, or its volume and index.
bool IsStandardOutput(const QString& path);

// `bytes` to standard output as they are, no line end rewritten; false when
// not all were written.
bool WriteToOutput(const QByteArray& bytes);
