// The sampler on arbitrary grades and steps: every call ends at once, fails
// only with its own kinds and messages, and gives exactly the points of a
// plain point-by-point reading of the algorithm before any failure, both
// read from the curve and delivered one by one.
#include "fuzzy/Curve.h"
#include "fuzzy/Errors.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

using namespace fuzzy;

namespace {

[[noreturn]] void Fail(const char* property, const TGrade& grade, Extended step, std::size_t at)
{
    fprintf(stderr, "property failed: %s at point %zu for grade (%.17g, %.17g, %.17g) step %.21Lg\n", property, at,
            grade.From, grade.Middle, grade.To, step);
    abort();
}

const std::string stopsAdvancing = "Too many points for one curve: X stops advancing at ";

// The algorithm one point at a time, written as plainly as possible.
class ReferenceCurve {
public:
    ReferenceCurve(const TGrade& grade, Extended step) : grade_(grade), step_(step) {}

    // The next point, or false with the failure's message, or false with an
    // empty message at the end of the curve.
    bool Next(TPoint& point, std::string& failure)
    {
        try {
            return Advance(point);
        } catch (const Exception& error) {
            failure = error.Message();
            return false;
        }
    }

private:
    bool Advance(TPoint& point)
    {
        const Extended from = grade_.From, middle = grade_.Middle, to = grade_.To;
        if (phase_ == Phase::Start) {
            if (middle - from == 0)
                throw EZeroDivide();
            if (std::isinf(1 / (middle - from)))
                throw EOverflow();
            x_ = grade_.From;
            phase_ = Phase::Rising;
        } else {
            // Overflow is a finite X becoming infinite.
            const double next = static_cast<double>(x_ + step_);
            if (std::isinf(next) && !std::isinf(x_))
                throw EOverflow();
            const bool more = next < (phase_ == Phase::Rising ? grade_.Middle : grade_.To);
            if (more && next == x_)
                throw EOverflow(stopsAdvancing + RealToText(x_));
            x_ = next;
            if (!more && phase_ == Phase::Falling)
                return false;
            if (!more) {
                if (to - middle == 0)
                    throw EZeroDivide();
                if (std::isinf(1 / (to - middle)))
                    throw EOverflow();
                phase_ = Phase::Falling;
            }
        }
        const Extended y = phase_ == Phase::Rising ? (1 / (middle - from)) * (x_ - from)
                                                   : (-1 / (to - middle)) * (x_ - middle) + 1;
        point = {x_, StoreAsDouble(y)};
        ++count_;
        return true;
    }

    enum class Phase { Start, Rising, Falling };
    TGrade grade_;
    Extended step_;
    Phase phase_ = Phase::Start;
    double x_ = 0;
    std::size_t count_ = 0;
};

// Equal to the last bit, the sign of zero included; any NaN matches any NaN.
// Thrown by the callback to end a long curve early.
struct StopComparing {
    int unused = 0;
};

bool SameBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The serial loop read at point i of a curve too long to follow: point i + 1
// is the next X and its ordinate, and each half goes on exactly while X is
// below its end.
void CheckAround(const TCurve& curve, TCurve::Index i)
{
    const TGrade& grade = curve.Grade();
    const Extended from = grade.From, middle = grade.Middle, to = grade.To;
    const bool rising = i < curve.FallingStart();
    const TPoint point = curve.Point(i);
    const Extended y = rising ? (1 / (middle - from)) * (point.X - from) : (-1 / (to - middle)) * (point.X - middle) + 1;
    if (!SameBits(point.Y, static_cast<double>(y)))
        Fail("the ordinate of a far point", grade, curve.Step(), std::size_t(i));
    if (i + 1 == curve.Count())
        return;
    const double next = static_cast<double>(point.X + curve.Step());
    if (!SameBits(curve.X(i + 1), next))
        Fail("the step to a far point", grade, curve.Step(), std::size_t(i));
    const bool risingNext = i + 1 < curve.FallingStart();
    if ((risingNext && !(next < grade.Middle)) || (!risingNext && !rising && !(next < grade.To)) ||
        (rising && !risingNext && next < grade.Middle))
        Fail("a half's end", grade, curve.Step(), std::size_t(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + 3 * sizeof(double))
        return 0;
    SetDecimalSeparator(".");
    double values[4] = {};
    std::memcpy(values, data + 1, std::min(size - 1, sizeof values));
    TGrade grade{values[0], values[1], values[2]};
    Extended step = data[0] & 1 ? ResultStep : ScaleStep;
    if (data[0] & 2) // the middle as the scale command forms it
        try {
            grade.Middle = StoreAsDouble(ComputeMiddle(grade.From, grade.To));
        } catch (const EOverflow&) {
            return 0;
        }
    // Any step at all, also one that never advances X or runs it backwards.
    if ((data[0] & 4) && size >= 1 + sizeof values)
        step = data[0] & 8 ? -std::fabs(values[3]) : std::fabs(values[3]);

    const TCurve curve = SampleCurve(grade, step);
    const std::string& failure = curve.FailureMessage();
    if (failure != "" && failure != "Floating point division by zero" && failure != "Floating point overflow" &&
        failure.rfind(stopsAdvancing, 0) != 0)
        Fail("a failure's message", grade, step, 0);

    // The first points are compared with the reference, read from the curve
    // and delivered one by one. One input in 64 (chosen by a hash the
    // mutations cannot aim at) follows curves of up to 2 million points to
    // their end; longer curves are checked around points spread over them.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool toTheEnd = std::hash<std::string_view>{}(bytes) % 64 == 0;
    const std::size_t compared = toTheEnd && curve.Count() <= 2'000'000 ? std::size_t(curve.Count()) : 2000;
    ReferenceCurve reference(grade, step);
    std::size_t delivered = 0;
    std::string deliveredFailure;
    try {
        SampleCurve(grade, step, [&](double x, double y) {
            if (delivered == compared)
                throw StopComparing();
            TPoint expected;
            std::string referenceFailure;
            if (!reference.Next(expected, referenceFailure))
                Fail("no more points than the reference", grade, step, delivered);
            if (!SameBits(x, expected.X) || !SameBits(y, expected.Y))
                Fail("the reference's point", grade, step, delivered);
            const TPoint read = curve.Point(TCurve::Index(delivered));
            if (!SameBits(read.X, x) || !SameBits(read.Y, y))
                Fail("a point read as delivered", grade, step, delivered);
            ++delivered;
        });
    } catch (const Exception& error) {
        deliveredFailure = error.Message();
        if (deliveredFailure != failure || (error.Message() == "Floating point division by zero") !=
                                               (dynamic_cast<const EZeroDivide*>(&error) != nullptr))
            Fail("the failure thrown is the curve's", grade, step, delivered);
    } catch (const StopComparing&) {
        for (int k = 0; k < 64; ++k)
            CheckAround(curve, TCurve::Index(std::hash<std::size_t>{}(std::size_t(k) * 0x9E3779B97F4A7C15ull ^
                                                                       std::size_t(curve.Count())) %
                                             std::size_t(curve.Count())));
        CheckAround(curve, curve.Count() - 1);
        CheckAround(curve, curve.FallingStart() - 1);
        return 0;
    }
    if (TCurve::Index(delivered) != curve.Count())
        Fail("delivers the curve's points", grade, step, delivered);
    TPoint unused;
    std::string referenceFailure;
    if (reference.Next(unused, referenceFailure) || referenceFailure != failure)
        Fail("ends where the reference ends, with its failure", grade, step, delivered);
    return 0;
}
