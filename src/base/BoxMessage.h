#pragma once

#include <QString>

// The message as the error box says it: with a full stop appended when its
// last character's code is above that of "."; every control character shown
// by a visible symbol, as the cells show it (WithVisibleControls: NUL as
// U+2400, the other C0 controls as U+2401 ... U+241F, DEL as U+2421), so that
// none cuts, reverses or hides the text. A message quoting a
// huge text keeps only its first and last BoxTextKept characters (less the
// half of a surrogate pair at a cut), with an ellipsis between: laying out a
// million characters would stall the box for seconds, and a thousand
// wrapped characters still fit on a small screen.
inline constexpr int BoxTextKept = 500;
QString BoxMessage(const QString& message);
