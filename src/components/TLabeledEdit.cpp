/*
 * Keeps a caption label above a line edit; the label is a sibling, not a child, so each move of
 * the edit repositions it.
 */
#include "TLabeledEdit.h"

#include <QLabel>

TLabeledEdit::TLabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(caption, parent))
{
    label_->setBuddy(this);
}

void TLabeledEdit::SetBounds(const QRect& edit, const QSize& label)
{
    label_->resize(label);
    setGeometry(edit);
    // A label resized without the edit moving gets no move event.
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
