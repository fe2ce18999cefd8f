#pragma once

#include "ParsedTask.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzzy {

// Alternatives as bits: bit i - 1 for alternative i.
using TAlternativeSet = std::uint32_t;
std::vector<int> AlternativesIn(TAlternativeSet set);

// The first place of the task with some reference cells given other grade
// numbers: the alternatives with the largest centre of gravity, ranked as
// the results are. None where a cell does not read or a sum overflows.
struct TTrialLeader {
    bool HasLeader = false;
    TAlternativeSet Leader = 0;
    std::string Failure; // why there is none
};

TTrialLeader LeaderOf(const TParsedTask& task, const std::vector<TGradeChange>& changes);

// One criterion's importance set to each grade tried, the others as typed.
struct TImportanceTrial {
    int Grade = 0;
    TTrialLeader Outcome;
    bool Stays = false; // the same first place as the task's
};
struct TCriterionImportance {
    std::string Typed;
    std::vector<TImportanceTrial> Trials; // grades tried, ascending
};

// A rating one grade up or down that alone gives another first place.
struct TLeaderChange {
    int Alternative = 0;
    int Criterion = 0;
    std::string Typed;
    int Now = 0;
    int Becomes = 0;
    TAlternativeSet Leader = 0;
};

// All assignments of grades 1 ... G to the importances, ratings as typed.
struct TAssignmentCount {
    std::uint64_t Kept = 0;
    std::uint64_t Total = 0;
};

struct TStability {
    TAlternativeSet Leader = 0;
    int Grades = 0;
    std::vector<TCriterionImportance> Importance; // criteria 1 ... n
    std::vector<TLeaderChange> Changes; // by alternative, criterion, step down first
    TAssignmentCount Assignments;
};

// For a complete task whose grade count reads as 1 ... 6; none otherwise.
// The grades tried are 1 ... G, and for one cell also its grade as typed
// where that lies outside them.
std::optional<TStability> AnalyseStability(const TParsedTask& task);

// The assignments that keep `leader` first. The terms are formed once, and
// the running sums after a criterion are shared by every assignment that
// begins with the same grades: the very sums each trial's convolution forms.
// Memory grows with the task, not with the number of assignments.
TAssignmentCount CountKeptAssignments(const TParsedTask& task, int grades, TAlternativeSet leader);

// part / whole as a whole percent, halves rounded up.
int WholePercent(std::uint64_t part, std::uint64_t whole);

} // namespace fuzzy
