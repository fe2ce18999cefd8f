/*
 * Steps a bounded integer from two arrow buttons or from the Up and Down keys of an associated
 * edit, caught by an event filter. Both routes end in Step, which reconciles the typed text with
 * the stored position and runs the hooks around the write. Setting limits or position directly
 * clamps the value but leaves the edit's text alone and runs no hook.
 */
#include "TUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(Qt::UpArrow, this)), down_(ArrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::NoFocus);
    // Arrows draw no text; a screen reader speaks these instead.
    up_->setAccessibleName(QStringLiteral("Увеличить"));
    down_->setAccessibleName(QStringLiteral("Уменьшить"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetLimits(int min, int max)
{
    min_ = min;
    max_ = max;
    // std::clamp requires min <= max, so the limits must not arrive reversed.
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
}

void TUpDown::SetAssociate(QLineEdit* edit)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_)
        associate_->installEventFilter(this);
}

void TUpDown::Step(int delta)
{
    int current = position_;
    if (associate_) {
        bool isNumber = false;
        const int typed = associate_->text().toInt(&isNumber);
        // With limits 0 to 100, a typed 42 steps up to 43 whatever position_ holds; a typed 250 or
        // "abc" is passed over and position_ is stepped instead.
        if (isNumber && typed >= min_ && typed <= max_)
            current = typed;
    }
    const int next = std::clamp(current + delta, min_, max_);
    if (next == current)
        return;
    if (BeforeClick)
        BeforeClick();
    // Stored before the text is written, so handlers of the edit's change signal already see the
    // new Position.
    position_ = next;
    if (associate_)
        associate_->setText(QString::number(next));
    if (OnClick)
        OnClick();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Consumed even when the step does nothing at a limit, so the edit itself does not
            // handle these keys.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An odd height gives the spare pixel to the lower button: 23 splits into 11 and 12.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}
