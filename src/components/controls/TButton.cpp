/*
 * Makes Enter press the button outside dialogs too, where Qt leaves autoDefault off.
 */
#include "TButton.h"

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(true);
}
