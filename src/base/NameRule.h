#pragma once

#include <QString>
#include <QStringList>

// Why `name` cannot be the name of one of several things that are told apart
// by their names (a task's experts), `others` being the names of the rest:
// a Russian phrase of our own that follows a colon or a dash, empty where
// the name will do. A name holds no control character (ControlKind: a line
// break would split a table's head, a bidirectional control reverse what
// follows it, another draw as an empty box), is not empty or blank, and is
// none of the others' names; names that differ only in white space count as
// the same, as a table shows them alike.
QString NameFault(const QString& name, const QStringList& others);
