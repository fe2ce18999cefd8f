#pragma once

#include <QString>
#include <QStringList>

class TCalculation;

// The columns of the results, in the order shown and copied.
enum class TResultColumn { Alternative, From, Middle, To, Centroid, Place };
inline constexpr int ResultColumnCount = 6;

// "Альтернатива", "От", "Середина", "До", "Центр тяжести", "Место".
QStringList ResultHeads();
// One result as the table shows it: "A1" ... "A6", numbers as the cells
// write them (the current decimal separator), the place or "" while the set
// is incomplete.
QString ResultText(const TCalculation& calculation, int alternative, TResultColumn column);
// The heads and every result, alternatives in order, as lines of
// tab-separated texts, each line ending in a line break.
QString ResultsData(const TCalculation& calculation);
