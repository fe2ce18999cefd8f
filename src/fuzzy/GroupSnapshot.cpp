/*
 * Turns several experts' copied texts into weighted mean values. The snapshot holds its own copy
 * of the texts, ExpertFactors scales the weights by the largest one, and TGroupLookUp uses both to
 * answer look-ups. A look-up first tries the values kept in kept_; otherwise GradesOf supplies the
 * cell's grades, with TParsedScale converting the scale rows they name. Values are kept only after
 * a look-up succeeds, and Spread reports from the same store, so it knows a cell only once
 * operator() has answered for it.
 */
#include "GroupSnapshot.h"

#include "Convolution.h"
#include "Errors.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fuzzy {

std::string Quoted(const std::string& text)
{
    return "«" + text + "»";
}

TGroupSnapshot::TGroupSnapshot(const TCellSource& scale, std::string gradeCount, std::string alternativeCount,
                               std::string criteriaCount, const std::vector<TExpertSource>& experts)
    : gradeCount_(std::move(gradeCount)), alternativeCount_(std::move(alternativeCount)),
      criteriaCount_(std::move(criteriaCount))
{
    // The scale's own rows go in first; each CopyReference below is also handed scale_, to add the
    // rows that expert's cells name.
    TTaskSnapshot::CopyGrades(scale, scale_);
    experts_.reserve(experts.size());
    for (const TExpertSource& expert : experts) {
        TExpert& copy = experts_.emplace_back(TExpert{expert.Name, expert.Weight, {}});
        TTaskSnapshot::CopyReference(*expert.Reference, scale, alternativeCount_, criteriaCount_, copy.Reference,
                                     scale_);
    }
}

std::vector<Extended> ExpertFactors(const TGroupSnapshot& snapshot)
{
    std::vector<Extended> factors;
    Extended largest = 0;
    for (const TGroupSnapshot::TExpert& expert : snapshot.Experts()) {
        Extended weight;
        try {
            weight = TextToReal(expert.Weight);
        } catch (const Exception&) {
            // The weight is no cell: the message is wholly ours.
            throw Exception("Эксперт " + Quoted(expert.Name) + ": вес " + Quoted(expert.Weight) + " — не число.");
        }
        if (weight < 0)
            throw Exception("Вес эксперта " + Quoted(expert.Name) + " меньше нуля.");
        factors.push_back(weight);
        largest = std::max(largest, weight);
    }
    // Also true for an empty list, where largest stays 0, so the division below never divides by
    // 0. Weights 2 and 4 give factors 0.5 and 1.
    if (!(largest > 0))
        throw Exception("Ни у одного эксперта вес не больше нуля.");
    // The largest weight's factor is exactly 1, so one expert, or several of
    // the same weight, are summed with factors of 1.
    for (Extended& factor : factors)
        factor /= largest;
    return factors;
}

TGroupLookUp::TGroupLookUp(const TGroupSnapshot& snapshot, const std::vector<Extended>& factors,
                           TParsedScale& scale)
    : snapshot_(snapshot), factors_(factors), scale_(scale),
      kept_(static_cast<std::size_t>(TTaskSnapshot::CopiedCount * (TTaskSnapshot::CopiedCount + 1)))
{
    // Experts with factor 0 are left out here, so their cells are never read and cannot fail a
    // look-up. At least one index must remain: operator() takes front() and back() of the order
    // built from this list.
    for (std::size_t e = 0; e < factors_.size(); ++e)
        if (factors_[e] > 0)
            counted_.push_back(e);
    for (TCellGrades& cell : grades_) {
        cell.InOrder.reserve(counted_.size());
        cell.Summed.reserve(counted_.size());
    }
}

Extended TGroupLookUp::operator()(int column, int row, int scaleColumn)
{
    const auto parameter = static_cast<std::size_t>(scaleColumn - 1);
    const int index = KeptIndex(column, row);
    TCellValues* kept = index < 0 ? nullptr : &kept_[static_cast<std::size_t>(index)];
    if (kept && kept->Values[parameter])
        return *kept->Values[parameter];

    const TCellGrades& cell = GradesOf(column, row, scaleColumn);
    const auto valueOf = [&](const TExpertGrade& grade) -> const TParsedScale::TValue& {
        return scale_.At(grade.ScaleRow, scaleColumn);
    };
    // GradesOf checks only the scale column a cell was loaded for. When the cell is already held,
    // this column may still hold a failure, so it is checked here, again in the experts' order.
    for (const TExpertGrade& grade : cell.InOrder)
        if (!valueOf(grade).Failure.empty())
            throw Exception(Prefix(grade.Expert, column, row) + valueOf(grade).Failure);

    Extended value;
    const TExpertGrade& first = cell.InOrder[cell.Summed.front()];
    const TExpertGrade& last = cell.InOrder[cell.Summed.back()];
    // Summed is sorted by grade, so equal ends mean that every counted expert named this grade.
    // Taking the value directly avoids the rounding of a sum and a division.
    if (first.Grade == last.Grade) {
        value = valueOf(first).Value;
    } else {
        Extended sum = 0;
        Extended factors = 0;
        // With factors 0.5 and 1 on values 2 and 5, sum is 6 and factors is 1.5, so the mean is 4.
        for (const std::size_t i : cell.Summed) {
            const TExpertGrade& grade = cell.InOrder[i];
            const Extended factor = factors_[grade.Expert];
            sum += factor * valueOf(grade).Value;
            if (std::isinf(sum))
                throw EOverflow();
            factors += factor;
        }
        value = sum / factors;
    }
    if (kept) {
        kept->Values[parameter] = value;
        // The grades do not depend on the scale column, so the first success settles the range for
        // all three.
        if (!kept->Range)
            kept->Range = TGradeRange{first.Grade, last.Grade};
    }
    return value;
}

std::optional<TGroupLookUp::TGradeRange> TGroupLookUp::Spread(int column, int row) const
{
    const int index = KeptIndex(column, row);
    return index < 0 ? std::nullopt : kept_[static_cast<std::size_t>(index)].Range;
}

const TGroupLookUp::TCellGrades& TGroupLookUp::GradesOf(int column, int row, int scaleColumn)
{
    for (std::size_t slot = 0; slot < grades_.size(); ++slot)
        if (grades_[slot].Column == column && grades_[slot].Row == row) {
            lastUsed_ = slot;
            return grades_[slot];
        }
    // On a miss the slot not used last is refilled, so a rating and its importance cell can
    // alternate without evicting each other.
    lastUsed_ = 1 - lastUsed_;
    TCellGrades& cell = grades_[lastUsed_];
    // The slot is marked empty until it is completely filled. If an expert's cell throws midway, a
    // later call cannot mistake the partial list for a loaded cell.
    cell.Column = 0;
    cell.InOrder.clear();
    for (const std::size_t e : counted_) {
        // Each expert's grade and then its value, before the next expert's:
        // the order in which the expert's own calculation would fail.
        TExpertGrade grade{e, 0, 0};
        try {
            grade.Grade = TextToInteger(snapshot_.Experts()[e].Reference.Cell(column, row));
        } catch (const Exception& error) {
            throw Exception(Prefix(e, column, row) + error.what());
        }
        // An index is stored, not a reference, because RowOf may grow the row vector and move its
        // rows.
        grade.ScaleRow = scale_.RowOf(grade.Grade);
        const TParsedScale::TValue& value = scale_.At(grade.ScaleRow, scaleColumn);
        if (!value.Failure.empty())
            throw Exception(Prefix(e, column, row) + value.Failure);
        cell.InOrder.push_back(grade);
    }
    cell.Summed.resize(cell.InOrder.size());
    for (std::size_t i = 0; i < cell.Summed.size(); ++i)
        cell.Summed[i] = i;
    // Positions are sorted while InOrder keeps the experts' order for error reports. Entries equal
    // in both grade and factor add the same term, so their relative order does not matter.
    std::sort(cell.Summed.begin(), cell.Summed.end(), [&](std::size_t a, std::size_t b) {
        const TExpertGrade& x = cell.InOrder[a];
        const TExpertGrade& y = cell.InOrder[b];
        if (x.Grade != y.Grade)
            return x.Grade < y.Grade;
        return factors_[x.Expert] < factors_[y.Expert];
    });
    cell.Column = column;
    cell.Row = row;
    return cell;
}

std::size_t TParsedScale::RowOf(std::int32_t grade)
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Grade == grade)
            return i;
    TRow& row = rows_.emplace_back(TRow{grade, {}});
    for (int col = 1; col <= ScaleColumnCount; ++col) {
        TValue& value = row.Values[static_cast<std::size_t>(col - 1)];
        // A failed conversion is stored, not thrown: it matters only if that column is looked up,
        // and the text is not converted again.
        try {
            value.Value = TextToReal(scale_.Cell(col, grade));
        } catch (const Exception& error) {
            value.Failure = error.what();
        }
    }
    return rows_.size() - 1;
}

int TGroupLookUp::KeptIndex(int column, int row)
{
    // Beyond the copied range every expert's cell is empty and fails.
    constexpr int columns = TTaskSnapshot::CopiedCount;
    // There is one row more than columns because the importance row is stored along with the
    // ratings.
    if (column < 1 || column > columns || row < 1 || row > columns + 1)
        return -1;
    return (row - 1) * columns + column - 1;
}

std::string TGroupLookUp::Prefix(std::size_t expert, int column, int row) const
{
    const std::string criterion = "C" + std::to_string(column);
    // Rating rows are numbered one below their table row: row 4, column 2 reads "A3 · C2".
    const std::string cell =
        row == ImportanceRow ? "Важность " + criterion : "A" + std::to_string(row - 1) + " · " + criterion;
    return "Эксперт " + Quoted(snapshot_.Experts()[expert].Name) + ", " + cell + ": ";
}

} // namespace fuzzy
