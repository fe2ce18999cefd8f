#include "ResultsTable.h"

#include "ResultsModel.h"
#include "TextLine.h"
#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"
#include "decision/ResultsLine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The most alternatives there are: the table has room for all of them.
constexpr int MostAlternatives = 6;

// A read-only table whose Ctrl+C copies all results, not the current cell,
// and which would have room for every column and six alternatives.
class ResultsView : public QTableView {
public:
    ResultsView(const TCalculation& calculation, QWidget* parent) : QTableView(parent), calculation_(calculation)
    {
    }

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return {horizontalHeader()->length() + frame,
                horizontalHeader()->sizeHint().height() +
                    MostAlternatives * verticalHeader()->defaultSectionSize() + frame};
    }

protected:
    bool event(QEvent* event) override
    {
        // Before any shortcut of the window, which might take the keys.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            event->accept();
        return QTableView::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy))
            return QTableView::keyPressEvent(event);
        QGuiApplication::clipboard()->setText(ResultsData(calculation_));
        event->accept();
    }

private:
    const TCalculation& calculation_;
};

// A centre of gravity as most are written: fifteen digits.
QString TypicalCentroid()
{
    return QStringLiteral("0,") + QString(14, QLatin1Char('8'));
}

} // namespace

ResultsTable::ResultsTable(const TCalculation& calculation, QWidget* parent)
    : QWidget(parent), calculation_(calculation), model_(new ResultsModel(calculation, this)),
      view_(new ResultsView(calculation, this)), line_(new TextLine(this))
{
    view_->setModel(model_);
    view_->setAccessibleName(QStringLiteral("Результаты"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->horizontalHeader()->setHighlightSections(false);
    // Smaller than a scroll area would be by itself: the line under the
    // table stays in view in a small window.
    view_->setMinimumHeight(view_->horizontalHeader()->sizeHint().height() +
                            2 * view_->verticalHeader()->defaultSectionSize() + 2 * view_->frameWidth());
    view_->setSortingEnabled(true);
    view_->sortByColumn(int(TResultColumn::Alternative), Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addWidget(line_);

    connect(&calculation, &TCalculation::Changed, this, &ResultsTable::Update);
    Update();
}

void ResultsTable::Renew()
{
    FitColumns();
    view_->viewport()->update();
}

void ResultsTable::Update()
{
    line_->setText(ResultsLine(calculation_));
    FitColumns();
}

void ResultsTable::FitColumns()
{
    const int reserve = view_->fontMetrics().horizontalAdvance(TypicalCentroid()) + 12;
    for (int column = 0; column < ResultColumnCount; ++column)
        view_->resizeColumnToContents(column);
    const int centroid = int(TResultColumn::Centroid);
    view_->setColumnWidth(centroid, std::max(view_->columnWidth(centroid), reserve));
}
