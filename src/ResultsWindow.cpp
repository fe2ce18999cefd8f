#include "ResultsWindow.h"

#include "ResultsTable.h"

#include <QAccessibleWidget>
#include <QActionEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Between the main window's frame and this one's.
constexpr int Gap = 4;
// Beside the main window it may be narrower than its table, which then
// scrolls, down to this; below that it rather goes under the main window.
constexpr int NarrowestBeside = 320;

// Announced as a window, not as a bare widget.
QAccessibleInterface* AccessibleAsWindow(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<ResultsWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

ResultsWindow::ResultsWindow(const TCalculation& calculation, QWidget* owner)
    : QWidget(owner, Qt::Tool), owner_(owner)
{
    static const bool roleInstalled = (QAccessible::installFactory(AccessibleAsWindow), true);
    Q_UNUSED(roleInstalled);
    setWindowTitle(QStringLiteral("Результаты"));
    setAccessibleName(QStringLiteral("Результаты"));
    // A window does not take its owner's font by itself; set before the
    // table is made, its headers take it too.
    setFont(owner->font());
    table_ = new ResultsTable(calculation, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);

    // The owner's commands with their shortcuts, also those it gets later.
    addActions(owner->actions());
    owner->installEventFilter(this);
}

void ResultsWindow::Open()
{
    if (!placed_) {
        resize(sizeHint());
        PlaceBesideOwner();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void ResultsWindow::PlaceBesideOwner()
{
    const QRect owner = owner_->frameGeometry();
    const QRect room = owner_->screen()->availableGeometry();
    // Until it is shown its own frame is unknown; the owner's is a fair guess.
    const QSize frame = owner.size() - owner_->geometry().size();
    const QSize outer = size() + frame;
    const auto fitHeight = [&](int top) {
        // Up the screen as far as it takes to fit above its bottom edge.
        return std::max(room.top(), std::min(top, room.bottom() + 1 - outer.height()));
    };
    // Right of the owner, else left of it, narrowed to the room there.
    const int rightRoom = room.right() - owner.right() - Gap;
    const int leftRoom = owner.left() - Gap - room.left();
    for (const int side : {rightRoom, leftRoom}) {
        const int width = std::min(outer.width(), side);
        if (width >= std::min(outer.width(), NarrowestBeside) && outer.height() <= room.height()) {
            resize(width - frame.width(), height());
            const int left = side == rightRoom ? owner.right() + 1 + Gap : owner.left() - Gap - width;
            move(left, fitHeight(owner.top()));
            return;
        }
    }
    // Below it, else above it, else over its right edge within the screen.
    const QPoint under(owner.left(), owner.bottom() + 1 + Gap);
    const QPoint over(owner.left(), owner.top() - Gap - outer.height());
    for (const QPoint& at : {under, over}) {
        if (room.contains(QRect(at, outer))) {
            move(at);
            return;
        }
    }
    move(std::max(room.left(), room.right() + 1 - outer.width()), fitHeight(owner.top()));
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_) {
        if (event->type() == QEvent::ActionAdded)
            addAction(static_cast<QActionEvent*>(event)->action());
        else if (event->type() == QEvent::ActionRemoved)
            removeAction(static_cast<QActionEvent*>(event)->action());
        else if (event->type() == QEvent::Close)
            close();
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ResultsWindow::changeEvent(QEvent* event)
{
    // Queued: the main window re-reads the separator on the same change.
    if (event->type() == QEvent::LocaleChange)
        QTimer::singleShot(0, table_, &ResultsTable::Renew);
    QWidget::changeEvent(event);
}
