#pragma once

#include "Extended.h"
#include "Grade.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzzy {

struct TPoint {
    double X = 0;
    double Y = 0;
};

// The extended values nearest 0.01 and 0.005: the steps of scale grades and
// of convolved grades.
inline constexpr Extended ScaleStep = 0.01L;
inline constexpr Extended ResultStep = 0.005L;

// The points of one membership curve, in ascending X for a positive step,
// presented without storing them. The running X is kept as runs of points
// with one increment each (a handful per binade the curve crosses), and Y
// is computed when a point is read, with the very operations of the
// point-by-point loop; so a curve of any width costs a few hundred bytes.
class TCurve {
public:
    using Index = std::int64_t;

    enum class Failure { None, ZeroDivide, Overflow, StopsAdvancing };

    // A curve without points.
    TCurve() = default;

    const TGrade& Grade() const { return grade_; }
    Extended Step() const { return step_; }

    Index Count() const { return count_; }
    // The first point of the falling half; Count() where the sampling ended
    // before that half began.
    Index FallingStart() const { return fallingStart_; }

    // The factor of X in Y along the half that holds point `index`.
    Extended Slope(Index index) const { return index < fallingStart_ ? rising_ : falling_; }

    // Point `index`, 0 <= index < Count().
    double X(Index index) const;
    double Y(Index index) const;
    TPoint Point(Index index) const { return {X(index), Y(index)}; }

    // The first index in [first, last) whose X is at least / above x (last
    // when there is none); points are in ascending X.
    Index LowerBound(double x, Index first, Index last) const;
    Index UpperBound(double x, Index first, Index last) const;

    // The first index in [first, last) whose X (or Y) satisfies `reached`,
    // where it holds for a suffix of the range (last when for none). Found
    // by search over the runs, then within one: no point is read twice.
    template <class Reached>
    Index FirstWithX(Index first, Index last, Reached reached) const
    {
        return FirstReached(first, last, [&](Index, double x) { return reached(x); });
    }
    template <class Reached>
    Index FirstWithY(Index first, Index last, Reached reached) const
    {
        return FirstReached(first, last, [&](Index index, double x) { return reached(OrdinateAt(index, x)); });
    }

    // Reads points near one another cheaply.
    class Reader;

    // The failure that ended the sampling, if any, with its message; the
    // points before it are the curve's points.
    Failure FailureKind() const { return failure_; }
    const std::string& FailureMessage() const { return failureMessage_; }
    // Throws that failure as its error kind; returns when there is none.
    void RaiseFailure() const;

    // Hands every point to `visit` in order, without searching.
    void ForEachPoint(const std::function<void(double X, double Y)>& visit) const;

private:
    friend class CurveBuilder;

    // Points first ... (the next run's first) - 1 lie at X0 + (i - first) * Dx.
    struct Run {
        Index First;
        double X0;
        double Dx;
    };

    // The X of the point `offset` places into a run (or just past it): the
    // first point as it was reached, a negative zero included, else
    // X0 + offset * Dx with the product and the sum each rounded to double.
    static double RunX(double x0, double dx, Index offset)
    {
        return offset == 0 ? x0 : x0 + static_cast<double>(offset) * dx;
    }

    std::size_t RunOf(Index index) const;
    Index RunEnd(std::size_t run) const;
    // Inline, as a drawing reads a few points of every column.
    double OrdinateAt(Index index, double x) const
    {
        // Each operation rounded to extended on its own, the result to double.
        if (index < fallingStart_)
            return static_cast<double>(rising_ * (x - static_cast<Extended>(grade_.From)));
        return static_cast<double>(falling_ * (x - static_cast<Extended>(grade_.Middle)) + 1);
    }
    template <class Reached>
    Index FirstReached(Index first, Index last, Reached reached) const;

    TGrade grade_;
    Extended step_ = 0;
    Extended rising_ = 0;
    Extended falling_ = 0;
    std::vector<Run> runs_;
    Index count_ = 0;
    Index fallingStart_ = 0;
    Failure failure_ = Failure::None;
    std::string failureMessage_;
};

// The membership curve of the grade sampled with the given step: from
// From, X advances by the step (added in extended precision, rounded to
// double) while below Middle, then on while below To, each half giving at
// least one point. Never throws: a failure ends the curve and is kept in it.
TCurve SampleCurve(const TGrade& grade, Extended step);

// The same points handed to append one by one; afterwards the failure that
// ended the sampling, if any, is thrown (EZeroDivide or EOverflow).
void SampleCurve(const TGrade& grade, Extended step,
                 const std::function<void(double X, double Y)>& append);

template <class Reached>
TCurve::Index TCurve::FirstReached(Index first, Index last, Reached reached) const
{
    if (first >= last)
        return last;
    const auto pointReached = [&](std::size_t run, Index index) {
        const Run& r = runs_[run];
        return reached(index, RunX(r.X0, r.Dx, index - r.First));
    };
    const std::size_t firstRun = RunOf(first);
    const auto startOf = [&](std::size_t run) { return run == firstRun ? first : runs_[run].First; };
    // The last run whose first point in range has not reached.
    std::size_t low = firstRun;
    if (pointReached(low, first))
        return first;
    std::size_t high = RunOf(last - 1) + 1;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (pointReached(middle, startOf(middle)) ? high : low) = middle;
    }
    // Within it, the first point that has.
    Index notYet = startOf(low);
    Index end = std::min(last, RunEnd(low));
    while (end - notYet > 1) {
        const Index middle = notYet + (end - notYet) / 2;
        (pointReached(low, middle) ? end : notYet) = middle;
    }
    return end;
}

// Reads a curve's points near one another, as a drawing does column by
// column: the run of the point read last is tried first, so that a read
// seldom searches, and searches start from a guess. It finds what the
// curve's own searches find; the curve must outlive it.
class TCurve::Reader {
public:
    // The points First ... End - 1 of one run, at RunX(X0, Dx, i - First);
    // PerDx is 1 / Dx, for guesses.
    struct Stretch {
        Index First = 0;
        Index End = 0;
        double X0 = 0;
        double Dx = 0;
        double PerDx = 0;

        // Where X would reach x if it grew by Dx without rounding: the
        // first index at or past that place, a guess for where it does;
        // -1 where that place lies outside the run.
        Index Reaching(double x) const
        {
            const double steps = (x - X0) * PerDx;
            if (!(steps >= 0 && steps < static_cast<double>(End - First)))
                return -1;
            const Index index = First + static_cast<Index>(steps);
            return static_cast<double>(index - First) < steps ? index + 1 : index;
        }
    };

    explicit Reader(const TCurve& curve) : curve_(curve), ascending_(curve.step_ > 0) {}

    double X(Index index)
    {
        if (index < entered_.First || index >= entered_.End)
            Enter(curve_.RunOf(index));
        return RunX(entered_.X0, entered_.Dx, index - entered_.First);
    }
    double Y(Index index) { return curve_.OrdinateAt(index, X(index)); }
    // Y of point `index`, whose X is x.
    double Y(Index index, double x) const { return curve_.OrdinateAt(index, x); }
    // The run of point `index`, for a walk along it that reads X by Of.
    const Stretch& StretchOf(Index index)
    {
        if (index < entered_.First || index >= entered_.End)
            Enter(curve_.RunOf(index));
        return entered_;
    }
    static double Of(const Stretch& stretch, Index index) { return RunX(stretch.X0, stretch.Dx, index - stretch.First); }
    TPoint Point(Index index)
    {
        const double x = X(index);
        return {x, curve_.OrdinateAt(index, x)};
    }

    // TCurve's searches, started from a guess: they cost the logarithm of
    // the distance between the guess and the answer, however many points
    // lie in [first, last).
    template <class Reached>
    Index FirstWithX(Index first, Index last, Reached reached, Index guess)
    {
        return FirstReachedFrom(guess, first, last, [&](Index index) { return reached(X(index)); });
    }
    template <class Reached>
    Index FirstWithY(Index first, Index last, Reached reached, Index guess)
    {
        return FirstReachedFrom(guess, first, last, [&](Index index) { return reached(Y(index)); });
    }

    // Where in [first, last] X reaches x if it grows by its runs' increments
    // without rounding: the first index whose X is at least x, or one a few
    // places from it. A guess for the searches above.
    Index IndexNear(double x, Index first, Index last);

    // FirstWithX searched from IndexNear(x, first, last), for a `reached`
    // that first holds near where X reaches x. Within the run read last
    // the answer is mostly that guess or the point after it, which two
    // reads settle without a search.
    template <class Reached>
    Index FirstWithXNear(Index first, Index last, Reached reached, double x)
    {
        const Stretch& run = entered_;
        const Index guess = ascending_ ? run.Reaching(x) : -1;
        if (guess > first && guess > run.First && guess < last && guess < run.End) {
            const bool here = reached(Of(run, guess));
            if (here && !reached(Of(run, guess - 1)))
                return guess;
            if (!here && (guess + 1 == last || (guess + 1 < run.End && reached(Of(run, guess + 1)))))
                return guess + 1;
        }
        return FirstWithX(first, last, reached, IndexNear(x, first, last));
    }

private:
    void Enter(std::size_t run);
    template <class ReachedAt>
    static Index FirstReachedFrom(Index guess, Index first, Index last, ReachedAt reachedAt);

    const TCurve& curve_;
    // Runs ascend in X only for a positive step.
    bool ascending_;
    // The run entered last.
    std::size_t run_ = 0;
    Stretch entered_;
};

// From the guess outwards by doubling strides until the answer is enclosed,
// then by halving.
template <class ReachedAt>
TCurve::Index TCurve::Reader::FirstReachedFrom(Index guess, Index first, Index last, ReachedAt reachedAt)
{
    if (first >= last)
        return last;
    guess = std::clamp(guess, first, last);
    // The answer lies in (low, high]: low has not reached (or lies before
    // first), high has (or is last).
    Index low;
    Index high;
    if (guess == last || reachedAt(guess)) {
        high = guess;
        for (Index stride = 1;; stride *= 2) {
            if (high - first < stride) {
                low = first - 1;
                break;
            }
            if (!reachedAt(high - stride)) {
                low = high - stride;
                break;
            }
            high -= stride;
        }
    } else {
        low = guess;
        for (Index stride = 1;; stride *= 2) {
            if (last - low <= stride) {
                high = last;
                break;
            }
            if (reachedAt(low + stride)) {
                high = low + stride;
                break;
            }
            low += stride;
        }
    }
    while (high - low > 1) {
        const Index middle = low + (high - low) / 2;
        (reachedAt(middle) ? high : low) = middle;
    }
    return high;
}

} // namespace fuzzy
