/*
 * Splits each alternative's centre of gravity into parts by criterion and turns such parts into
 * whole percentages.
 */
#include "Contributions.h"

#include "Convolution.h"
#include "Ranking.h"

#include <cmath>

namespace fuzzy {

std::vector<TContribution> CriterionParts(const TParsedTask& task)
{
    std::vector<TContribution> contributions;
    for (int i = 1; i <= task.Alternatives(); ++i) {
        // Row 1 holds the importances, so alternative 1 is read from row 2, though its result is
        // at index 0.
        const int row = i + 1;
        TContribution contribution;
        contribution.Centre = Centroid(task.Results()[static_cast<std::size_t>(i - 1)]);
        for (int k = 1; k <= task.Criteria(); ++k) {
            const auto product = [&](int scaleColumn) {
                return task.NamedValue(k, row, scaleColumn).Value *
                       task.NamedValue(k, ImportanceRow, scaleColumn).Value;
            };
            // Scale columns 1, 3, 2: From, Middle, To, as the centre adds them.
            contribution.Parts.push_back((product(1) + product(3) + product(2)) / 3);
        }
        contributions.push_back(std::move(contribution));
    }
    return contributions;
}

std::optional<int> SharePercent(const std::vector<Extended>& parts, std::size_t part)
{
    Extended whole = 0;
    // Absolute values keep opposite signs from cancelling: 3 and -1 give 4, hence 75 and 25
    // percent.
    for (const Extended value : parts)
        whole += std::fabs(value);
    if (whole == 0)
        return std::nullopt;
    // Each share is rounded on its own, so three equal parts give 33 each, 99 in all.
    return static_cast<int>(std::floor(std::fabs(parts[part]) / whole * 100 + 0.5L));
}

} // namespace fuzzy
