#include "Agreement.h"

#include "Convolution.h"
#include "GroupSnapshot.h"
#include "NumberText.h"
#include "TaskSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fuzzy {
namespace {

// Mean ranks, doubled so that they are whole: a group of t alternatives
// tied at place p holds ranks p ... p + t - 1.
std::vector<std::int64_t> DoubledMeanRanks(const std::vector<int>& places)
{
    std::vector<std::int64_t> ranks;
    ranks.reserve(places.size());
    for (const int place : places) {
        const auto tied = std::count(places.begin(), places.end(), place);
        ranks.push_back(2 * std::int64_t{place} + tied - 1);
    }
    return ranks;
}

// Σ (t³ - t) over the groups of t tied alternatives: each of a group's t
// members adds t² - 1.
std::int64_t TieCorrection(const std::vector<int>& places)
{
    std::int64_t correction = 0;
    for (const int place : places) {
        const std::int64_t tied = std::count(places.begin(), places.end(), place);
        correction += tied * tied - 1;
    }
    return correction;
}

} // namespace

Extended TCoefficient::Value() const
{
    const Extended denominator = Root ? std::sqrt(static_cast<Extended>(Denominator)) : Denominator;
    return static_cast<Extended>(Numerator) / denominator;
}

std::string TwoDecimalsText(const TCoefficient& coefficient)
{
    const std::int64_t magnitude = std::llabs(coefficient.Numerator);
    const std::int64_t denominator = coefficient.Denominator;
    std::int64_t hundredths;
    if (!coefficient.Root) {
        // floor(100 |N| / D + 1/2) in whole numbers.
        hundredths = (200 * magnitude + denominator) / (2 * denominator);
    } else {
        // The largest k with k - 1/2 <= 100 |N| / sqrt(D), that is with
        // (2k - 1)² D <= 40000 N², found from the nearest guess.
        const std::int64_t square = 40000 * magnitude * magnitude;
        const auto reaches = [&](std::int64_t k) { return (2 * k - 1) * (2 * k - 1) * denominator <= square; };
        hundredths = static_cast<std::int64_t>(std::floor(
            static_cast<Extended>(magnitude) * 100 / std::sqrt(static_cast<Extended>(denominator)) + 0.5L));
        while (hundredths > 0 && !reaches(hundredths))
            --hundredths;
        while (reaches(hundredths + 1))
            ++hundredths;
    }
    const std::string cents = std::to_string(hundredths % 100);
    return (coefficient.Numerator < 0 && hundredths > 0 ? "-" : "") + std::to_string(hundredths / 100) +
           DecimalSeparator() + (cents.size() < 2 ? "0" : "") + cents;
}

std::optional<TCoefficient> Concordance(const std::vector<std::vector<int>>& rankings)
{
    // One ranking agrees with itself, which says nothing of a group.
    if (rankings.size() < 2)
        return std::nullopt;
    const auto m = static_cast<std::int64_t>(rankings.size());
    const auto n = static_cast<std::int64_t>(rankings.front().size());
    // Doubled: 2 R_i, against 2 × the mean rank sum m (n + 1) / 2.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(n));
    std::int64_t ties = 0;
    for (const std::vector<int>& places : rankings) {
        const std::vector<std::int64_t> ranks = DoubledMeanRanks(places);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += ranks[i];
        ties += TieCorrection(places);
    }
    std::int64_t fourS = 0;
    for (const std::int64_t sum : sums)
        fourS += (sum - m * (n + 1)) * (sum - m * (n + 1));
    const std::int64_t denominator = m * m * (n * n * n - n) - m * ties;
    if (denominator == 0)
        return std::nullopt;
    // 12 S = 3 × 4S.
    return TCoefficient{3 * fourS, denominator, false};
}

std::optional<TCoefficient> RankCorrelation(const std::vector<int>& places, const std::vector<int>& others)
{
    const std::vector<std::int64_t> a = DoubledMeanRanks(places);
    const std::vector<std::int64_t> b = DoubledMeanRanks(others);
    const auto n = static_cast<std::int64_t>(a.size());
    std::int64_t sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sumA += a[i];
        sumB += b[i];
        sumAA += a[i] * a[i];
        sumBB += b[i] * b[i];
        sumAB += a[i] * b[i];
    }
    // n² times the covariance and the variances.
    const std::int64_t varianceA = n * sumAA - sumA * sumA;
    const std::int64_t varianceB = n * sumBB - sumB * sumB;
    if (varianceA == 0 || varianceB == 0)
        return std::nullopt;
    return TCoefficient{n * sumAB - sumA * sumB, varianceA * varianceB, true};
}

std::vector<TCellSpread> WidestSpreadsOf(const TGroupLookUp& lookUp, int alternatives, std::int64_t criteria)
{
    // Gathered in the reading order, which the sort keeps among spreads of
    // one width.
    std::vector<TCellSpread> spreads;
    const auto columns = static_cast<int>(std::clamp<std::int64_t>(criteria, 0, TTaskSnapshot::CopiedCount));
    for (int row = ImportanceRow; row <= alternatives + 1; ++row)
        for (int column = 1; column <= columns; ++column) {
            const std::optional<TGroupLookUp::TGradeRange> range = lookUp.Spread(column, row);
            if (range && range->Least != range->Most)
                spreads.push_back({row - 1, column, range->Least, range->Most});
        }
    const auto width = [](const TCellSpread& spread) { return std::int64_t{spread.Most} - spread.Least; };
    std::stable_sort(spreads.begin(), spreads.end(),
                     [&](const TCellSpread& a, const TCellSpread& b) { return width(a) > width(b); });
    if (spreads.size() > ShownSpreads)
        spreads.resize(ShownSpreads);
    return spreads;
}

} // namespace fuzzy
