#pragma once

#include "Extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How far the experts agree: Kendall's W, the rank correlations and the widest spreads.
namespace fuzzy {

class TGroupLookUp;

// A coefficient worked out from whole numbers, kept so that it can be
// rounded exactly: Numerator / Denominator, or Numerator / sqrt(Denominator)
// where Root; Denominator > 0.
struct TCoefficient {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;
    bool Root = false;

    Extended Value() const;
};

// With two decimals and the current separator, halves away from zero, and
// no sign where it rounds to zero: "0,93", "-0,13", "0,00". For magnitudes
// of at most 1 and Denominators below 2^47.
std::string TwoDecimalsText(const TCoefficient& coefficient);

// Kendall's coefficient of concordance of rankings given as places (1, 1, 3
// for a tie in front), each of the same alternatives: W = 12 S / (m² (n³ - n)
// - m ΣT) over the mean ranks, T = Σ (t³ - t) over each ranking's groups of
// t tied alternatives. None for fewer than two rankings, and where the
// denominator is 0: one alternative, or every ranking ties everything. The
// window writes that "не определена".
std::optional<TCoefficient> Concordance(const std::vector<std::vector<int>>& rankings);

// The Pearson correlation of two rankings' mean ranks; none where either
// ties everything. The window writes that "—".
std::optional<TCoefficient> RankCorrelation(const std::vector<int>& places, const std::vector<int>& others);

// A reference cell the experts disagree on: the importance of criterion
// Criterion where Alternative is 0, else that alternative's rating on it.
struct TCellSpread {
    int Alternative = 0;
    int Criterion = 0;
    std::int32_t Least = 0;
    std::int32_t Most = 0;
};
// How many of the widest spreads the result keeps.
inline constexpr std::size_t ShownSpreads = 6;

// The cells the group's look-up read that the experts disagree on, of the
// importance row and the ratings of alternatives 1 ... `alternatives`, in
// the first `criteria` columns copied: at most ShownSpreads, widest first,
// those of one width in the reference table's reading order (the
// importances C1 ... Cn, then A1's ratings, A2's, and so on).
std::vector<TCellSpread> WidestSpreadsOf(const TGroupLookUp& lookUp, int alternatives, std::int64_t criteria);

} // namespace fuzzy
