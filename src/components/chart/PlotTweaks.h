#pragma once

// What the charts change inside QCustomPlot, written against QCustomPlot
// 2.1.0 (Debian's libqcustomplot-dev 2.1.0+dfsg1): they reach its protected
// members and copy the fields of its private axis painter, so a new
// QCustomPlot version is checked here first.
//
// Why they exist: the plot's layout asks a title for its least and greatest
// size at every pass, and an axis measures each tick label at every margin
// calculation and again to draw it, each time laying out the text anew.
// Counted in instructions, which repeat from run to run: in one child of
// `first_click_bench --child <top>` (the window opened, both commands
// clicked once, five times more, then once in a second window) run under
// `valgrind --tool=callgrind --toggle-collect='QCustomPlot::replot*'`, the
// charts' replots took 47.3 M instructions with these and 49.7 M with
// QCustomPlot's own title and painter on [0, 1], 42.6 M and 45.1 M on
// [0, 10^6]; about 1 % of the whole child's 174 M.

#include "QCustomPlotHeaders.h"

// A title that measures its text only when the text, its font or its
// margins change. Owned by the plot's layout once added to it.
QCPTextElement* NewMeasuredTitle(QCustomPlot* plot);

// Gives a shown axis a painter that measures each tick label once for as
// long as the font and the settings that shape labels hold.
void MeasureLabelsOnce(QCustomPlot& plot, QCPAxis& axis);

// What QCPAxis keeps to itself and its derived classes, reached through one.
struct AxisInternals : QCPAxis {
    static QCPAxisPainterPrivate*& Painter(QCPAxis& axis) { return axis.*&AxisInternals::mAxisPainter; }
    static void ChooseTicks(QCPAxis& axis) { (axis.*&AxisInternals::setupTickVectors)(); }
    // False once the tick labels changed since the margin was last found.
    static bool MarginHolds(const QCPAxis& axis) { return axis.*&AxisInternals::mCachedMarginValid; }
};
