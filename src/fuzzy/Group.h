#pragma once

#include "Agreement.h"
#include "Extended.h"
#include "Grade.h"
#include "GroupSnapshot.h"

#include <optional>
#include <string>
#include <vector>

// The group's result: the convolution of the experts' weighted mean grades, and each expert's places.
namespace fuzzy {

struct TExpertOutcome {
    // Weight above zero: the expert's texts are read.
    bool Counted = false;
    // The places "Расчет" gives the expert's texts alone, alternative 1
    // first; none for an expert not counted.
    std::vector<int> Places;
    std::optional<TCoefficient> Correlation; // of its places with the group's
};

struct TGroupResult {
    // The one line shown where the group has no result; empty otherwise.
    std::string Failure;
    // The convolution of the group's grades, alternative 1 first, with
    // centres and places as the results rank them.
    std::vector<TGrade> Triangles;
    std::vector<Extended> Centres;
    std::vector<int> Places;
    std::vector<TExpertOutcome> Experts; // the snapshot's, in their order
    std::optional<TCoefficient> Concordance; // of the counted experts, none for fewer than two
    // The cells the experts disagree on most, as WidestSpreadsOf picks them;
    // none where all agree.
    std::vector<TCellSpread> WidestSpreads;

    bool Computed() const { return Failure.empty(); }
};

// The group's result in the command's order of work, each look-up from
// TGroupLookUp, the sums and their rounding those of ConvolveRow; a group
// triangle whose curve fails stops it as it stops "Расчет" ("Группа, A1: "
// and the message, like an overflow of the group's sums). Then each counted
// expert's own calculation, in their order ("Эксперт «NAME», A3: " and the
// message where it stops), and the agreement. Weights are read first, as
// they decide whose texts are read.
TGroupResult ComputeGroup(const TGroupSnapshot& snapshot);

} // namespace fuzzy
