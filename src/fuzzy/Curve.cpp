#include "Curve.h"

#include "Errors.h"
#include "NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace fuzzy {
namespace {

using Index = TCurve::Index;

// One step of the running X: the step added in extended precision, the sum
// rounded to double.
double Advance(double x, Extended step)
{
    return static_cast<double>(x + step);
}

// The binary exponent of a finite nonzero x, as std::ilogb gives it; read
// from its bits where x is normal.
int Exponent(double x)
{
    const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff);
    return biased != 0 ? biased - 1023 : std::ilogb(x);
}

// 2^n for the exponents of normal doubles.
double PowerOfTwo(int n)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

struct RunPlan {
    double Dx = 0;
    // Points x, x + Dx, ...: the run; fewer than 2 when none applies.
    Index Count = 0;
};

// A positive finite step as Mantissa * 2^Power, the mantissa an integer
// of 64 bits, so that its value in units of any power of two is split into
// whole units and a fraction by shifts rather than by rounding in extended
// precision, which would switch the x87 rounding mode each time.
struct StepBits {
    std::uint64_t Mantissa = 0;
    int Power = 0;

    explicit StepBits(Extended step)
    {
        const Extended size = std::fabs(step);
        if (!(size > 0) || std::isinf(size))
            return;
        int exponent = 0;
        const Extended fraction = std::frexp(size, &exponent);
        Mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        Power = exponent - 64;
    }

    // The whole units of 2^unit in the step, where they are fewer than
    // 2^63, and whether a fraction of one remains.
    std::pair<Index, bool> Units(int unit) const
    {
        const int shift = unit - Power;
        if (shift >= 64)
            return {0, Mantissa != 0};
        return {static_cast<Index>(Mantissa >> shift), (Mantissa & ((std::uint64_t(1) << shift) - 1)) != 0};
    }
};

// How far the running X from x moves by one constant increment, and the
// number of points, starting with x, that it gives before the half ends at
// `end` or the closed form stops holding.
//
// Within the binade of a finite nonzero x (|x| in [2^e, 2^(e+1))) doubles
// are the multiples of u = 2^max(e - 52, -1074), and the extended grid is
// u / 2^11 or finer, aligned with it. While the exact sum x + step stays in
// the binade, it therefore rounds to x + H for one H, and x + H rounds to
// double as x + D, where D can depend on the last bit of x / u only when H
// lies halfway between two multiples of u. Such a tie rounds to an even
// multiple, after which D no longer changes. So two equal increments in a
// row stay equal for as long as the sums stay in the binade, which is plain
// integer arithmetic in units of u.
RunPlan PlanRun(double x, Extended step, const StepBits& bits, double end)
{
    if (!std::isfinite(x) || x == 0 || !(std::fabs(step) > 0) || std::isinf(step))
        return {};
    // Worked out for a rising X; a falling X is its mirror image, as both
    // roundings are symmetric.
    const bool up = step > 0;
    const double ox = up ? x : -x;
    const Extended oh = up ? step : -step;
    const int e = Exponent(ox);
    const int uexp = std::max(e - 52, -1074);
    const Index bottom = Index(1) << (e - uexp);
    const Index top = 2 * bottom;
    // Scaling by 2^-uexp and back is exact; where both are normal doubles
    // it is one multiplication each, as it is for every X but the tiniest.
    const bool normal = uexp >= std::numeric_limits<double>::min_exponent - 1;
    const double toUnits = normal ? PowerOfTwo(-uexp) : 0;
    const auto scaled = [&](Extended value) {
        return normal ? value * static_cast<Extended>(toUnits) : std::ldexp(value, -uexp);
    };
    const Extended stepUnits = scaled(oh);
    if (!(stepUnits < static_cast<Extended>(top)))
        return {};
    const auto units = [&](double value) {
        return static_cast<Index>(normal ? value * toUnits : std::ldexp(value, -uexp));
    };

    // The largest multiple of u whose exact sum with the step stays in the
    // binade: below 2^(e+1) for a positive x, at or below -2^e for a
    // negative one.
    Index whole = 0;
    bool fraction = false;
    if (normal) {
        // Below 2^53 units here, so shifted by more than the mantissa's 10
        // bits above that.
        std::tie(whole, fraction) = bits.Units(uexp);
    } else {
        whole = static_cast<Index>(std::floor(stepUnits));
        fraction = static_cast<Extended>(whole) != stepUnits;
    }
    Index last = ox > 0 ? top - 1 - whole : -bottom - (whole + (fraction ? 1 : 0));
    const Index k0 = units(ox);
    if (k0 >= last)
        return {};
    const double x1 = Advance(x, step);
    if (!std::isfinite(x1))
        return {};
    const Index k1 = units(up ? x1 : -x1);
    const Index d = k1 - k0;
    // In the top binade the sum may round up to 2^1024, which overflows:
    // such a step is taken plainly, so that it fails as it should.
    if (e == std::numeric_limits<double>::max_exponent - 1 && ox > 0)
        last = std::min(last, top - 1 - d);
    if (d <= 0 || k1 > last)
        return {};
    const double x2 = Advance(x1, step);
    if (!std::isfinite(x2) || units(up ? x2 : -x2) - k1 != d)
        return {};

    Index count = (last - k0) / d + 1;
    // Every point after the first must lie below the end.
    if (!up) {
        if (!(x1 < end))
            return {};
    } else if (!(end > x)) {
        return {};
    } else {
        const Extended endUnits = scaled(static_cast<Extended>(end));
        const bool endInBinade = ox > 0 ? endUnits < top : endUnits <= -bottom;
        // In the binade end is a few units from x, where scaling it as a
        // double is as exact, and truncating it takes no rounding mode.
        if (endInBinade)
            count = std::min(count, (units(end) - k0 - 1) / d + 1);
    }
    const double dx =
        normal ? static_cast<double>(d) * PowerOfTwo(uexp) : std::ldexp(static_cast<double>(d), uexp);
    return {up ? dx : -dx, count};
}

} // namespace

// Builds a curve the way the point-by-point loop runs, one run at a time.
class CurveBuilder {
public:
    CurveBuilder(TCurve& curve, const TGrade& grade, Extended step) : curve_(curve)
    {
        curve_.grade_ = grade;
        curve_.step_ = step;
    }

    void Sample()
    {
        TCurve& c = curve_;
        const Extended from = c.grade_.From;
        const Extended middle = c.grade_.Middle;
        const Extended to = c.grade_.To;
        // While the rising half is sampled every point is a rising one.
        c.fallingStart_ = std::numeric_limits<Index>::max();
        // The reciprocal is formed first, then multiplied by the offset.
        if (!Reciprocal(middle - from, c.rising_)) {
            c.fallingStart_ = 0;
            return;
        }
        double x = c.grade_.From;
        const bool risen = SampleHalf(x, c.grade_.Middle);
        c.fallingStart_ = c.count_;
        if (!risen || !Reciprocal(to - middle, c.falling_))
            return;
        c.falling_ = -c.falling_;
        SampleHalf(x, c.grade_.To);
    }

private:
    bool Reciprocal(Extended divisor, Extended& reciprocal)
    {
        if (divisor == 0)
            return Fail(TCurve::Failure::ZeroDivide, ZeroDivideMessage);
        reciprocal = 1 / divisor;
        if (std::isinf(reciprocal))
            return Fail(TCurve::Failure::Overflow, OverflowMessage);
        return true;
    }

    // Appends (X, Y) from x while X < end, the first point unconditionally,
    // and leaves x where the half stopped. False when the sampling failed.
    bool SampleHalf(double& x, double end)
    {
        const Extended step = curve_.step_;
        const StepBits bits(step);
        for (;;) {
            const RunPlan run = PlanRun(x, step, bits, end);
            if (run.Count >= 2) {
                const Index finite = FiniteOrdinates(x, run.Dx, run.Count);
                Append(x, run.Dx, finite);
                if (finite < run.Count)
                    return Fail(TCurve::Failure::Overflow, OverflowMessage);
                // The next run starts at the point just past this one.
                x = TCurve::RunX(x, run.Dx, run.Count);
                if (!(x < end))
                    return true;
                continue;
            }
            if (std::isinf(curve_.OrdinateAt(curve_.count_, x)))
                return Fail(TCurve::Failure::Overflow, OverflowMessage);
            Append(x, 0, 1);
            const double next = Advance(x, step);
            // An X that was infinite from the start does not overflow.
            if (std::isinf(next) && !std::isinf(x))
                return Fail(TCurve::Failure::Overflow, OverflowMessage);
            const bool more = next < end;
            // Nothing else can keep a half from ending.
            if (more && next == x)
                return Fail(TCurve::Failure::StopsAdvancing,
                            "Too many points for one curve: X stops advancing at " + RealToText(x));
            x = next;
            if (!more)
                return true;
        }
    }

    // The number of points of a run before the first whose Y leaves the
    // double range. Y is monotone along a half (every rounding is), so the
    // points with a finite Y form one stretch.
    Index FiniteOrdinates(double x0, double dx, Index count) const
    {
        const auto overflows = [&](Index i) {
            return std::isinf(curve_.OrdinateAt(curve_.count_ + i, TCurve::RunX(x0, dx, i)));
        };
        if (overflows(0))
            return 0;
        if (!overflows(count - 1))
            return count;
        Index finite = 0;
        Index infinite = count - 1;
        while (infinite - finite > 1) {
            const Index middle = finite + (infinite - finite) / 2;
            (overflows(middle) ? infinite : finite) = middle;
        }
        return infinite;
    }

    void Append(double x0, double dx, Index count)
    {
        if (count == 0)
            return;
        curve_.runs_.push_back({curve_.count_, x0, dx});
        curve_.count_ += count;
    }

    bool Fail(TCurve::Failure kind, std::string message)
    {
        curve_.failure_ = kind;
        curve_.failureMessage_ = std::move(message);
        return false;
    }

    TCurve& curve_;
};

std::size_t TCurve::RunOf(Index index) const
{
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                        [](Index i, const Run& run) { return i < run.First; });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

TCurve::Index TCurve::RunEnd(std::size_t run) const
{
    return run + 1 < runs_.size() ? runs_[run + 1].First : count_;
}

double TCurve::X(Index index) const
{
    const Run& run = runs_[RunOf(index)];
    return RunX(run.X0, run.Dx, index - run.First);
}

double TCurve::Y(Index index) const
{
    return OrdinateAt(index, X(index));
}

void TCurve::Reader::Enter(std::size_t run)
{
    run_ = run;
    const Run& r = curve_.runs_[run];
    entered_.First = r.First;
    entered_.End = curve_.RunEnd(run);
    entered_.X0 = r.X0;
    entered_.Dx = r.Dx;
    entered_.PerDx = 1 / r.Dx;
}

TCurve::Index TCurve::Reader::IndexNear(double x, Index first, Index last)
{
    const std::vector<Run>& runs = curve_.runs_;
    if (first >= last || runs.empty() || !ascending_)
        return first;
    // The run whose first X is the last not above x: the one entered last
    // when it is that one.
    const bool inEntered = entered_.First < entered_.End && !(x < entered_.X0) &&
                           (run_ + 1 == runs.size() || x < runs[run_ + 1].X0);
    if (!inEntered) {
        const auto after =
            std::upper_bound(runs.begin(), runs.end(), x, [](double value, const Run& r) { return value < r.X0; });
        if (after == runs.begin())
            return first;
        Enter(static_cast<std::size_t>(after - runs.begin()) - 1);
    }
    // The steps from the run's first point; not a number where the run's Dx is 0.
    const double steps = std::ceil((x - entered_.X0) * entered_.PerDx);
    Index index = entered_.First;
    if (steps >= static_cast<double>(entered_.End - entered_.First))
        index = entered_.End;
    else if (steps > 0)
        index = entered_.First + static_cast<Index>(steps);
    return std::clamp(index, first, last);
}

TCurve::Index TCurve::LowerBound(double x, Index first, Index last) const
{
    return FirstWithX(first, last, [x](double point) { return !(point < x); });
}

TCurve::Index TCurve::UpperBound(double x, Index first, Index last) const
{
    return FirstWithX(first, last, [x](double point) { return !(point <= x); });
}

void TCurve::RaiseFailure() const
{
    switch (failure_) {
    case Failure::None:
        return;
    case Failure::ZeroDivide:
        throw EZeroDivide(failureMessage_);
    case Failure::Overflow:
    case Failure::StopsAdvancing:
        throw EOverflow(failureMessage_);
    }
}

void TCurve::ForEachPoint(const std::function<void(double X, double Y)>& visit) const
{
    // In batches: the abscissas first, then the ordinates in a loop that
    // keeps the half's constants in registers, then the calls.
    constexpr Index Batch = 256;
    double xs[Batch];
    double ys[Batch];
    const Extended from = grade_.From;
    const Extended middle = grade_.Middle;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        const Index count = RunEnd(r) - run.First;
        const bool rising = run.First < fallingStart_;
        for (Index done = 0; done < count; done += Batch) {
            const Index n = std::min(Batch, count - done);
            for (Index j = 0; j < n; ++j)
                xs[j] = RunX(run.X0, run.Dx, done + j);
            if (rising) {
                const Extended rise = rising_;
                for (Index j = 0; j < n; ++j)
                    ys[j] = static_cast<double>(rise * (xs[j] - from));
            } else {
                const Extended fall = falling_;
                for (Index j = 0; j < n; ++j)
                    ys[j] = static_cast<double>(fall * (xs[j] - middle) + 1);
            }
            for (Index j = 0; j < n; ++j)
                visit(xs[j], ys[j]);
        }
    }
}

TCurve SampleCurve(const TGrade& grade, Extended step)
{
    TCurve curve;
    CurveBuilder(curve, grade, step).Sample();
    return curve;
}

void SampleCurve(const TGrade& grade, Extended step,
                 const std::function<void(double X, double Y)>& append)
{
    const TCurve curve = SampleCurve(grade, step);
    curve.ForEachPoint(append);
    curve.RaiseFailure();
}

} // namespace fuzzy
