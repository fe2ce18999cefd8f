#include "WindowFrame.h"

#include <QWidget>

TSeenFrame SeenFrame(const QWidget& window)
{
    // The frame is known once the window is shown.
    return {window.frameGeometry().size() - window.size(), QPoint()};
}
