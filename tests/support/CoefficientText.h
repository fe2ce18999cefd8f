#pragma once

#include "fuzzy/Agreement.h"

#include <optional>
#include <string>

// A coefficient as the window writes it, with two decimals; none where it
// is not defined.
inline std::optional<std::string> CoefficientText(const std::optional<fuzzy::TCoefficient>& coefficient)
{
    return coefficient ? std::optional(fuzzy::TwoDecimalsText(*coefficient)) : std::nullopt;
}
