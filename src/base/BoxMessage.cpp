/*
 * Prepares a message for display by ending it, making its control characters visible and then
 * shortening it.
 */
#include "BoxMessage.h"

#include "ControlCharacters.h"

QString BoxMessage(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    // After the stop test: a final line feed is below "." and gets no stop, but its symbol would.
    text = WithVisibleControls(text);
    if (text.size() > 2 * BoxTextKept + 1) {
        // A cut through a surrogate pair drops its half.
        qsizetype head = BoxTextKept;
        if (text.at(head - 1).isHighSurrogate())
            --head;
        qsizetype tail = BoxTextKept;
        if (text.at(text.size() - tail).isLowSurrogate())
            --tail;
        text = text.left(head) + QChar(0x2026) + text.right(tail);
    }
    return text;
}
