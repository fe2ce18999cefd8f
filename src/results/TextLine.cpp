#include "TextLine.h"

#include <QLabel>

QLabel* MakeTextLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}
