#pragma once

#include <QChar>
#include <QString>

// The characters that act on a text rather than stand in it (the controls
// of C0 and C1, the line breaks, the bidirectional controls): shown as they
// are, they break a line, reverse the order of what follows or draw nothing
// (or an empty box).
enum class TControlKind {
    None,
    LineBreak, // LF, VT, FF, CR, NEL, the line and the paragraph separator
    Direction, // U+061C, U+200E, U+200F, U+202A ... U+202E, U+2066 ... U+2069
    Other, // every other C0 and C1 control, and DEL
};
TControlKind ControlKind(QChar c);

// The text as it is drawn wherever a cell's or a name's text is shown: the
// C0 controls by their pictures U+2400 ... U+241F, DEL by U+2421, the other
// line breaks by U+2424 (the symbol for a new line), the other C1 controls
// and the bidirectional ones by U+2426; every other character as it is.
// A character for a character, so that a place in the one is the same place
// in the other. For the display only: the texts kept are never changed.
QString WithVisibleControls(QString text);
