#pragma once

// What the charts change inside QCustomPlot, written against QCustomPlot
// 2.1.0 (Debian's libqcustomplot-dev 2.1.0+dfsg1): they reach its protected
// members and copy the fields of its private axis painter, so a new
// QCustomPlot version is checked here first.
//
// Why they exist: the plot's layout asks a title for its least and greatest
// size at every pass, and an axis measures each tick label at every margin
// calculation and again to draw it, each time laying out the text anew.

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
