/*
 * Shifts Qt's frame corner by SeenFrame's offset and adds its size to the client's.
 */
#include "WindowFrame.h"

#include <QWidget>

QRect SeenFrameGeometry(const QWidget& window)
{
    const TSeenFrame frame = SeenFrame(window);
    return {window.frameGeometry().topLeft() - frame.Offset, window.size() + frame.Size};
}
