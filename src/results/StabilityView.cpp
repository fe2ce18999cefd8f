#include "StabilityView.h"

#include "AnalysisTexts.h"
#include "TextLine.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* MakeTable(const QStringList& heads, const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(heads.size()), parent);
    table->setHorizontalHeaderLabels(heads);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setWordWrap(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

void SetRow(QTableWidget& table, int row, const QStringList& texts)
{
    for (int col = 0; col < texts.size(); ++col)
        table.setItem(row, col, new QTableWidgetItem(texts[col]));
}

QString TableText(const QTableWidget& table)
{
    QStringList lines;
    QStringList heads;
    for (int col = 0; col < table.columnCount(); ++col)
        heads << table.horizontalHeaderItem(col)->text();
    lines << heads.join(u'\t');
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < table.columnCount(); ++col)
            cells << table.item(row, col)->text();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

StabilityView::StabilityView(QWidget* parent) : QWidget(parent)
{
    Leader = MakeTextLine(this);
    Importance = MakeTable({QStringLiteral("Критерий"), QStringLiteral("Важность"),
                            QStringLiteral("Лидер тот же при важности"), QStringLiteral("Иначе первое место")},
                           QStringLiteral("Важность одного критерия"), this);
    Ratings = MakeTable({QStringLiteral("Оценка"), QStringLiteral("Сейчас"), QStringLiteral("Станет"),
                         QStringLiteral("Первое место")},
                        QStringLiteral("Шаги оценок, меняющие лидера"), this);
    NoStepChanges = MakeTextLine(this);
    NoStepChanges->setText(AnalysisTexts::NoStepChangesLine());
    Assignments = MakeTextLine(this);
    Line = MakeTextLine(this);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{Line, Leader, Importance, Ratings, NoStepChanges, Assignments})
        layout->addWidget(widget);
    layout->addStretch(1);
    ShowLine({});
}

void StabilityView::ShowLine(const QString& line)
{
    Line->setText(line);
    Line->setVisible(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{Leader, Importance, Ratings, NoStepChanges, Assignments})
        widget->setVisible(false);
}

void StabilityView::ShowStability(const fuzzy::TStability& stability)
{
    Line->setVisible(false);
    Leader->setText(AnalysisTexts::LeaderLine(stability.Leader));
    Leader->setVisible(true);

    Importance->setRowCount(static_cast<int>(stability.Importance.size()));
    for (std::size_t k = 0; k < stability.Importance.size(); ++k) {
        const AnalysisTexts::TImportanceRow row =
            AnalysisTexts::ImportanceRow(static_cast<int>(k) + 1, stability.Importance[k]);
        SetRow(*Importance, static_cast<int>(k), {row.Criterion, row.Importance, row.Stays, row.Otherwise});
        Importance->item(static_cast<int>(k), 3)->setToolTip(row.OtherwiseToolTip);
    }
    FitHeight(*Importance);
    Importance->setVisible(true);

    Ratings->setRowCount(static_cast<int>(stability.Changes.size()));
    for (std::size_t i = 0; i < stability.Changes.size(); ++i) {
        const AnalysisTexts::TRatingRow row = AnalysisTexts::RatingRow(stability.Changes[i]);
        SetRow(*Ratings, static_cast<int>(i), {row.Rating, row.Now, row.Becomes, row.Leader});
    }
    FitHeight(*Ratings);
    Ratings->setVisible(!stability.Changes.empty());
    NoStepChanges->setVisible(stability.Changes.empty());

    Assignments->setText(AnalysisTexts::AssignmentsLine(stability.Assignments));
    Assignments->setVisible(true);
}

QString StabilityView::DataText() const
{
    if (!Line->isHidden())
        return Line->text() + u'\n';
    QString text = Leader->text() + u'\n' + TableText(*Importance);
    text += Ratings->isHidden() ? NoStepChanges->text() + u'\n' : TableText(*Ratings);
    return text + Assignments->text() + u'\n';
}

void StabilityView::FitHeight(QTableWidget& table)
{
    table.resizeColumnsToContents();
    table.horizontalHeader()->setStretchLastSection(true);
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.rowHeight(row);
    if (table.horizontalScrollBar()->isVisible())
        height += table.horizontalScrollBar()->sizeHint().height();
    table.setFixedHeight(height);
}
