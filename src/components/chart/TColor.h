#pragma once

#include <QColor>

#include <cstdint>

// A colour as the window describes it: $00BBGGRR, or, when negative, a
// system colour named by its low byte.
using TColor = std::int32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008u);
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);

// System colours come from the application palette; one that names no
// colour we know (such as -1) is drawn black.
QColor ToQColor(TColor color);
