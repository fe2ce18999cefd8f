#pragma once

#include <functional>

class QWidget;

// Runs `work` once the widget has painted its next frame, from the event
// loop, so that what the user waits to see is on the screen first. A widget
// that does not paint soon (hidden, minimised) does not hold the work back
// for long.
void RunAfterNextPaint(QWidget& widget, std::function<void()> work);
