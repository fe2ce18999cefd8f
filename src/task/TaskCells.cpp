/*
 * Presents a task's stored texts as table cells addressed by column and row. Each source refuses
 * negative places first, then picks a head, a stored text or nothing, and passes the result
 * through QtNumberText::CoreText. The scale source reads the live task on every call, while the
 * reference source works on a copy prepared in its constructor.
 */
#include "TaskCells.h"

#include "GradeNames.h"
#include "TableHeads.h"
#include "base/QtNumberText.h"
#include "fuzzy/Errors.h"

namespace {

constexpr int Most = TTask::Most;

// A negative row is refused before a negative column, as the tables do.
void CheckPlace(int col, int row)
{
    if (row < 0)
        throw fuzzy::EListError(row);
    if (col < 0)
        throw fuzzy::EListError(col);
}

} // namespace

std::string TScaleCells::Cell(int col, int row) const
{
    CheckPlace(col, row);
    QString text;
    // Only the head of column 3 depends on MiddleColumn; its cells are read from the task either
    // way.
    if (row == 0)
        text = col == 3 && !task_.MiddleColumn ? QString() : TableHeads::ScaleColumn(col);
    else if (row <= Most && col == 0)
        text = TableHeads::ScaleRow(row);
    else if (row <= Most && col <= 3)
        text = task_.Scale[std::size_t(row - 1)][std::size_t(col - 1)];
    return QtNumberText::CoreText(text);
}

TReferenceCells::TReferenceCells(TExpert expert, const TTask::Row& gradeNames) : expert_(std::move(expert))
{
    const TGradeNameKeys keys(gradeNames);
    if (!keys.Any())
        return;
    // Names are replaced by numbers once, here, so Cell needs no lookup. A text that names no
    // grade stays as typed.
    const auto read = [&](QString& text) {
        if (const int grade = keys.Grade(text))
            text = QString::number(grade);
    };
    for (QString& text : expert_.Importance)
        read(text);
    for (auto& alternative : expert_.Ratings)
        for (QString& text : alternative)
            read(text);
}

std::string TReferenceCells::Cell(int col, int row) const
{
    CheckPlace(col, row);
    QString text;
    // The corner and places beyond the table match no branch and leave the text empty. Row 3,
    // column 2 reads Ratings[1][1], the second alternative on the second criterion.
    if (row == 0 && col >= 1 && col <= Most)
        text = TableHeads::Criterion(col);
    else if (col == 0 && row >= 1 && row <= Most + 1)
        text = TableHeads::ReferenceRow(row);
    else if (col >= 1 && col <= Most && row == 1)
        text = expert_.Importance[std::size_t(col - 1)];
    else if (col >= 1 && col <= Most && row >= 2 && row <= Most + 1)
        text = expert_.Ratings[std::size_t(row - 2)][std::size_t(col - 1)];
    return QtNumberText::CoreText(text);
}
