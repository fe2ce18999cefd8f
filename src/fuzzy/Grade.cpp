#include "Grade.h"

#include "Errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace fuzzy {
namespace {

[[noreturn]] void FailTooManyPoints()
{
    throw EOverflow("Too many points for one curve (more than " + std::to_string(MaxCurvePoints) + ")");
}

Extended CheckedReciprocal(Extended divisor)
{
    if (divisor == 0)
        throw EZeroDivide();
    const Extended reciprocal = 1 / divisor;
    if (std::isinf(reciprocal))
        throw EOverflow();
    return reciprocal;
}

// One step of the running X advances it by at most twice the step, so a span
// of more than 2 * MaxCurvePoints steps is bound to exceed the point bound;
// such a grade fails at once instead of after filling a curve in vain.
void RejectFarTooManyPoints(const TGrade& grade, Extended step)
{
    if (!(step > 0))
        return;
    const Extended span = std::max<Extended>(grade.Middle, grade.To) - static_cast<Extended>(grade.From);
    if (span / step > 4 * static_cast<Extended>(MaxCurvePoints))
        FailTooManyPoints();
}

// Points are produced in batches by a loop that calls nothing, so that the
// extended-precision values stay in registers, and each batch is handed on
// before the next is produced or a failure is thrown: the points delivered
// are those a point-by-point loop would have delivered.
constexpr std::size_t BatchSize = 512;

// One half of the curve: append (X, ordinate(X)), advance X, repeat while
// X < end. Every operation is rounded to extended on its own (the build
// forbids fused operations); X is rounded back to double after each step.
// Returns the X where the half stopped.
template <class Ordinate, class Deliver>
double SampleHalf(double x, double end, Extended step, Ordinate ordinate, std::size_t& count,
                  Deliver& deliver)
{
    TPoint batch[BatchSize];
    for (;;) {
        const std::size_t room = std::min(BatchSize, MaxCurvePoints - count);
        if (room == 0)
            FailTooManyPoints();
        const bool infiniteBefore = std::isinf(x);
        std::size_t produced = 0;
        bool overflow = false;
        bool more = true;
        // Nothing here may branch on or spill the running X beyond the one
        // store that rounds it: overflow is noted and sorted out afterwards.
        do {
            const double y = static_cast<double>(ordinate(x));
            overflow |= std::fabs(y) > std::numeric_limits<double>::max();
            batch[produced++] = {x, y};
            x = static_cast<double>(x + step);
            more = x < end;
        } while (more && produced < room);
        if (overflow)
            produced = static_cast<std::size_t>(
                std::find_if(batch, batch + produced, [](const TPoint& p) { return std::isinf(p.Y); }) - batch);
        count += produced;
        deliver(batch, produced);
        // An X that overflowed ends the loop (or gives an infinite ordinate
        // next), so the points before it are exactly those handed on. An X
        // that was infinite from the start did not overflow.
        if (overflow || (std::isinf(x) && !infiniteBefore))
            throw EOverflow();
        if (!more)
            return x;
    }
}

template <class Deliver>
void SampleInto(const TGrade& grade, Extended step, Deliver&& deliver)
{
    const Extended from = grade.From;
    const Extended middle = grade.Middle;
    const Extended to = grade.To;

    // The reciprocal is formed first, then multiplied by the offset.
    const Extended rising = CheckedReciprocal(middle - from);
    RejectFarTooManyPoints(grade, step);

    std::size_t count = 0;
    double x = SampleHalf(
        grade.From, grade.Middle, step, [=](double x) { return rising * (x - from); }, count, deliver);

    const Extended falling = -CheckedReciprocal(to - middle);
    SampleHalf(
        x, grade.To, step, [=](double x) { return falling * (x - middle) + 1; }, count, deliver);
}

} // namespace

Extended ComputeMiddle(Extended From, Extended To)
{
    const Extended sum = From + To;
    if (std::isinf(sum))
        throw EOverflow();
    return sum / 2;
}

double StoreAsDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

void SampleCurve(const TGrade& grade, Extended step,
                 const std::function<void(double X, double Y)>& append)
{
    SampleInto(grade, step, [&append](const TPoint* points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            append(points[i].X, points[i].Y);
    });
}

void SampleCurve(const TGrade& grade, Extended step, TCurve& curve)
{
    SampleInto(grade, step, [&curve](const TPoint* points, std::size_t count) {
        curve.insert(curve.end(), points, points + count);
    });
}

TCurve SampleCurve(const TGrade& grade, Extended step)
{
    TCurve curve;
    const Extended span = std::max<Extended>(grade.Middle, grade.To) - static_cast<Extended>(grade.From);
    if (step > 0 && span > 0 && span / step < static_cast<Extended>(MaxCurvePoints))
        curve.reserve(static_cast<std::size_t>(span / step) + 2);
    SampleCurve(grade, step, curve);
    return curve;
}

} // namespace fuzzy
