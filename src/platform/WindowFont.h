#pragma once

#include <QFont>

// The window's font: 8 points at 96 pixels per inch, 11 pixels without
// internal leading, in the face this system has with the metrics of MS Sans
// Serif; the pictures of control characters, which it lacks, are taken from
// the program's own font of them (ControlPicturesFallback).
QFont WindowFont();
