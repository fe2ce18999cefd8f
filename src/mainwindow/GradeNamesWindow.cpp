/*
 * Keeps a two-column table of grade names in step with the task model, in both directions. Model
 * signals lead to Refresh, which rebuilds the rows from the model; a cell the user edits goes
 * through Edited, which checks the name and either writes it to the model or puts the old one
 * back. Both Edited and ApplyReadySet first commit the owner's open editor and then hand the
 * change to RunStep. The flag filling_ is up while the code itself writes cells, so that those
 * writes are not taken for edits.
 */
#include "GradeNamesWindow.h"

#include "base/QtNumberText.h"
#include "components/dialogs/ErrorBox.h"
#include "fuzzy/Errors.h"
#include "task/GradeNames.h"
#include "task/TaskModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// "2 оценки: низкая, высокая".
QString ReadySetTitle(int count)
{
    const TTask::Row names = ReadyGradeNames(count);
    QStringList named;
    for (int k = 0; k < count; ++k)
        named << names[std::size_t(k)];
    // Russian takes one plural for 2 to 4 and another for 5 and 6, the range the menu offers: "4
    // оценки", "5 оценок".
    return QStringLiteral("%1 %2: ").arg(count).arg(count < 5 ? QStringLiteral("оценки")
                                                              : QStringLiteral("оценок")) +
           named.join(QStringLiteral(", "));
}

// The grade count as the commands read it; every grade while it reads as none.
int GradeCount(const TaskModel& model)
{
    try {
        return QtNumberText::ToInteger(model.Text(TTextPlace::Grades()));
    } catch (const fuzzy::EConvertError&) {
        return TaskModel::Most;
    }
}

} // namespace

GradeNamesWindow::GradeNamesWindow(TaskModel& model, std::function<void()> commitEdits, QWidget* owner)
    : QWidget(owner, Qt::Tool), model_(model), commitEdits_(std::move(commitEdits)), owner_(owner),
      table_(new QTableWidget(TaskModel::Most, 2, this)),
      readySet_(new QPushButton(QStringLiteral("Готовый набор"), this))
{
    setWindowTitle(QStringLiteral("Названия оценок"));
    setAccessibleName(QStringLiteral("Названия оценок"));
    setFont(owner->font());
    table_->setHorizontalHeaderLabels({QStringLiteral("Оценка"), QStringLiteral("Название")});
    table_->setAccessibleName(QStringLiteral("Названия оценок"));
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Tab leaves the table for the next control instead of stepping through its cells.
    table_->setTabKeyNavigation(false);

    auto* menu = new QMenu(readySet_);
    for (int count = 2; count <= TaskModel::Most; ++count)
        connect(menu->addAction(ReadySetTitle(count)), &QAction::triggered, this,
                [this, count] { ApplyReadySet(count); });
    readySet_->setMenu(menu);
    readySet_->setToolTip(QStringLiteral("Заполнить названия; интервалы шкалы не меняются."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(readySet_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!filling_)
            Edited(row, column);
    });
    connect(&model_, &TaskModel::Reset, this, &GradeNamesWindow::Refresh);
    // The count matters as well as the names, since it decides which rows are greyed.
    connect(&model_, &TaskModel::TextChanged, this, [this](const TTextPlace& place) {
        if (place.Kind == TTextKind::GradeName || place.Kind == TTextKind::Grades)
            Refresh();
    });
    // Shares the actions the owner has at this moment, so that their shortcuts also work while
    // this window has the focus; actions added to the owner later are not taken over.
    addActions(owner->actions());
    resize(360, 260);
    Refresh();
}

void GradeNamesWindow::Open()
{
    Refresh();
    // Placed only when hidden, 4 pixels right of the owner's frame; a window already open stays
    // where the user has put it.
    if (!isVisible())
        move(owner_->frameGeometry().topRight() + QPoint(4, 0));
    show();
    raise();
    activateWindow();
}

void GradeNamesWindow::Refresh()
{
    const int count = GradeCount(model_);
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    filling_ = true;
    for (int row = 0; row < TaskModel::Most; ++row) {
        const int grade = row + 1;
        auto* number = new QTableWidgetItem(QString::number(grade));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* name = new QTableWidgetItem(model_.Text(TTextPlace::GradeName(grade)));
        if (grade > count)
            for (QTableWidgetItem* item : {number, name})
                item->setForeground(grey);
        // The table owns its items and deletes the ones these replace, so no item pointer may be
        // kept across a Refresh.
        table_->setItem(row, 0, number);
        table_->setItem(row, 1, name);
    }
    filling_ = false;
}

void GradeNamesWindow::ApplyReadySet(int count)
{
    commitEdits_();
    RunStep(QStringLiteral("Готовые названия оценок"), [this, count] { model_.SetGradeNames(ReadyGradeNames(count)); });
    Refresh();
}

void GradeNamesWindow::RunStep(const QString& step, const std::function<void()>& change)
{
    if (runStep_)
        runStep_(step, change);
    else
        change();
}

void GradeNamesWindow::Edited(int row, int column)
{
    if (column != 1 || row < 0 || row >= TaskModel::Most)
        return;
    commitEdits_();
    const int grade = row + 1;
    QTableWidgetItem& item = *table_->item(row, column);
    // A copy, because writing the name below can bring a TextChanged signal, and the Refresh it
    // runs deletes this item.
    const QString text = item.text();
    if (const QString fault = model_.GradeNameFault(text, grade); !fault.isEmpty()) {
        // Putting the old name back fires cellChanged again; with the flag up it does not come
        // round as a new edit.
        filling_ = true;
        item.setText(model_.Text(TTextPlace::GradeName(grade)));
        filling_ = false;
        const QString message = QStringLiteral("Оценка %1 не названа «%2»: %3").arg(grade).arg(text, fault);
        // Once the editor has closed: losing the focus to a box, it would
        // write its text again.
        QMetaObject::invokeMethod(
            this, [message] { ShowException(fuzzy::Exception(message.toStdString())); }, Qt::QueuedConnection);
        return;
    }
    RunStep(QStringLiteral("Название оценки %1").arg(grade),
            [this, grade, &text] { model_.SetText(TTextPlace::GradeName(grade), text); });
}

void GradeNamesWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Escape by itself, as a dialog does. Closing only hides the
    // window, so Open can show it again.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
