#pragma once

#include "Extended.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace fuzzy {

// A triangular fuzzy number: feet From and To, peak Middle.
struct TGrade {
    double From = 0;
    double Middle = 0;
    double To = 0;
};

struct TPoint {
    double X = 0;
    double Y = 0;
};

// The points of one membership curve, in ascending X.
using TCurve = std::vector<TPoint>;

// The extended values nearest 0.01 and 0.005: the steps of scale grades and
// of convolved grades.
inline constexpr Extended ScaleStep = 0.01L;
inline constexpr Extended ResultStep = 0.005L;

// No curve gets more points than this; the sampler fails rather than hang
// where X + step rounds back to X, or exhaust memory on a very wide grade.
inline constexpr std::size_t MaxCurvePoints = 16777216;

// (From + To) / 2 in extended precision. Throws EOverflow.
Extended ComputeMiddle(Extended From, Extended To);

// Rounds to double, failing with EOverflow where the value leaves the
// double range; values too small become zero or denormals.
double StoreAsDouble(Extended value);

// Samples the grade's membership curve with the given step, handing each
// point to append as soon as it is produced, so that the points before a
// failure have been delivered. Throws EZeroDivide or EOverflow.
void SampleCurve(const TGrade& grade, Extended step,
                 const std::function<void(double X, double Y)>& append);

// The same points appended to curve in batches: the fastest form, for
// callers that keep the points in a vector.
void SampleCurve(const TGrade& grade, Extended step, TCurve& curve);

// The whole curve at once.
TCurve SampleCurve(const TGrade& grade, Extended step);

} // namespace fuzzy
