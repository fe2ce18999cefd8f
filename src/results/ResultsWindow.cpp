#include "ResultsWindow.h"

#include "ContributionsChart.h"
#include "ContributionsView.h"
#include "GroupView.h"
#include "IndicesView.h"
#include "ResultsTable.h"
#include "StabilityView.h"
#include "TextLine.h"
#include "calculation/Calculation.h"
#include "components/controls/AfterPaint.h"
#include "decision/DecisionSections.h"
#include "platform/WindowFrame.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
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
    if (auto* chart = qobject_cast<ContributionsChart*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    return nullptr;
}

// A view in a page that scrolls, its tab.
template <class View>
std::pair<QWidget*, ResultsPage*> Scrolled(QWidget* tabs)
{
    auto* page = new QScrollArea(tabs);
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    auto* view = new View(page);
    page->setWidget(view);
    return {page, view};
}

// The view of each section of DecisionSections(): a new tab is a line here.
std::pair<QWidget*, ResultsPage*> MakeView(const TDecisionSection& section, const TCalculation& calculation,
                                           QWidget* tabs)
{
    if (&section == &ResultsSection::Section()) {
        auto* table = new ResultsTable(calculation, tabs);
        return {table, table};
    }
    if (&section == &ContributionsSection::Section()) {
        auto* view = new ContributionsView(tabs);
        return {view, view};
    }
    if (&section == &StabilitySection::Section())
        return Scrolled<StabilityView>(tabs);
    if (&section == &IndicesSection::Section())
        return Scrolled<IndicesView>(tabs);
    if (&section == &GroupSection::Section())
        return Scrolled<GroupView>(tabs);
    return {nullptr, nullptr};
}

} // namespace

ResultsWindow::ResultsWindow(const TCalculation& calculation, ResultsAnalysis& analysis, QWidget& resultChart,
                             QWidget* owner)
    : QWidget(owner, Qt::Tool), owner_(owner), calculation_(calculation), analysis_(analysis),
      resultChart_(resultChart)
{
    static const bool roleInstalled = (QAccessible::installFactory(AccessibleAsWindow), true);
    Q_UNUSED(roleInstalled);
    setWindowTitle(QStringLiteral("Результаты"));
    setAccessibleName(QStringLiteral("Результаты"));
    // A window does not take its owner's font by itself; set before the
    // table is made, its headers take it too.
    setFont(owner->font());
    tabs_ = new QTabWidget(this);
    for (const TDecisionSection* section : DecisionSections()) {
        const auto [tab, view] = MakeView(*section, calculation, tabs_);
        tabs_->addTab(tab, section->Title());
        pages_.push_back({section, tab, view});
    }
    expertLine_ = new TextLine(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(expertLine_);
    layout->addWidget(tabs_);
    commands_ = new QHBoxLayout;
    commands_->addStretch(1);
    layout->addLayout(commands_);

    // Ctrl+C where the focus is not in the results table, which copies
    // itself.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(ShownData()); });
    addAction(copy);

    connect(&analysis_, &ResultsAnalysis::Changed, this, &ResultsWindow::AnalysisChanged);
    // Filled when first shown.
    shown_.Calculation = &calculation_;
    ShowDecision(shown_);

    // The owner's commands with their shortcuts, also those it gets later.
    addActions(owner->actions());
    owner->installEventFilter(this);
}

void ResultsWindow::Open()
{
    // Placed at every opening, as the owner may have moved since it closed.
    if (!isVisible()) {
        // Its own frame is known once it is shown; until then the one it had
        // last, or the owner's the first time, is a fair guess, so that it
        // does not show up elsewhere first.
        PlaceBesideOwner(placed_ ? placedFrame_ : SeenFrame(*owner_));
        placed_ = true;
        show();
        placedFrame_ = SeenFrame(*this);
        PlaceBesideOwner(placedFrame_);
    }
    raise();
    activateWindow();
}

void ResultsWindow::AddCommandButton(QAction* command)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(command);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    commands_->addWidget(button);
}

template <class T>
T* ResultsWindow::View() const
{
    for (const TPage& page : pages_)
        if (auto* view = dynamic_cast<T*>(page.View))
            return view;
    return nullptr;
}

ResultsTable* ResultsWindow::Table() const
{
    return View<ResultsTable>();
}

StabilityView* ResultsWindow::Stability() const
{
    return View<StabilityView>();
}

IndicesView* ResultsWindow::Indices() const
{
    return View<IndicesView>();
}

GroupView* ResultsWindow::Group() const
{
    return View<GroupView>();
}

ContributionsChart* ResultsWindow::Contributions() const
{
    return View<ContributionsView>()->Chart;
}

TextLine* ResultsWindow::ContributionsLine() const
{
    return View<ContributionsView>()->Line;
}

QWidget* ResultsWindow::GroupPage() const
{
    for (const TPage& page : pages_)
        if (page.Section == &GroupSection::Section())
            return page.Tab;
    return nullptr;
}

QString ResultsWindow::ShownData() const
{
    for (const TPage& page : pages_)
        if (page.Tab == tabs_->currentWidget())
            return page.Section->CopyText(shown_);
    return {};
}

QSize ResultsWindow::sizeHint() const
{
    const QSize frames = QWidget::sizeHint() - tabs_->currentWidget()->sizeHint();
    return QWidget::sizeHint().expandedTo(Contributions()->sizeHint() + frames);
}

void ResultsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Opened on a calculation made while it was closed.
    if (stale_)
        ShowAnalysis();
}

void ResultsWindow::AnalysisChanged()
{
    stale_ = true;
    if (!isVisible())
        return;
    // The calculation runs to its end before the event loop resumes; the
    // analysis waits until its curves are on the screen as well.
    QPointer<ResultsWindow> self(this);
    RunAfterNextPaint(resultChart_, [self] {
        if (self && self->stale_ && self->isVisible())
            self->ShowAnalysis();
    });
}

void ResultsWindow::ShowAnalysis()
{
    stale_ = false;
    shown_ = analysis_.Decide(calculation_);
    ShowDecision(shown_);
}

void ResultsWindow::ShowDecision(const TDecision& decision)
{
    // The tabs and the line follow the experts at the last click.
    for (const TPage& page : pages_) {
        // Set only where it changes: the tab bar lays itself out anew at each.
        const int tab = tabs_->indexOf(page.Tab);
        if (tabs_->isTabVisible(tab) != page.Section->ShownIn(decision))
            tabs_->setTabVisible(tab, page.Section->ShownIn(decision));
    }
    expertLine_->setText(::ExpertLine(decision));
    expertLine_->setVisible(decision.HasGroup);
    for (const TPage& page : pages_)
        page.View->ShowSection(decision);
}

void ResultsWindow::PlaceBesideOwner(const TSeenFrame& frame)
{
    // Frames as the user sees them, which on Windows may lie within the
    // ones Qt gives.
    const QRect owner = SeenFrameGeometry(*owner_);
    const QRect room = owner_->screen()->availableGeometry();
    const QSize outer = (sizeHint() + frame.Size).boundedTo(room.size());
    const auto place = [&](const QPoint& seen, int width) {
        resize(width - frame.Size.width(), outer.height() - frame.Size.height());
        move(seen + frame.Offset);
    };
    const auto fitHeight = [&](int top) {
        // Up the screen as far as it takes to fit above its bottom edge.
        return std::max(room.top(), std::min(top, room.bottom() + 1 - outer.height()));
    };
    // Right of the owner, else left of it, narrowed to the room there.
    const int rightRoom = room.right() - owner.right() - Gap;
    const int leftRoom = owner.left() - Gap - room.left();
    for (const int side : {rightRoom, leftRoom}) {
        const int width = std::min(outer.width(), side);
        if (width >= std::min(outer.width(), NarrowestBeside)) {
            const int left = side == rightRoom ? owner.right() + 1 + Gap : owner.left() - Gap - width;
            return place({left, fitHeight(owner.top())}, width);
        }
    }
    // Below it, else above it, else over its right edge within the screen.
    const QPoint under(owner.left(), owner.bottom() + 1 + Gap);
    const QPoint over(owner.left(), owner.top() - Gap - outer.height());
    for (const QPoint& at : {under, over})
        if (room.contains(QRect(at, outer)))
            return place(at, outer.width());
    place({std::max(room.left(), room.right() + 1 - outer.width()), fitHeight(owner.top())}, outer.width());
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
    // A window manager may give the frame only after the window is shown:
    // placed again once, if it is not the one it was placed with.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !frameChecked_) {
        frameChecked_ = true;
        const TSeenFrame frame = SeenFrame(*this);
        if (frame.Size != placedFrame_.Size || frame.Offset != placedFrame_.Offset)
            PlaceBesideOwner(frame);
    }
    // Queued: the main window re-reads the separator on the same change.
    if (event->type() == QEvent::LocaleChange) {
        // The numbers only: nothing is worked out again.
        for (const TPage& page : pages_)
            QTimer::singleShot(0, page.Tab, [view = page.View] { view->RewriteNumbers(); });
    }
    QWidget::changeEvent(event);
}
