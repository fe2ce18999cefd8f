/*
 * Samples a triangular curve in two halves, rising to Middle and then falling to To, each X being
 * the one before plus the step. A failure ends the sampling and is stored as kind and message
 * beside the points already made.
 */
#include "SerialCurve.h"

#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <cmath>
#include <typeinfo>

SerialCurve SampleSerially(const fuzzy::TGrade& grade, fuzzy::Extended step)
{
    using fuzzy::Extended;
    SerialCurve sampled;
    const Extended from = grade.From, middle = grade.Middle, to = grade.To;
    // Leaves x at the first value not below end, where the next half starts: from 0 to 1 by 0.4 it
    // samples 0, 0.4 and 0.8, and falling begins at 1.2.
    const auto half = [&](double& x, double end, auto ordinate) {
        for (;;) {
            sampled.points.push_back({x, fuzzy::StoreAsDouble(ordinate(x))});
            const double next = static_cast<double>(x + step);
            if (std::isinf(next) && !std::isinf(x))
                throw fuzzy::EOverflow();
            const bool more = next < end;
            if (more && next == x)
                throw fuzzy::EOverflow("Too many points for one curve: X stops advancing at " +
                                       fuzzy::RealToText(x));
            x = next;
            if (!more)
                return;
        }
    };
    try {
        if (middle - from == 0)
            throw fuzzy::EZeroDivide();
        const Extended rising = 1 / (middle - from);
        double x = grade.From;
        half(x, grade.Middle, [&](double at) { return rising * (at - from); });
        sampled.fallingStart = fuzzy::TCurve::Index(sampled.points.size());
        if (to - middle == 0)
            throw fuzzy::EZeroDivide();
        const Extended falling = -(1 / (to - middle));
        half(x, grade.To, [&](double at) { return falling * (at - middle) + 1; });
    } catch (const fuzzy::Exception& error) {
        // Still 0 when the rising half failed: its points then all count as rising.
        if (sampled.fallingStart == 0)
            sampled.fallingStart = fuzzy::TCurve::Index(sampled.points.size());
        sampled.errorKind = typeid(error).name();
        sampled.message = error.what();
    }
    return sampled;
}
