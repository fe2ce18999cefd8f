#include "ThinToPixelColumns.h"

#include <algorithm>
#include <iterator>

namespace {

// Column of x, with -1 before the range and `columns` after it.
class ColumnOf {
public:
    ColumnOf(double lower, double upper, int columns)
        : lower_(lower), upper_(upper), scale_(columns / (upper - lower)), columns_(columns)
    {
    }

    // Where column `column` would begin without rounding.
    double Start(long column) const { return lower_ + double(column) / scale_; }

    long operator()(double x) const
    {
        if (x < lower_)
            return -1;
        if (x > upper_)
            return columns_;
        // Not negative here, so that truncating rounds down.
        return std::min<long>(long((x - lower_) * scale_), columns_ - 1);
    }

private:
    double lower_;
    double upper_;
    double scale_;
    long columns_;
};

using Index = SeriesPoints::Index;

// Any points of a chart curve, by search.
class MergedPoints {
public:
    explicit MergedPoints(const SeriesPoints& points) : points_(points) {}

    Index Size() const { return points_.Size(); }
    double X(Index index) const { return points_.X(index); }
    fuzzy::TPoint Point(Index index) const { return points_[index]; }
    Index FirstInColumn(const ColumnOf& columnOf, long column, Index first, Index last) const
    {
        return points_.FirstWithX(first, last, [&](double x) { return columnOf(x) >= column; });
    }
    std::pair<Index, Index> MinMaxY(Index first, Index last) const { return points_.MinMaxY(first, last); }

private:
    const SeriesPoints& points_;
};

// The points of a kept curve alone, in ascending X, read where the columns
// lie: a column's points are found by a search started where it begins,
// and the extremes of a column within one half from its ends, as Y is
// monotone along a half. So a column costs the same however many points
// the curve has.
class KeptCurve {
public:
    explicit KeptCurve(const SeriesPoints& points) : points_(points), reader_(points.Curve()) {}

    Index Size() const { return points_.Size(); }
    double X(Index index) { return reader_.X(index); }
    fuzzy::TPoint Point(Index index) { return {reader_.X(index), Y(index)}; }
    Index FirstInColumn(const ColumnOf& columnOf, long column, Index first, Index last)
    {
        return reader_.FirstWithXNear(
            first, last, [&](double x) { return columnOf(x) >= column; }, columnOf.Start(column));
    }
    // As SeriesPoints::MinMaxY finds them: the earliest of equal ones.
    std::pair<Index, Index> MinMaxY(Index first, Index last)
    {
        const Index fallingStart = points_.Curve().FallingStart();
        if (first < fallingStart && fallingStart < last)
            return points_.MinMaxY(first, last);
        const double yFirst = Y(first);
        const double yLast = Y(last - 1);
        if (yFirst == yLast)
            return {first, first};
        const bool rising = yFirst < yLast;
        const auto reached = [&](double y) { return rising ? y >= yLast : y <= yLast; };
        // Mostly the last point alone has the last Y.
        const Index reaching = reached(Y(last - 2)) ? reader_.FirstWithY(first, last, reached, last - 2) : last - 1;
        return rising ? std::pair(first, reaching) : std::pair(reaching, first);
    }

    // The drawn points of a column of more than four points, in the usual
    // case of one half whose last Y only the last point has: its first and
    // last points, both extremes, read once. False, and nothing drawn,
    // otherwise.
    bool DrawColumn(Index first, Index last, std::vector<fuzzy::TPoint>& drawn)
    {
        const Index fallingStart = points_.Curve().FallingStart();
        if (first < fallingStart && fallingStart < last)
            return false;
        const fuzzy::TPoint start = reader_.Point(first);
        const fuzzy::TPoint end = reader_.Point(last - 1);
        if (start.Y != end.Y) {
            const double before = reader_.Y(last - 2);
            if (start.Y < end.Y ? before >= end.Y : before <= end.Y)
                return false;
        }
        drawn.push_back(start);
        drawn.push_back(end);
        return true;
    }

private:
    // A column's ends are read for its extremes and again as drawn points.
    double Y(Index index)
    {
        Known& known = known_[static_cast<std::size_t>(index) % std::size(known_)];
        if (known.At != index)
            known = {index, reader_.Y(index)};
        return known.Y;
    }

    struct Known {
        Index At = -1;
        double Y = 0;
    };

    const SeriesPoints& points_;
    fuzzy::TCurve::Reader reader_;
    Known known_[8];
};

template <class Points>
bool DrawnAtOnce(Points& points, Index first, Index last, std::vector<fuzzy::TPoint>& drawn)
{
    if constexpr (requires { points.DrawColumn(first, last, drawn); })
        return points.DrawColumn(first, last, drawn);
    return false;
}

template <class Points>
std::vector<fuzzy::TPoint> Thin(Points&& points, const ColumnOf& columnOf, int columns)
{
    std::vector<fuzzy::TPoint> drawn;
    drawn.reserve(4 * std::size_t(columns) + 2);
    const Index count = points.Size();
    Index begin = points.FirstInColumn(columnOf, 0, 0, count);
    if (begin > 0)
        drawn.push_back(points.Point(begin - 1));
    while (begin < count) {
        const long column = columnOf(points.X(begin));
        if (column >= columns) {
            drawn.push_back(points.Point(begin));
            break;
        }
        const Index end = points.FirstInColumn(columnOf, column + 1, begin + 1, count);
        if (end - begin <= 4) {
            for (Index i = begin; i < end; ++i)
                drawn.push_back(points.Point(i));
        } else if (!DrawnAtOnce(points, begin, end, drawn)) {
            const auto [min, max] = points.MinMaxY(begin, end);
            Index picked[4] = {begin, std::min(min, max), std::max(min, max), end - 1};
            Index* const pickedEnd = std::unique(std::begin(picked), std::end(picked));
            for (const Index* i = picked; i != pickedEnd; ++i)
                drawn.push_back(points.Point(*i));
        }
        begin = end;
    }
    return drawn;
}

} // namespace

std::vector<fuzzy::TPoint> ThinToPixelColumns(const SeriesPoints& points, double lower, double upper,
                                              int columns)
{
    if (points.Empty() || columns <= 0 || !(upper > lower))
        return {};
    const ColumnOf columnOf(lower, upper, columns);
    // A kept curve ascends in X for a positive step.
    if (!points.HasAddedPoints() && points.Curve().Step() > 0)
        return Thin(KeptCurve(points), columnOf, columns);
    return Thin(MergedPoints(points), columnOf, columns);
}
