#pragma once

namespace fuzzy {

// Cell values are parsed and combined with a 64-bit mantissa where the
// platform has one (x87 long double); elsewhere this is plain double and
// everything still compiles, with a few point counts differing.
using Extended = long double;

} // namespace fuzzy
