#pragma once

#include <QStringList>

class QTableView;

// Paints once, into images nobody sees, what the window's first commands
// would otherwise be the first in the process to paint, so that their first
// clicks cost no more than in a second window: a horizontal scroll bar like
// the table's, whose style fills its gradients' colour tables and whose
// fills make Qt start the threads it splits fills among, and the texts in
// the table's font and its heads' font, each glyph at every fraction of a
// pixel it may be placed at. Qt keeps the glyphs and colour tables for the
// process, a thread until it has been idle for half a minute.
void PaintAhead(const QTableView& table, const QStringList& texts);
