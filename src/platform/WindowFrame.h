#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// What a shown top-level window has around its client as the user sees it:
// the frame's size, and how far the seen frame's top-left lies from where Qt
// puts the window's frame.
struct TSeenFrame {
    QSize Size;
    QPoint Offset;
};
TSeenFrame SeenFrame(const QWidget& window);

// The rectangle of a shown top-level window as the user sees it, its frame
// included.
QRect SeenFrameGeometry(const QWidget& window);
