#pragma once

#include <QPicture>

class QCustomPlot;

// A chart as vectors, for a printed page or a PDF: laid out at its own pixel
// size, with its automatic range applied, every line a path of its own
// width rather than a hairline, and no cached pixmaps. Played onto a scaled
// painter it keeps its proportions and its labels stay readable.
QPicture ChartPicture(QCustomPlot& chart);
