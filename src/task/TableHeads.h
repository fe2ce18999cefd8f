#pragma once

#include <QString>

// The heads the two tables show around a task's texts, written once the
// window is first activated ("Середина" by the scale command). A command
// that reads outside the texts reads them as any other cell, so that the
// window and the command line fail on them alike.
namespace TableHeads {

// The scale table's row 0: "От" over column 1, "До" over 2, "Середина"
// over 3; "" elsewhere.
QString ScaleColumn(int col);
// Its column 0: the grade's number.
QString ScaleRow(int grade);
// The reference table's row 0: "C1" ... over the criteria.
QString Criterion(int criterion);
// Its column 0: "Важность" in row 1, "A1" ... in rows 2 ... 7.
QString ReferenceRow(int row);

} // namespace TableHeads
