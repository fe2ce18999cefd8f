#include "ThinToPixelColumns.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Column of x, with -1 before the range and `columns` after it.
class ColumnOf {
public:
    ColumnOf(double lower, double upper, int columns)
        : lower_(lower), upper_(upper), scale_(columns / (upper - lower)), width_((upper - lower) / columns),
          columns_(columns)
    {
    }

    double Width() const { return width_; }
    // Near where column `column` begins: a guess, which searches confirm.
    double Start(long column) const { return lower_ + double(column) * width_; }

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
    double width_;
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

// The first, lowest, highest and last point of column [begin, end).
template <class Points>
void DrawExtremes(Points& points, Index begin, Index end, std::vector<fuzzy::TPoint>& drawn)
{
    const auto [min, max] = points.MinMaxY(begin, end);
    Index picked[4] = {begin, std::min(min, max), std::max(min, max), end - 1};
    Index* const pickedEnd = std::unique(std::begin(picked), std::end(picked));
    for (const Index* i = picked; i != pickedEnd; ++i)
        drawn.push_back(points.Point(*i));
}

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

    // Column by column. Where a column holds many points of one run, the
    // next column begins mostly where the run's increment puts its start,
    // which two or three reads confirm; every X read there is read once.
    std::vector<fuzzy::TPoint> Thin(const ColumnOf& columnOf, int columns)
    {
        std::vector<fuzzy::TPoint> drawn;
        drawn.reserve(4 * std::size_t(columns) + 2);
        const Index count = Size();
        Index begin = FirstInColumn(columnOf, 0, 0, count);
        if (begin > 0)
            drawn.push_back(Point(begin - 1));
        if (begin == count)
            return drawn;
        double xBegin = reader_.X(begin);
        long column = columnOf(xBegin);
        while (column < columns) {
            DrawDenseColumns(columnOf, columns, column, begin, xBegin, drawn);
            if (column >= columns)
                break;
            Next next;
            if (!NextAlongRun(columnOf, column, begin, next)) {
                next.Begin = FirstInColumn(columnOf, column + 1, begin + 1, count);
                next.XBefore = reader_.X(next.Begin - 1);
                if (next.Begin < count) {
                    next.X = reader_.X(next.Begin);
                    next.Column = columnOf(next.X);
                }
            }
            const Index end = next.Begin;
            if (end - begin <= 4) {
                for (Index i = begin; i < end; ++i)
                    drawn.push_back(Point(i));
            } else if (!DrawEnds(begin, xBegin, end, next.XBefore, drawn)) {
                DrawExtremes(*this, begin, end, drawn);
            }
            if (end == count)
                return drawn;
            begin = end;
            xBegin = next.X;
            column = next.Column;
        }
        drawn.push_back(Point(begin));
        return drawn;
    }

private:
    // The first point of a later column, its X and column, and the X of
    // the point before it.
    struct Next {
        Index Begin = 0;
        double X = 0;
        long Column = 0;
        double XBefore = 0;
    };

    // Draws columns from `column` on, each of more than four points by its
    // ends, for as long as the next column begins within `begin`'s run where
    // its increment puts the start of the column after, each column lies in
    // one half and only its last point has its last Y; leaves `column`,
    // `begin` and `xBegin` at the first column it does not draw. As each
    // column is then the one after the last, none waits for the reads of
    // the one before: they are done side by side.
    void DrawDenseColumns(const ColumnOf& columnOf, int columns, long& column, Index& begin, double& xBegin,
                          std::vector<fuzzy::TPoint>& drawn)
    {
        using Reader = fuzzy::TCurve::Reader;
        const Reader::Stretch run = reader_.StretchOf(begin);
        if (!(columnOf.Width() * run.PerDx > 5))
            return;
        const Index fallingStart = points_.Curve().FallingStart();
        // Along a run X grows by Dx exactly, and so a half's Y, of which
        // the points of a column of more than four hold less than 2 in
        // size, by the slope times Dx before rounding; the roundings of a Y
        // take it less than 2^-52 away from that. Where the growth is above
        // 2^-48, no two of the run's points have the same Y, and a column's
        // last Y is its last point's alone.
        const bool distinct =
            std::fabs(points_.Curve().Slope(run.First)) * static_cast<fuzzy::Extended>(run.Dx) > 0x1p-48L;
        // Room for the columns the run reaches into, about.
        const double reach = (Reader::Of(run, run.End - 1) - xBegin) / columnOf.Width() + 2;
        const long room = reach < double(columns - column) ? long(reach) : columns - column;
        const std::size_t used = drawn.size();
        drawn.resize(used + 2 * std::size_t(room));
        fuzzy::TPoint* out = drawn.data() + used;
        long c = column;
        Index first = begin;
        double xFirst = xBegin;
        for (const long roomEnd = column + room; c < roomEnd; ++c) {
            const Index end = run.Reaching(columnOf.Start(c + 1));
            if (end < 0 || end - first <= 4 || end >= run.End || (first < fallingStart && fallingStart < end))
                break;
            const double x = Reader::Of(run, end);
            const double xLast = Reader::Of(run, end - 1);
            if (columnOf(x) != c + 1 || columnOf(xLast) != c)
                break;
            const double yFirst = reader_.Y(first, xFirst);
            const double yLast = reader_.Y(end - 1, xLast);
            if (!distinct && yFirst != yLast) {
                const double before = reader_.Y(end - 2, Reader::Of(run, end - 2));
                if (yFirst < yLast ? before >= yLast : before <= yLast)
                    break;
            }
            *out++ = {xFirst, yFirst};
            *out++ = {xLast, yLast};
            first = end;
            xFirst = x;
        }
        drawn.resize(std::size_t(out - drawn.data()));
        column = c;
        begin = first;
        xBegin = xFirst;
    }

    // The first point after `begin` in a later column than `column`, which
    // `begin` is in, found within `begin`'s run next to where the run's
    // increment puts the next column's start; false where it is not there.
    bool NextAlongRun(const ColumnOf& columnOf, long column, Index begin, Next& next)
    {
        using Reader = fuzzy::TCurve::Reader;
        const Reader::Stretch& run = reader_.StretchOf(begin);
        const Index guess = run.Reaching(columnOf.Start(column + 1));
        if (guess <= begin || guess >= run.End)
            return false;
        const double x = Reader::Of(run, guess);
        const long guessColumn = columnOf(x);
        if (guessColumn > column) {
            const double before = Reader::Of(run, guess - 1);
            if (columnOf(before) > column)
                return false;
            next = {guess, x, guessColumn, before};
            return true;
        }
        if (guess + 1 >= run.End)
            return false;
        const double after = Reader::Of(run, guess + 1);
        const long afterColumn = columnOf(after);
        if (afterColumn <= column)
            return false;
        next = {guess + 1, after, afterColumn, x};
        return true;
    }

    // The drawn points of column [first, last), of more than four points,
    // in the usual case of one half whose last Y only the last point has:
    // its first and last points, both extremes. False, and nothing drawn,
    // otherwise.
    bool DrawEnds(Index first, double xFirst, Index last, double xLast, std::vector<fuzzy::TPoint>& drawn)
    {
        const Index fallingStart = points_.Curve().FallingStart();
        if (first < fallingStart && fallingStart < last)
            return false;
        const double yFirst = reader_.Y(first, xFirst);
        const double yLast = reader_.Y(last - 1, xLast);
        if (yFirst != yLast) {
            const double before = reader_.Y(last - 2);
            if (yFirst < yLast ? before >= yLast : before <= yLast)
                return false;
        }
        drawn.push_back({xFirst, yFirst});
        drawn.push_back({xLast, yLast});
        return true;
    }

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
        } else {
            DrawExtremes(points, begin, end, drawn);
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
        return KeptCurve(points).Thin(columnOf, columns);
    return Thin(MergedPoints(points), columnOf, columns);
}
