#pragma once

#include <QString>

class QCustomPlot;

// A chart's picture as it is drawn, to the clipboard or a file.

// At the screen's pixel ratio.
void CopyChartImage(QCustomPlot& chart);

// Asks for a PNG or PDF file, `name` as the default name, and writes the
// chart into it; nothing when the user cancels.
void SaveChartImageAs(QCustomPlot& chart, const QString& name);

// PDF for a name ending in ".pdf", PNG otherwise. Throws fuzzy::Exception
// when the file cannot be written.
void SaveChartImage(QCustomPlot& chart, const QString& path);
