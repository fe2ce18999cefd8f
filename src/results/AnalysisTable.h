#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// The read-only tables of the analysis tabs: one row per item, the heads
// above, as tall as their rows, so that the page scrolls and not the table.
QTableWidget* MakeAnalysisTable(const QStringList& heads, const QString& name, QWidget* parent);
void SetTableRow(QTableWidget& table, int row, const QStringList& texts);
// As tall as its rows, its columns fitted to their texts, the last
// stretched; returns the width the columns take before the stretch.
int FitTableHeight(QTableWidget& table);
// The heads and the rows as tab-separated lines, each ending in a line break.
QString TableText(const QTableWidget& table);
