/*
 * Keeps a two-column table in step with the experts of the task model, in both directions. User
 * actions go through commitEdits_ and RunStep() into the model, and the model's signals bring the
 * result back through Show(). While Show() writes into the table, filling_ mutes the table's own
 * signals, which would otherwise be taken for the user's choices and edits. Indices are checked
 * after the commit, since it runs outside code that may touch the model.
 */
#include "ExpertsWindow.h"

#include "base/ControlCharacters.h"
#include "base/NameRule.h"
#include "components/dialogs/ErrorBox.h"
#include "components/dialogs/SaveQuestion.h"
#include "fuzzy/Errors.h"
#include "platform/WindowFrame.h"
#include "task/TaskModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Between the main window's frame and this one's.
constexpr int Gap = 4;

// Draws the control characters of a weight (or of a name) as symbols, as
// the cells draw theirs; the editor gets the text as it is.
class VisibleControlsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return QStyledItemDelegate::displayText(WithVisibleControls(value.toString()), locale);
    }
};

// With -1 for `left` no name is left out.
QStringList NamesBut(const std::vector<TExpert>& experts, int left)
{
    QStringList names;
    for (int e = 0; e < int(experts.size()); ++e)
        if (e != left)
            names << experts[std::size_t(e)].Name;
    return names;
}

// Looks at the importance and the ratings only; a name or a weight doesn't count as a text worth
// asking about.
bool AllEmpty(const TExpert& expert)
{
    const auto empty = [](const TTask::Row& row) {
        return std::all_of(row.begin(), row.end(), [](const QString& text) { return text.isEmpty(); });
    };
    return empty(expert.Importance) && std::all_of(expert.Ratings.begin(), expert.Ratings.end(), empty);
}

} // namespace

// Counts up from 1 at each call, so a number freed by a removal or a renaming can be given again.
QString NewExpertName(const std::vector<TExpert>& experts)
{
    const QStringList used = NamesBut(experts, -1);
    int number = 1;
    while (!NameFault(ExpertName(number), used).isEmpty())
        ++number;
    return ExpertName(number);
}

// The owner must not be null: its font and actions are taken here. The closing Refresh() already
// runs commitEdits, so that must be callable by now.
ExpertsWindow::ExpertsWindow(TaskModel& model, std::function<void()> commitEdits, QWidget* owner)
    : QWidget(owner, Qt::Tool), model_(model), commitEdits_(std::move(commitEdits)), owner_(owner),
      table_(new QTableWidget(0, 2, this)), add_(new QPushButton(QStringLiteral("Добавить"), this)),
      remove_(new QPushButton(QStringLiteral("Удалить"), this))
{
    setWindowTitle(QStringLiteral("Эксперты"));
    setAccessibleName(QStringLiteral("Эксперты"));
    setFont(owner->font());
    table_->setHorizontalHeaderLabels({QStringLiteral("Эксперт"), QStringLiteral("Вес")});
    table_->setAccessibleName(QStringLiteral("Эксперты"));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Tab then leaves the table for the buttons instead of walking through the cells.
    table_->setTabKeyNavigation(false);
    table_->setItemDelegate(new VisibleControlsDelegate(table_));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, &ExpertsWindow::Add);
    connect(remove_, &QPushButton::clicked, this, &ExpertsWindow::Remove);
    // The row is -1 when the table loses its current cell, which chooses nobody.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_ && row >= 0)
            Choose(row);
    });
    // Qt sends this for changes of an item made by code too, its font included, hence the check.
    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!filling_)
            Edited(row, column);
    });
    // Another task calls for the full Refresh(); the finer signals below need only Show(), which
    // commits nothing and so can't start another edit from inside a change.
    connect(&model_, &TaskModel::Reset, this, &ExpertsWindow::Refresh);
    // An undo or redo changes the experts behind the window's back.
    connect(&model_, &TaskModel::ExpertInserted, this, &ExpertsWindow::Show);
    connect(&model_, &TaskModel::ExpertRemoved, this, &ExpertsWindow::Show);
    connect(&model_, &TaskModel::ShownChanged, this, &ExpertsWindow::Show);
    // Other kinds of text don't appear in this table.
    connect(&model_, &TaskModel::TextChanged, this, [this](const TTextPlace& place) {
        if (place.Kind == TTextKind::Name || place.Kind == TTextKind::Weight)
            Show();
    });
    // The owner's commands with their shortcuts.
    addActions(owner->actions());
    resize(320, 240);
    Refresh();
}

void ExpertsWindow::Open()
{
    Refresh();
    // Placed at every opening, as the owner may have moved since it closed.
    if (!isVisible())
        Place();
    show();
    raise();
    activateWindow();
}

void ExpertsWindow::Refresh()
{
    commitEdits_();
    Show();
}

void ExpertsWindow::Show()
{
    const std::vector<TExpert>& experts = model_.Experts();
    const int shown = model_.Shown();
    // The items are kept where they are: this may run from inside a signal
    // of one of them.
    const bool filling = std::exchange(filling_, true);
    // Cuts surplus rows and adds empty ones, whose items are made below. The current row may move
    // meanwhile; it is set right after the loop.
    table_->setRowCount(int(experts.size()));
    for (int row = 0; row < int(experts.size()); ++row) {
        const TExpert& expert = experts[std::size_t(row)];
        for (int column = 0; column < 2; ++column) {
            const QString& text = column == 0 ? expert.Name : expert.Weight;
            QTableWidgetItem* item = table_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem(text);
                table_->setItem(row, column, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
            // Only a changed font is set, as each setting would send cellChanged again.
            if (item->font().bold() != (row == shown)) {
                QFont font = item->font();
                font.setBold(row == shown);
                item->setFont(font);
            }
        }
    }
    // Without a current cell the column is -1, and the first column is taken; otherwise the user's
    // column is kept.
    if (table_->currentRow() != shown)
        table_->setCurrentCell(shown, table_->currentColumn() < 0 ? 0 : table_->currentColumn());
    // The former value is put back rather than false, so that a Show() nested in another doesn't
    // unmute the outer one.
    filling_ = filling;
    remove_->setEnabled(experts.size() > 1);
}

// The changes passed here capture locals by reference, so a runner must call them before it
// returns and not keep them.
void ExpertsWindow::RunStep(const QString& step, const std::function<void()>& change)
{
    if (runStep_)
        runStep_(step, change);
    else
        change();
}

void ExpertsWindow::Choose(int row)
{
    // Choosing the shown expert again makes no step in the history.
    if (row == model_.Shown())
        return;
    // The shown expert's texts, a cell being edited included, are taken
    // before another's are put in their place.
    commitEdits_();
    if (row >= model_.ExpertCount())
        return;
    RunStep(QStringLiteral("Показ эксперта «%1»").arg(model_.Expert(row).Name), [&] { model_.ShowExpert(row); });
    Refresh();
}

// Takes an edit from the cell into the model. A name is checked first and put back if refused; a
// weight is passed on as typed.
void ExpertsWindow::Edited(int row, int column)
{
    commitEdits_();
    if (row < 0 || row >= model_.ExpertCount())
        return;
    QTableWidgetItem& item = *table_->item(row, column);
    // A copy, because the change below leads to Show(), which may rewrite the item.
    const QString text = item.text();
    const TExpert& expert = model_.Expert(row);
    if (column == 0) {
        if (const QString fault = model_.ExpertNameFault(text, row); !fault.isEmpty()) {
            // Muted, or putting the old name back would arrive here as another edit.
            filling_ = true;
            item.setText(expert.Name);
            filling_ = false;
            const QString message =
                QStringLiteral("Эксперт «%1» не переименован в «%2»: %3").arg(expert.Name, text, fault);
            // Once the editor has closed: losing the focus to a box, it would
            // write its text again.
            QMetaObject::invokeMethod(
                this, [message] { ShowException(fuzzy::Exception(message.toStdString())); }, Qt::QueuedConnection);
            return;
        }
    }
    // Built before the change, so a renaming is listed under the old name.
    const QString step = column == 0 ? QStringLiteral("Переименование эксперта «%1»").arg(expert.Name)
                                     : QStringLiteral("Вес эксперта «%1»").arg(expert.Name);
    RunStep(step, [&] { model_.SetText(column == 0 ? TTextPlace::Name(row) : TTextPlace::Weight(row), text); });
}

// Copies the shown expert whole, then replaces the name and the weight, so the importance and
// ratings start as the shown ones.
void ExpertsWindow::Add()
{
    commitEdits_();
    TExpert added = model_.Expert(model_.Shown());
    added.Name = NewExpertName(model_.Experts());
    added.Weight = QStringLiteral("1");
    // The count is also the index of the appended row: with three experts the new one gets 3.
    const int last = model_.ExpertCount();
    // Inserting and showing go together as one step of the history.
    RunStep(QStringLiteral("Новый эксперт «%1»").arg(added.Name), [&] {
        model_.InsertExpert(last, added);
        model_.ShowExpert(last);
    });
    Refresh();
}

void ExpertsWindow::Remove()
{
    commitEdits_();
    // Read after the commit, which may have led to a refill of the table.
    const int row = table_->currentRow();
    if (model_.ExpertCount() < 2 || row < 0 || row >= model_.ExpertCount())
        return;
    // A copy: the question runs the event loop.
    const TExpert removed = model_.Expert(row);
    if (!AllEmpty(removed)) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Эксперты"),
                        QStringLiteral("Удалить эксперта «%1» вместе с его оценками?").arg(removed.Name),
                        QMessageBox::NoButton, this);
        QPushButton* remove = box.addButton(QStringLiteral("Удалить"), QMessageBox::DestructiveRole);
        // Enter keeps the expert: only a deliberate click removes it.
        box.setDefaultButton(box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole));
        // Anything but the remove button, closing the box included, keeps the expert.
        if (AskSaveQuestion(box) != remove)
            return;
    }
    // The model shows the one above the removed shown expert, or the new first.
    RunStep(QStringLiteral("Удаление эксперта «%1»").arg(removed.Name), [&] { model_.RemoveExpert(row); });
    Refresh();
}

// Tries the place to the left of the owner, then the one below it, and finally pushes the window
// into the screen's free area.
void ExpertsWindow::Place()
{
    const TSeenFrame ownerFrame = SeenFrame(*owner_);
    const QRect owner = SeenFrameGeometry(*owner_);
    const QRect room = owner_->screen()->availableGeometry();
    // Its own frame is unknown until shown: the owner's is a fair guess.
    const QSize outer = (size() + ownerFrame.Size).boundedTo(room.size());
    // With the owner's left edge at 500 and a width of 330, x is 500 - 4 - 330 = 166: the window
    // ends at 495 and four pixels stay free.
    QPoint at(owner.left() - Gap - outer.width(), owner.top());
    // QRect's bottom() is the last row inside, so 1 is added: an owner from 100 with a height of
    // 400 ends at 499, and this window starts at 504.
    if (at.x() < room.left())
        at = QPoint(owner.left(), owner.bottom() + 1 + Gap);
    // The size was bounded by the room above, so the upper limit can't fall below the lower one,
    // which std::clamp requires. In a room from 0 to 1919, a width of 330 allows x up to 1590.
    at.setX(std::clamp(at.x(), room.left(), room.right() + 1 - outer.width()));
    at.setY(std::clamp(at.y(), room.top(), room.bottom() + 1 - outer.height()));
    move(at + ownerFrame.Offset);
}

// The event also comes when the window loses activation; only gaining it reads the experts again.
void ExpertsWindow::changeEvent(QEvent* event)
{
    // Another task may have been opened meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    QWidget::changeEvent(event);
}

// Escape in an open cell editor is taken by the editor and cancels the edit; it closes the window
// only when no editor has it.
void ExpertsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
