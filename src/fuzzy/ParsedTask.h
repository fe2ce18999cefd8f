#pragma once

#include "Extended.h"
#include "Grade.h"
#include "TaskSnapshot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzzy {

// One reference cell of a trial given another grade number.
struct TGradeChange {
    int Column;
    int Row;
    int Grade;
};

// A converted text: the value, or the message its conversion failed with.
template <class T>
struct TConverted {
    T Value{};
    int Failure = -1; // index into the task's messages
    bool Reads() const { return Failure < 0; }
};

// A snapshot's texts, each converted once. A look-up gives the value, or the
// failure, that converting the text afresh would give, so the command's
// order of work run on them computes what the command computes.
class TParsedTask {
public:
    explicit TParsedTask(const TTaskSnapshot& snapshot);

    // Whether the command gave every alternative of its count its triangle
    // before anything stopped it; otherwise the message its error box showed.
    // A failing curve stops the command after its alternative, which counts
    // as computed.
    bool Complete() const { return complete_; }
    const std::string& Failure() const { return failure_; }
    // The triangles the command computed, alternative 1 first.
    const std::vector<TGrade>& Results() const { return results_; }
    int Alternatives() const { return static_cast<int>(results_.size()); }
    // The criteria count the command read; 0 when it read none.
    int Criteria() const { return criteria_; }

    // The grade count when it reads as a whole number 1 ... 6.
    std::optional<int> Grades() const { return grades_; }
    const std::string& GradeCountText() const { return gradeCountText_; }

    // Reference cell (column, row) of a computed alternative's row or of the
    // importance row, criteria 1 ... Criteria(): its text and grade number.
    const std::string& Text(int column, int row) const { return CellAt(column, row).Text; }
    const TConverted<std::int32_t>& Grade(int column, int row) const { return CellAt(column, row).Grade; }
    // The value in scale column 1 ... 3 of grade 1 ... 6, or of the grade
    // reference cell (column, row) names.
    const TConverted<Extended>& GradeValue(int grade, int scaleColumn) const;
    const TConverted<Extended>& NamedValue(int column, int row, int scaleColumn) const;
    const std::string& Message(int failure) const { return messages_[static_cast<std::size_t>(failure)]; }

    // The triangles of alternatives 1 ... Alternatives() with the given cells
    // holding other grades, 1 ... 6; false, with the first failure's message,
    // where a look-up fails or a sum overflows. Curves play no part.
    bool Convolve(const std::vector<TGradeChange>& changes, std::vector<TGrade>& results,
                  std::string& failure) const;

private:
    struct TCell {
        std::string Text;
        TConverted<std::int32_t> Grade;
        int ScaleRow = -1; // into rows_, where the grade reads
    };
    struct TScaleRow {
        std::int32_t Grade;
        std::array<TConverted<Extended>, 3> Values; // scale columns 1 ... 3
    };

    const TCell& CellAt(int column, int row) const;
    int AddMessage(std::string message);
    int RowOf(std::int32_t grade, const TCellSource& scale);
    Extended LookUp(int column, int row, int scaleColumn, const std::vector<TGradeChange>& changes) const;

    std::vector<std::string> messages_;
    int columns_ = 0; // reference cells kept: columns 1 ... columns_,
    int rows_ = 0; // rows 1 ... rows_
    std::vector<TCell> cells_;
    TCell emptyCell_;
    std::vector<TScaleRow> scaleRows_; // grades 1 ... 6 first
    bool complete_ = false;
    std::string failure_;
    std::vector<TGrade> results_;
    std::int64_t criteriaRead_ = 0; // as the command loops over them
    int criteria_ = 0;
    std::optional<int> grades_;
    std::string gradeCountText_;
};

} // namespace fuzzy
