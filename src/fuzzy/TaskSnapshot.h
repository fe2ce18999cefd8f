#pragma once

#include "CellSource.h"

#include <map>
#include <string>
#include <utility>

namespace fuzzy {

// A copy of the texts the calculation command reads, taken at its click, so
// that what is worked out from them later sees none of the typing since.
class TTaskSnapshot {
public:
    // Reference cells are copied for criteria and alternatives 1 ... 7: the
    // tables hold six, the command fails on the seventh's empty cells and
    // reads no further. Beyond them the copy reads as an empty cell, as the
    // tables do.
    static constexpr int CopiedCount = 7;
    // Scale rows 1 ... 6, the grades a trial can give a cell, are copied
    // whatever the cells name, and so is every row a copied cell names.
    static constexpr int MaxGrades = 6;

    // Reads as a table: "" where nothing was copied, EListError for a
    // negative row.
    class TCopiedCells : public TCellSource {
    public:
        std::string Cell(int col, int row) const override;
        void Copy(const TCellSource& source, int col, int row);

    private:
        std::map<std::pair<int, int>, std::string> cells_;
    };

    // What a snapshot copies, also for the copies of several experts' tables
    // over one scale: the scale rows 1 ... MaxGrades; the reference cells the
    // command reads under the two counts, with every scale row they name.
    static void CopyGrades(const TCellSource& scale, TCopiedCells& scaleCopy);
    static void CopyReference(const TCellSource& reference, const TCellSource& scale,
                              const std::string& alternativeCount, const std::string& criteriaCount,
                              TCopiedCells& referenceCopy, TCopiedCells& scaleCopy);

    TTaskSnapshot() = default;
    TTaskSnapshot(const TCellSource& reference, const TCellSource& scale, std::string gradeCount,
                  std::string alternativeCount, std::string criteriaCount);

    const TCellSource& Reference() const { return reference_; }
    const TCellSource& Scale() const { return scale_; }
    const std::string& GradeCount() const { return gradeCount_; }
    const std::string& AlternativeCount() const { return alternativeCount_; }
    const std::string& CriteriaCount() const { return criteriaCount_; }

private:
    TCopiedCells reference_;
    TCopiedCells scale_;
    std::string gradeCount_;
    std::string alternativeCount_;
    std::string criteriaCount_;
};

} // namespace fuzzy
