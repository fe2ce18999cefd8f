/*
 * Pairs a line edit with a label that is its sibling, not its child, so the label must be moved by
 * hand whenever the edit moves.
 */
#include "TLabeledEdit.h"

#include <QLabel>

#include <limits>

TLabeledEdit::TLabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(caption, parent))
{
    label_->setBuddy(this);
    // Any text of any length; QLineEdit would cut it at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

QString TLabeledEdit::ReadText() const
{
    if (OnTextRead)
        OnTextRead();
    return text();
}

void TLabeledEdit::SetBounds(const QRect& edit, const QSize& label)
{
    label_->resize(label);
    setGeometry(edit);
    // A changed label height shifts its top even when the edit stays put and gets no move event.
    PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    label_->move(x(), y() - LabelSpacing - label_->height());
}
