#pragma once

#include "fuzzy/Curve.h"

#include <string>
#include <vector>

// A membership curve sampled one point after another, as plainly as the
// algorithm can be written: the reference the runs are checked against.
struct SerialCurve {
    std::vector<fuzzy::TPoint> points;
    fuzzy::TCurve::Index fallingStart = 0;
    // The failure's kind (its type name) and message, empty when none.
    std::string errorKind;
    std::string message;
};

SerialCurve SampleSerially(const fuzzy::TGrade& grade, fuzzy::Extended step);
