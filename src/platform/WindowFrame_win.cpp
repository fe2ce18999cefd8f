#include "WindowFrame.h"

#include <QWidget>

#include <dwmapi.h>
#include <windows.h>

TSeenFrame SeenFrame(const QWidget& window)
{
    TSeenFrame frame{window.frameGeometry().size() - window.size(), QPoint()};
    // Qt leaves the borders that Windows 10 draws invisible out of the
    // frame; where they are seen (no desktop composition, as under Wine)
    // they belong to the outer size. The frame as seen is the composed
    // window's bounds, or else the window's rectangle.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT seen{};
    RECT client{};
    if (FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &seen, sizeof seen)) ||
        seen.right <= seen.left)
        GetWindowRect(handle, &seen);
    if (GetClientRect(handle, &client)) {
        const qreal ratio = window.devicePixelRatioF();
        frame.Size = QSize(qRound((seen.right - seen.left - client.right) / ratio),
                           qRound((seen.bottom - seen.top - client.bottom) / ratio));
        frame.Offset =
            window.frameGeometry().topLeft() - QPoint(qRound(seen.left / ratio), qRound(seen.top / ratio));
    }
    return frame;
}
