#include "AfterPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// How long a widget that is not painted may hold the work back.
constexpr int LongestWaitMs = 250;

class PaintFollower : public QObject {
public:
    PaintFollower(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work))
    {
        widget.installEventFilter(this);
        QTimer::singleShot(widget.isVisible() ? LongestWaitMs : 0, this, &PaintFollower::Run);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued: the painting ends, and its frame is shown, first.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &PaintFollower::Run);
        return false;
    }

private:
    void Run()
    {
        if (!work_)
            return;
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        parent()->removeEventFilter(this);
        deleteLater();
        work();
    }

    std::function<void()> work_;
};

} // namespace

void RunAfterNextPaint(QWidget& widget, std::function<void()> work)
{
    new PaintFollower(widget, std::move(work));
}
