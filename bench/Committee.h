#pragma once

// The experts of a committee as the benchmarks build one from a single
// expert's texts, in the window and in the task file alike.
#include "base/TaskFile.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// `count` experts named "Эксперт 1" on, each the first's texts with one
// rating a grade lower (not below 1): expert e's of alternative e % 6 + 1
// on criterion e / 6 % 6 + 1, so that they mostly disagree a little.
inline std::vector<TExpert> CommitteeOf(const TExpert& first, int count)
{
    std::vector<TExpert> experts;
    for (int e = 0; e < count; ++e) {
        TExpert expert = first;
        expert.Name = ExpertName(e + 1);
        QString& rating = expert.Ratings[std::size_t(e % 6)][std::size_t(e / 6 % 6)];
        rating = QString::number(std::max(1, rating.toInt() - 1));
        experts.push_back(std::move(expert));
    }
    return experts;
}
