/*
 * Converts the texts of a snapshot once, in the constructor, and replays the command on the
 * numbers to learn how far it got. A conversion that fails is kept as an index into the messages,
 * and LookUp throws that message when a calculation asks for the value. A cell that reads points
 * to a shared scale row, so Convolve can try another grade by taking another row, with nothing
 * converted again. The constructor fills these tables; the look-ups after it only read them.
 */
#include "ParsedTask.h"

#include "Convolution.h"
#include "Curve.h"
#include "Errors.h"
#include "NumberText.h"

#include <algorithm>

namespace fuzzy {

TParsedTask::TParsedTask(const TTaskSnapshot& snapshot) : gradeCountText_(snapshot.GradeCount())
{
    const TCellSource& reference = snapshot.Reference();
    const TCellSource& scale = snapshot.Scale();
    try {
        TextToInteger("");
    } catch (const Exception& error) {
        emptyCell_.Grade.Failure = AddMessage(error.what());
    }
    // These rows go in before any cell's, so grade g sits at index g - 1; GradeValue and LookUp
    // rely on that and do not search.
    for (int grade = 1; grade <= TTaskSnapshot::MaxGrades; ++grade)
        RowOf(grade, scale);
    try {
        const int grades = TextToInteger(gradeCountText_);
        if (grades >= 1 && grades <= TTaskSnapshot::MaxGrades)
            grades_ = grades;
    } catch (const Exception&) {
    }

    // The command's own steps: the alternative count once, the criteria
    // count for every alternative, each alternative's triangle, its curve.
    std::int64_t alternatives;
    try {
        alternatives = TextToInteger(snapshot.AlternativeCount());
    } catch (const Exception& error) {
        failure_ = error.what();
        return;
    }
    if (alternatives <= 0) {
        complete_ = true;
        return;
    }
    // Held back rather than reported here, as the loop raises it at the first alternative. Until
    // then criteriaRead_ stays 0 and no cell is kept.
    std::string criteriaFailure;
    try {
        criteriaRead_ = TextToInteger(snapshot.CriteriaCount());
    } catch (const Exception& error) {
        criteriaFailure = error.what();
    }
    // Only the kept cells are cut: a count of 10 keeps 7 columns, while criteriaRead_ stays 10 for
    // ConvolveRow.
    criteria_ = static_cast<int>(std::clamp<std::int64_t>(criteriaRead_, 0, TTaskSnapshot::CopiedCount));
    columns_ = criteria_;
    rows_ = static_cast<int>(std::min<std::int64_t>(alternatives, TTaskSnapshot::CopiedCount)) + 1;
    for (int row = 1; row <= rows_; ++row)
        for (int column = 1; column <= columns_; ++column) {
            TCell cell;
            cell.Text = reference.Cell(column, row);
            try {
                cell.Grade.Value = TextToInteger(cell.Text);
                cell.ScaleRow = RowOf(cell.Grade.Value, scale);
            } catch (const Exception& error) {
                cell.Grade.Failure = AddMessage(error.what());
            }
            cells_.push_back(std::move(cell));
        }

    // Ends within eight alternatives: the ninth reference row is empty, and
    // without criteria the first curve divides by zero.
    for (std::int64_t i = 1; i <= alternatives; ++i) {
        if (!criteriaFailure.empty()) {
            failure_ = criteriaFailure;
            return;
        }
        // Alternative 1 is in row 2. The addition is unsigned, where wrapping is defined.
        const int row = static_cast<int>(static_cast<std::uint32_t>(i) + 1u);
        try {
            // A triangle is added only once ConvolveRow returns, so a failing look-up leaves just
            // the earlier alternatives in results_.
            results_.push_back(ConvolveRow(row, criteriaRead_, [this](int column, int cellRow, int scaleColumn) {
                return LookUp(column, cellRow, scaleColumn, {});
            }));
        } catch (const Exception& error) {
            failure_ = error.what();
            return;
        }
        const TCurve curve = SampleCurve(results_.back(), ResultStep);
        // With 3 alternatives, a curve failing at the second ends with two triangles and a
        // message; one failing at the third still completes.
        if (curve.FailureKind() != TCurve::Failure::None && i < alternatives) {
            failure_ = curve.FailureMessage();
            return;
        }
    }
    complete_ = true;
}

const TConverted<Extended>& TParsedTask::GradeValue(int grade, int scaleColumn) const
{
    return scaleRows_[static_cast<std::size_t>(grade - 1)].Values[static_cast<std::size_t>(scaleColumn - 1)];
}

// Needs a cell whose grade reads, for no other has a scale row to index.
const TConverted<Extended>& TParsedTask::NamedValue(int column, int row, int scaleColumn) const
{
    return scaleRows_[static_cast<std::size_t>(CellAt(column, row).ScaleRow)]
        .Values[static_cast<std::size_t>(scaleColumn - 1)];
}

// On failure, results keeps the triangles formed before the failing alternative.
bool TParsedTask::Convolve(const std::vector<TGradeChange>& changes, std::vector<TGrade>& results,
                           std::string& failure) const
{
    results.clear();
    try {
        for (int i = 1; i <= Alternatives(); ++i)
            results.push_back(ConvolveRow(i + 1, criteriaRead_, [&](int column, int row, int scaleColumn) {
                return LookUp(column, row, scaleColumn, changes);
            }));
    } catch (const Exception& error) {
        failure = error.what();
        return false;
    }
    return true;
}

const TParsedTask::TCell& TParsedTask::CellAt(int column, int row) const
{
    // Outside the copied cells the snapshot reads as empty cells.
    if (column < 1 || column > columns_ || row < 1 || row > rows_)
        return emptyCell_;
    // Row by row, as the constructor pushed them: with 3 columns, column 2 of row 2 is index 4.
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
}

int TParsedTask::AddMessage(std::string message)
{
    messages_.push_back(std::move(message));
    return static_cast<int>(messages_.size()) - 1;
}

// Finds the grade's row or adds it, keeping a failed scale text in the row instead of throwing.
// Returns an index, which stays valid when the vector grows and moves its rows.
int TParsedTask::RowOf(std::int32_t grade, const TCellSource& scale)
{
    for (std::size_t i = 0; i < scaleRows_.size(); ++i)
        if (scaleRows_[i].Grade == grade)
            return static_cast<int>(i);
    TScaleRow row{grade, {}};
    for (int col = 1; col <= ScaleColumnCount; ++col) {
        TConverted<Extended>& value = row.Values[static_cast<std::size_t>(col - 1)];
        try {
            value.Value = TextToReal(scale.Cell(col, grade));
        } catch (const Exception& error) {
            value.Failure = AddMessage(error.what());
        }
    }
    scaleRows_.push_back(row);
    return static_cast<int>(scaleRows_.size()) - 1;
}

Extended TParsedTask::LookUp(int column, int row, int scaleColumn, const std::vector<TGradeChange>& changes) const
{
    int scaleRow = -1;
    // A change bypasses the cell's own text, even one that does not read; grade 3 gives index 2.
    // The last change to a cell wins.
    for (const TGradeChange& change : changes)
        if (change.Column == column && change.Row == row)
            scaleRow = change.Grade - 1;
    if (scaleRow < 0) {
        const TCell& cell = CellAt(column, row);
        // Tested before ScaleRow is used, which stays -1 where the grade does not read.
        if (!cell.Grade.Reads())
            throw Exception(Message(cell.Grade.Failure));
        scaleRow = cell.ScaleRow;
    }
    const TConverted<Extended>& value =
        scaleRows_[static_cast<std::size_t>(scaleRow)].Values[static_cast<std::size_t>(scaleColumn - 1)];
    if (!value.Reads())
        throw Exception(Message(value.Failure));
    return value.Value;
}

} // namespace fuzzy
