/*
 * Builds the item-based tables of the analysis tabs, fills them, sizes them and reads them back as
 * text. A caller sets the row count, fills each row, and only then fits the height, since the fit
 * measures the texts present. The text export reads the cells themselves, so it gives what the
 * table holds.
 */
#include "AnalysisTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

QTableWidget* MakeAnalysisTable(const QStringList& heads, const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(heads.size()), parent);
    table->setHorizontalHeaderLabels(heads);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setWordWrap(false);
    // FitTableHeight makes room for each row, so there is nothing to scroll vertically.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

void SetTableRow(QTableWidget& table, int row, const QStringList& texts)
{
    // The row must exist already, as setItem adds none. The table owns the new item and deletes
    // the one it replaces, so a row can be filled again.
    for (int col = 0; col < texts.size(); ++col)
        table.setItem(row, col, new QTableWidgetItem(texts[col]));
}

QString TableText(const QTableWidget& table)
{
    QStringList lines;
    QStringList heads;
    for (int col = 0; col < table.columnCount(); ++col)
        heads << table.horizontalHeaderItem(col)->text();
    lines << heads.join(u'\t');
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        // Needs each cell filled: item() is null for a cell never set.
        for (int col = 0; col < table.columnCount(); ++col)
            cells << table.item(row, col)->text();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

int FitTableHeight(QTableWidget& table)
{
    QHeaderView& heads = *table.horizontalHeader();
    // With the stretch on, the last column would fill the view and length() would give the view's
    // width, not the columns' own.
    heads.setStretchLastSection(false);
    table.resizeColumnsToContents();
    const int columns = heads.length();
    heads.setStretchLastSection(true);
    // For example, heads of 25, a frame of 1 and three rows of 24 give 25 + 2 + 72 = 99 pixels.
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.rowHeight(row);
    if (table.horizontalScrollBar()->isVisible())
        height += table.horizontalScrollBar()->sizeHint().height();
    table.setFixedHeight(height);
    return columns;
}
