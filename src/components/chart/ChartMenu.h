#pragma once

#include <QString>

#include <functional>
#include <memory>

class QCustomPlot;
class QMenu;
class QPoint;
class QWidget;

// What every chart of the program offers on a right click and under the
// pointer; each chart adds what is its own.

// Runs a command of the menu, so that the chart's user decides how a
// failure is reported.
using ChartCommandRunner = std::function<void(const std::function<void()>& command)>;

// "Копировать изображение", "Сохранить изображение…" (offering the name
// `imageName` gives when chosen) and "Копировать данные" (`copyData`), each
// run through `run`.
void AddChartItems(QMenu& menu, QCustomPlot& chart, std::function<QString()> imageName,
                   std::function<void()> copyData, ChartCommandRunner run);

// Shows the menu at a position on the screen until it is closed, the hover
// read-out hidden first.
void OpenChartMenu(std::unique_ptr<QMenu> menu, const QPoint& position);

// The hover read-out: the text beside the pointer, or nothing where it is
// empty.
void ShowHoverText(QWidget& chart, const QPoint& position, const QString& text);
