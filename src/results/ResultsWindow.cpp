#include "ResultsWindow.h"

#include "AnalysisTexts.h"
#include "ContributionsChart.h"
#include "GroupView.h"
#include "IndicesView.h"
#include "ResultsAnalysis.h"
#include "ResultsLine.h"
#include "ResultsTable.h"
#include "StabilityView.h"
#include "TextLine.h"
#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"
#include "components/controls/AfterPaint.h"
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
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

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
    table_ = new ResultsTable(calculation, tabs_);
    tabs_->addTab(table_, QStringLiteral("Итоги"));

    contributionsPage_ = new QStackedWidget(tabs_);
    contributionsLine_ = new TextLine(contributionsPage_);
    contributions_ = new ContributionsChart(contributionsPage_);
    contributionsPage_->addWidget(contributionsLine_);
    contributionsPage_->addWidget(contributions_);
    // The page shown sets the window's least size, not one hidden behind it.
    connect(contributionsPage_, &QStackedWidget::currentChanged, this,
            [this, policies = std::array{contributionsLine_->sizePolicy(), contributions_->sizePolicy()}] {
                for (int page = 0; page < contributionsPage_->count(); ++page) {
                    QWidget* widget = contributionsPage_->widget(page);
                    widget->setSizePolicy(widget == contributionsPage_->currentWidget()
                                              ? policies[std::size_t(page)]
                                              : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
                }
            });
    tabs_->addTab(contributionsPage_, QStringLiteral("Вклад критериев"));

    auto* stabilityPage = new QScrollArea(tabs_);
    stabilityPage->setWidgetResizable(true);
    stabilityPage->setFrameShape(QFrame::NoFrame);
    stability_ = new StabilityView(stabilityPage);
    stabilityPage->setWidget(stability_);
    tabs_->addTab(stabilityPage, QStringLiteral("Устойчивость"));

    auto* indicesPage = new QScrollArea(tabs_);
    indicesPage->setWidgetResizable(true);
    indicesPage->setFrameShape(QFrame::NoFrame);
    indices_ = new IndicesView(indicesPage);
    indicesPage->setWidget(indices_);
    indicesPage_ = indicesPage;
    tabs_->addTab(indicesPage, QStringLiteral("Индексы"));

    auto* groupPage = new QScrollArea(tabs_);
    groupPage->setWidgetResizable(true);
    groupPage->setFrameShape(QFrame::NoFrame);
    group_ = new GroupView(groupPage);
    groupPage->setWidget(group_);
    groupPage_ = groupPage;
    tabs_->addTab(groupPage, QStringLiteral("Группа"));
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
    ShowAnalysisLine({});
    tabs_->setTabVisible(tabs_->indexOf(groupPage_), false);
    expertLine_->setVisible(false);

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

QString ResultsWindow::ShownData() const
{
    if (tabs_->currentWidget() == contributionsPage_)
        return contributionsPage_->currentWidget() == contributions_ ? contributions_->DataText()
                                                                     : contributionsLine_->text() + u'\n';
    if (tabs_->currentWidget() == table_)
        return ResultsData(calculation_);
    if (tabs_->currentWidget() == indicesPage_)
        return indices_->DataText();
    if (tabs_->currentWidget() == groupPage_)
        return group_->DataText();
    return stability_->DataText();
}

QSize ResultsWindow::sizeHint() const
{
    const QSize frames = QWidget::sizeHint() - tabs_->currentWidget()->sizeHint();
    return QWidget::sizeHint().expandedTo(contributions_->sizeHint() + frames);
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
    // The tab and the line follow the experts at the last click.
    const bool group = analysis_.HasGroup();
    tabs_->setTabVisible(tabs_->indexOf(groupPage_), group);
    expertLine_->setText(group ? QStringLiteral("Эксперт: ") + analysis_.ShownExpert() : QString());
    expertLine_->setVisible(group);
    const QString line = AnalysisLine(calculation_, analysis_);
    if (!line.isEmpty()) {
        ShowAnalysisLine(line);
        // Of every expert's texts at the click, whatever the shown one's gave.
        if (group)
            ShowGroup();
        return;
    }
    const fuzzy::TParsedTask& task = analysis_.Task();
    indices_->ShowIndices(IndexRankings(calculation_));
    if (group)
        ShowGroup();
    contributions_->SetContributions(analysis_.Contributions());
    contributionsPage_->setCurrentWidget(contributions_);
    if (analysis_.Stability())
        stability_->ShowStability(*analysis_.Stability());
    else
        stability_->ShowLine(AnalysisTexts::GradeCountLine(QString::fromStdString(task.GradeCountText())));
}

void ResultsWindow::ShowGroup()
{
    analysis_.ComputeGroup();
    QStringList names;
    for (const auto& expert : analysis_.GroupTexts().Experts())
        names << QString::fromStdString(expert.Name);
    group_->ShowGroup(analysis_.Group(), names);
}

void ResultsWindow::ShowAnalysisLine(const QString& line)
{
    contributionsLine_->setText(line);
    contributionsPage_->setCurrentWidget(contributionsLine_);
    stability_->ShowLine(line);
    indices_->ShowLine(line);
    group_->ShowLine(line);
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
        QTimer::singleShot(0, table_, &ResultsTable::Renew);
        // The numbers only: nothing is worked out again.
        QTimer::singleShot(0, contributions_, &ContributionsChart::RewriteNumbers);
        QTimer::singleShot(0, indices_, &IndicesView::RewriteNumbers);
        QTimer::singleShot(0, group_, &GroupView::RewriteNumbers);
    }
    QWidget::changeEvent(event);
}
