/*
 * Builds the head texts of the scale and reference tables from a column, grade, criterion or row
 * number.
 */
#include "TableHeads.h"

namespace TableHeads {

QString ScaleColumn(int col)
{
    switch (col) {
    case 1: return QStringLiteral("От");
    case 2: return QStringLiteral("До");
    case 3: return QStringLiteral("Середина");
    default: return {};
    }
}

QString ScaleRow(int grade)
{
    return QString::number(grade);
}

QString Criterion(int criterion)
{
    return QStringLiteral("C%1").arg(criterion);
}

QString ReferenceRow(int row)
{
    // Row 2 is the first alternative, so it gives "A1" and row 7 gives "A6".
    return row == 1 ? QStringLiteral("Важность") : QStringLiteral("A%1").arg(row - 1);
}

} // namespace TableHeads
