#pragma once

#include <QIcon>

// The application's icon, two overlapping triangles, in every size it is
// rendered in (16 ... 256 pixels); the window manager and the task bar pick
// the one nearest to what they show.
QIcon ApplicationIcon();
