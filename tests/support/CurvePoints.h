#pragma once

#include "components/TLineSeries.h"
#include "fuzzy/Curve.h"

#include <QList>
#include <QPointF>

// The points of a curve, for comparing whole curves.
QList<QPointF> PointsOf(const TLineSeries& series);
QList<QPointF> PointsOf(const fuzzy::TCurve& curve);
