#include "ThinToPixelColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// Column of x, with -1 before the range and `columns` after it.
class ColumnOf {
public:
    ColumnOf(double lower, double upper, int columns)
        : lower_(lower), upper_(upper), scale_(columns / (upper - lower)), columns_(columns)
    {
    }

    long operator()(double x) const
    {
        if (x < lower_)
            return -1;
        if (x > upper_)
            return columns_;
        return std::min<long>(long(std::floor((x - lower_) * scale_)), columns_ - 1);
    }

private:
    double lower_;
    double upper_;
    double scale_;
    long columns_;
};

using Index = SeriesPoints::Index;

// The first index in [first, last) whose column is at least `column`.
Index FirstInColumn(const SeriesPoints& points, const ColumnOf& columnOf, long column, Index first, Index last)
{
    return points.FirstWithX(first, last, [&](double x) { return columnOf(x) >= column; });
}

} // namespace

std::vector<fuzzy::TPoint> ThinToPixelColumns(const SeriesPoints& points, double lower, double upper,
                                              int columns)
{
    std::vector<fuzzy::TPoint> drawn;
    const Index count = points.Size();
    if (count == 0 || columns <= 0 || !(upper > lower))
        return drawn;
    const ColumnOf columnOf(lower, upper, columns);
    Index begin = FirstInColumn(points, columnOf, 0, 0, count);
    if (begin > 0)
        drawn.push_back(points[begin - 1]);
    while (begin < count) {
        const long column = columnOf(points.X(begin));
        if (column >= columns) {
            drawn.push_back(points[begin]);
            break;
        }
        const Index end = FirstInColumn(points, columnOf, column + 1, begin + 1, count);
        if (end - begin <= 4) {
            for (Index i = begin; i < end; ++i)
                drawn.push_back(points[i]);
        } else {
            const auto [min, max] = points.MinMaxY(begin, end);
            Index picked[4] = {begin, std::min(min, max), std::max(min, max), end - 1};
            Index* const pickedEnd = std::unique(std::begin(picked), std::end(picked));
            for (const Index* i = picked; i != pickedEnd; ++i)
                drawn.push_back(points[*i]);
        }
        begin = end;
    }
    return drawn;
}
