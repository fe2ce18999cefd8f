// The sampler on arbitrary grades and steps: every call ends, fails only
// with its own kinds and messages, and delivers exactly the points of a
// plain point-by-point reading of the algorithm before any failure.
#include "fuzzy/Errors.h"
#include "fuzzy/Grade.h"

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

const std::string tooMany = "Too many points for one curve (more than 16777216)";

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
            const Extended span = std::max<Extended>(middle, to) - from;
            if (step_ > 0 && span / step_ > 4.0L * MaxCurvePoints)
                throw EOverflow(tooMany);
            x_ = grade_.From;
            phase_ = Phase::Rising;
        } else {
            // Overflow is a finite X becoming infinite.
            const double next = static_cast<double>(x_ + step_);
            if (std::isinf(next) && !std::isinf(x_))
                throw EOverflow();
            x_ = next;
            const bool more = x_ < (phase_ == Phase::Rising ? grade_.Middle : grade_.To);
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
        if (count_ == MaxCurvePoints)
            throw EOverflow(tooMany);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + 3 * sizeof(double))
        return 0;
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
    // Any positive step; a step that does not advance X is a unit test's case,
    // as every such input would run to the point bound.
    if ((data[0] & 4) && size >= 1 + sizeof values)
        step = std::fabs(values[3]);

    // The first points are compared with the reference. Curves may run to
    // the point bound, seconds of work each, so only one input in 64 (chosen
    // by a hash the mutations cannot aim at) goes on to its end, its further
    // points counted and checked to ascend; the others stop there.
    const std::size_t compared = 2000;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool toTheEnd = std::hash<std::string_view>{}(bytes) % 64 == 0;
    ReferenceCurve reference(grade, step);
    std::size_t delivered = 0;
    double lastX = 0;
    std::string failure;
    try {
        SampleCurve(grade, step, [&](double x, double y) {
            if (delivered == compared && !toTheEnd)
                throw StopComparing();
            if (delivered < compared) {
                TPoint expected;
                std::string referenceFailure;
                if (!reference.Next(expected, referenceFailure))
                    Fail("no more points than the reference", grade, step, delivered);
                if (!SameBits(x, expected.X) || !SameBits(y, expected.Y))
                    Fail("the reference's point", grade, step, delivered);
            } else if (step > 0 && x < lastX) {
                Fail("ascending X", grade, step, delivered);
            }
            lastX = x;
            ++delivered;
        });
    } catch (const EZeroDivide& error) {
        failure = error.Message();
        if (failure != "Floating point division by zero")
            Fail("division message", grade, step, delivered);
    } catch (const EOverflow& error) {
        failure = error.Message();
        if (failure != "Floating point overflow" && failure != tooMany)
            Fail("overflow message", grade, step, delivered);
    } catch (const StopComparing&) {
        return 0;
    }
    if (delivered > MaxCurvePoints)
        Fail("the point bound", grade, step, delivered);
    if (delivered > compared)
        return 0;
    TPoint unused;
    std::string referenceFailure;
    if (reference.Next(unused, referenceFailure) || referenceFailure != failure)
        Fail("ends where the reference ends, with its failure", grade, step, delivered);
    return 0;
}
