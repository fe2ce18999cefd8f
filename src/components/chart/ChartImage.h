#pragma once

#include <QString>

class QCustomPlot;

// A chart's picture as it is drawn, to the clipboard or a file.

// At the screen's pixel ratio.
void CopyChartImage(QCustomPlot& chart);

// Asks for a PNG, JPEG, BMP or PDF file, `name` as the default name, and
// writes the chart into it as the file's name says; nothing when the user
// cancels, or declines to replace a file the dialog did not ask about.
void SaveChartImageAs(QCustomPlot& chart, const QString& name);

// The file that a name returned by the save dialog with a filter stands for:
// a name ending in an extension of one of the formats keeps it, except that
// the filter's extension after another format's ("chart.jpg.png" under PNG,
// added by a native dialog) is dropped; any other name ("chart",
// "chart.gif") gets the extension of `nameFilter`'s format added.
QString ImageFileName(const QString& path, const QString& nameFilter);

// In the format that the name's extension says: PNG, JPEG, BMP or PDF.
// Throws fuzzy::Exception when the file cannot be written, is not a regular
// file (then nothing is written), or when its extension names none of these
// formats.
void SaveChartImage(QCustomPlot& chart, const QString& path);
