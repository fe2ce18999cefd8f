#pragma once

#include "CellSource.h"
#include "Extended.h"
#include "TaskSnapshot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Several experts' texts copied at the click, and the look-up of their weighted mean grades.
namespace fuzzy {

// One expert as the window holds it: a name, the weight as typed, and the
// reference table (the importance row and every rating row), read only
// while a snapshot copies it.
struct TExpertSource {
    std::string Name;
    std::string Weight;
    const TCellSource* Reference = nullptr;
};

// The texts the group's result reads, copied at the click of "Расчет": the
// scale and the counts once for all experts, and each expert's name, weight
// and the reference cells a snapshot of one task copies. Scale rows 1 ... 6
// are copied, and every row a copied cell of any expert names, so that every
// expert reads the scale as the table does.
class TGroupSnapshot {
public:
    struct TExpert {
        std::string Name;
        std::string Weight;
        TTaskSnapshot::TCopiedCells Reference;
    };

    TGroupSnapshot() = default;
    TGroupSnapshot(const TCellSource& scale, std::string gradeCount, std::string alternativeCount,
                   std::string criteriaCount, const std::vector<TExpertSource>& experts);

    const TCellSource& Scale() const { return scale_; }
    // Read by no part of the group's result, as by no part of "Расчет".
    const std::string& GradeCount() const { return gradeCount_; }
    const std::string& AlternativeCount() const { return alternativeCount_; }
    const std::string& CriteriaCount() const { return criteriaCount_; }
    const std::vector<TExpert>& Experts() const { return experts_; }

private:
    TTaskSnapshot::TCopiedCells scale_;
    std::string gradeCount_;
    std::string alternativeCount_;
    std::string criteriaCount_;
    std::vector<TExpert> experts_;
};

// Each expert's factor, its weight over the largest weight; 0 for an expert
// of weight 0, who is not read at all. Weights are read as the cells read
// numbers, experts in their order; throws Exception with a message of our
// own for the first weight that does not read ("Эксперт «NAME»: вес «abc» —
// не число.") or is below zero, or for none above zero.
std::vector<Extended> ExpertFactors(const TGroupSnapshot& snapshot);

// A scale's values as look-ups read them, each row converted once, at the
// first look-up of its grade.
class TParsedScale {
public:
    explicit TParsedScale(const TCellSource& scale) : scale_(scale) {}

    struct TValue {
        Extended Value = 0;
        std::string Failure; // the conversion's message; empty where it reads
    };
    // The row of the grade, for At; scale column 1 ... 3 of a row.
    std::size_t RowOf(std::int32_t grade);
    const TValue& At(std::size_t row, int scaleColumn) const
    {
        return rows_[row].Values[static_cast<std::size_t>(scaleColumn - 1)];
    }
    const TValue& Value(std::int32_t grade, int scaleColumn) { return At(RowOf(grade), scaleColumn); }

private:
    struct TRow {
        std::int32_t Grade;
        std::array<TValue, 3> Values;
    };

    const TCellSource& scale_;
    std::vector<TRow> rows_;
};

// The look-up ConvolveRow makes of the group: the value in scale column
// 1 ... 3 of a reference cell is the mean of the counted experts' values of
// the grades they name there, each weighted by its factor: Σ f·T / Σ f,
// both sums in extended precision and taken in ascending (grade number,
// factor) order, so that the experts' order changes no bit. Where every
// counted expert names the same grade, the value is that grade's as read,
// as one expert's look-up gives it. Each value is worked out once.
class TGroupLookUp {
public:
    // The factors as ExpertFactors gives them, at least one above 0; all
    // three must outlive the look-up.
    TGroupLookUp(const TGroupSnapshot& snapshot, const std::vector<Extended>& factors, TParsedScale& scale);

    // Reads the counted experts in their order, each one's grade and then
    // its value: where one fails, throws Exception with the message the
    // expert's own calculation would give, after "Эксперт «NAME», A1 · C2: "
    // or "Эксперт «NAME», Важность C2: ". Throws EOverflow where the
    // weighted sum leaves the extended range.
    Extended operator()(int column, int row, int scaleColumn);

    // The smallest and the largest grade number the counted experts gave a
    // cell whose first look-up succeeded; none for any other cell.
    struct TGradeRange {
        std::int32_t Least = 0;
        std::int32_t Most = 0;
    };
    std::optional<TGradeRange> Spread(int column, int row) const;

private:
    struct TExpertGrade {
        std::size_t Expert;
        std::int32_t Grade;
        std::size_t ScaleRow; // for TParsedScale::At
    };
    // The counted experts' grades of one cell, in the experts' order, and
    // the order they are summed in.
    struct TCellGrades {
        int Column = 0; // 0: holds no cell
        int Row = 0;
        std::vector<TExpertGrade> InOrder;
        std::vector<std::size_t> Summed; // into InOrder
    };
    // What is kept of a cell of the copied range once its look-ups succeed.
    struct TCellValues {
        std::optional<TGradeRange> Range;
        std::array<std::optional<Extended>, 3> Values;
    };

    const TCellGrades& GradesOf(int column, int row, int scaleColumn);
    // Into kept_; -1 outside the copied range.
    static int KeptIndex(int column, int row);
    std::string Prefix(std::size_t expert, int column, int row) const;

    const TGroupSnapshot& snapshot_;
    const std::vector<Extended>& factors_;
    TParsedScale& scale_;
    std::vector<std::size_t> counted_;
    // The two cells looked up last: a row's convolution takes turns between
    // a rating and its criterion's importance, three times each.
    std::array<TCellGrades, 2> grades_;
    std::size_t lastUsed_ = 0;
    std::vector<TCellValues> kept_; // by row 1 ... CopiedCount + 1, column 1 ... CopiedCount
};

// «text»: how the group's messages quote an expert's name or weight.
std::string Quoted(const std::string& text);

} // namespace fuzzy
