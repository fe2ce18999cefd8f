#pragma once

#include "SeriesPoints.h"

#include <vector>

// Reduces the points within [lower, upper], spread over `columns` pixel
// columns, to the first, lowest, highest and last point of each column, in
// their order, plus the nearest point outside on either side. A polyline
// through the result lights the pixels of one through every point, but for
// a stroke that ends one pixel longer or shorter where the rasteriser rounds
// a steep line across a column edge. Its size depends on the width only, and
// so does its cost for a kept curve: each column's points are found by a
// search started where the column begins, and their extremes from the
// monotone halves of the curve, searched from the column's end. Column c holds the X whose
// (X - lower) / (upper - lower) * columns rounds down to c; X = upper falls
// into the last column.
std::vector<fuzzy::TPoint> ThinToPixelColumns(const SeriesPoints& points, double lower, double upper,
                                              int columns);
