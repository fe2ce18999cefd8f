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

// The longest name of a grade: it stands in a table's narrow column and
// after a grade's number in a line.
inline constexpr int GradeNameLimit = 40;

// A grade's name as the cells match it: case, leading and trailing spaces
// (U+0020) and "ё" against "е" aside.
QString GradeNameKey(const QString& name);

// Why `name` cannot name a grade beside `others`, the names of the other
// grades (empty ones unnamed): a phrase as NameFault's, empty where the name
// will do; an empty `name` leaves the grade unnamed and will always do. A
// name holds no control character, is not blank, is at most GradeNameLimit
// characters long, reads as no other grade's name (GradeNameKey), and is no
// text a cell reads as a number, an integer or a real with either decimal
// separator: a cell could not tell the two apart.
QString GradeNameFault(const QString& name, const QStringList& others);
