#pragma once

#include <QFont>

// The window's font: 8 points at 96 pixels per inch, 11 pixels without
// internal leading, in the face this system has with the metrics of MS Sans
// Serif.
QFont WindowFont();
