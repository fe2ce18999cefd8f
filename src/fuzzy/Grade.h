#pragma once

#include "Extended.h"

namespace fuzzy {

// A triangular fuzzy number: feet From and To, peak Middle.
struct TGrade {
    double From = 0;
    double Middle = 0;
    double To = 0;
};

// (From + To) / 2 in extended precision. Throws EOverflow.
Extended ComputeMiddle(Extended From, Extended To);

// Rounds to double, failing with EOverflow where the value leaves the
// double range; values too small become zero or denormals.
double StoreAsDouble(Extended value);

// The grade a scale row is drawn as: its bounds rounded to double, and its
// peak the half-sum of those doubles (not of the parsed values, which can
// differ in the last bit). Throws EOverflow, From's before To's.
TGrade ScaleGrade(Extended From, Extended To);

} // namespace fuzzy
